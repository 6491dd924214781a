#include "editor/sheet_editing.h"

#include "model/number_helpers.h"
#include "model/sheet_result.h"
#include "project/engine_units.h"
#include "project/project.h"
#include "project/project_statistics.h"
#include "project/row_lookup.h"
#include "project/scaling.h"
#include "project/sheet_result_conversion.h"

#include <cmath>
#include <utility>

namespace {

using t_mn = t_mixed_number;

void write_back_change(void* data)
{
    t_layout_view_state& view = *static_cast<t_layout_view_state*>(data);
    if (view.edited.project && view.edited.engine && view.edited.sheet)
        on_layout_edited(*view.edited.project, *view.edited.engine, view, *view.edited.sheet);
}

// Engine values back in the sheet's lengths: fractions of the factor when the project's input held
// fractions, else rounded to the factor's decimals.
struct t_write_back {
    double factor = 1.0;
    std::int32_t digits = 0;
    bool fractions = false;

    t_mn length(int units) const
    {
        t_mn value = t_mn::from_double(units / factor);
        if (fractions)
            value.to_fraction(factor);
        else if (digits < 10)
            value.whole = round_to_decimals(value.whole, digits);
        return value;
    }
    t_mn size(const t_mn& from, const t_mn& to) const
    {
        if (fractions) {
            t_mn value = t_mn::subtract(to, from);
            value.to_fraction(factor);
            return value;
        }
        const double difference = to.to_double() - from.to_double();
        return t_mn::from_double(digits < 10 ? round_to_decimals(difference, digits) : difference);
    }
};

void write_cuts(const t_layout_editor_engine& engine, const t_write_back& back, t_sheet_result& sheet)
{
    sheet.cuts.assign(static_cast<std::size_t>(engine.get_cut_count()), t_cut_line{});
    for (int i = 0; i < engine.get_cut_count(); ++i) {
        t_sheet_engine_cut from;
        engine.get_cut(i, from);
        t_cut_line& cut = sheet.cuts[static_cast<std::size_t>(i)];
        cut.top_x = back.length(from.x1);
        cut.top_y = back.length(from.y1);
        cut.bottom_x = back.length(from.x2);
        cut.bottom_y = back.length(from.y2);
        cut.thickness = back.length(from.thickness);
    }
}

// The moved piece, or the one being inserted, is the engine's last.
void write_edited_piece(const t_layout_editor_engine& engine, const t_layout_view_state& view,
                        const t_write_back& back, t_sheet_result& sheet)
{
    int edited = checked_index(sheet.pieces, view.dragged_piece_index);
    if (edited < 0 && checked_index(sheet.wastes, view.selected_waste_index) >= 0 && !sheet.pieces.empty())
        edited = static_cast<int>(sheet.pieces.size()) - 1;
    t_sheet_engine_piece from;
    if (edited < 0 || !engine.get_piece(static_cast<int>(sheet.pieces.size()) - 1, from)) return;
    t_placed_piece& piece = sheet.pieces[static_cast<std::size_t>(edited)];
    piece.top_x = back.length(from.x1);
    piece.top_y = back.length(from.y1);
    piece.bottom_x = back.length(from.x2);
    piece.bottom_y = back.length(from.y2);
    piece.width = back.size(piece.top_y, piece.bottom_y);
    piece.length = back.size(piece.top_x, piece.bottom_x);
}

// Every waste again from the engine. Where the trims stay on the sheet, a waste on the board's edge
// keeps the board's trim on that side, as the run leaves it, so that Accept gives the offcut its trims.
void write_wastes(const t_layout_editor_engine& engine, const t_write_back& back, bool trims_stay,
                  t_sheet_result& sheet)
{
    const int length = to_engine_units(sheet.board.length, back.factor);
    const int width = to_engine_units(sheet.board.width, back.factor);
    sheet.wastes.assign(static_cast<std::size_t>(engine.get_free_area_count()), t_waste_area{});
    for (int i = 0; i < engine.get_free_area_count(); ++i) {
        t_sheet_free_area from;
        engine.get_free_area(i, from);
        t_waste_area& waste = sheet.wastes[static_cast<std::size_t>(i)];
        waste.top_x = back.length(from.x1);
        waste.top_y = back.length(from.y1);
        waste.bottom_x = back.length(from.x2);
        waste.bottom_y = back.length(from.y2);
        waste.width = back.size(waste.top_y, waste.bottom_y);
        waste.length = back.size(waste.top_x, waste.bottom_x);
        waste.is_trim = from.is_trim;
        if (trims_stay)
            waste.trim = offcut_trims(sheet.board, from.y1 == 0, from.x1 == 0, from.y2 == width, from.x2 == length);
    }
}

// The size a part takes on the sheet: its length and width less the band thicknesses, plus the
// grinding, as the parameters ask.
void occupied_size(const t_part_record& part, const t_rectangular_parameters& parameters, t_mn& along_x,
                   t_mn& along_y)
{
    along_x = part.length;
    along_y = part.width;
    if (parameters.subtract_band_thickness_from_part_size != 0) {
        const t_edge_bands& bands = part.edge_band;
        along_x = t_mn::subtract(along_x, t_mn::add(bands.left_thick, bands.right_thick));
        along_y = t_mn::subtract(along_y, t_mn::add(bands.top_thick, bands.bottom_thick));
    }
    if (parameters.add_grinding_thickness_to_part_size != 0) {
        const t_grinding& grinding = part.grinding;
        along_x = t_mn::add(along_x, t_mn::add(grinding.left_thick, grinding.right_thick));
        along_y = t_mn::add(along_y, t_mn::add(grinding.top_thick, grinding.bottom_thick));
    }
}

} // namespace

