#pragma once

// The fields the delimited-text import can fill in one table: for each a keyword, the caption the
// import dialog shows, the value check of its cells and whether the import needs a column for it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::uint8_t k_no_value_check = 255;
constexpr std::uint32_t k_import_template_entries = 8;

struct t_import_template {
    std::vector<std::string> keywords;        // upper-case ASCII words; empty until set
    std::vector<const char*> captions;        // interface text buffers, so they follow the language
    std::vector<std::uint8_t> value_types;    // codes of check_import_cell; 255 = not set (no cell passes)
    std::vector<std::uint8_t> required_flags;

    // Eight entries, each without keyword or caption and with no value check.
    t_import_template();

    std::uint32_t count() const { return static_cast<std::uint32_t>(keywords.size()); }

    void clear();

    // Fills entry index; does nothing for an index beyond the entries.
    void set_entry(std::uint32_t index, std::string_view keyword, const char* caption, std::uint8_t value_type,
                   bool required);

    // The caption of the first entry whose keyword is byte for byte equal; nullptr when none is.
    const char* caption_of(std::string_view keyword) const;
};

t_import_template make_parts_import_template();
t_import_template make_stock_import_template();

// Built by set_default_column_layouts; the import dialogs offer their fields.
extern t_import_template g_parts_import_template;
extern t_import_template g_stock_import_template;
