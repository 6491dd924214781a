#include "texts/packs/packs.h"

// Malaysian: no wording yet; every text stays as the English pack left it.
void load_texts_malaysian() {}
