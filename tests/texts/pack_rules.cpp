#include "pack_rules.h"

#include "model/utf8.h"
#include "texts/languages.h"
#include "texts/maker.h"
#include "texts/packs/packs.h"
#include "texts/text_buffers.h"
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>

const t_buffers k_added_in_english = {
    txt_the_file_was_kept_as, txt_too_many_columns, txt_the_file_holds_more_than_a_run_can_use,
    txt_the_cell_is_too_long, txt_the_cell_has_too_many_lines, txt_the_file_is_too_large,
};

const t_buffers k_usually_unwritten = joined(
    {
        txt_space, txt_centering, txt_relative, txt_maximum_distance_between_2_connected, txt_starting_corner,
        txt_consider_entities_from_all_layers, txt_default_value, txt_defined_product, txt_parameterized_products,
        txt_error_evaluating_expression, txt_input_the_name_of_the_parameter, txt_the_parameter_is_already_defined,
        txt_cuts_may_overlap, txt_starting_direction, txt_simple_products, txt_product, txt_paste_from_clipboard,
        txt_error_parsing_expression, txt_parameters, txt_resolution, txt_computed_product, txt_append_to_stock,
        txt_part_number,
    },
    k_added_in_english);

const std::vector<t_pack_row> k_contact_address = {
    {txt_please_contact_us_at, " " TAVLO_MAKER_CONTACT_EMAIL},
    {txt_please_contact_us_at_2, " " TAVLO_MAKER_CONTACT_EMAIL},
};

namespace {

using t_ids = std::set<std::string>;

const char* id_of(const char* buffer)
{
    for (const t_text_entry& entry : text_entries())
        if (entry.buffer == buffer) return entry.id;
    return "(no buffer of the table)";
}

t_ids ids_of(const std::vector<const char*>& buffers)
{
    t_ids ids;
    for (const char* buffer : buffers) ids.insert(id_of(buffer));
    return ids;
}

// "" when the sets agree, else the ids that only one of them holds.
std::string ids_apart(const t_ids& found, const t_ids& expected)
{
    std::string text;
    for (const std::string& id : found)
        if (!expected.count(id)) text += " +" + id;
    for (const std::string& id : expected)
        if (!found.count(id)) text += " -" + id;
    return text;
}

template <typename Keep>
t_ids ids_where(const std::vector<const t_text_entry*>& entries, Keep keep)
{
    t_ids ids;
    for (const t_text_entry* entry : entries)
        if (keep(*entry)) ids.insert(entry->id);
    return ids;
}

bool names(const std::vector<t_pack_row>& rows, const char* buffer)
{
    return std::any_of(rows.begin(), rows.end(), [buffer](const t_pack_row& row) { return row.buffer == buffer; });
}

void check_characters(const t_pack_rules& rules, const t_text_entry& entry)
{
    const std::wstring text = utf8_to_wide(entry.buffer);
    const std::wstring letters = utf8_to_wide(rules.letters);
    for (const wchar_t c : text) {
        const bool allowed = c < 0x80 ? c != L'\t' && c != L'\n' && c != L'\r' &&
                                            std::strchr(rules.forbidden, static_cast<char>(c)) == nullptr
                                      : letters.find(c) != std::wstring::npos;
        EXPECT_TRUE(allowed) << entry.id << " holds U+" << std::hex << std::uppercase << static_cast<unsigned>(c) << ": \""
                             << entry.buffer << '"';
    }
    const bool blank_at_an_end = !text.empty() && (text.front() == L' ' || text.back() == L' ');
    EXPECT_FALSE(blank_at_an_end && !names(rules.quoted, entry.buffer) && !names(rules.endings, entry.buffer))
        << entry.id << " begins or ends with a blank: \"" << entry.buffer << '"';
}

bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; }

std::string ascii_lower(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool holds_word(const std::string& text_as_written, const std::string& word_as_written)
{
    const std::string text = ascii_lower(text_as_written);
    const std::string word = ascii_lower(word_as_written);
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !is_letter(text[at - 1])) && (end == text.size() || !is_letter(text[end]))) return true;
    }
    return false;
}

