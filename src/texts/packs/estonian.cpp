#include "texts/packs/packs.h"

// Estonian: no wording yet; every text stays as the English pack left it.
void load_texts_estonian() {}
