#include "project/statistics_tables.h"

#include "model/record_helpers.h"

#include <cmath>
#include <type_traits>

namespace {

// A length or area times a repeat count; fractions stay fractions.
t_mixed_number times(const t_mixed_number& value, std::int64_t n)
{
    return t_mixed_number::multiply(value, t_mixed_number::from_double(static_cast<double>(n)));
}

std::uint32_t add_count(std::uint32_t total, std::int64_t n)
{
    const std::int64_t sum = static_cast<std::int64_t>(total) + n;
    if (sum < 0) return 0;
    if (sum > static_cast<std::int64_t>(UINT32_MAX)) return UINT32_MAX;
    return static_cast<std::uint32_t>(sum);
}

template <typename Row>
Row& row_of_material(std::vector<Row>& rows, const std::wstring& material, bool& added)
{
    for (Row& row : rows)
        if (row.material == material) {
            added = false;
            return row;
        }
    added = true;
    rows.emplace_back();
    rows.back().material = material;
    return rows.back();
}

// Each offcut of a list into the row of its material: its size times its count added to the total
// the list stands for and, where one is given, taken from the row's used share.
template <typename Row, typename Offcut, typename Size>
void add_offcut_rows(std::vector<Row>& rows, const std::vector<Offcut>& offcuts, t_mixed_number Row::*total,
                     std::type_identity_t<t_mixed_number Row::*> used, const Size& size)
{
    for (const Offcut& offcut : offcuts) {
        bool added = false;
        Row& row = row_of_material(rows, offcut.material, added);
        const t_mixed_number amount = times(size(offcut), offcut.quantity);
        (row.*total).add_assign(amount);
        if (used) (row.*used).subtract_assign(amount);
    }
}

// The used, reused and scrap share of a row or summary in percent of its whole length or area.
template <typename Record>
void set_percentages(Record& record, const t_mixed_number& used, const t_mixed_number& whole)
{
    record.used_percent = percent_of(used, whole);
    record.reused_percent = percent_of(record.reused_waste, whole);
    record.garbage_percent = percent_of(record.garbage_waste, whole);
}

// A summary's totals from its per-material rows, every figure but the time: the rows' percentages
// first, then the sums both summaries have and, by add(row), the summary's own.
template <typename Summary, typename Materials, typename Add>
void total_rows(Summary& summary, Materials& materials, const Add& add)
{
    const double time = summary.seconds;
    summary = Summary{};
    summary.seconds = time;
    materials.update_percentages();
    for (const auto& row : materials.rows) {
        summary.reused_waste.add_assign(row.reused_waste);
        summary.garbage_waste.add_assign(row.garbage_waste);
        summary.piece_count = add_count(summary.piece_count, row.piece_count);
        summary.parts_price += row.cost;
        summary.stock_price += row.price;
        add(row);
    }
}

} // namespace

double safe_divide(double a, double b)
{
    if (b == 0.0) return 0.0;
    const double q = a / b;
    return std::isfinite(q) ? q : 0.0;
}

double percent_of(double part, double whole)
{
    if (!(whole > 0.0)) return 0.0;
    return safe_divide(part * 100.0, whole);
}

double percent_of(const t_mixed_number& part, const t_mixed_number& whole)
{
    return percent_of(part.to_double(), whole.to_double());
}

double outline_area(const t_shape_outline& outline)
{
    if (outline.polygon) return outline.polygon->area;
    if (outline.circle) return outline.circle->area;
    return 0.0;
}

void t_stats_waste_table_1d::add(const t_mixed_number& length, double angle_1, double angle_2,
                                 const std::wstring& label, const std::wstring& material, std::int32_t n,
                                 const t_mixed_number& width, double unit_price)
{
    index_.follow(rows);
    const std::uint32_t same = index_.buckets().first(length, width, [&](std::uint32_t i) {
        const t_stats_waste_row_1d& row = rows[i];
        return t_mixed_number::equals(row.length, length) && within(row.angle_1, angle_1) &&
               within(row.angle_2, angle_2) && t_mixed_number::equals(row.width, width) && row.label == label &&
               row.material == material;
    });
    if (same != t_length_buckets::k_none) {
        rows[same].quantity = saturating_add(rows[same].quantity, n);
        return;
    }
    t_stats_waste_row_1d row;
    row.length = length;
    row.width = width;
    row.quantity = n;
    row.label = label;
    row.material = material;
    row.value = length.to_double() * unit_price;
    row.angle_1 = angle_1;
    row.angle_2 = angle_2;
    rows.push_back(std::move(row));
    index_.added(rows);
}

void t_stats_waste_table_2d::add(const t_waste_area& waste, const std::wstring& material, std::uint8_t grain,
                                 std::int32_t n, double unit_price)
{
    t_stats_waste_row_2d row;
    row.length = waste.length;
    row.width = waste.width;
    row.material = material;
    row.label = waste.label;
    row.grain = grain;
    row.trim = waste.trim;
    add_row(std::move(row), n, unit_price);
}

void t_stats_waste_table_2d::add_cuts(const t_mixed_number& length, const t_mixed_number& kerf,
                                      const std::wstring& material, std::uint8_t grain, std::int32_t n,
                                      double unit_price)
{
    t_stats_waste_row_2d row;
    row.length = length;
    row.width = kerf;
    row.material = material;
    row.grain = grain;
    row.cuts = true;
    add_row(std::move(row), n, unit_price);
}

