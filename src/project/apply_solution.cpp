// Accepting a solution: the stock it used and the parts it placed leave their tables, its reusable
// offcuts become stock rows, and the extra components and edge bands it needs leave their stock.
// The five input tables are copied first, so one undo puts them all back.

#include "project/project.h"

#include "model/record_helpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Takes count pieces of the part with that id and material from the part rows, in row order; a
// row never goes below 0 (nor gives back what it does not hold).
void take_parts(t_parts_table& parts, std::int32_t part_index, const std::wstring& material, std::int32_t count)
{
    for (t_part_record& row : parts.rows) {
        if (count <= 0) return;
        if (row.id != part_index || row.material != material) continue;
        const std::int32_t taken = std::max(0, std::min(row.quantity, count));
        row.quantity -= taken;
        count -= taken;
    }
}

// The stock row a result names; null when the index names none.
template <typename t_table>
auto stock_row(t_table& stock, std::int32_t index) -> decltype(&stock.rows[0])
{
    if (index < 0 || static_cast<std::size_t>(index) >= stock.rows.size()) return nullptr;
    return &stock.rows[static_cast<std::size_t>(index)];
}

void take_stock(t_stock_table& stock, std::int32_t index, std::int32_t count)
{
    if (t_stock_record* row = stock_row(stock, index)) row->quantity = saturating_add(row->quantity, -count);
}

// What a piece of a stock row is worth: a price per unit stays as it is; a price of the whole bar or
// sheet is spread over its size (0 for a size of zero).
double offcut_price(double row_price, std::int32_t price_per_what, double row_size, double offcut_size)
{
    if (price_per_what == 1) return row_price;
    if (row_size == 0.0) return 0.0;
    const double price = row_price / row_size * offcut_size;
    return std::isfinite(price) ? price : 0.0;
}

bool is_useful(const t_mixed_number& size, const t_mixed_number& minimal)
{
    return t_mixed_number::greater_or_equal(size, minimal) && size.to_double() > 0.0;
}

void add_sheet_offcuts(const t_project& p, const t_stock_table& stock, std::vector<t_stock_record>& offcuts)
{
    const t_mixed_number& minimal = p.technical_parameters.rectangular.minimal_useful_size;
    for (const auto& item : p.sheets_2d.items) {
        const t_sheet_result& sheet = *item;
        const t_stock_record* source = stock_row(stock, sheet.board.id);
        for (const t_waste_area& waste : sheet.wastes) {
            if (!waste.is_reusable(minimal)) continue;
            t_stock_record row;
            row.kind = k_kind_rectangle;
            row.length = waste.length;
            row.width = waste.width;
            row.quantity = sheet.quantity;
            row.material = sheet.board.material;
            row.trim = waste.trim;
            if (source != nullptr) {
                row.grain = source->grain;
                row.price = offcut_price(source->price, p.technical_parameters.price_per_what,
                                         source->length.to_double() * source->width.to_double(),
                                         waste.length.to_double() * waste.width.to_double());
            }
            offcuts.push_back(std::move(row));
        }
    }
}

void add_bar_offcuts(const t_project& p, const t_stock_table& stock, std::vector<t_stock_record>& offcuts)
{
    const t_mixed_number& minimal = p.technical_parameters.linear.minimal_useful_size;
    for (const auto& item : p.bars.items) {
        const t_bar_result& bar = *item;
        if (!is_useful(bar.waste, minimal)) continue;
        t_stock_record row;
        row.kind = k_kind_bar;
        row.length = bar.waste;
        row.width = bar.width;
        row.angle_1 = bar.a1;
        row.angle_2 = bar.a2;
        row.quantity = bar.quantity;
        row.material = bar.material;
        if (const t_stock_record* source = stock_row(stock, bar.id)) {
            row.grain = source->grain;
            // A bar whose size is held in its width has a length of (almost) zero.
            const bool sized_by_width = source->length.to_double() <= 2e-6;
            row.price = sized_by_width ? offcut_price(source->price, p.technical_parameters.price_per_what,
                                                      source->width.to_double(), row.width.to_double())
                                       : offcut_price(source->price, p.technical_parameters.price_per_what,
                                                      source->length.to_double(), row.length.to_double());
        }
        offcuts.push_back(std::move(row));
    }
}