bool load_sheet_into_editor(const t_sheet_editing& editing, t_sheet_result& sheet)
{
    t_project& project = editing.project;
    t_layout_editor_engine& engine = editing.engine;
    t_layout_view_state& view = editing.view;
    const double f = view.scale_factor;
    if (!project.stop || !view.scale_found || !(f > 0.0 && std::isfinite(f))) return false;
    auto units = [f](const t_mn& value) { return to_engine_units(value, f); };

    engine.set_placement_mode(0);
    // Trims taken off before the run are in the sheet result as trim strips. Otherwise the engine
    // keeps the board's trims, as the run does, and each waste its trims on the board's edges.
    const t_rectangular_parameters& r = project.technical_parameters.rectangular;
    const bool trims_stay = r.trim_everything_from_beginning == 0;
    auto trims = [&units, trims_stay](const t_four_sides& sides) {
        if (!trims_stay) return t_four_trims{};
        const t_four_sides s = sides.without_negatives();
        return t_four_trims{units(s.top_thick), units(s.left_thick), units(s.bottom_thick), units(s.right_thick)};
    };
    engine.set_sheet(units(sheet.board.length), units(sheet.board.width), trims(sheet.board.trim));
    engine.set_maximal_cut_length(units(r.maximal_cut_length));
    engine.set_minimal_break_width(units(r.minimal_break_width));
    engine.set_kerf(units(r.cutter_thickness));
    engine.set_size_tolerance(units(r.size_tolerance));
    engine.set_minimal_useful_size(units(r.minimal_useful_size));
    engine.set_first_direction(r.first_direction_multi_stages);
    engine.set_number_of_stages(r.number_of_stages);
    engine.set_same_size_strips(r.only_pieces_of_the_same_size_in_a_strip);
    engine.set_single_piece_strips(r.single_piece_strips);

    engine.set_piece_count(static_cast<int>(sheet.pieces.size()));
    for (std::size_t i = 0; i < sheet.pieces.size(); ++i) {
        const t_placed_piece& p = sheet.pieces[i];
        engine.set_piece(static_cast<int>(i), units(p.top_x), units(p.top_y), units(p.bottom_x), units(p.bottom_y),
                         p.rotated, p.part_index);
    }
    engine.set_free_area_count(static_cast<int>(sheet.wastes.size()));
    for (std::size_t i = 0; i < sheet.wastes.size(); ++i) {
        const t_waste_area& w = sheet.wastes[i];
        engine.set_free_area(static_cast<int>(i), units(w.top_x), units(w.top_y), units(w.bottom_x),
                             units(w.bottom_y), trims(w.trim), w.is_trim != 0 ? 1 : 0);
    }
    engine.set_cut_count(static_cast<int>(sheet.cuts.size()));
    for (std::size_t i = 0; i < sheet.cuts.size(); ++i) {
        const t_cut_line& c = sheet.cuts[i];
        engine.set_cut(static_cast<int>(i), units(c.top_x), units(c.top_y), units(c.bottom_x), units(c.bottom_y),
                       units(c.thickness));
    }
    view.edited.project = &project;
    view.edited.engine = &engine;
    view.edited.sheet = &sheet;
    engine.change_callback = {&write_back_change, &view};
    return true;
}

void detach_sheet_from_editor(t_layout_editor_engine& engine, t_layout_view_state& view)
{
    engine.change_callback = {};
    view.edited = {};
}

