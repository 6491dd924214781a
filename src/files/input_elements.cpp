#include "files/input_elements.h"

#include "files/shape_element.h"
#include "model/color.h"
#include "model/record_helpers.h"
#include "model/xml_values.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr double k_straight_angle = 90.0;
// More angles than a part can sensibly turn through (one every tenth of a degree) are not kept.
constexpr std::size_t k_max_rotation_angles = 3600;

// The fields of each record element, in the order the rows are written, the older forms last.
constexpr std::string_view k_part_fields[] = {
    "length", "width", "quantity", "grain", "allow_rotation", "label", "material", "customer",
    "edge_band", "grinding", "color", "id", "use_it", "allow_mirror", "rotation_step", "rotation_table",
    "angle_1", "angle_2", "shape", "height", "useit"};
constexpr std::string_view k_stock_fields[] = {
    "length", "width", "quantity", "grain", "label", "material", "trim", "price", "priority", "id", "use_it",
    "angle_1", "angle_2", "shape", "height", "trim_top", "trim_left", "trim_bottom", "trim_right", "useit"};
constexpr std::string_view k_edge_band_fields[] = {"top_name",    "top_thick",    "left_name",  "left_thick",
                                                   "bottom_name", "bottom_thick", "right_name", "right_thick"};
constexpr std::string_view k_four_sides_fields[] = {"top_thick", "left_thick", "bottom_thick", "right_thick"};

// use_it, or the older useit when use_it is missing.
const char* use_it_name(const t_element_fields& row)
{
    return row.child("use_it") ? "use_it" : "useit";
}

// Reals separated by white space, up to the first token that is no number; values that are not
// finite are dropped.
std::vector<double> read_rotation_table(const char* text)
{
    std::vector<double> table;
    const char* next = text;
    while (table.size() < k_max_rotation_angles) {
        char* end = nullptr;
        const double angle = std::strtod(next, &end);
        if (end == next) break;
        if (std::isfinite(angle)) table.push_back(angle);
        next = end;
    }
    return table;
}

// The extent of an outline along x and y; zero for a side that is not a finite positive number.
t_mixed_number extent_of(double size)
{
    return t_mixed_number::from_double(std::isfinite(size) && size > 0.0 ? size : 0.0);
}

// The first steps of both row readers: a rectangle until the row says otherwise, the free shape,
// and the size from the shape's outline, from the older height form or from length and width.
template <typename t_record>
void read_shape_and_size(const t_element_fields& row, t_record& record)
{
    record.kind = k_kind_rectangle;
    record.shape.reset();
    if (const pugi::xml_node element = row.child("shape")) {
        auto shape = std::make_unique<t_part_shape>();
        read_shape_element(element, *shape);
        if (!shape->main_shape.is_empty()) record.shape = std::move(shape);
    }
    if (record.shape) {
        const t_shape_outline& outline = record.shape->main_shape;
        const bool polygon = outline.polygon != nullptr;
        record.length = extent_of(polygon ? outline.polygon->width : outline.circle->width);
        record.width = extent_of(polygon ? outline.polygon->height : outline.circle->height);
        record.kind = k_kind_free_shape;
    } else if (row.child("height")) {
        read_length(row, "height", record.width);
        read_length(row, "width", record.length);
    } else {
        read_length(row, "length", record.length);
        read_length(row, "width", record.width);
    }
}

// angle_1 and angle_2: each present one makes the record an angled bar piece.
template <typename t_record>
void read_end_angles(const t_element_fields& row, t_record& record)
{
    for (auto [name, angle] : {std::pair{"angle_1", &record.angle_1}, std::pair{"angle_2", &record.angle_2}}) {
        if (row.child(name)) record.kind = k_kind_bar;
        *angle = read_real(row, name, k_straight_angle);
    }
}

template <typename t_record>
void write_end_angles(pugi::xml_node row, const t_record& record)
{
    if (record.angle_1 == k_straight_angle && record.angle_2 == k_straight_angle) return;
    append_real_element(row, "angle_1", record.angle_1);
    append_real_element(row, "angle_2", record.angle_2);
}

