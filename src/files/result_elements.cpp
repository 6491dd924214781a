#include "files/result_elements.h"

#include "files/input_elements.h"
#include "model/color.h"
#include "model/xml_values.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double k_straight_angle = 90.0;

// The fields of each record element, in the order the layouts are written, the older forms last.
constexpr std::string_view k_bar_fields[] = {
    "length", "width", "num_pieces", "pieces", "size_of_parts", "quantity", "material", "label", "priority",
    "waste", "garbage_waste", "bar_price", "solution_cost", "id", "trim", "a1", "a2", "mass", "area",
    "trim_left", "trim_right"};
constexpr std::string_view k_bar_piece_fields[] = {
    "length", "a1", "original_a1", "a2", "original_a2", "rotated_ox", "rotated_oy", "rotated_oz", "priority",
    "label", "customer", "color", "id", "start_bottom_x", "end_bottom_x", "start_top_x", "end_top_x", "price",
    "mass", "area"};
constexpr std::string_view k_sheet_fields[] = {
    "board", "num_pieces", "pieces", "num_cuts", "cuts", "num_relative_cuts", "relative_cuts", "num_wastes",
    "wastes", "size_of_parts", "quantity", "garbage_waste", "waste_surface", "cut_length", "cut_waste",
    "solution_cost", "mass", "sheet", "mass_of_parts"};
constexpr std::string_view k_board_fields[] = {
    "length", "width", "trim", "grain", "material", "label", "priority", "id", "sheet_price",
    "trim_left", "trim_right", "trim_top", "trim_bottom"};
constexpr std::string_view k_placed_piece_fields[] = {
    "length", "width", "top_x", "top_y", "bottom_x", "bottom_y", "grain", "allow_rotation", "rotated",
    "manually_rotated", "label", "customer", "edge_band", "grinding", "color", "price", "mass"};
constexpr std::string_view k_cut_fields[] = {"top_x", "top_y", "bottom_x", "bottom_y", "thickness", "level"};
constexpr std::string_view k_waste_fields[] = {"length", "width", "top_x", "top_y", "bottom_x", "bottom_y",
                                               "label", "trim", "is_trim"};

// The count element, then the container with one item element per record; both also when empty.
template <typename t_record, typename t_writer>
void write_items(pugi::xml_node parent, const char* count_name, const char* container_name, const char* item_name,
                 const std::vector<t_record>& records, t_writer write)
{
    append_int_element(parent, count_name, static_cast<std::int32_t>(records.size()));
    pugi::xml_node container = parent.append_child(container_name);
    for (const t_record& record : records) write(container.append_child(item_name), record);
}

// Every item element of the first container, in document order, each into a new record.
template <typename t_record, typename t_reader>
void read_items(const t_element_fields& parent, const char* container_name, const char* item_name,
                std::vector<t_record>& records, t_reader read)
{
    records.clear();
    const pugi::xml_node container = parent.child(container_name);
    std::size_t count = 0;
    for_each_child_element(container, item_name, [&](pugi::xml_node) { ++count; });
    records.reserve(count);
    for_each_child_element(container, item_name, [&](pugi::xml_node item) { read(item, records.emplace_back()); });
}

// trim, or the older trim_left and trim_right of a bar and trim_* of every side of a board.
void read_trims(const t_element_fields& parent, t_four_sides& trim, bool all_sides)
{
    if (const pugi::xml_node element = parent.child("trim")) {
        read_four_sides_element(element, trim);
        return;
    }
    read_length(parent, "trim_left", trim.left_thick);
    read_length(parent, "trim_right", trim.right_thick);
    if (!all_sides) return;
    read_length(parent, "trim_top", trim.top_thick);
    read_length(parent, "trim_bottom", trim.bottom_thick);
}

} // namespace

void write_bar_element(pugi::xml_node bar_element, const t_bar_result& bar)
{
    append_length_element(bar_element, "length", bar.length);
    append_length_element(bar_element, "width", bar.width);
    write_items(bar_element, "num_pieces", "pieces", "piece", bar.pieces, write_bar_piece_element);
    append_length_element(bar_element, "size_of_parts", bar.size_of_parts);
    append_int_element(bar_element, "quantity", bar.quantity);
    append_text_element_if_any(bar_element, "material", bar.material);
    append_text_element_if_any(bar_element, "label", bar.label);
    append_int_element(bar_element, "priority", bar.priority);
    append_length_element(bar_element, "waste", bar.waste);
    append_length_element(bar_element, "garbage_waste", bar.garbage_waste);
    append_real_element(bar_element, "bar_price", bar.bar_price);
    append_real_element(bar_element, "solution_cost", bar.solution_cost);
    append_int_element(bar_element, "id", bar.id);
    write_four_sides_element(bar_element.append_child("trim"), bar.trim);
    append_real_element(bar_element, "a1", bar.a1);
    append_real_element(bar_element, "a2", bar.a2);
    append_length_element(bar_element, "mass", bar.mass);
    append_length_element(bar_element, "area", bar.area);
}