void check_written_set(const t_pack_rules& rules, const std::vector<const t_text_entry*>& written)
{
    t_ids unwritten;
    for (const t_text_entry& entry : text_entries())
        if (!entry.composed && std::find(written.begin(), written.end(), &entry) == written.end())
            unwritten.insert(entry.id);
    EXPECT_EQ(ids_apart(unwritten, ids_of(rules.unwritten)), "") << "buffers left unwritten";
    const auto is_english = [](const t_text_entry& e) { return std::strcmp(e.buffer, english_text_of(e.buffer)) == 0; };
    EXPECT_EQ(ids_apart(ids_where(written, is_english), ids_of(rules.kept_english)), "")
        << "written buffers that hold their English text";
    const auto is_empty = [](const t_text_entry& e) { return e.buffer[0] == '\0'; };
    EXPECT_EQ(ids_apart(ids_where(written, is_empty), ids_of(rules.empty)), "") << "buffers written empty";
}

void check_confined_and_words(const t_pack_rules& rules, const std::vector<const t_text_entry*>& written)
{
    for (const t_confined_character& confined : rules.confined) {
        const char* c = confined.character;
        const auto holds = [c](const t_text_entry& e) { return std::strstr(e.buffer, c) != nullptr; };
        EXPECT_EQ(ids_apart(ids_where(written, holds), ids_of(confined.buffers)), "")
            << "the buffers that hold \"" << c << '"';
    }
    for (const t_word_count& word : rules.words) {
        const std::string w = word.word;
        const t_ids holders = ids_where(written, [&w](const t_text_entry& e) { return holds_word(e.buffer, w); });
        EXPECT_EQ(static_cast<int>(holders.size()), word.texts) << "texts with the word \"" << w << '"';
    }
}

void check_rows(const t_pack_rules& rules)
{
    for (const t_pack_row& row : rules.quoted) EXPECT_STREQ(row.buffer, row.text) << id_of(row.buffer);
    for (const t_pack_row& row : rules.fragments)
        EXPECT_NE(std::strstr(row.buffer, row.text), nullptr) << id_of(row.buffer) << " lacks \"" << row.text << '"';
    for (const t_pack_row& row : rules.endings) {
        const std::string text = row.buffer;
        const std::string ending = row.text;
        EXPECT_TRUE(text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0)
            << id_of(row.buffer) << " does not end with \"" << ending << "\": \"" << text << '"';
    }
}

}  // namespace

std::vector<const t_text_entry*> written_entries(const t_pack& pack)
{
    mark_all_texts();
    pack.load_texts();
    std::vector<const t_text_entry*> written;
    for (const t_text_entry& entry : text_entries())
        if (!entry.composed && !holds_mark(entry.buffer)) written.push_back(&entry);
    return written;
}

void check_pack_rules(const t_pack_rules& rules)
{
    check_pack(rules.pack);
    SCOPED_TRACE(rules.pack.english_name);

    const std::vector<const t_text_entry*> written = written_entries(rules.pack);
    check_written_set(rules, written);
    for (const t_text_entry* entry : written) check_characters(rules, *entry);
    check_confined_and_words(rules, written);

    const t_texts once = texts_of_pack(rules.pack.load_texts);
    check_rows(rules);
    rules.pack.load_texts();
    compose_derived_texts();
    EXPECT_EQ(differing_ids(current_texts(), once), "") << "a second run changes the table";
    check_rows(rules);
    apply_language("English");
}

const t_pack_row k_rotation_ends_in_a_blank = {txt_specify_if_the_piece_can_be_rotated_or_not, ", "};

t_rows with_core_terms(const t_core_terms& terms, t_rows rows)
{
    const t_core_terms buffers = {
        txt_piece, txt_pieces, txt_cut, txt_cuts, txt_sheet, txt_bar, txt_stock, txt_waste_2,
        txt_material, txt_label, txt_customer, txt_quantity, txt_length, txt_width, txt_texture, txt_price,
        txt_priority, txt_linear, txt_rectangular, txt_optimization, txt_statistics, txt_settings, txt_pieces_caps,
        txt_stock_caps,
    };
    for (std::size_t i = 0; i < terms.size(); ++i) rows.push_back({buffers[i], terms[i]});
    return rows;
}

t_buffers joined(t_buffers first, const t_buffers& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

t_rows joined(t_rows first, const t_rows& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