std::string rotation_table_text(const std::vector<double>& table)
{
    std::string text;
    for (double angle : table) {
        if (!text.empty()) text += ' ';
        text += real_text(angle);
    }
    return text;
}

} // namespace

void write_part_row(pugi::xml_node row, const t_part_record& part)
{
    append_length_element(row, "length", part.length);
    append_length_element(row, "width", part.width);
    append_int_element(row, "quantity", part.quantity);
    append_byte_element(row, "grain", part.grain);
    append_byte_element(row, "allow_rotation", part.allow_rotation);
    append_text_element_if_any(row, "label", part.label);
    append_text_element_if_any(row, "material", part.material);
    append_text_element_if_any(row, "customer", part.customer);
    write_edge_band_element(row.append_child("edge_band"), part.edge_band);
    write_four_sides_element(row.append_child("grinding"), part.grinding);
    append_int_element(row, "color", part.color);
    append_int_element(row, "id", part.id);
    append_byte_element(row, "use_it", part.use_it);
    if (part.allow_mirror != 0) append_int_element(row, "allow_mirror", part.allow_mirror);
    if (part.rotation_step != 0.0) append_real_element(row, "rotation_step", part.rotation_step);
    if (!part.rotation_table.empty())
        append_text_element(row, "rotation_table", std::string_view(rotation_table_text(part.rotation_table)));
    write_end_angles(row, part);
    if (part.shape) write_shape_element(row.append_child("shape"), *part.shape);
}

void read_part_row(pugi::xml_node element, t_part_record& part)
{
    const t_element_fields row(element, k_part_fields);
    read_shape_and_size(row, part);
    part.quantity = read_int(row, "quantity", 1);
    part.grain = read_byte_of_text(row, "grain", 255);
    // Without a grain the part may or may not turn; with one, the grain decides.
    if (part.grain == 255) part.allow_rotation = read_byte_of_text(row, "allow_rotation", 1);
    read_text(row, "label", part.label);
    read_text(row, "material", part.material);
    read_text(row, "customer", part.customer);
    if (const pugi::xml_node bands = row.child("edge_band")) read_edge_band_element(bands, part.edge_band);
    if (const pugi::xml_node grinding = row.child("grinding")) read_four_sides_element(grinding, part.grinding);
    part.allow_mirror = read_digit(row, "allow_mirror", 0, 0);
    part.rotation_step = read_real(row, "rotation_step", 0.0);
    if (part.rotation_step == 90.0) part.allow_rotation = 1;
    if (const pugi::xml_node table = row.child("rotation_table"))
        part.rotation_table = read_rotation_table(element_text(table));
    read_end_angles(row, part);
    part.color = read_int(row, "color", k_white);
    part.id = read_int(row, "id", -1);
    part.use_it = read_digit(row, use_it_name(row), 1, 1);
}

void write_stock_row(pugi::xml_node row, const t_stock_record& stock)
{
    append_length_element(row, "length", stock.length);
    append_length_element(row, "width", stock.width);
    append_int_element(row, "quantity", stock.quantity);
    append_byte_element(row, "grain", stock.grain);
    append_text_element_if_any(row, "label", stock.label);
    append_text_element_if_any(row, "material", stock.material);
    write_four_sides_element(row.append_child("trim"), stock.trim);
    append_real_element(row, "price", stock.price);
    append_int_element(row, "priority", stock.priority);
    append_int_element(row, "id", stock.id);
    append_int_element(row, "use_it", stock.use_it);
    write_end_angles(row, stock);
    if (stock.shape) write_shape_element(row.append_child("shape"), *stock.shape);
}

void read_stock_row(pugi::xml_node element, t_stock_record& stock)
{
    const t_element_fields row(element, k_stock_fields);
    read_shape_and_size(row, stock);
    stock.quantity = read_int(row, "quantity", 1);
    stock.grain = read_byte(row, "grain", 255);
    read_text(row, "label", stock.label);
    read_text(row, "material", stock.material);
    stock.price = read_real(row, "price", 0.0);
    if (const pugi::xml_node trim = row.child("trim")) {
        read_four_sides_element(trim, stock.trim);
    } else {
        // The older form, one element per side.
        read_length(row, "trim_top", stock.trim.top_thick);
        read_length(row, "trim_left", stock.trim.left_thick);
        read_length(row, "trim_bottom", stock.trim.bottom_thick);
        read_length(row, "trim_right", stock.trim.right_thick);
    }
    stock.priority = read_int(row, "priority", 0);
    stock.id = read_int(row, "id", -1);
    stock.use_it = read_flag(row, use_it_name(row), 1);
    read_end_angles(row, stock);
}

