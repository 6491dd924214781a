#include "export/result_cells.h"

#include "export/cell_lookup.h"
#include "export/cut_coordinates.h"
#include "model/text_helpers.h"
#include "model/utf8.h"
#include "texts/text_buffers.h"

#include <functional>

namespace {

struct t_no_context {};

std::wstring length_text(const t_mixed_number& length)
{
    return length.to_wide_text();
}

using t_pieces_1d = t_column_layout_pieces_1d;
using B = t_bar_piece;

const t_cell_column<t_pieces_1d, B, t_no_context> k_bar_piece_columns[] = {
    {&t_pieces_1d::index, no_text<B, t_no_context>},
    {&t_pieces_1d::length, [](const B& p, const t_no_context&) { return length_text(p.length); }},
    {&t_pieces_1d::height, no_text<B, t_no_context>},
    {&t_pieces_1d::label, [](const B& p, const t_no_context&) { return p.label; }},
    {&t_pieces_1d::grinding_left, no_text<B, t_no_context>},
    {&t_pieces_1d::grinding_right, no_text<B, t_no_context>},
    {&t_pieces_1d::customer, [](const B& p, const t_no_context&) { return p.customer; }},
    {&t_pieces_1d::color, [](const B& p, const t_no_context&) { return wide_from_int(p.color); }},
    {&t_pieces_1d::ox_rotated, no_text<B, t_no_context>},
    {&t_pieces_1d::oy_rotated, no_text<B, t_no_context>},
    {&t_pieces_1d::oz_rotated, no_text<B, t_no_context>},
    {&t_pieces_1d::start_bottom, [](const B& p, const t_no_context&) { return length_text(p.start_bottom_x); }},
    {&t_pieces_1d::start_top, [](const B& p, const t_no_context&) { return length_text(p.start_top_x); }},
    {&t_pieces_1d::end_bottom, [](const B& p, const t_no_context&) { return length_text(p.end_bottom_x); }},
    {&t_pieces_1d::end_top, [](const B& p, const t_no_context&) { return length_text(p.end_top_x); }},
    {&t_pieces_1d::angle1, [](const B& p, const t_no_context&) { return wide_from_double(p.a1); }},
    {&t_pieces_1d::angle2, [](const B& p, const t_no_context&) { return wide_from_double(p.a2); }},
    {&t_pieces_1d::price, [](const B& p, const t_no_context&) { return wide_from_double(p.price); }},
    {&t_pieces_1d::mass, [](const B& p, const t_no_context&) { return length_text(p.mass); }},
    {&t_pieces_1d::area, [](const B& p, const t_no_context&) { return length_text(p.area); }},
};

using t_pieces_2d = t_column_layout_pieces_2d;
using P = t_placed_piece;

const t_cell_column<t_pieces_2d, P, t_no_context> k_placed_piece_columns[] = {
    {&t_pieces_2d::index, no_text<P, t_no_context>},
    {&t_pieces_2d::length, [](const P& p, const t_no_context&) { return length_text(p.length); }},
    {&t_pieces_2d::height, [](const P& p, const t_no_context&) { return length_text(p.width); }},
    {&t_pieces_2d::label, [](const P& p, const t_no_context&) { return p.label; }},
    {&t_pieces_2d::edge_band_top, [](const P& p, const t_no_context&) { return p.edge_band.top_name; }},
    {&t_pieces_2d::edge_band_left, [](const P& p, const t_no_context&) { return p.edge_band.left_name; }},
    {&t_pieces_2d::edge_band_right, [](const P& p, const t_no_context&) { return p.edge_band.right_name; }},
    {&t_pieces_2d::edge_band_bottom, [](const P& p, const t_no_context&) { return p.edge_band.bottom_name; }},
    {&t_pieces_2d::grinding_top, [](const P& p, const t_no_context&) { return length_text(p.grinding.top_thick); }},
    {&t_pieces_2d::grinding_left, [](const P& p, const t_no_context&) { return length_text(p.grinding.left_thick); }},
    {&t_pieces_2d::grinding_right, [](const P& p, const t_no_context&) { return length_text(p.grinding.right_thick); }},
    {&t_pieces_2d::grinding_bottom,
     [](const P& p, const t_no_context&) { return length_text(p.grinding.bottom_thick); }},
    {&t_pieces_2d::customer, [](const P& p, const t_no_context&) { return p.customer; }},
    {&t_pieces_2d::color, [](const P& p, const t_no_context&) { return wide_from_int(p.color); }},
    {&t_pieces_2d::rotated, [](const P& p, const t_no_context&) { return utf8_to_wide(p.rotated ? txt_yes : txt_no); }},
    {&t_pieces_2d::left, [](const P& p, const t_no_context&) { return length_text(p.top_x); }},
    {&t_pieces_2d::top, [](const P& p, const t_no_context&) { return length_text(p.top_y); }},
    {&t_pieces_2d::right, [](const P& p, const t_no_context&) { return length_text(p.bottom_x); }},
    {&t_pieces_2d::bottom, [](const P& p, const t_no_context&) { return length_text(p.bottom_y); }},
    {&t_pieces_2d::price, [](const P& p, const t_no_context&) { return wide_from_double(p.price); }},
    {&t_pieces_2d::mass, [](const P& p, const t_no_context&) { return wide_from_double(p.mass); }},
};

using t_wastes = t_column_layout_wastes_2d;
using W = t_waste_area;

const t_cell_column<t_wastes, W, t_no_context> k_waste_columns[] = {
    {&t_wastes::index, no_text<W, t_no_context>},
    {&t_wastes::length, [](const W& w, const t_no_context&) { return length_text(w.length); }},
    {&t_wastes::width, [](const W& w, const t_no_context&) { return length_text(w.width); }},
    {&t_wastes::left, [](const W& w, const t_no_context&) { return length_text(w.top_x); }},
    {&t_wastes::top, [](const W& w, const t_no_context&) { return length_text(w.top_y); }},
    {&t_wastes::right, [](const W& w, const t_no_context&) { return length_text(w.bottom_x); }},
    {&t_wastes::bottom, [](const W& w, const t_no_context&) { return length_text(w.bottom_y); }},
    {&t_wastes::label, [](const W& w, const t_no_context&) { return w.label; }},
    {&t_wastes::mass, no_text<W, t_no_context>},  // a waste area holds no mass
};

using t_cuts = t_column_layout_cuts_2d;
using C = t_cut_line;

const t_cell_column<t_cuts, C, t_no_context> k_cut_columns[] = {
    {&t_cuts::index, no_text<C, t_no_context>},
    {&t_cuts::left, [](const C& c, const t_no_context&) { return length_text(c.top_x); }},
    {&t_cuts::top, [](const C& c, const t_no_context&) { return length_text(c.top_y); }},
    {&t_cuts::right, [](const C& c, const t_no_context&) { return length_text(c.bottom_x); }},
    {&t_cuts::bottom, [](const C& c, const t_no_context&) { return length_text(c.bottom_y); }},
    {&t_cuts::thickness, [](const C& c, const t_no_context&) { return length_text(c.thickness); }},
    {&t_cuts::level, [](const C& c, const t_no_context&) { return wide_from_int(c.level); }},
};

std::wstring cuts_plain(const t_sheet_result& sheet, const wchar_t* separator);

struct t_summary_context {
    bool utf8;
    const t_export_cuts_settings& settings;
};

using t_summary = t_column_layout_summary_2d;
using S = t_sheet_result;
using t_summary_cell = t_cell_column<t_summary, S, t_summary_context>;

const t_summary_cell k_summary_columns[] = {
    {&t_summary::index, no_text<S, t_summary_context>},
    {&t_summary::shape, no_text<S, t_summary_context>},
    {&t_summary::length, [](const S& s, const t_summary_context&) { return length_text(s.board.length); }},
    {&t_summary::width, [](const S& s, const t_summary_context&) { return length_text(s.board.width); }},
    {&t_summary::quantity,
     [](const S& s, const t_summary_context&) { return wide_from_unsigned(static_cast<unsigned>(s.quantity)); }},
    {&t_summary::material, [](const S& s, const t_summary_context&) { return s.board.material; }},
    {&t_summary::label, [](const S& s, const t_summary_context&) { return s.board.label; }},
    {&t_summary::pieces, [](const S& s, const t_summary_context&) { return pieces_wtext(s); }},
    {&t_summary::wastes, [](const S& s, const t_summary_context&) { return wastes_wtext(s); }},
    {&t_summary::cuts,
     [](const S& s, const t_summary_context& c) {
         return c.utf8 ? utf8_to_wide(cut_coordinates_text(s, c.settings, 0)) : cut_coordinates_wtext(s, c.settings);
     }},
    {&t_summary::relative_cuts,
     [](const S& s, const t_summary_context& c) { return cuts_plain(s, c.utf8 ? L";" : L" "); }},
};

template <class Layout, class Record, std::size_t N>
std::string utf8_cell(const t_cell_column<Layout, Record, t_no_context> (&columns)[N], const Layout& layout,
                      int position, const Record& record)
{
    return wide_to_utf8(cell_at<Layout, Record, t_no_context>(columns, layout, position, record, t_no_context{}));
}

// Entries joined by line feeds, none after the last.
template <class Item>
std::wstring lines_of(const std::vector<Item>& items, const std::function<std::wstring(const Item&)>& line)
{
    std::wstring text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += L'\n';
        text += line(items[i]);
    }
    return text;
}

