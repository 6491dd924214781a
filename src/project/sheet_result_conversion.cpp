#include "project/sheet_result_conversion.h"

#include "model/number_helpers.h"
#include "project/engine_units.h"
#include "project/row_lookup.h"
#include "project/statistics_tables.h"

#include <utility>

namespace {

struct t_converter {
    const t_parts_table& parts;
    const t_sheet_scaling& scaling;
    const t_technical_parameters& technical;
    double stock_price = 0.0; // of the layout's stock row
    double board_area = 0.0;  // before any trims are put back

    t_mixed_number length(double units) const { return from_engine_units(units, scaling.scale); }
    // A size from two corners, rounded to the decimals the scaling kept.
    t_mixed_number size(const t_mixed_number& from, const t_mixed_number& to) const
    {
        return t_mixed_number::from_double(round_to_decimals(to.to_double() - from.to_double(), scaling.digits));
    }
    double price_of_area(double area) const
    {
        return price_of_sheet_area(area, stock_price, technical.price_per_what, board_area);
    }

    t_placed_piece piece(const t_sheet_engine_piece& engine_piece) const
    {
        t_placed_piece piece;
        piece.top_x = length(engine_piece.x1);
        piece.top_y = length(engine_piece.y1);
        piece.bottom_x = length(engine_piece.x2);
        piece.bottom_y = length(engine_piece.y2);
        piece.part_index = engine_piece.part_tag;
        piece.rotated = engine_piece.rotated ? 1 : 0;
        if (const t_part_record* part = copy_part_labels(parts.rows, piece.part_index, piece)) {
            piece.allow_rotation = part->allow_rotation;
            piece.grain = part->grain;
            piece.edge_band = part->edge_band;
            piece.grinding = part->grinding;
        }
        piece.edge_band.rotate(piece.rotated != 0);
        if (piece.rotated) piece.grinding.turn_one_side_on();
        piece.grinding.rotated = piece.rotated;
        piece.width = size(piece.top_y, piece.bottom_y);
        piece.length = size(piece.top_x, piece.bottom_x);
        piece.price = price_of_area(piece.length.to_double() * piece.width.to_double());
        return piece;
    }

    t_waste_area waste(const t_sheet_free_area& area) const
    {
        t_waste_area waste;
        waste.top_x = length(area.x1);
        waste.top_y = length(area.y1);
        waste.bottom_x = length(area.x2);
        waste.bottom_y = length(area.y2);
        waste.is_trim = area.is_trim;
        if (!technical.rectangular.trim_everything_from_beginning) {
            waste.trim.top_thick = length(area.sides.top);
            waste.trim.left_thick = length(area.sides.left);
            waste.trim.bottom_thick = length(area.sides.bottom);
            waste.trim.right_thick = length(area.sides.right);
        }
        waste.width = size(waste.top_y, waste.bottom_y);
        waste.length = size(waste.top_x, waste.bottom_x);
        return waste;
    }

    t_cut_line cut(const t_sheet_engine_cut& engine_cut) const
    {
        t_cut_line cut;
        cut.top_x = length(engine_cut.x1);
        cut.top_y = length(engine_cut.y1);
        cut.bottom_x = length(engine_cut.x2);
        cut.bottom_y = length(engine_cut.y2);
        cut.thickness = length(engine_cut.thickness);
        cut.level = engine_cut.level;
        return cut;
    }
};

// The first `count` records of an engine array, never more than it holds.
template <typename T>
std::size_t counted(const std::vector<T>& items, int count)
{
    if (count < 0) return 0;
    return std::min(items.size(), static_cast<std::size_t>(count));
}

t_sheet_result convert_layout(const t_sheet_engine& engine, const t_editor_layout_state& layout,
                              const t_parts_table& parts, const t_stock_table& stock, const t_sheet_scaling& scaling,
                              const t_technical_parameters& technical)
{
    const t_rectangular_parameters& rectangular = technical.rectangular;
    const auto& entries = engine.context.sheets;
    const t_sheet_engine_sheet entry = entry_or_default(entries, layout.sheet_index);

    t_sheet_result sheet;
    sheet.quantity = 1;
    t_sheet_board& board = sheet.board;
    board.id = entry.tag;
    const t_stock_record* row = row_of(stock.rows, board.id);
    const t_four_sides trims = row ? row->trim.without_negatives() : t_four_sides{};

    t_converter convert{parts, scaling, technical};
    convert.stock_price = row ? row->price : 0.0;
    board.length = convert.length(entry.length);
    board.width = convert.length(entry.width);
    board.priority = entry.priority;
    board.grain = entry.grain;
    board.sheet_price = entry.price;
    if (row) board.label = row->label;
    if (!rectangular.trim_everything_from_beginning) {
        board.trim.top_thick = convert.length(entry.trims.top);
        board.trim.left_thick = convert.length(entry.trims.left);
        board.trim.bottom_thick = convert.length(entry.trims.bottom);
        board.trim.right_thick = convert.length(entry.trims.right);
    }
    board.bottom_x = board.length;
    board.bottom_y = board.width;
    convert.board_area = board.length.to_double() * board.width.to_double();

    const std::size_t piece_count = counted(layout.pieces, layout.piece_count);
    sheet.pieces.reserve(piece_count);
    for (std::size_t j = 0; j < piece_count; ++j) sheet.pieces.push_back(convert.piece(layout.pieces[j]));

    const std::size_t waste_count = counted(layout.free_areas, layout.free_area_count);
    sheet.wastes.reserve(waste_count);
    for (std::size_t j = 0; j < waste_count; ++j) sheet.wastes.push_back(convert.waste(layout.free_areas[j]));
    const std::size_t cut_count = counted(layout.cuts, layout.cut_count);
    sheet.cuts.reserve(cut_count);
    for (std::size_t j = 0; j < cut_count; ++j) sheet.cuts.push_back(convert.cut(layout.cuts[j]));
    sheet.relative_cuts.reserve(layout.relative_cuts.size());
    for (const t_sheet_engine_cut& cut : layout.relative_cuts) sheet.relative_cuts.push_back(convert.cut(cut));

    if (scaling.first_fraction_index != -100) sheet.to_fractions(scaling.scale);
    if (rectangular.trim_everything_from_beginning) sheet.add_trims(trims, rectangular.cutter_thickness);
    update_sheet_totals(sheet, technical);
    return sheet;
}

} // namespace