void write_extra_component_row(pugi::xml_node row, const t_extra_component& component)
{
    append_text_element(row, "name", component.name);
    append_length_element(row, "quantity", component.quantity);
}

void write_edge_band_element(pugi::xml_node element, const t_edge_bands& bands)
{
    append_text_element(element, "top_name", bands.top_name);
    append_length_element(element, "top_thick", bands.top_thick);
    append_text_element(element, "left_name", bands.left_name);
    append_length_element(element, "left_thick", bands.left_thick);
    append_text_element(element, "bottom_name", bands.bottom_name);
    append_length_element(element, "bottom_thick", bands.bottom_thick);
    append_text_element(element, "right_name", bands.right_name);
    append_length_element(element, "right_thick", bands.right_thick);
}

void read_edge_band_element(pugi::xml_node element, t_edge_bands& bands)
{
    const t_element_fields fields(element, k_edge_band_fields);
    read_text(fields, "top_name", bands.top_name);
    read_length(fields, "top_thick", bands.top_thick);
    read_text(fields, "left_name", bands.left_name);
    read_length(fields, "left_thick", bands.left_thick);
    read_text(fields, "bottom_name", bands.bottom_name);
    read_length(fields, "bottom_thick", bands.bottom_thick);
    read_text(fields, "right_name", bands.right_name);
    read_length(fields, "right_thick", bands.right_thick);
}

void write_four_sides_element(pugi::xml_node element, const t_four_sides& sides)
{
    append_length_element(element, "top_thick", sides.top_thick);
    append_length_element(element, "left_thick", sides.left_thick);
    append_length_element(element, "bottom_thick", sides.bottom_thick);
    append_length_element(element, "right_thick", sides.right_thick);
}

void read_four_sides_element(pugi::xml_node element, t_four_sides& sides)
{
    const t_element_fields fields(element, k_four_sides_fields);
    read_length(fields, "top_thick", sides.top_thick);
    read_length(fields, "left_thick", sides.left_thick);
    read_length(fields, "bottom_thick", sides.bottom_thick);
    read_length(fields, "right_thick", sides.right_thick);
}

void write_shape_element(pugi::xml_node element, const t_part_shape& shape)
{
    write_shape_xml(element.append_child("main_shape"), shape.main_shape);
    if (shape.holes.empty()) return;
    pugi::xml_node holes = element.append_child("holes");
    for (const t_shape_outline& hole : shape.holes) write_shape_xml(holes.append_child("hole"), hole);
}

bool read_shape_element(pugi::xml_node element, t_part_shape& shape)
{
    shape.main_shape.clear();
    shape.holes.clear();
    if (!read_shape_xml(first_child_element(element, "main_shape"), shape.main_shape)) return false;
    const pugi::xml_node holes = first_child_element(element, "holes");
    bool read = true;
    for_each_child_element(holes, "hole", [&](pugi::xml_node hole) {
        t_shape_outline outline;
        read = read && read_shape_xml(hole, outline);
        if (read) shape.holes.push_back(std::move(outline));
    });
    return read;
}

void write_part_rows(pugi::xml_node container, const t_parts_table& parts)
{
    for (const t_part_record& part : parts.rows) write_part_row(container.append_child("row"), part);
}

void write_stock_rows(pugi::xml_node container, const t_stock_table& stock)
{
    for (const t_stock_record& record : stock.rows) write_stock_row(container.append_child("row"), record);
}

void write_extra_component_rows(pugi::xml_node container, const t_extra_components_table& components)
{
    for (const t_extra_component& component : components.rows)
        if (!component.name.empty()) write_extra_component_row(container.append_child("row"), component);
}