std::wstring cuts_plain(const t_sheet_result& sheet, const wchar_t* separator)
{
    return lines_of<t_cut_line>(sheet.cuts, [separator](const t_cut_line& cut) {
        return cut.top_x.to_wide_text() + separator + cut.top_y.to_wide_text() + separator +
               cut.bottom_x.to_wide_text() + separator + cut.bottom_y.to_wide_text() + separator +
               wide_from_int(cut.level);
    });
}

} // namespace

std::string cell_text(const t_bar_piece& piece, const t_column_layout_pieces_1d& layout, int position)
{
    return utf8_cell(k_bar_piece_columns, layout, position, piece);
}

std::string cell_text(const t_placed_piece& piece, const t_column_layout_pieces_2d& layout, int position)
{
    return utf8_cell(k_placed_piece_columns, layout, position, piece);
}

std::wstring cell_wtext(const t_placed_piece& piece, const t_column_layout_pieces_2d& layout, int position)
{
    return cell_at<t_pieces_2d, P, t_no_context>(k_placed_piece_columns, layout, position, piece, t_no_context{});
}

std::string cell_text(const t_sheet_result& sheet, const t_column_layout_summary_2d& layout, int position,
                      const t_export_cuts_settings& settings)
{
    return wide_to_utf8(
        cell_at<t_summary, S, t_summary_context>(k_summary_columns, layout, position, sheet, {true, settings}));
}

