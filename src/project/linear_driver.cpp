#include "project/linear_driver.h"
#include "project/engine_time.h"

#include "model/number_helpers.h"
#include "model/record_helpers.h"
#include "project/engine_units.h"
#include "project/row_lookup.h"
#include "project/statistics_tables.h"

#include <algorithm>
#include <utility>

namespace {

bool has_outline(const std::unique_ptr<t_part_shape>& shape)
{
    return shape && !shape->main_shape.is_empty();
}

double coordinate(const std::vector<double>& values, std::size_t j)
{
    return j < values.size() ? values[j] : 0.0;
}

// The decimals a bar's computed lengths keep (its leftover and where its pieces lie, which angled
// cuts make irrational): those of the linear precision setting, never fewer than the scaling's, so
// that what straight cuts give stays exact, and at most the six a length's text shows.
int result_decimals(double precision, double scale)
{
    const int of_scale = decimals_needed(scale > 0.0 ? 1.0 / scale : 1.0, 1e-9);
    const int of_precision = precision > 0.0 ? decimals_needed(precision, 1e-9) : 6;
    return std::min(std::max(of_scale, of_precision), 6);
}

// An engine length back as a decimal of the result's decimals.
t_mixed_number result_length(double units, double scale, int decimals)
{
    return t_mixed_number::from_double(round_to_decimals(from_engine_units(units, scale).to_double(), decimals));
}

// Price of a length of bar: per unit of length, or the bar's price spread over its length.
double price_of_length(double length, double price, std::int32_t price_per_what, double bar_length)
{
    if (price_per_what == 1) return length * price;
    return safe_divide(price, bar_length) * length;
}

// The cheap part of the merge equality: the same stock row, and the same parts one by one at the
// same lengths. Most bars of a large solution differ already there.
bool may_be_same_bar(const t_bar_result& a, const t_bar_result& b)
{
    if (a.id != b.id || a.pieces.size() != b.pieces.size()) return false;
    for (std::size_t j = 0; j < a.pieces.size(); ++j) {
        const t_bar_piece& p = a.pieces[j];
        const t_bar_piece& q = b.pieces[j];
        if (p.id != q.id || !within(p.length.to_double(), q.length.to_double())) return false;
    }
    return true;
}

t_bar_result convert_bar(const t_linear_engine& engine, const t_linear_engine_bar& engine_bar,
                         const t_parts_table& parts, const t_stock_table& stock, double scale, bool fractions,
                         std::int64_t step, const t_technical_parameters& technical)
{
    const t_linear_engine_context& context = engine.context;
    t_bar_result bar;
    bar.quantity = 1;
    const t_linear_engine_stock entry = entry_or_default(context.stocks, engine_bar.stock_index);
    bar.id = entry.tag;
    bar.bar_price = entry.cost;
    bar.priority = entry.priority;
    bar.a1 = entry.angle_1;
    bar.a2 = entry.angle_2;
    bar.length = from_engine_units(entry.length, scale);
    bar.width = from_engine_units(context.settings.profile_height, scale);
    const t_stock_record* row = row_of(stock.rows, bar.id);
    const double row_price = row ? row->price : 0.0;
    if (row) {
        const t_four_sides trim = row->trim.without_negatives();
        bar.label = row->label;
        bar.trim.right_thick = trim.right_thick;
        bar.trim.left_thick = trim.left_thick;
    }
    if (fractions) {
        bar.width.to_fraction(scale);
        bar.length.to_fraction(scale);
    }
    bar.length.add_assign(t_mixed_number::add(bar.trim.right_thick, bar.trim.left_thick));

    const double bar_length = bar.length.to_double();
    const int decimals = result_decimals(technical.linear.precision, scale);
    // The pieces in the engine's order, which is the order of their positions along the bar.
    bar.pieces.resize(engine_bar.entries.size());
    for (std::size_t j = 0; j < engine_bar.entries.size(); ++j) {
        const t_linear_engine_bar_entry& placed = engine_bar.entries[j];
        t_bar_piece& piece = bar.pieces[j];
        piece.rotated_ox = placed.turned_x ? 1 : 0;
        piece.rotated_oy = placed.turned_y ? 1 : 0;
        piece.rotated_oz = placed.turned_z ? 1 : 0;
        const t_linear_engine_piece source = entry_or_default(context.pieces, placed.piece);
        piece.start_bottom_x = result_length(coordinate(engine_bar.start_bottom_x, j), scale, decimals);
        piece.end_bottom_x = result_length(coordinate(engine_bar.end_bottom_x, j), scale, decimals);
        piece.start_top_x = result_length(coordinate(engine_bar.start_top_x, j), scale, decimals);
        piece.end_top_x = result_length(coordinate(engine_bar.end_top_x, j), scale, decimals);
        piece.original_a1 = source.angle_1;
        piece.original_a2 = source.angle_2;
        turned_angles(source, placed, piece.a1, piece.a2);
        piece.id = source.tag;
        piece.length = from_engine_units(source.length, scale);
        copy_part_labels(parts.rows, piece.id, piece);
        if (fractions) {
            piece.length.to_fraction(scale);
            to_fraction_on_step(piece.start_bottom_x, scale, step);
            to_fraction_on_step(piece.end_bottom_x, scale, step);
            to_fraction_on_step(piece.start_top_x, scale, step);
            to_fraction_on_step(piece.end_top_x, scale, step);
        }
        piece.price = price_of_length(piece.length.to_double(), row_price, technical.price_per_what, bar_length);
    }

    bar.waste = result_length(engine_bar.remainder, scale, decimals);
    bar.waste_a1 = engine_bar.remainder_start_angle;
    bar.waste_a2 = engine_bar.remainder_end_angle;
    bar.size_of_parts = t_mixed_number::subtract(bar.length, bar.waste);
    bar.solution_cost = price_of_length(bar.size_of_parts.to_double(), row_price, technical.price_per_what,
                                        row ? row->length.to_double() : 0.0);
    if (fractions) {
        to_fraction_on_step(bar.waste, scale, step);
        to_fraction_on_step(bar.size_of_parts, scale, step);
    }
    if (t_mixed_number::less_than(bar.waste, technical.linear.minimal_useful_size)) bar.garbage_waste = bar.waste;
    return bar;
}

} // namespace

