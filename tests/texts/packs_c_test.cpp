#include "pack_checks.h"

#include "texts/languages.h"
#include "texts/packs/packs.h"
#include "texts/text_buffers.h"

#include <gtest/gtest.h>

namespace {

// Each of these packs writes 232 to 235 rows; the seven wordings that name two buffers ("Append",
// "Preview", "Utilization", "Other statistics", "Save the current image", "Length", "Waste") add 7.
const t_pack k_packs_c[] = {
    {"Finnish", "Suomen", load_texts_finnish, 239},
    {"Turkish", "Türkçe", load_texts_turkish, 240},
    {"Chinese (Simplified)", "简体中文）", load_texts_chinese_simplified, 242},
    {"Spanish", "Español", load_texts_spanish, 240},
    {"Bulgarian", "българин", load_texts_bulgarian, 241},
    {"Afrikaans", "Afrikaans", load_texts_afrikaans, 240},
    {"Croatian", "Hrvatski", load_texts_croatian, 240},
    {"Estonian", "Eestlane", load_texts_estonian, 239},
    {"Korean", "한국인", load_texts_korean, 240},
    {"Russian", "Русский", load_texts_russian, 240},
    {"Albanian", "Albanian", load_texts_albanian, 240},
    {"Chinese (Traditional)", "中國傳統的）", load_texts_chinese_traditional, 242},
};

TEST(PacksC, EachPackDoesWhatEveryPackMust)
{
    for (const t_pack& pack : k_packs_c) check_pack(pack);
}

}  // namespace
