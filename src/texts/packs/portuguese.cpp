#include "texts/packs/packs.h"

// Portuguese: no wording yet; every text stays as the English pack left it.
void load_texts_portuguese() {}