bool read_bar_element(pugi::xml_node element, t_bar_result& bar)
{
    const t_element_fields bar_element(element, k_bar_fields);
    bar.clear();
    read_length(bar_element, "garbage_waste", bar.garbage_waste);
    read_length(bar_element, "waste", bar.waste);
    if (!bar_element.child("length")) {
        bar.length.clear();
        return false;
    }
    read_length(bar_element, "length", bar.length);
    read_length(bar_element, "width", bar.width);
    read_items(bar_element, "pieces", "piece", bar.pieces, read_bar_piece_element);
    read_text(bar_element, "label", bar.label);
    read_text(bar_element, "material", bar.material);
    bar.bar_price = read_real(bar_element, "bar_price", 0.0);
    bar.solution_cost = read_real(bar_element, "solution_cost", 0.0);
    bar.priority = read_int(bar_element, "priority", 0);
    // A layout stands for one bar at least, as the statistics count it.
    bar.quantity = std::max(read_int(bar_element, "quantity", 1), 1);
    read_length(bar_element, "size_of_parts", bar.size_of_parts);
    bar.id = read_int(bar_element, "id", -1);
    read_trims(bar_element, bar.trim, false);
    bar.a1 = read_real(bar_element, "a1", k_straight_angle);
    bar.a2 = read_real(bar_element, "a2", k_straight_angle);
    read_length(bar_element, "mass", bar.mass);
    read_length(bar_element, "area", bar.area);
    return true;
}

void write_bar_piece_element(pugi::xml_node piece_element, const t_bar_piece& piece)
{
    append_length_element(piece_element, "length", piece.length);
    append_real_element(piece_element, "a1", piece.a1);
    append_real_element(piece_element, "original_a1", piece.original_a1);
    append_real_element(piece_element, "a2", piece.a2);
    append_real_element(piece_element, "original_a2", piece.original_a2);
    append_byte_element(piece_element, "rotated_ox", piece.rotated_ox);
    append_byte_element(piece_element, "rotated_oy", piece.rotated_oy);
    append_byte_element(piece_element, "rotated_oz", piece.rotated_oz);
    append_int_element(piece_element, "priority", piece.priority);
    append_text_element(piece_element, "label", piece.label);
    append_text_element(piece_element, "customer", piece.customer);
    append_int_element(piece_element, "color", piece.color);
    append_int_element(piece_element, "id", piece.id);
    append_length_element(piece_element, "start_bottom_x", piece.start_bottom_x);
    append_length_element(piece_element, "end_bottom_x", piece.end_bottom_x);
    append_length_element(piece_element, "start_top_x", piece.start_top_x);
    append_length_element(piece_element, "end_top_x", piece.end_top_x);
    append_real_element(piece_element, "price", piece.price);
    append_length_element(piece_element, "mass", piece.mass);
    append_length_element(piece_element, "area", piece.area);
}

void read_bar_piece_element(pugi::xml_node element, t_bar_piece& piece)
{
    const t_element_fields piece_element(element, k_bar_piece_fields);
    read_length(piece_element, "length", piece.length);
    read_text(piece_element, "label", piece.label);
    read_text(piece_element, "customer", piece.customer);
    piece.priority = read_int(piece_element, "priority", 0);
    piece.rotated_ox = read_digit(piece_element, "rotated_ox", 0, 0);
    piece.rotated_oy = read_digit(piece_element, "rotated_oy", 0, 0);
    piece.rotated_oz = read_digit(piece_element, "rotated_oz", 0, 0);
    piece.a1 = read_real(piece_element, "a1", k_straight_angle);
    piece.original_a1 = read_real(piece_element, "original_a1", k_straight_angle);
    piece.a2 = read_real(piece_element, "a2", k_straight_angle);
    piece.original_a2 = read_real(piece_element, "original_a2", k_straight_angle);
    piece.color = read_int(piece_element, "color", k_white);
    piece.id = read_int(piece_element, "id", -1);
    read_length(piece_element, "start_bottom_x", piece.start_bottom_x);
    read_length(piece_element, "end_bottom_x", piece.end_bottom_x);
    read_length(piece_element, "start_top_x", piece.start_top_x);
    read_length(piece_element, "end_top_x", piece.end_top_x);
    piece.price = read_real(piece_element, "price", 0.0);
    read_length(piece_element, "mass", piece.mass);
    read_length(piece_element, "area", piece.area);
}

