// The Vietnamese, Thai, Ukrainian, Greek and Arabic packs: the rules every pack's wording keeps
// (check_pack_rules), and what only these scripts promise: the Latin words they may hold, where the
// least room is left, the order of the Thai marks, the Arabic numbers and punctuation.

#include "pack_rules.h"

#include "model/utf8.h"
#include "texts/languages.h"
#include "texts/maker.h"
#include "texts/packs/english.h"
#include "texts/packs/packs.h"
#include "texts/text_buffers.h"
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <regex>
#include <set>
#include <string>

namespace {

using t_words = std::set<std::string>;

// The buffers whose English text holds piece, in table order.
t_buffers english_holds(const char* piece)
{
    t_buffers buffers;
    for (const t_pack_text& row : english_texts())
        if (std::strstr(row.text, piece) != nullptr) buffers.push_back(row.buffer);
    return buffers;
}

t_buffers without(t_buffers buffers, const char* buffer)
{
    buffers.erase(std::remove(buffers.begin(), buffers.end(), buffer), buffers.end());
    return buffers;
}

bool is_one_of(const t_buffers& buffers, const char* buffer)
{
    return std::find(buffers.begin(), buffers.end(), buffer) != buffers.end();
}

std::string erased(std::string text, const std::string& piece)
{
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece))
        text.erase(at, piece.size());
    return text;
}