bool is_linear_group_part(const t_part_record& part, const std::wstring& material, double width)
{
    if (!part.use_it || part.material != material || part.width.to_double() != width) return false;
    return part.kind == k_kind_bar || (!has_outline(part.shape) && is_exactly_zero(part.width));
}

bool is_linear_group_stock(const t_stock_record& stock, const std::wstring& material, double width)
{
    if (!stock.use_it || stock.material != material || stock.width.to_double() != width) return false;
    return stock.kind == k_kind_bar
           || (!has_outline(stock.shape) && (is_exactly_zero(stock.length) || is_exactly_zero(stock.width)));
}

void set_linear_engine_parameters(t_linear_engine& engine, const t_linear_parameters& linear, double scale)
{
    if (!engine.control.is_idle()) return;
    t_linear_settings& settings = engine.context.settings;
    settings.random_seed = static_cast<std::uint32_t>(linear.random_seed);
    settings.cutter_thickness = non_negative(to_engine_units(linear.cutter_thickness, scale));
    if (linear.optimization_level > 0)
        settings.optimization_level = static_cast<std::uint32_t>(std::min(linear.optimization_level, 200));
    settings.waste_less_equal_to = non_negative(to_engine_units(linear.waste_less_equal_to, scale));
    settings.waste_greater_equal_to = non_negative(to_engine_units(linear.waste_greater_equal_to, scale));
    settings.max_pieces_per_bar = non_negative(linear.max_pieces_per_bar);
    const std::int32_t type = linear.optimization_type;
    settings.optimization_type = (type >= 0 && type <= 2) ? type : 0;
    settings.angled_end_cut = 0;
    if (linear.use_global_rotation_for_all_materials) {
        settings.ox_rotation_allowed = linear.ox_rotation_allowed != 0;
        settings.oy_rotation_allowed = linear.oy_rotation_allowed != 0;
        settings.oz_rotation_allowed = linear.oz_rotation_allowed != 0;
    }
}

void feed_linear_engine(t_linear_engine& engine, const t_parts_table& group_parts, std::int32_t piece_count,
                        const t_stock_table& group_stock, std::int32_t stock_entry_count,
                        const t_technical_parameters& technical, double scale)
{
    if (piece_count <= 0 || stock_entry_count <= 0 || group_parts.rows.empty()) return;
    if (!engine.control.is_idle()) return;
    engine.context.settings.profile_height = non_negative(to_engine_units(group_parts.rows.front().width, scale));

    engine.set_piece_count(piece_count);
    std::int32_t k = 0;
    for (const t_part_record& part : group_parts.rows) {
        t_mixed_number length = part.length;
        if (technical.linear.add_grinding_thickness_to_part_size) {
            length.add_assign(part.grinding.left_thick);
            length.add_assign(part.grinding.right_thick);
        }
        const std::int32_t units = to_engine_units(length, scale);
        for (std::int32_t u = 0; u < part.quantity && k < piece_count; ++u, ++k)
            engine.set_piece(k, units, part.angle_1, part.angle_2, 0.0, part.id);
    }

    engine.set_stock_count(stock_entry_count);
    std::int32_t e = 0;
    for (const t_stock_record& row : group_stock.rows) {
        if (row.quantity <= 0) continue;
        const std::int32_t n = std::min(row.quantity, piece_count);
        const t_four_sides trim = row.trim.without_negatives();
        const t_mixed_number usable =
            t_mixed_number::subtract(t_mixed_number::subtract(row.length, trim.left_thick), trim.right_thick);
        const double cost = price_of_length(usable.to_double(), row.price, technical.price_per_what,
                                            row.length.to_double());
        const std::int32_t units = to_engine_units(usable, scale);
        for (std::int32_t j = 0; j < n && e + j < engine.stock_count(); ++j)
            engine.set_stock(e + j, units, row.priority, row.id, cost, row.angle_1, row.angle_2);
        e += n;
        if (e >= engine.stock_count()) break;
    }

    engine.cursor_index = -1;
    const t_engine_time_scope timing;
    engine.run();
}

void collect_result_bars(t_linear_engine& engine, t_list_of_bars& bars, const t_parts_table& parts,
                         const t_stock_table& stock, double scale, std::int32_t first_fraction_index,
                         const t_technical_parameters& technical)
{
    if (!engine.control.is_idle() || engine.bar_count() < 1) return;
    const bool fractions = first_fraction_index != -100;
    const int power = std::clamp(technical.round_to_fractional_power_of_2_index + 1, 0, 62);
    const std::int64_t step = std::int64_t{1} << power;
    for (int i = 0; i < engine.bar_count(); ++i) {
        const t_linear_engine_bar* engine_bar = engine.bar(i);
        if (!engine_bar) continue;
        t_bar_result bar = convert_bar(engine, *engine_bar, parts, stock, scale, fractions, step, technical);
        bool merged = false;
        for (auto& listed : bars.items) {
            if (!may_be_same_bar(*listed, bar)) continue;
            if (listed->same_bar(bar)) {
                listed->quantity += 1;
                merged = true;
                break;
            }
        }
        if (!merged) bars.append(std::move(bar));
    }
}