// Equal rows add up in the first of them; the later ones are left with quantity 0.
void merge_equal_stock(t_stock_table& stock)
{
    for (std::size_t j = 0; j + 1 < stock.rows.size(); ++j) {
        t_stock_record& kept = stock.rows[j];
        if (kept.quantity == 0) continue;
        for (std::size_t k = j + 1; k < stock.rows.size(); ++k) {
            if (!kept.same_stock(stock.rows[k])) continue;
            kept.quantity = saturating_add(kept.quantity, stock.rows[k].quantity);
            stock.rows[k].quantity = 0;
        }
    }
}

// Removes the rows whose quantity is 0 and numbers the rest by position again, as the drivers
// expect of every id.
template <typename t_row>
void remove_used_up(std::vector<t_row>& rows)
{
    std::erase_if(rows, [](const t_row& row) { return row.quantity == 0; });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].id = static_cast<std::int32_t>(i);
}

} // namespace

void t_project::apply_solution_to_stock()
{
    if (!parts_backup.rows.empty()) return;
    parts_backup.rows = parts.rows;
    stock_backup.rows = stock.rows;

    for (auto& item : sheets_2d.items) {
        t_sheet_result& sheet = *item;
        sheet.applied_to_stock = 1;
        take_stock(stock, sheet.board.id, sheet.quantity);
        for (const t_placed_piece& piece : sheet.pieces)
            take_parts(parts, piece.part_index, sheet.board.material, sheet.quantity);
    }
    for (const auto& item : sheets_any.items) {
        const t_any_sheet_result& sheet = *item;
        take_stock(stock, sheet.stock_index, sheet.quantity);
        for (const t_any_placed_piece& piece : sheet.pieces)
            take_parts(parts, piece.part_index, sheet.material, sheet.quantity);
    }
    for (auto& item : bars.items) {
        t_bar_result& bar = *item;
        bar.applied_to_stock = 1;
        for (const t_bar_piece& piece : bar.pieces) take_parts(parts, piece.id, bar.material, bar.quantity);
        take_stock(stock, bar.id, bar.quantity);
    }

    // Prices and grains of the offcuts come from the stock rows as they were before this apply.
    std::vector<t_stock_record> offcuts;
    add_sheet_offcuts(*this, stock_backup, offcuts);
    add_bar_offcuts(*this, stock_backup, offcuts);

    remove_used_up(parts.rows);
    if (!offcuts.empty()) {
        for (t_stock_record& row : offcuts) stock.rows.push_back(std::move(row));
        stock.saved = 0;
    }
    merge_equal_stock(stock);
    remove_used_up(stock.rows);

    extra_components_backup.rows = extra_components.rows;
    extra_component_stock_backup.rows = extra_component_stock.rows;
    for (const t_extra_component& row : extra_components.rows)
        extra_component_stock.subtract_quantity(row.name, row.quantity);
    extra_components.clear();

    edge_bands_backup.rows = edge_bands.rows;
    for (const t_edge_band_row& row : edge_band_usage_2d.rows) edge_bands.subtract_usage(row, row.quantity);

    parts.saved = 0;
    stock.saved = 0;
}

void t_project::undo_apply_to_stock()
{
    if (parts_backup.rows.empty()) return;
    parts.saved = 0;
    stock.saved = 0;
    parts.rows = std::move(parts_backup.rows);
    parts_backup.rows.clear();
    stock.rows = std::move(stock_backup.rows);
    stock_backup.rows.clear();
    for (auto& item : sheets_2d.items) item->applied_to_stock = 0;
    for (auto& item : bars.items) item->applied_to_stock = 0;
    extra_components.rows = std::move(extra_components_backup.rows);
    extra_components_backup.rows.clear();
    extra_component_stock.rows = std::move(extra_component_stock_backup.rows);
    extra_component_stock_backup.rows.clear();
    edge_bands.rows = std::move(edge_bands_backup.rows);
    edge_bands_backup.rows.clear();
}
