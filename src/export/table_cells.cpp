#include "export/table_cells.h"

#include "export/cell_lookup.h"
#include "export/sections.h"
#include "model/text_helpers.h"
#include "model/utf8.h"
#include "texts/text_buffers.h"

namespace {

using t_parts = t_column_layout_parts;
using t_stock = t_column_layout_stock;

// The Enabled cell of a part is left empty in the grids, which show it as a check box.
enum class t_form { utf8, wide };

std::wstring shape_wtext(const std::unique_ptr<t_part_shape>& shape)
{
    if (!shape) return {};
    if (shape->main_shape.polygon) return utf8_to_wide(txt_polygon);
    if (shape->main_shape.circle) return utf8_to_wide(txt_circle);
    return {};
}

using t_part_column = t_cell_column<t_parts, t_part_record, t_form>;
using R = t_part_record;

const t_part_column k_part_columns[] = {
    {&t_parts::index, no_text<R, t_form>},
    {&t_parts::use_it, [](const R& p, const t_form& f) { return f == t_form::utf8 ? wide_from_int(p.use_it) : L""; }},
    {&t_parts::shape, [](const R& p, const t_form&) { return shape_wtext(p.shape); }},
    {&t_parts::length, [](const R& p, const t_form&) { return p.length.to_wide_text(); }},
    {&t_parts::width, [](const R& p, const t_form&) { return p.width.to_wide_text(); }},
    {&t_parts::quantity, [](const R& p, const t_form&) { return wide_from_unsigned(static_cast<unsigned>(p.quantity)); }},
    {&t_parts::material, [](const R& p, const t_form&) { return p.material; }},
    {&t_parts::label, [](const R& p, const t_form&) { return p.label; }},
    {&t_parts::edge_band_top, [](const R& p, const t_form&) { return p.edge_band.top_name; }},
    {&t_parts::edge_band_left, [](const R& p, const t_form&) { return p.edge_band.left_name; }},
    {&t_parts::edge_band_bottom, [](const R& p, const t_form&) { return p.edge_band.bottom_name; }},
    {&t_parts::edge_band_right, [](const R& p, const t_form&) { return p.edge_band.right_name; }},
    {&t_parts::grinding_top, [](const R& p, const t_form&) { return p.grinding.top_thick.to_wide_text(); }},
    {&t_parts::grinding_left, [](const R& p, const t_form&) { return p.grinding.left_thick.to_wide_text(); }},
    {&t_parts::grinding_bottom, [](const R& p, const t_form&) { return p.grinding.bottom_thick.to_wide_text(); }},
    {&t_parts::grinding_right, [](const R& p, const t_form&) { return p.grinding.right_thick.to_wide_text(); }},
    {&t_parts::a1, no_text<R, t_form>},
    {&t_parts::a2, no_text<R, t_form>},
    {&t_parts::customer, [](const R& p, const t_form&) { return p.customer; }},
    {&t_parts::rotation_step, no_text<R, t_form>},
    {&t_parts::allow_mirror, no_text<R, t_form>},
    {&t_parts::grain, [](const R& p, const t_form&) { return grain_wtext(p.grain); }},
    {&t_parts::allow_rotation, no_text<R, t_form>},
    {&t_parts::color, [](const R& p, const t_form&) { return wide_from_int(p.color); }},
};

using t_stock_column = t_cell_column<t_stock, t_stock_record, t_form>;
using S = t_stock_record;

const t_stock_column k_stock_columns[] = {
    {&t_stock::index, no_text<S, t_form>},
    {&t_stock::use_it, [](const S& s, const t_form&) { return wide_from_int(s.use_it); }},
    {&t_stock::shape, [](const S& s, const t_form&) { return shape_wtext(s.shape); }},
    {&t_stock::length, [](const S& s, const t_form&) { return s.length.to_wide_text(); }},
    {&t_stock::width, [](const S& s, const t_form&) { return s.width.to_wide_text(); }},
    {&t_stock::quantity, [](const S& s, const t_form&) { return wide_from_unsigned(static_cast<unsigned>(s.quantity)); }},
    {&t_stock::material, [](const S& s, const t_form&) { return s.material; }},
    {&t_stock::label, [](const S& s, const t_form&) { return s.label; }},
    {&t_stock::trim_top, [](const S& s, const t_form&) { return s.trim.top_thick.to_wide_text(); }},
    {&t_stock::trim_left, [](const S& s, const t_form&) { return s.trim.left_thick.to_wide_text(); }},
    {&t_stock::trim_bottom, [](const S& s, const t_form&) { return s.trim.bottom_thick.to_wide_text(); }},
    {&t_stock::trim_right, [](const S& s, const t_form&) { return s.trim.right_thick.to_wide_text(); }},
    {&t_stock::priority, [](const S& s, const t_form&) { return wide_from_int(s.priority); }},
    {&t_stock::price, [](const S& s, const t_form&) { return wide_from_double(s.price); }},
    {&t_stock::grain, [](const S& s, const t_form&) { return grain_wtext(s.grain); }},
    {&t_stock::a1, no_text<S, t_form>},
    {&t_stock::a2, no_text<S, t_form>},
};

// Every parts column but the row index and the rotation permission.
t_column_entry t_parts::* const k_exportable_part_columns[] = {
    &t_parts::use_it,         &t_parts::shape,          &t_parts::length,          &t_parts::width,
    &t_parts::quantity,       &t_parts::material,       &t_parts::label,           &t_parts::edge_band_top,
    &t_parts::edge_band_left, &t_parts::edge_band_bottom, &t_parts::edge_band_right, &t_parts::grinding_top,
    &t_parts::grinding_left,  &t_parts::grinding_bottom, &t_parts::grinding_right, &t_parts::a1,
    &t_parts::a2,             &t_parts::customer,       &t_parts::rotation_step,   &t_parts::allow_mirror,
    &t_parts::grain,          &t_parts::color,
};

t_column_entry t_stock::* const k_exportable_stock_columns[] = {
    &t_stock::use_it,   &t_stock::length,    &t_stock::width,     &t_stock::quantity,
    &t_stock::material, &t_stock::label,     &t_stock::trim_top,  &t_stock::trim_left,
    &t_stock::trim_bottom, &t_stock::trim_right, &t_stock::priority, &t_stock::price,
    &t_stock::grain,
};

} // namespace

