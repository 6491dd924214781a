#include "project/statistics_build.h"

#include "model/record_helpers.h"
#include "project/length_buckets.h"
#include "project/row_lookup.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Merges parts into a utilized-parts table exactly as t_parts_table::add_or_merge does (the first
// row that is the same part grows by n, else a copy is appended with quantity n and id = its row),
// but finds the candidate rows through an index of their sizes, so that a solution of many
// distinct pieces is not compared piece by piece with every row.
class t_part_merger {
public:
    explicit t_part_merger(t_parts_table& table) : table_(table) { rows_.follow(table_.rows); }

    // Takes the part over; a copy of a free-shape part must already be what the table would store
    // (its copy derives its rotation permission from its step). Gives the row that counts it.
    std::uint32_t add(t_part_record part, std::int32_t n)
    {
        table_.saved = 0;
        const std::uint32_t first = rows_.buckets().first(
            part.length, part.width, [&](std::uint32_t i) { return table_.rows[i].same_part(part); });
        if (first != t_length_buckets::k_none) {
            table_.rows[first].quantity = saturating_add(table_.rows[first].quantity, n);
            return first;
        }
        table_.rows.push_back(std::move(part));
        t_part_record& added = table_.rows.back();
        added.quantity = n;
        added.id = static_cast<std::int32_t>(table_.rows.size() - 1);
        rows_.added(table_.rows);
        return static_cast<std::uint32_t>(table_.rows.size() - 1);
    }

private:
    t_parts_table& table_;
    t_indexed_rows<t_part_record> rows_;
};

// Counts stock into a utilized-stock table: n more of the first row that is the same stock, else
// a copy appended with quantity n and id = its row; the candidates found by size, as above.
class t_stock_merger {
public:
    explicit t_stock_merger(t_stock_table& table) : table_(table) { rows_.follow(table_.rows); }

    void add(const t_stock_record& record, std::int32_t n)
    {
        table_.saved = 0;
        const std::uint32_t first = rows_.buckets().first(
            record.length, record.width, [&](std::uint32_t i) { return table_.rows[i].same_stock(record); });
        if (first != t_length_buckets::k_none) {
            table_.rows[first].quantity = saturating_add(table_.rows[first].quantity, n);
            return;
        }
        table_.rows.push_back(record);
        table_.rows.back().quantity = n;
        table_.rows.back().id = static_cast<std::int32_t>(table_.rows.size() - 1);
        rows_.added(table_.rows);
    }

private:
    t_stock_table& table_;
    t_indexed_rows<t_stock_record> rows_;
};

t_part_record utilized_bar_piece(const t_bar_piece& piece, const t_bar_result& bar)
{
    t_part_record part;
    part.kind = k_kind_bar;
    part.length = piece.length;
    part.width = bar.width;
    part.quantity = 1;
    part.label = piece.label;
    part.customer = piece.customer;
    part.id = -1;
    part.use_it = 1;
    part.angle_1 = piece.original_a1;
    part.angle_2 = piece.original_a2;
    part.material = bar.material;
    return part;
}

t_stock_record utilized_bar(const t_bar_result& bar)
{
    t_stock_record record;
    record.kind = k_kind_rectangle;
    record.length = bar.length;
    record.width = bar.width;
    record.quantity = 1;
    record.grain = 0;
    record.label = bar.label;
    record.id = bar.id;
    record.material = bar.material;
    record.price = bar.bar_price;
    record.trim = bar.trim;
    record.priority = bar.priority;
    record.use_it = 1;
    record.angle_1 = bar.a1;
    record.angle_2 = bar.a2;
    return record;
}

t_stock_record utilized_board(const t_sheet_board& board)
{
    t_stock_record record;
    record.kind = k_kind_rectangle;
    record.length = board.length;
    record.width = board.width;
    record.grain = board.grain;
    record.label = board.label;
    record.material = board.material;
    record.trim = board.trim;
    record.priority = board.priority;
    record.price = board.sheet_price;
    record.quantity = 1;
    record.use_it = 1;
    return record;
}

