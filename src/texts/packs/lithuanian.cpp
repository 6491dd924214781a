#include "texts/packs/packs.h"

// Lithuanian: no wording yet; every text stays as the English pack left it.
void load_texts_lithuanian() {}
