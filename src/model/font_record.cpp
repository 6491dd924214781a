#include "model/font_record.h"

#include "model/xml_values.h"

namespace {

// What a font element without a usable size stands for.
constexpr std::int32_t k_size_when_missing = 10;
// Larger sizes come only from a damaged or hand-edited file.
constexpr std::int32_t k_largest_size = 1000;

} // namespace

void t_font_record::assign(const t_font_record& other)
{
    if (&other == this) return;
    face_name = other.face_name;
    size = other.size;
    bold = other.bold;
    italic = other.italic;
    assigned = 1;
}

void t_font_record::write_xml(pugi::xml_node element) const
{
    append_text_element(element, "name", face_name);
    append_int_element(element, "size", size);
    append_int_element(element, "bold", bold);
    append_int_element(element, "italic", italic);
}

void t_font_record::read_xml(pugi::xml_node element)
{
    read_text(element, "name", face_name);
    size = read_int(element, "size", k_size_when_missing);
    if (size < 1 || size > k_largest_size) size = k_size_when_missing;
    bold = read_flag(element, "bold", 0);
    italic = read_flag(element, "italic", 0);
}
