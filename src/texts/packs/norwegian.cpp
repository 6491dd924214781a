#include "texts/packs/packs.h"

// Norwegian: no wording yet; every text stays as the English pack left it.
void load_texts_norwegian() {}