std::wstring cell_wtext(const t_sheet_result& sheet, const t_column_layout_summary_2d& layout, int position,
                        const t_export_cuts_settings& settings)
{
    return cell_at<t_summary, S, t_summary_context>(k_summary_columns, layout, position, sheet, {false, settings});
}

std::string cell_text(const t_waste_area& waste, const t_column_layout_wastes_2d& layout, int position)
{
    return utf8_cell(k_waste_columns, layout, position, waste);
}

std::string cell_text(const t_cut_line& cut, const t_column_layout_cuts_2d& layout, int position)
{
    return utf8_cell(k_cut_columns, layout, position, cut);
}

std::wstring pieces_wtext(const t_sheet_result& sheet)
{
    return lines_of<t_placed_piece>(sheet.pieces, [](const t_placed_piece& piece) {
        std::wstring line = piece.length.to_wide_text() + L"x" + piece.width.to_wide_text();
        if (!piece.label.empty()) line += L";" + piece.label;
        return line;
    });
}

std::string pieces_text(const t_sheet_result& sheet)
{
    return wide_to_utf8(pieces_wtext(sheet));
}

std::wstring wastes_wtext(const t_sheet_result& sheet)
{
    return lines_of<t_waste_area>(sheet.wastes, [](const t_waste_area& waste) {
        return waste.length.to_wide_text() + L"x" + waste.width.to_wide_text();
    });
}

std::string wastes_text(const t_sheet_result& sheet)
{
    return wide_to_utf8(wastes_wtext(sheet));
}

std::wstring cuts_plain_wtext(const t_sheet_result& sheet)
{
    return cuts_plain(sheet, L" ");
}

std::string cuts_plain_text(const t_sheet_result& sheet)
{
    return wide_to_utf8(cuts_plain(sheet, L";"));
}