void on_layout_edited(t_project& project, const t_layout_editor_engine& engine, t_layout_view_state& view,
                      t_sheet_result& sheet)
{
    const t_write_back back{view.scale_factor, view.scale_digits, project.first_fraction_index != k_location_none};
    write_cuts(engine, back, sheet);
    write_edited_piece(engine, view, back, sheet);
    write_wastes(engine, back, project.technical_parameters.rectangular.trim_everything_from_beginning == 0, sheet);
    update_sheet_totals(sheet, project.technical_parameters);
    // The rebuild empties the per-material table first, so the sheet's old totals need no removing.
    build_statistics_2d(project);
}

bool delete_piece(const t_sheet_editing& editing, t_sheet_result& sheet, int i)
{
    t_layout_view_state& view = editing.view;
    if (sheet_is_read_only(view, sheet) || checked_index(sheet.pieces, i) < 0) return false;
    // No drag and no insertion are under way: the write-back rewrites cuts and wastes only.
    view.dragged_piece_index = -1;
    view.selected_waste_index = -1;
    if (!load_sheet_into_editor(editing, sheet)) return false;
    editing.engine.remove_piece(i);
    std::swap(sheet.pieces[static_cast<std::size_t>(i)], sheet.pieces.back());
    sheet.pieces.pop_back();
    update_sheet_totals(sheet, editing.project.technical_parameters);
    build_statistics_2d(editing.project);
    return true;
}

int insert_part(const t_sheet_editing& editing, t_sheet_result& sheet, const t_part_record& entered)
{
    t_project& project = editing.project;
    t_layout_view_state& view = editing.view;
    t_layout_editor_engine& engine = editing.engine;
    auto done = [&view](int result) {
        view.selected_waste_index = -1;
        view.selected_piece_index = -1;
        return result;
    };
    const int waste_index = checked_index(sheet.wastes, view.selected_waste_index);
    if (waste_index < 0 || sheet.applied_to_stock != 0 || view.results_from_file) return done(k_insert_no_fit);

    t_part_record part = entered;
    part.quantity = sheet.quantity;
    part.material = sheet.board.material;
    part.grain = sheet.board.grain;
    const t_rectangular_parameters& parameters = project.technical_parameters.rectangular;
    // A part that no factor fits leaves the sheet's own factor in place.
    double factor = 1.0;
    std::int32_t digits = 0;
    t_mn offending;
    if (!find_sheet_result_scale_with_part(sheet, part, parameters, factor, digits, offending))
        return done(k_insert_no_scale);
    view.scale_factor = factor;
    view.scale_digits = digits;
    view.scale_found = true;
    if (!load_sheet_into_editor(editing, sheet)) return done(k_insert_no_fit);

    t_mn along_x;
    t_mn along_y;
    occupied_size(part, parameters, along_x, along_y);
    const t_waste_area& waste = sheet.wastes[static_cast<std::size_t>(waste_index)];
    const double f = view.scale_factor;
    // Aimed one unit inside the waste's top-left corner: with no kerf a neighbouring waste ends on
    // that corner, and the engine takes the first area that holds the point.
    const int x1 = to_engine_units(waste.top_x, f) + 1;
    const int y1 = to_engine_units(waste.top_y, f) + 1;
    const int x2 = to_engine_units(t_mn::add(waste.top_x, along_x), f) + 1;
    const int y2 = to_engine_units(t_mn::add(waste.top_y, along_y), f) + 1;
    if (!engine.can_place_part_at(x1, y1, x2, y2, k_orientation_choose)) return done(k_insert_no_fit);
    // Checked before anything grows, so that a refusal leaves no empty piece behind.
    if (engine.get_placement_mode() != 0) return done(k_insert_wrong_mode);

    const auto row = static_cast<std::int32_t>(project.parts.rows.size());
    part.id = row;
    const std::uint8_t saved = project.parts.saved;
    project.parts.rows.push_back(part);
    project.parts.saved = 0;
    sheet.pieces.emplace_back();
    if (!engine.insert_part_at(x1, y1, x2, y2, 0, k_orientation_choose, row).ok) {
        sheet.pieces.pop_back();
        project.parts.rows.pop_back();
        project.parts.saved = saved;
        return done(k_insert_no_fit);
    }
    t_placed_piece& piece = sheet.pieces.back();
    piece.color = part.color;
    piece.label = part.label;
    piece.part_index = row;
    // As the run gives its pieces the part's rules and a share of the stock's price.
    piece.grain = part.grain;
    piece.allow_rotation = part.allow_rotation;
    const t_stock_record* stock = row_of(project.stock.rows, sheet.board.id);
    piece.price = price_of_sheet_area(piece.length.to_double() * piece.width.to_double(), stock ? stock->price : 0.0,
                                      project.technical_parameters.price_per_what, priced_board_area(sheet));
    update_sheet_totals(sheet, project.technical_parameters);
    build_statistics_2d(project);
    return done(k_insert_done);
}