std::wstring grain_wtext(std::uint8_t grain)
{
    return grain == 1 ? L"=" : grain == 2 ? L"||" : L"";
}

std::wstring cell_wtext(const t_part_record& part, const t_column_layout_parts& layout, int position)
{
    return cell_at<t_parts, R, t_form>(k_part_columns, layout, position, part, t_form::wide);
}

std::string cell_text(const t_part_record& part, const t_column_layout_parts& layout, int position)
{
    return wide_to_utf8(cell_at<t_parts, R, t_form>(k_part_columns, layout, position, part, t_form::utf8));
}

std::wstring cell_wtext(const t_stock_record& stock, const t_column_layout_stock& layout, int position)
{
    return cell_at<t_stock, S, t_form>(k_stock_columns, layout, position, stock, t_form::wide);
}

std::string cell_text(const t_stock_record& stock, const t_column_layout_stock& layout, int position)
{
    return wide_to_utf8(cell_at<t_stock, S, t_form>(k_stock_columns, layout, position, stock, t_form::utf8));
}

bool write_csv(const t_parts_table& table, t_csv_file& file, bool header, const t_column_layout_parts& layout)
{
    return write_csv_section(file, txt_pieces_caps, header, layout, t_exportable_columns<t_parts>(k_exportable_part_columns),
                             table.rows, [&layout](const t_part_record& part, int position) {
                                 return cell_text(part, layout, position);
                             });
}

bool write_csv(const t_stock_table& table, t_csv_file& file, bool header, const t_column_layout_stock& layout)
{
    return write_csv_section(file, txt_stock, header, layout, t_exportable_columns<t_stock>(k_exportable_stock_columns),
                             table.rows, [&layout](const t_stock_record& stock, int position) {
                                 return cell_text(stock, layout, position);
                             });
}
