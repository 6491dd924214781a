#include "texts/packs/packs.h"

// Chinese (Traditional): no wording yet; every text stays as the English pack left it.
void load_texts_chinese_traditional() {}
