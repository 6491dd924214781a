#pragma once

// The column assignment of a table import: one slot per file column, each holding the keyword of
// the field that column carries (LENGTH, WIDTH, ...) or nothing. The last confirmed assignment of
// the parts and of the stock import is kept and offered again.

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct t_import_template;
struct t_column_layout_parts;
struct t_column_layout_stock;

struct t_import_column_order {
    // Slot i: the keyword of file column i; the empty text for a column that carries no field.
    std::vector<std::string> keywords;

    bool operator==(const t_import_column_order&) const = default;

    std::uint32_t count() const { return static_cast<std::uint32_t>(keywords.size()); }

    void clear() { keywords.clear(); }

    // Gives slot the keyword and takes it from every other slot; an empty text empties the slot
    // only. A slot at or beyond count is ignored.
    void set_keyword(std::uint32_t slot, std::string_view keyword);

    // Copies other slot by slot through set_keyword, so a keyword that other holds twice stays
    // only in its later slot.
    void assign(const t_import_column_order& other);

    // The template's keywords in template order; empty for a null or empty template.
    void fill_from_template(const t_import_template* import_template);

    void write_xml(pugi::xml_node element) const;

    // Replaces the order by the element's slots, taken as they stand (repeats included).
    void read_xml(pugi::xml_node element);

    // Every field's position becomes the file column of its keyword, or -1.
    void to_parts_layout(t_column_layout_parts& layout) const;
    void to_stock_layout(t_column_layout_stock& layout) const;
};