// Every run of ASCII letters in the written texts that do not keep their English wording, the maker's
// address and town left out: what of a non-Latin wording is still in Latin letters.
t_words latin_words(const t_pack_rules& rules)
{
    t_words words;
    for (const t_text_entry* entry : written_entries(rules.pack)) {
        if (is_one_of(rules.kept_english, entry->buffer)) continue;
        const std::string text = erased(erased(entry->buffer, TAVLO_MAKER_CONTACT_EMAIL), TAVLO_MAKER_TOWN_AND_COUNTRY);
        std::string word;
        for (const char c : text + ' ') {
            if (std::isalpha(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80) {
                word += c;
            } else if (!word.empty()) {
                words.insert(word);
                word.clear();
            }
        }
    }
    return words;
}

// The written buffers, apart from those named, that leave the fewest bytes free after their text and
// its terminator.
t_words least_room(const t_pack& pack, const t_buffers& apart)
{
    t_words ids;
    std::size_t least = SIZE_MAX;
    for (const t_text_entry* entry : written_entries(pack)) {
        if (is_one_of(apart, entry->buffer)) continue;
        const std::size_t room = static_cast<std::size_t>(entry->capacity) - std::strlen(entry->buffer) - 1;
        if (room < least) ids.clear();
        if (room <= least) ids.insert(entry->id);
        least = std::min(least, room);
    }
    return ids;
}

struct t_script_pack {
    t_pack_rules rules;
    t_words latin;         // exactly the Latin words, for a wording in another script
    t_words least_room;    // the buffers that leave the least room, when the wording names them
    t_buffers room_apart;  // buffers the least-room rule leaves out
};

// For a wording in Latin letters, whose Latin words are not counted.
const t_words k_latin_script = {"(written in Latin letters)"};

t_script_pack vietnamese()
{
    return {
        .rules = {
            .pack = {"Vietnamese", "Tiếng Việt", load_texts_vietnamese, 647},
            .unwritten = k_usually_unwritten,
            .kept_english = {txt_level, txt_stop, txt_extensions, txt_start, txt_logo, txt_paste},
            .letters = "àáâãèéêìíòóôõùúýăđĩũơưạảấầẩẫậắằẳẵặẹẻẽếềểễệỉịọỏốồổỗộớờởỡợụủứừửữựỳỵỷỹ"
                       "ÀÁÂÃÈÉÊÌÍÒÓÔÕÙÚÝĂĐĨŨƠƯẠẢẤẦẨẪẬẮẰẲẴẶẸẺẼẾỀỂỄỆỈỊỌỎỐỒỔỖỘỚỜỞỠỢỤỦỨỪỬỮỰỲỴỶỸ\u0323",
            .forbidden = "",
            .empty = {txt_specify_how_different_can_be_the_pieces_in},
            // The combining dot below, in the one text that keeps two letters decomposed.
            .confined = {{"\u0323", {txt_current_date}}},
            .quoted = with_core_terms({"Mảnh cắt", "Mảnh cắt", "Cắt", "Đường cắt", "Tấm", "Thanh vật liệu", "TỒN KHO",
                                       "Phế liệu", "Vật liệu", "Nhãn", "khách hàng", "Số lượng", "Chiều dài",
                                       "Chiều rộng", "Thớ gỗ", "Giá", "Mức độ ưu tiên", "Đoạn thẳng", "Hình chữ nhật",
                                       "Tối ưu hóa", "Thống kê", "Cài đặt", "MẢNH CẮT", "TỒN KHO"},
                                      {
                                          {txt_current_date, "Ngay hi\u00ea\u0323n ta\u0323i"},
                                          {txt_your_company, "Công ty của bạn"},
                                          {txt_cuts_relative, "Đường cắt (Relative)"},
                                      }),
            .fragments = {},
            .endings = joined(k_contact_address, {k_rotation_ends_in_a_blank}),
            // Please is "Vui lòng" wherever the English says it; the user is "bạn", never "quý vị".
            .words = {{"vui lòng", static_cast<int>(english_holds("lease").size())}, {"quý vị", 0}},
        },
        .latin = k_latin_script,
        .least_room = {},
        .room_apart = {},
    };
}

t_script_pack thai()
{
    std::string thai_letters;
    for (wchar_t c = 0x0E01; c <= 0x0E4C; ++c) thai_letters += wide_to_utf8(std::wstring(1, c));
    static const std::string letters = thai_letters;
    const t_buffers long_texts = {txt_the_comma_symbol_cannot_simultaneously_be,
                                  txt_the_optimization_was_not_performed_materials};
    return {
        .rules = {
            .pack = {"Thai", "คนไทย", load_texts_thai, 647},
            .unwritten = k_usually_unwritten,
            .kept_english = {txt_level, txt_stop, txt_extensions, txt_start, txt_paste, txt_descending},
            .letters = letters.c_str(),
            .forbidden = "",
            .empty = {},
            .confined = {},
            .quoted = with_core_terms({"ชิ้น", "ชิ้น", "ตัด", "ตัด", "แผ่น", "ราว", "คลังสินค้า", "เศษ", "วัสดุ", "ฉลาก",
                                       "ลูกค้า", "ปริมาณ", "ความยาว", "ความกว้าง", "เนื้อผ้า", "ราคา", "ลำดับความสำคัญ",
                                       "เชิงเส้น", "เป็นมุมฉาก", "การเพิ่มประสิทธิภาพ", "สถิติ", "การตั้งค่า", "ชิ้น",
                                       "คลังสินค้า"},
                                      {
                                          // Whole: their buffers are made large enough for them.
                                          {txt_the_comma_symbol_cannot_simultaneously_be,
                                           "เครื่องหมายจุลภาคไม่สามารถเป็นตัวคั่นรายการและตัวคั่นทศนิยมในเวลาเดียวกันได้!"},
                                          {txt_the_optimization_was_not_performed_materials,
                                           "ไม่ได้ดำเนินการปรับแต่งให้เหมาะสม! ตารางวัสดุจากอะไหล่และสต๊อกไม่ตรงกัน! "
                                           "สามารถตัดชิ้นส่วนได้เฉพาะจากวัสดุที่มีชื่อเดียวกันในสต็อกเท่านั้น "
                                           "เปลี่ยนชื่อวัสดุจากคอลัมน์ที่เกี่ยวข้อง!"},
                                          {txt_additional, "เพิ่มเติม"},
                                          {txt_cuts_relative, "ตัด (Relative)"},
                                      }),
            .fragments = {},
            .endings = k_contact_address,
            .words = {},
        },
        .latin = {"CNC", "CSV", "DXF", "Excel", "Microsoft", "Office", "c", "csv", "excel", "temp"},
        .least_room = {"txt_additional"},
        .room_apart = long_texts,
    };
}

t_script_pack ukrainian()
{
    return {
        .rules = {
            .pack = {"Ukrainian", "українська", load_texts_ukrainian, 647},
            .unwritten = k_usually_unwritten,
            .kept_english = {txt_shape, txt_level, txt_stop, txt_short, txt_title, txt_start,
                             txt_you_cannot_choose_black_blue_or_red_colors, txt_paste, txt_current_version},
            .letters = "АБВГДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯабвгдеєжзиіїйклмнопрстуфхцчшщьюя’№\u200B",
            .forbidden = "",
            .empty = {},
            .confined = {{"’", {txt_assign_a_name}},
                         {"№", {txt_pieces_index}},
                         {"\u200B", {txt_specify_if_the_piece_can_be_rotated_or_not}},
                         // The nine names of limits that begin with a Latin abbreviation.
                         {"MAX", {txt_maximal_length, txt_max_width, txt_maximal_area, txt_maximal_cut_length,
                                  txt_maximum_number_of_pieces_per_bar}},
                         {"Min", {txt_minimal_length, txt_minimal_useful_size, txt_minimal_width,
                                  txt_minimal_break_size}}},
            .quoted = with_core_terms({"Деталь", "деталі", "Вирізати", "Список різів", "Лист", "Прутки / труби",
                                       "СКЛАД", "Залишок", "Матеріали", "Мітка", "Замовник", "Кількість", "Довжина", "Ширина",
                                       "Волокно", "Ціна", "Пріоритет", "Лінійний", "Прямокутний", "Оптимізація",
                                       "Статистика", "Налаштування", "ЗАМОВЛЕННЯ", "СКЛАД"},
                                      {
                                          {txt_tables, "столи "},
                                          {txt_total_utilized_length, "Вся використана довжина: "},
                                          {txt_could_not_write_the_file_in_the_directory,
                                           "Не можливо записати файл в папці: "},
                                          {txt_maximum_number_of_pieces_per_bar, " MAX деталей на смугу"},
                                          {txt_maximal_length, "MAX довжина"},
                                          {txt_minimal_useful_size, "Min корисний розмір"},
                                          {txt_assign_a_name, "Дайте ім’я."},
                                          {txt_pieces_index, "№ п/п деталі"},
                                          {txt_email, "E-mail"},
                                          {txt_additional, "Додатковий"},
                                          {txt_info, "Інформація"},
                                          {txt_bars, "Прутки / труби"},
                                          {txt_materials, "Матеріали"},
                                          {txt_number, "Кількість"},
                                          {txt_scrap, "Залишок"},
                                          {txt_waste, "Залишок"},
                                          {txt_cuts_relative, "Список різів (Relative)"},
                                      }),
            .fragments = {{txt_specify_if_the_piece_can_be_rotated_or_not, "представлена \u200B\u200Bв"},
                          {txt_microsoft_office_is_not_installed_onto_your, "комп'ютері"}},
            .endings = k_contact_address,
            .words = {},
        },
        .latin = {"C", "CSV", "DXF", "E", "Excel", "MAX", "Microsoft", "Min", "Office", "Temp", "mail"},
        .least_room = {"txt_additional", "txt_info"},
        .room_apart = {},
    };
}

t_script_pack greek()
{
    return {
        .rules = {
            .pack = {"Greek", "Ελληνικά", load_texts_greek, 647},
            .unwritten = k_usually_unwritten,
            .kept_english = {txt_level, txt_stop, txt_arc, txt_short, txt_long, txt_mirroring, txt_start,
                             txt_you_cannot_choose_black_blue_or_red_colors, txt_pixels, txt_paste, txt_circle,
                             txt_current_version},
            .letters = "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρστυφχψωςΆΈΊΌΎάέήίόύώϊ",
            .forbidden = "",
            .empty = {},
            // Each English question mark is the Greek one, written ";", but for one text that keeps "?".
            .confined = {{";", without(english_holds("?"), txt_more_than_one_shape_was_detected_therefore)},
                         {"?", {txt_more_than_one_shape_was_detected_therefore}}},
            .quoted = with_core_terms({"Κομμάτι", "Κομμάτια", "Τομή", "Κοπές", "Φύλλο", "Μπαρ / σωλήνες", "ΑΠΟΘΕΜΑ",
                                       "Φύρα", "Υλικό", "Ετικέτα", "Πελάτης", "Ποσότητα", "Μήκος", "Πλάτος", "Υφή", "Τιμή",
                                       "Προτεραιότητα", "Γραμμικός", "Ορθογώνια", "Βελτιστοποίηση", "Στατιστικά",
                                       "Ρυθμίσεις", "ΚΟΜΜΑΤΙΑ", "ΑΠΟΘΕΜΑ"},
                                      {
                                          {txt_tables, "πίνακες "},
                                          {txt_all_predefined_products, "Όλα τα προκαθορισμένα προϊόντα "},
                                          {txt_comma, "Κόμμα"},
                                          {txt_semicolon, "Ανω τελεία"},
                                          {txt_dot, "Τελεία"},
                                          {txt_do_you_want_to_save_the_parts, "Θέλετε να αποθηκεύσετε τα κομμάτια;"},
                                          {txt_tabular, "Πινακοειδής"},
                                          {txt_info, "Πληροφορίες"},
                                          {txt_email, "E-mail"},
                                          {txt_max, "max"},
                                          {txt_online_help, "Online βοήθεια"},
                                          {txt_reports_extra, "Αναφορές Extra"},
                                          {txt_bars, "Μπαρ / σωλήνες"},
                                          {txt_value, "Τιμή"},
                                          {txt_scrap, "Φύρα"},
                                          {txt_waste, "Φύρα"},
                                          {txt_cuts_relative, "Κοπές (Relative)"},
                                      }),
            .fragments = {},
            .endings = joined(k_contact_address, {{txt_more_than_one_shape_was_detected_therefore, "Να συνεχίσει?"}}),
            .words = {},
        },
        .latin = {"CNC", "CSV", "DXF", "E", "Excel", "Extra", "Microsoft", "Office", "Online", "c", "csv", "excel",
                  "mail", "max", "temp"},
        .least_room = {"txt_info", "txt_tabular"},
        .room_apart = {},
    };
}

t_script_pack arabic()
{
    return {
        .rules = {
            .pack = {"Arabic", "العربية", load_texts_arabic, 646},
            .unwritten = joined(k_usually_unwritten, {txt_diagrams}),
            .kept_english = {txt_level, txt_stop, txt_extensions, txt_start, txt_paste},
            // The basic letters with the tatweel, three marks, the Arabic comma and question mark: no
            // direction mark or other format character, no Arabic-Indic digit.
            .letters = "ءآأؤإئابةتثجحخدذرزسشصضطظعغـفقكلمنهوىي\u064B\u064F\u0651،؟",
            .forbidden = "?",
            .empty = {},
            .confined = {{"؟", english_holds("?")},
                         {"ـ", {txt_the_polygon_is_not_closed_try_increasing_dxf}},
                         // The list of causes, and the maker's town.
                         {",", {txt_not_all_pieces_have_been_optimized_possible, txt_made_with_love_in}}},
            .quoted = with_core_terms({"قطعة", "القطع", "يقطع", "المقصوصات", "لوح", "القضبان", "مخزون", "المخلفات", "مواد",
                                       "التسمية", "الزبون", "الكمية", "الطول", "عرض", "النقش", "السعر", "أولوية", "خطي",
                                       "مستطيلي", "الحساب الأمثل", "إحصائيات", "الإعدادات", "قطع", "مخزون"},
                                      {
                                          {txt_do_you_want_to_save_the_parts, "هل تريد حفظ القطع؟"},
                                          {txt_if_angles_are_different_from_90_degrees,
                                           "إذا كانت الزوايا مختلفة عن 90 درجة، فيجب أن يكون الارتفاع أكبر من 0."},
                                          {txt_optimizing_please_wait, "التحسين ... يرجى الانتظار."},
                                          {txt_enabled, "ممكّن"},
                                          {txt_cuts_relative, "المقصوصات (Relative)"},
                                      }),
            .fragments = {{txt_the_polygon_is_not_closed_try_increasing_dxf, "الـ DXF"}},
            .endings = k_contact_address,
            .words = {},
        },
        .latin = {"CNC", "CSV", "DXF", "Excel", "Microsoft", "Office", "c", "csv", "d", "excel", "h", "m", "s", "temp",
                  "y"},
        .least_room = {},
        .room_apart = {},
    };
}

std::string listed(const t_words& words)
{
    std::string text;
    for (const std::string& word : words) text += " " + word;
    return text;
}

TEST(PackScripts, each_pack_keeps_the_rules_of_its_wording_and_script)
{
    for (const t_script_pack& pack : {vietnamese(), thai(), ukrainian(), greek(), arabic()}) {
        check_pack_rules(pack.rules);
        SCOPED_TRACE(pack.rules.pack.english_name);
        if (pack.latin != k_latin_script) {
            EXPECT_EQ(listed(latin_words(pack.rules)), listed(pack.latin));
        }
        if (!pack.least_room.empty()) {
            EXPECT_EQ(listed(least_room(pack.rules.pack, pack.room_apart)), listed(pack.least_room));
        }
    }
    apply_language("English");
}

// The two decomposed letters take a byte more each than their precomposed forms would; the text of the
// rotation option is as long as the wording says.
TEST(PackScripts, vietnamese_texts_of_a_given_length)
{
    apply_language("Vietnamese");
    EXPECT_EQ(std::strlen(txt_current_date), 18u);
    EXPECT_EQ(std::strlen(txt_specify_if_the_piece_can_be_rotated_or_not), 211u);
    apply_language("English");
}

// Each Thai vowel sign above or below its consonant comes before the tone mark or thanthakhat on it,
// and every such mark follows a consonant or another mark.
TEST(PackScripts, thai_marks_follow_their_consonant_vowel_first)
{
    const auto is_vowel_sign = [](wchar_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || c == 0x0E47; };
    const auto is_tone_mark = [](wchar_t c) { return c >= 0x0E48 && c <= 0x0E4C; };
    const auto is_consonant = [](wchar_t c) { return c >= 0x0E01 && c <= 0x0E2E; };
    for (const t_text_entry* entry : written_entries(thai().rules.pack)) {
        const std::wstring text = utf8_to_wide(entry->buffer);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!is_vowel_sign(text[i]) && !is_tone_mark(text[i])) continue;
            const wchar_t before = i > 0 ? text[i - 1] : L' ';
            EXPECT_TRUE(is_consonant(before) || (is_vowel_sign(before) && is_tone_mark(text[i])))
                << entry->id << " has a mark out of place at " << i << ": \"" << entry->buffer << '"';
        }
    }
    apply_language("English");
}

// The Arabic numbers are ASCII and only these, no text begins with a punctuation mark, and no buffer,
// composed ones included, holds a direction mark or another format character.
TEST(PackScripts, arabic_numbers_punctuation_and_no_direction_marks)
{
    apply_language("العربية");
    t_words numbers;
    const std::regex number("[0-9]+");
    for (const t_text_entry& entry : text_entries()) {
        const std::string text = erased(entry.buffer, TAVLO_MAKER_CONTACT_EMAIL);
        for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) numbers.insert(it->str());
        EXPECT_TRUE(text.empty() || !std::ispunct(static_cast<unsigned char>(text[0]))) << entry.id << ": " << text;
        for (const wchar_t c : utf8_to_wide(entry.buffer)) {
            const bool format = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                                (c >= 0x2066 && c <= 0x2069);
            EXPECT_FALSE(format) << entry.id << " holds U+" << std::hex << static_cast<unsigned>(c);
        }
    }
    EXPECT_EQ(listed(numbers), listed({"0", "1", "100", "2", "3", "90"}));
    apply_language("English");
}

}  // namespace
