#include "texts/languages.h"

#include "texts/packs/packs.h"
#include "texts/text_buffers.h"
#include "texts/text_table.h"

#include <cstring>

char g_native_language_names[k_language_count][k_language_name_capacity];
char g_english_language_names[k_language_count][k_language_name_capacity];

namespace {

struct t_language {
    const char* native_name;
    const char* english_name;
    void (*load_texts)();
};

const t_language k_languages[k_language_count] = {
    {"Afrikaans", "Afrikaans", load_texts_afrikaans},
    {"Albanian", "Albanian", load_texts_albanian},
    {"العربية", "Arabic", load_texts_arabic},
    {"българин", "Bulgarian", load_texts_bulgarian},
    {"简体中文）", "Chinese (Simplified)", load_texts_chinese_simplified},
    {"中國傳統的）", "Chinese (Traditional)", load_texts_chinese_traditional},
    {"Hrvatski", "Croatian", load_texts_croatian},
    {"Český", "Czech", load_texts_czech},
    {"Dansk", "Danish", load_texts_danish},
    {"Nederlands", "Dutch", load_texts_dutch},
    {"English", "English", load_texts_english},
    {"Eestlane", "Estonian", load_texts_estonian},
    {"فارسی", "Farsi", load_texts_farsi},
    {"Suomen", "Finnish", load_texts_finnish},
    {"Français", "French", load_texts_french},
    {"Deutsch", "German", load_texts_german},
    {"Ελληνικά", "Greek", load_texts_greek},
    {"Magyar", "Hungarian", load_texts_hungarian},
    {"Indonesia", "Indonesian", load_texts_indonesian},
    {"Italiano", "Italian", load_texts_italian},
    {"한국인", "Korean", load_texts_korean},
    {"Latviešu", "Latvian", load_texts_latvian},
    {"Lietuvių", "Lithuanian", load_texts_lithuanian},
    {"Malaysia", "Malaysian", load_texts_malaysian},
    {"Norsk", "Norwegian", load_texts_norwegian},
    {"Polski", "Polish", load_texts_polish},
    {"Português", "Portuguese", load_texts_portuguese},
    {"Română", "Romana", load_texts_romanian},
    {"Русский", "Russian", load_texts_russian},
    {"Slovák", "Slovak", load_texts_slovak},
    {"Slovenščina", "Slovenian", load_texts_slovenian},
    {"Español", "Spanish", load_texts_spanish},
    {"Svenska", "Swedish", load_texts_swedish},
    {"คนไทย", "Thai", load_texts_thai},
    {"Türkçe", "Turkish", load_texts_turkish},
    {"українська", "Ukrainian", load_texts_ukrainian},
    {"Tiếng Việt", "Vietnamese", load_texts_vietnamese},
};

bool is_chinese_alone(const char* name) { return std::strcmp(name, "Chinese") == 0; }

// The language whose pack apply_language runs: each language's native name, then its English
// name, language by language.
int language_to_apply(const char* name)
{
    for (int i = 0; i < k_language_count; ++i) {
        if (std::strcmp(name, k_languages[i].native_name) == 0) return i;
        if (std::strcmp(name, k_languages[i].english_name) == 0) return i;
    }
    return is_chinese_alone(name) ? k_chinese_simplified_index : -1;
}

void compose(char* target, std::size_t capacity, const char* first, const char* literal,
             const char* second = "", const char* closing = "")
{
    set_text(target, capacity, first);
    append_text(target, capacity, literal);
    append_text(target, capacity, second);
    append_text(target, capacity, closing);
}

}  // namespace

void init_language_names()
{
    for (int i = 0; i < k_language_count; ++i) {
        set_text(g_native_language_names[i], k_language_name_capacity, k_languages[i].native_name);
        set_text(g_english_language_names[i], k_language_name_capacity, k_languages[i].english_name);
    }
}

int find_language_index(const char* name)
{
    if (name == nullptr) return -1;
    for (int i = 0; i < k_language_count; ++i)
        if (std::strcmp(name, k_languages[i].native_name) == 0) return i;
    for (int i = 0; i < k_language_count; ++i)
        if (std::strcmp(name, k_languages[i].english_name) == 0) return i;
    return is_chinese_alone(name) ? k_chinese_simplified_index : -1;
}

void apply_language(const char* name)
{
    load_texts_english();
    const int index = name == nullptr ? -1 : language_to_apply(name);
    if (index >= 0 && index != k_english_language_index) k_languages[index].load_texts();
    compose_derived_texts();
}

void compose_derived_texts()
{
    compose(txt_angle_1, sizeof txt_angle_1, txt_angle, " 1");
    compose(txt_angle_2, sizeof txt_angle_2, txt_angle, " 2");
    compose(txt_top_edge_bands, sizeof txt_top_edge_bands, txt_top, ":", txt_edge_bands);
    compose(txt_left_edge_bands, sizeof txt_left_edge_bands, txt_left, ":", txt_edge_bands);
    compose(txt_bottom_edge_bands, sizeof txt_bottom_edge_bands, txt_bottom, ":", txt_edge_bands);
    compose(txt_right_edge_bands, sizeof txt_right_edge_bands, txt_right, ":", txt_edge_bands);
    compose(txt_top_grinding, sizeof txt_top_grinding, txt_top, ":", txt_grinding);
    compose(txt_left_grinding, sizeof txt_left_grinding, txt_left, ":", txt_grinding);
    compose(txt_bottom_grinding, sizeof txt_bottom_grinding, txt_bottom, ":", txt_grinding);
    compose(txt_right_grinding, sizeof txt_right_grinding, txt_right, ":", txt_grinding);
    compose(txt_top_trim, sizeof txt_top_trim, txt_top, ":", txt_trim);
    compose(txt_left_trim, sizeof txt_left_trim, txt_left, ":", txt_trim);
    compose(txt_bottom_trim, sizeof txt_bottom_trim, txt_bottom, ":", txt_trim);
    compose(txt_right_trim, sizeof txt_right_trim, txt_right, ":", txt_trim);
    compose(txt_offset_x, sizeof txt_offset_x, txt_offset, " X");
    compose(txt_offset_y, sizeof txt_offset_y, txt_offset, " Y");
    compose(txt_waste_percent, sizeof txt_waste_percent, txt_waste_2, " %");
    compose(txt_cuts_relative, sizeof txt_cuts_relative, txt_cuts, " (", txt_relative, ")");
}