// What the cuts of a layout take goes to the scrap: a strip of each cut thickness as long as its
// cuts come to, and, where pieces stand a kerf apart with no cut lines between them (a contour
// layout), the rest of the board that neither a piece nor an offcut holds, as a strip of the kerf.
// kept is the area of the pieces and the offcuts.
void add_cut_rows(const t_sheet_result& sheet, const t_mixed_number& kept, const t_mixed_number& kerf,
                  double unit_price, t_stats_waste_table_2d& scrap)
{
    struct t_strip {
        t_mixed_number thickness;
        t_mixed_number length;
    };
    std::vector<t_strip> strips;
    for (const t_cut_line& cut : sheet.cuts) {
        if (!(cut.thickness.to_double() > 0.0)) continue;
        const auto same = std::find_if(strips.begin(), strips.end(), [&](const t_strip& strip) {
            return t_mixed_number::equals(strip.thickness, cut.thickness);
        });
        if (same == strips.end())
            strips.push_back({cut.thickness, cut.length()});
        else
            same->length.add_assign(cut.length());
    }
    const t_sheet_board& board = sheet.board;
    t_mixed_number rest = t_mixed_number::subtract(t_mixed_number::multiply(board.length, board.width), kept);
    for (const t_strip& strip : strips) {
        scrap.add_cuts(strip.length, strip.thickness, board.material, board.grain, sheet.quantity, unit_price);
        rest.subtract_assign(t_mixed_number::multiply(strip.length, strip.thickness));
    }
    if (rest.to_double() > t_mixed_number::k_tolerance && kerf.to_double() > 0.0)
        scrap.add_cuts(t_mixed_number::from_double(rest.to_double() / kerf.to_double()), kerf, board.material,
                       board.grain, sheet.quantity, unit_price);
}

} // namespace

double stock_unit_price(const t_stock_table& stock, std::int32_t id, std::int32_t price_per_what, double size)
{
    const t_stock_record* row = row_of(stock.rows, id);
    if (!row) return 0.0;
    const double price = row->price;
    if (price_per_what == 1) return price;
    return safe_divide(price, size);
}


void build_statistics_1d(const t_list_of_bars& bars, const t_stock_table& stock, std::uint32_t part_rows,
                         const t_statistics_settings_1d& settings, t_statistics_tables_1d tables)
{
    std::size_t bar_total = 0;
    std::size_t piece_total = 0;
    for (const auto& bar : bars.items) {
        const std::size_t q = static_cast<std::size_t>(std::max(bar->quantity, 0));
        bar_total += q;
        piece_total += q * bar->num_pieces();
    }
    tables.utilized_stock.clear();
    tables.utilized_stock.rows.reserve(std::min<std::size_t>(std::max<std::size_t>(bar_total, stock.count()), 1u << 16));
    tables.utilized_parts.clear();
    tables.utilized_parts.rows.reserve(std::min<std::size_t>(std::max<std::size_t>(piece_total, part_rows), 1u << 16));
    tables.reused_waste.reset(bars.count());
    tables.garbage_waste.reset(bars.count());
    tables.materials.reset(bars.count());

    t_part_merger utilized_parts(tables.utilized_parts);
    t_stock_merger utilized_stock(tables.utilized_stock);
    for (const auto& item : bars.items) {
        const t_bar_result& bar = *item;
        const double unit_price = stock_unit_price(stock, bar.id, settings.price_per_what, bar.length.to_double());
        for (const t_bar_piece& piece : bar.pieces)
            utilized_parts.add(utilized_bar_piece(piece, bar), bar.quantity);

        if (bar.waste.to_double() >= settings.precision) {
            const bool scrap = t_mixed_number::less_than(bar.waste, settings.minimal_useful_size);
            t_stats_waste_table_1d& table = scrap ? tables.garbage_waste : tables.reused_waste;
            table.add(bar.waste, bar.waste_a1, bar.waste_a2, std::wstring(), bar.material, bar.quantity, bar.width,
                      unit_price);
        }
        utilized_stock.add(utilized_bar(bar), bar.quantity);
        tables.materials.add_bar(bar);
    }
    tables.materials.add_offcuts(tables.reused_waste, tables.garbage_waste);
    tables.summary.total(tables.materials);
}