void write_sheet_element(pugi::xml_node sheet_element, const t_sheet_result& sheet)
{
    write_board_element(sheet_element.append_child("board"), sheet.board);
    write_items(sheet_element, "num_pieces", "pieces", "piece", sheet.pieces, write_placed_piece_element);
    write_items(sheet_element, "num_cuts", "cuts", "cut", sheet.cuts, write_cut_element);
    write_items(sheet_element, "num_relative_cuts", "relative_cuts", "relative_cut", sheet.relative_cuts,
                write_cut_element);
    write_items(sheet_element, "num_wastes", "wastes", "waste", sheet.wastes, write_waste_element);
    append_length_element(sheet_element, "size_of_parts", sheet.size_of_parts);
    append_int_element(sheet_element, "quantity", sheet.quantity);
    append_length_element(sheet_element, "garbage_waste", sheet.garbage_waste);
    append_length_element(sheet_element, "waste_surface", sheet.waste_surface);
    append_length_element(sheet_element, "cut_length", sheet.cut_length);
    append_length_element(sheet_element, "cut_waste", sheet.cut_waste);
    append_real_element(sheet_element, "solution_cost", sheet.solution_cost);
    append_length_element(sheet_element, "mass", sheet.mass);
}

void read_sheet_element(pugi::xml_node element, t_sheet_result& sheet)
{
    const t_element_fields sheet_element(element, k_sheet_fields);
    sheet.clear();
    pugi::xml_node board = sheet_element.child("board");
    if (!board) board = sheet_element.child("sheet");
    read_board_element(board ? board : element, sheet.board);
    read_length(sheet_element, "garbage_waste", sheet.garbage_waste);
    read_length(sheet_element, "waste_surface", sheet.waste_surface);
    read_length(sheet_element, "cut_length", sheet.cut_length);
    read_length(sheet_element, "cut_waste", sheet.cut_waste);
    read_items(sheet_element, "pieces", "piece", sheet.pieces, read_placed_piece_element);
    read_items(sheet_element, "cuts", "cut", sheet.cuts, read_cut_element);
    read_items(sheet_element, "relative_cuts", "relative_cut", sheet.relative_cuts, read_cut_element);
    read_items(sheet_element, "wastes", "waste", sheet.wastes, read_waste_element);
    sheet.solution_cost = read_real(sheet_element, "solution_cost", 0.0);
    // A layout stands for one sheet at least, as the statistics count it.
    sheet.quantity = std::max(read_int(sheet_element, "quantity", 1), 1);
    read_length(sheet_element, "size_of_parts", sheet.size_of_parts);
    read_length(sheet_element, sheet_element.child("mass") ? "mass" : "mass_of_parts", sheet.mass);
}

void write_board_element(pugi::xml_node board_element, const t_sheet_board& board)
{
    append_length_element(board_element, "length", board.length);
    append_length_element(board_element, "width", board.width);
    write_four_sides_element(board_element.append_child("trim"), board.trim);
    append_byte_element(board_element, "grain", board.grain);
    append_text_element_if_any(board_element, "material", board.material);
    append_text_element_if_any(board_element, "label", board.label);
    append_int_element(board_element, "priority", board.priority);
    append_int_element(board_element, "id", board.id);
    append_real_element(board_element, "sheet_price", board.sheet_price);
}

void read_board_element(pugi::xml_node element, t_sheet_board& board)
{
    const t_element_fields board_element(element, k_board_fields);
    read_length(board_element, "length", board.length);
    read_length(board_element, "width", board.width);
    // The board's own rectangle, as a computed layout sets it.
    board.top_x.clear();
    board.top_y.clear();
    board.bottom_x = board.length;
    board.bottom_y = board.width;
    read_trims(board_element, board.trim, true);
    read_text(board_element, "label", board.label);
    read_text(board_element, "material", board.material);
    board.sheet_price = read_real(board_element, "sheet_price", 0.0);
    board.grain = read_byte_of_text(board_element, "grain", 255);
    board.priority = read_int(board_element, "priority", 0);
    board.id = read_int(board_element, "id", -1);
}

