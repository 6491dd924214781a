#include "pack_checks.h"

#include "model/utf8.h"
#include "texts/languages.h"
#include "texts/packs/english.h"
#include "texts/packs/packs.h"
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

namespace {

// No pack writes this, so a buffer that still holds it after a pack ran was not written. It is short
// enough for the smallest buffer.
constexpr const char* k_marker = "\x01";

std::string with_ascii_case(const char* name, int (*change)(int))
{
    std::string changed(name);
    for (char& c : changed)
        if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return changed;
}

// Names that must not select the pack: each name with a trailing blank, and each in another case.
std::vector<std::string> near_names(const t_pack& pack)
{
    std::vector<std::string> names;
    for (const char* name : {pack.native_name, pack.english_name}) {
        names.push_back(std::string(name).append(" "));
        for (int (*change)(int) : {::tolower, ::toupper}) {
            const std::string changed = with_ascii_case(name, change);
            if (changed != name) names.push_back(changed);
        }
    }
    return names;
}

void check_selection(const t_pack& pack, const t_texts& english)
{
    const t_texts expected = texts_of_pack(pack.load_texts);
    EXPECT_NE(differing_ids(expected, english), "") << "the pack writes nothing of its own";
    for (const char* name : {pack.native_name, pack.english_name})
        EXPECT_EQ(differing_ids(texts_after_switch_to(name), expected), "") << '"' << name << '"';
    for (const std::string& name : near_names(pack))
        EXPECT_EQ(differing_ids(texts_after_switch_to(name.c_str()), english), "") << '"' << name << '"';
}

void check_written_buffers(const t_pack& pack, const t_texts& english)
{
    mark_all_texts();
    pack.load_texts();
    std::vector<bool> written;
    int count = 0;
    for (const t_text_entry& entry : text_entries()) {
        written.push_back(!holds_mark(entry.buffer));
        count += written.back();
        EXPECT_FALSE(written.back() && entry.composed) << entry.id << " is composed, but the pack writes it";
    }
    EXPECT_EQ(count, pack.buffers_written);

    const t_texts after = texts_after_switch_to(pack.native_name);
    for (std::size_t i = 0; i < after.size(); ++i) {
        const t_text_entry& entry = text_entries()[i];
        if (!written[i] && !entry.composed) {
            EXPECT_EQ(after[i], english[i]) << entry.id << " is left unwritten";
        }
    }
}

void check_every_buffer_is_whole_utf8()
{
    for (const t_text_entry& entry : text_entries()) {
        const void* end = std::memchr(entry.buffer, '\0', static_cast<std::size_t>(entry.capacity));
        ASSERT_NE(end, nullptr) << entry.id << " runs past its capacity";
        EXPECT_EQ(utf8_to_wide(entry.buffer).find(L'\uFFFD'), std::wstring::npos) << entry.id << " is no UTF-8";
    }
}

}  // namespace

void check_pack(const t_pack& pack)
{
    SCOPED_TRACE(pack.english_name);
    apply_language("English");
    const t_texts english = current_texts();
    check_selection(pack, english);
    check_written_buffers(pack, english);
    texts_after_switch_to(pack.english_name);
    check_every_buffer_is_whole_utf8();
    apply_language("English");
}

void mark_all_texts()
{
    for (const t_text_entry& entry : text_entries()) set_text(entry.buffer, entry.capacity, k_marker);
}

bool holds_mark(const char* buffer) { return std::strcmp(buffer, k_marker) == 0; }

t_texts current_texts()
{
    t_texts texts;
    for (const t_text_entry& entry : text_entries()) texts.emplace_back(entry.buffer);
    return texts;
}

t_texts texts_after_switch_to(const char* name)
{
    mark_all_texts();
    apply_language(name);
    return current_texts();
}

t_texts texts_of_pack(void (*load_texts)())
{
    mark_all_texts();
    load_texts_english();
    load_texts();
    compose_derived_texts();
    return current_texts();
}

std::string differing_ids(const t_texts& a, const t_texts& b)
{
    std::string ids;
    int listed = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size() && listed < 5; ++i) {
        if (a[i] == b[i]) continue;
        if (listed++ > 0) ids += ' ';
        ids += text_entries()[i].id;
    }
    return a.size() == b.size() ? ids : "(tables of different sizes)";
}

const char* english_text_of(const char* buffer)
{
    for (const t_pack_text& row : english_texts())
        if (row.buffer == buffer) return row.text;
    return "(no pack buffer)";
}