void build_statistics_2d(const t_list_of_sheets_2d& sheets, const t_stock_table& stock, std::uint32_t part_rows,
                         const t_statistics_settings_2d& settings, t_statistics_tables_2d tables)
{
    std::size_t waste_total = 0;
    for (const auto& sheet : sheets.items) waste_total += sheet->num_wastes();
    tables.utilized_stock.clear();
    tables.utilized_stock.rows.reserve(stock.count());
    tables.utilized_parts.clear();
    tables.utilized_parts.rows.reserve(part_rows);
    tables.reused_waste.reset(waste_total);
    tables.garbage_waste.reset(waste_total);
    tables.materials.reset(sheets.count());

    t_part_merger utilized_parts(tables.utilized_parts);
    t_stock_merger utilized_stock(tables.utilized_stock);
    for (const auto& item : sheets.items) {
        const t_sheet_result& sheet = *item;
        const t_sheet_board& board = sheet.board;
        const double unit_price = stock_unit_price(stock, board.id, settings.price_per_what,
                                                   board.length.to_double() * board.width.to_double());
        for (const t_placed_piece& piece : sheet.pieces) {
            t_part_record part;
            piece.to_part_record(part, settings.subtract_band_thickness, settings.add_grinding);
            part.material = board.material;
            utilized_parts.add(std::move(part), sheet.quantity);
        }
        t_mixed_number kept = sheet.size_of_parts;
        for (const t_waste_area& waste : sheet.wastes) {
            if (!waste.has_area()) continue;
            const bool reusable = waste.is_reusable(settings.minimal_useful_size);
            t_stats_waste_table_2d& table = reusable ? tables.reused_waste : tables.garbage_waste;
            table.add(waste, board.material, board.grain, sheet.quantity, unit_price);
            kept.add_assign(t_mixed_number::multiply(waste.length, waste.width));
        }
        add_cut_rows(sheet, kept, settings.cutter_thickness, unit_price, tables.garbage_waste);
        utilized_stock.add(utilized_board(board), sheet.quantity);
        tables.materials.add_sheet(sheet);
    }
    tables.materials.add_offcuts(tables.reused_waste, tables.garbage_waste);
    tables.summary.total(tables.materials);
}

void build_statistics_any(const t_list_of_sheets_any& sheets, const t_parts_table& parts, const t_stock_table& stock,
                          t_statistics_tables_any tables)
{
    tables.utilized_stock.clear();
    tables.utilized_stock.rows.reserve(stock.count());
    tables.utilized_parts.clear();
    tables.utilized_parts.rows.reserve(parts.count());
    tables.materials.reset(sheets.count());

    t_part_merger utilized_parts(tables.utilized_parts);
    t_stock_merger utilized_stock(tables.utilized_stock);
    // Every piece of a part on a sheet of the part's own material becomes the same record, so the
    // row it merged into is kept per part and the shapes are compared once per part.
    std::vector<std::uint32_t> row_of_part(parts.rows.size(), UINT32_MAX);
    for (const auto& item : sheets.items) {
        const t_any_sheet_result& sheet = *item;
        const std::int32_t q = sheet.quantity;
        for (const t_any_placed_piece& piece : sheet.pieces) {
            const t_part_record* row = row_of(parts.rows, piece.part_index);
            if (!row) continue;
            const bool own_material = row->material == sheet.material;
            std::uint32_t& known = row_of_part[static_cast<std::size_t>(piece.part_index)];
            if (own_material && known != UINT32_MAX) {
                t_part_record& merged = tables.utilized_parts.rows[known];
                merged.quantity = saturating_add(merged.quantity, q);
                continue;
            }
            t_part_record source = *row;
            source.kind = k_kind_free_shape;
            source.material = sheet.material;
            // A copy of a free-shape record derives its rotation permission from its step; the
            // record compared must be such a copy too, or no two pieces of a part would merge.
            const std::uint32_t merged = utilized_parts.add(t_part_record(source), q);
            if (own_material) known = merged;
        }
        if (const t_stock_record* row = row_of(stock.rows, sheet.stock_index)) {
            t_stock_record record = *row;
            record.id = sheet.stock_index;
            utilized_stock.add(record, q);
        }
        tables.materials.add_sheet(sheet);
    }
}