void write_placed_piece_element(pugi::xml_node piece_element, const t_placed_piece& piece)
{
    append_length_element(piece_element, "length", piece.length);
    append_length_element(piece_element, "width", piece.width);
    append_length_element(piece_element, "top_x", piece.top_x);
    append_length_element(piece_element, "top_y", piece.top_y);
    append_length_element(piece_element, "bottom_x", piece.bottom_x);
    append_length_element(piece_element, "bottom_y", piece.bottom_y);
    append_byte_element(piece_element, "grain", piece.grain);
    append_byte_element(piece_element, "allow_rotation", piece.allow_rotation);
    append_byte_element(piece_element, "rotated", piece.rotated);
    append_byte_element(piece_element, "manually_rotated", piece.manually_rotated);
    append_text_element(piece_element, "label", piece.label);
    append_text_element(piece_element, "customer", piece.customer);
    write_edge_band_element(piece_element.append_child("edge_band"), piece.edge_band);
    write_four_sides_element(piece_element.append_child("grinding"), piece.grinding);
    append_int_element(piece_element, "color", piece.color);
    append_real_element(piece_element, "price", piece.price);
    append_real_element(piece_element, "mass", piece.mass);
}

void read_placed_piece_element(pugi::xml_node element, t_placed_piece& piece)
{
    const t_element_fields piece_element(element, k_placed_piece_fields);
    read_length(piece_element, "length", piece.length);
    read_length(piece_element, "width", piece.width);
    read_length(piece_element, "top_x", piece.top_x);
    read_length(piece_element, "top_y", piece.top_y);
    read_length(piece_element, "bottom_x", piece.bottom_x);
    read_length(piece_element, "bottom_y", piece.bottom_y);
    read_text(piece_element, "label", piece.label);
    read_text(piece_element, "customer", piece.customer);
    piece.grain = read_byte(piece_element, "grain", 0);
    // A byte field like the others, so the written -1 reads back as 255.
    piece.allow_rotation = read_byte(piece_element, "allow_rotation", 255);
    piece.rotated = read_digit(piece_element, "rotated", 0, 0);
    piece.manually_rotated = read_digit(piece_element, "manually_rotated", 0, 0);
    if (const pugi::xml_node bands = piece_element.child("edge_band")) read_edge_band_element(bands, piece.edge_band);
    if (const pugi::xml_node grinding = piece_element.child("grinding")) read_four_sides_element(grinding, piece.grinding);
    piece.color = read_int(piece_element, "color", k_white);
    piece.price = read_real(piece_element, "price", 0.0);
    piece.mass = read_real(piece_element, "mass", 0.0);
}

void write_cut_element(pugi::xml_node cut_element, const t_cut_line& cut)
{
    append_length_element(cut_element, "top_x", cut.top_x);
    append_length_element(cut_element, "top_y", cut.top_y);
    append_length_element(cut_element, "bottom_x", cut.bottom_x);
    append_length_element(cut_element, "bottom_y", cut.bottom_y);
    append_length_element(cut_element, "thickness", cut.thickness);
    append_int_element(cut_element, "level", cut.level);
}

void read_cut_element(pugi::xml_node element, t_cut_line& cut)
{
    const t_element_fields cut_element(element, k_cut_fields);
    read_length(cut_element, "top_x", cut.top_x);
    read_length(cut_element, "top_y", cut.top_y);
    read_length(cut_element, "bottom_x", cut.bottom_x);
    read_length(cut_element, "bottom_y", cut.bottom_y);
    read_length(cut_element, "thickness", cut.thickness);
    cut.level = read_int(cut_element, "level", 0);
}

void write_waste_element(pugi::xml_node waste_element, const t_waste_area& waste)
{
    append_length_element(waste_element, "length", waste.length);
    append_length_element(waste_element, "width", waste.width);
    append_length_element(waste_element, "top_x", waste.top_x);
    append_length_element(waste_element, "top_y", waste.top_y);
    append_length_element(waste_element, "bottom_x", waste.bottom_x);
    append_length_element(waste_element, "bottom_y", waste.bottom_y);
    append_text_element(waste_element, "label", waste.label);
    write_four_sides_element(waste_element.append_child("trim"), waste.trim);
    append_int_element(waste_element, "is_trim", waste.is_trim);
}

void read_waste_element(pugi::xml_node element, t_waste_area& waste)
{
    const t_element_fields waste_element(element, k_waste_fields);
    read_length(waste_element, "length", waste.length);
    read_length(waste_element, "width", waste.width);
    read_length(waste_element, "top_x", waste.top_x);
    read_length(waste_element, "top_y", waste.top_y);
    read_length(waste_element, "bottom_x", waste.bottom_x);
    read_length(waste_element, "bottom_y", waste.bottom_y);
    read_text(waste_element, "label", waste.label);
    if (const pugi::xml_node trim = waste_element.child("trim")) read_four_sides_element(trim, waste.trim);
    waste.is_trim = read_int(waste_element, "is_trim", 0);
}