void t_stats_waste_table_2d::add_row(t_stats_waste_row_2d offcut, std::int32_t n, double unit_price)
{
    index_.follow(rows);
    const std::uint32_t same = index_.buckets().first(offcut.length, offcut.width, [&](std::uint32_t i) {
        const t_stats_waste_row_2d& row = rows[i];
        return row.cuts == offcut.cuts && t_mixed_number::equals(row.length, offcut.length) &&
               t_mixed_number::equals(row.width, offcut.width) && row.label == offcut.label &&
               row.material == offcut.material;
    });
    if (same != t_length_buckets::k_none) {
        rows[same].quantity = saturating_add(rows[same].quantity, n);
        return;
    }
    offcut.quantity = n;
    offcut.value = offcut.length.to_double() * offcut.width.to_double() * unit_price;
    rows.push_back(std::move(offcut));
    index_.added(rows);
}

void t_stats_materials_table_1d::add_bar(const t_bar_result& bar)
{
    bool added = false;
    t_stats_material_row_1d& row = row_of_material(rows, bar.material, added);
    if (added) row.width = bar.width;
    const std::int64_t q = bar.quantity;
    row.used_length.add_assign(times(bar.length, q)); // until add_offcuts takes the offcuts out
    row.bar_length.add_assign(times(bar.length, q));
    row.cost += static_cast<double>(q) * bar.solution_cost;
    row.price += static_cast<double>(q) * bar.bar_price;
    row.piece_count = add_count(row.piece_count, static_cast<std::int64_t>(bar.num_pieces()) * q);
    row.mass.add_assign(times(bar.mass, q));
    row.area.add_assign(times(bar.area, q));
}

void t_stats_materials_table_1d::add_offcuts(const t_stats_waste_table_1d& reused,
                                             const t_stats_waste_table_1d& garbage)
{
    const auto length = [](const t_stats_waste_row_1d& offcut) { return offcut.length; };
    add_offcut_rows(rows, reused.rows, &t_stats_material_row_1d::reused_waste, &t_stats_material_row_1d::used_length,
                    length);
    add_offcut_rows(rows, garbage.rows, &t_stats_material_row_1d::garbage_waste,
                    &t_stats_material_row_1d::used_length, length);
}

void t_stats_materials_table_1d::update_percentages()
{
    for (t_stats_material_row_1d& row : rows) set_percentages(row, row.used_length, row.bar_length);
}

void t_stats_materials_table_2d::add_sheet(const t_sheet_result& sheet)
{
    bool added = false;
    t_stats_material_row_2d& row = row_of_material(rows, sheet.board.material, added);
    const std::int64_t q = sheet.quantity;
    const t_mixed_number sheet_area = t_mixed_number::multiply(sheet.board.length, sheet.board.width);
    row.parts_area.add_assign(times(sheet.size_of_parts, q));
    row.sheet_area.add_assign(times(sheet_area, q));
    row.cut_length.add_assign(times(sheet.cut_length, q));
    row.cost += static_cast<double>(q) * sheet.solution_cost;
    row.price += static_cast<double>(q) * sheet.board.sheet_price;
    row.piece_count = add_count(row.piece_count, static_cast<std::int64_t>(sheet.num_pieces()) * q);
    row.mass.add_assign(times(sheet.mass, q));
}

void t_stats_materials_table_2d::add_offcuts(const t_stats_waste_table_2d& reused,
                                             const t_stats_waste_table_2d& garbage)
{
    const auto area = [](const t_stats_waste_row_2d& offcut) {
        return t_mixed_number::multiply(offcut.length, offcut.width);
    };
    add_offcut_rows(rows, reused.rows, &t_stats_material_row_2d::reused_waste, nullptr, area);
    add_offcut_rows(rows, garbage.rows, &t_stats_material_row_2d::garbage_waste, nullptr, area);
}

void t_stats_materials_table_2d::update_percentages()
{
    for (t_stats_material_row_2d& row : rows) set_percentages(row, row.parts_area, row.sheet_area);
}

void t_stats_materials_table_any::add_sheet(const t_any_sheet_result& sheet)
{
    bool added = false;
    t_stats_material_row_any& row = row_of_material(rows, sheet.material, added);
    const double q = sheet.quantity;
    row.sheet_area.add_double_assign(q * outline_area(sheet.outline));
    row.parts_area.add_double_assign(q * sheet.used_area);
    row.cost += q * sheet.price;
    row.price += q * sheet.stock_price;
    row.piece_count = saturating_add(row.piece_count,
                                     static_cast<std::int32_t>(std::min<std::int64_t>(
                                         static_cast<std::int64_t>(sheet.num_pieces()) * sheet.quantity,
                                         INT32_MAX)));
}

void t_stats_summary_1d::total(t_stats_materials_table_1d& materials)
{
    const auto add = [this](const t_stats_material_row_1d& row) {
        used_length.add_assign(row.used_length);
        stock_length.add_assign(row.bar_length);
        mass.add_assign(row.mass);
        area.add_assign(row.area);
    };
    total_rows(*this, materials, add);
    set_percentages(*this, used_length, stock_length);
}

void t_stats_summary_2d::total(t_stats_materials_table_2d& materials)
{
    const auto add = [this](const t_stats_material_row_2d& row) {
        used_area.add_assign(row.parts_area);
        stock_area.add_assign(row.sheet_area);
        cut_length.add_assign(row.cut_length);
    };
    total_rows(*this, materials, add);
    set_percentages(*this, used_area, stock_area);
}
