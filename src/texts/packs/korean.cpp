#include "texts/packs/packs.h"

// Korean: no wording yet; every text stays as the English pack left it.
void load_texts_korean() {}
