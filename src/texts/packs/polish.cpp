#include "texts/packs/packs.h"

// Polish: no wording yet; every text stays as the English pack left it.
void load_texts_polish() {}