double price_of_sheet_area(double area, double stock_price, std::int32_t price_per_what, double board_area)
{
    if (price_per_what == 1) return area * stock_price;
    return area * safe_divide(stock_price, board_area);
}

t_four_sides offcut_trims(const t_sheet_board& board, bool on_top, bool on_left, bool on_bottom, bool on_right)
{
    const t_four_sides& trims = board.trim;
    t_four_sides sides;
    if (on_top) sides.top_thick = trims.top_thick;
    if (on_left) sides.left_thick = trims.left_thick;
    if (on_bottom) sides.bottom_thick = trims.bottom_thick;
    if (on_right) sides.right_thick = trims.right_thick;
    return sides;
}

double priced_board_area(const t_sheet_result& sheet)
{
    const t_sheet_board& board = sheet.board;
    double length = board.length.to_double();
    double width = board.width.to_double();
    if (sheet.trim_count > 0) {
        const t_four_sides trims = board.trim.without_negatives();
        length -= trims.left_thick.to_double() + trims.right_thick.to_double();
        width -= trims.top_thick.to_double() + trims.bottom_thick.to_double();
    }
    return length * width;
}

double sheet_solution_cost(const t_sheet_result& sheet, std::int32_t price_per_what)
{
    return price_of_sheet_area(sheet.size_of_parts.to_double(), sheet.board.sheet_price, price_per_what,
                               priced_board_area(sheet));
}

void update_sheet_totals(t_sheet_result& sheet, const t_technical_parameters& technical)
{
    using t_mn = t_mixed_number;
    t_mn parts;
    double mass = 0.0;
    for (const t_placed_piece& piece : sheet.pieces) {
        parts.add_assign(t_mn::multiply(piece.length, piece.width));
        mass += piece.mass;
    }
    sheet.size_of_parts = parts;
    sheet.solution_cost = sheet_solution_cost(sheet, technical.price_per_what);
    sheet.mass = t_mn::from_double(mass);
    sheet.waste_surface = t_mn::subtract(t_mn::multiply(sheet.board.length, sheet.board.width), parts);

    const t_mn& minimal = technical.rectangular.minimal_useful_size;
    t_mn garbage;
    for (const t_waste_area& waste : sheet.wastes)
        if (waste.has_area() && !waste.is_reusable(minimal))
            garbage.add_assign(t_mn::multiply(waste.width, waste.length));
    sheet.garbage_waste = garbage;

    t_mn cut_length;
    t_mn cut_waste;
    for (const t_cut_line& cut : sheet.cuts) {
        const t_mn length = cut.length();
        cut_length.add_assign(length);
        cut_waste.add_assign(t_mn::multiply(length, cut.thickness));
    }
    sheet.cut_length = cut_length;
    sheet.cut_waste = cut_waste;
}

t_sheet_run_counts convert_result_layouts(t_sheet_engine& engine, t_list_of_sheets_2d& sheets,
                                          const t_parts_table& parts, const t_stock_table& stock,
                                          const t_sheet_scaling& scaling, const t_technical_parameters& technical)
{
    t_sheet_run_counts counts;
    if (!engine.control.is_idle()) return counts;
    counts.layouts = engine.layout_count();
    counts.placed = engine.placed_count();
    t_layout_index<t_sheet_result> listed(sheets, k_record_tolerance);
    for (std::int32_t i = 0; i < counts.layouts; ++i) {
        const t_editor_layout_state* layout = engine.layout(i);
        if (!layout) continue;
        t_sheet_result sheet = convert_layout(engine, *layout, parts, stock, scaling, technical);
        if (t_sheet_result* same = listed.find(sheet)) same->quantity = saturating_add(same->quantity, 1);
        else listed.add(sheets.append(std::move(sheet)));
    }
    return counts;
}
