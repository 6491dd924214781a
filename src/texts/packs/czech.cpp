#include "texts/packs/packs.h"

// Czech: no wording yet; every text stays as the English pack left it.
void load_texts_czech() {}
