#pragma once

// The stored description of a font: face, size in points, italic and bold. The settings hold
// several (drawing, printing, tables, labels); only where text is drawn or measured do they become
// toolkit fonts.

#include <pugixml.hpp>

#include <cstdint>
#include <string>

struct t_font_record {
    std::wstring face_name = L"Times New Roman"; // empty until the windows give the system's font
    std::int32_t size = 12;
    std::uint8_t italic = 0;
    std::uint8_t bold = 0;
    // 1 once assign() copied another record in; never stored, so 0 after every start.
    std::uint8_t assigned = 0;

    bool operator==(const t_font_record&) const = default;

    // Copies face, size, bold and italic from other and sets assigned; nothing at all for itself.
    void assign(const t_font_record& other);

    // Appends name, size, bold and italic, in that order.
    void write_xml(pugi::xml_node element) const;
    // A missing name keeps the face; a missing size, or one below 1 or above 1000, is 10; bold and italic are 1
    // for a number above 0. An empty element node reads as an element without children.
    void read_xml(pugi::xml_node element);
};
