#include "export/sheet_results_export.h"

#include "export/result_cells.h"
#include "export/sections.h"
#include "export/table_cells.h"
#include "model/text_helpers.h"
#include "model/utf8.h"
#include "texts/text_buffers.h"

namespace {

using t_pieces_2d = t_column_layout_pieces_2d;
using t_wastes = t_column_layout_wastes_2d;
using t_cuts = t_column_layout_cuts_2d;

// Never the edge bands, grinding, color or price of a piece.
t_column_entry t_pieces_2d::* const k_exportable_piece_columns[] = {
    &t_pieces_2d::length, &t_pieces_2d::height,  &t_pieces_2d::top,      &t_pieces_2d::left,  &t_pieces_2d::bottom,
    &t_pieces_2d::right,  &t_pieces_2d::rotated, &t_pieces_2d::customer, &t_pieces_2d::label, &t_pieces_2d::mass,
};

t_column_entry t_wastes::* const k_exportable_waste_columns[] = {
    &t_wastes::length, &t_wastes::width, &t_wastes::top,   &t_wastes::left,
    &t_wastes::bottom, &t_wastes::right, &t_wastes::label, &t_wastes::mass,
};

t_column_entry t_cuts::* const k_exportable_cut_columns[] = {
    &t_cuts::left, &t_cuts::top, &t_cuts::right, &t_cuts::bottom, &t_cuts::thickness, &t_cuts::level,
};

using t_summary = t_column_layout_summary_2d;

t_column_entry t_summary::* const k_exportable_summary_columns[] = {
    &t_summary::length, &t_summary::width, &t_summary::label,  &t_summary::material,      &t_summary::quantity,
    &t_summary::cuts,   &t_summary::wastes, &t_summary::relative_cuts, &t_summary::pieces,
};

const char* const k_board_captions[] = {txt_length, txt_width, txt_material, txt_texture, txt_label, txt_priority};

template <class Layout>
auto cells_of(const Layout& layout)
{
    return [&layout](const auto& record, int position) { return cell_text(record, layout, position); };
}

} // namespace

void write_csv_info(const t_sheet_board& board, t_csv_file& file)
{
    for (const char* caption : k_board_captions) file.field(caption);
    file.end_line();
    file.line({board.length.to_utf8_text(), board.width.to_utf8_text(), wide_to_utf8(board.material),
               wide_to_utf8(grain_wtext(board.grain)), wide_to_utf8(board.label), utf8_from_int(board.priority)});
}

void write_xlsx_info(const t_sheet_board& board, t_xlsx_workbook& book, std::int32_t& row)
{
    std::int32_t column = 0;
    for (const char* caption : k_board_captions) book.write_string(row, column++, caption);
    ++row;
    book.write_string(row, 0, board.length.to_utf8_text());
    book.write_string(row, 1, board.width.to_utf8_text());
    book.write_string(row, 2, wide_to_utf8(board.material));
    book.write_string(row, 3, wide_to_utf8(grain_wtext(board.grain)));
    book.write_string(row, 4, wide_to_utf8(board.label));
    book.write_number(row, 5, board.priority);
    ++row;
}

bool write_csv_pieces(const t_sheet_result& sheet, t_csv_file& file, bool header, const t_column_layout_pieces_2d& layout)
{
    return write_csv_section(file, txt_pieces, header, layout, t_exportable_columns<t_pieces_2d>(k_exportable_piece_columns),
                             sheet.pieces, cells_of(layout));
}

bool write_csv_wastes(const t_sheet_result& sheet, t_csv_file& file, bool header, const t_column_layout_wastes_2d& layout)
{
    return write_csv_section(file, txt_waste, header, layout, t_exportable_columns<t_wastes>(k_exportable_waste_columns),
                             sheet.wastes, cells_of(layout));
}

bool write_csv_cuts(const t_sheet_result& sheet, t_csv_file& file, bool header, const t_column_layout_cuts_2d& layout)
{
    return write_csv_section(file, txt_cuts, header, layout, t_exportable_columns<t_cuts>(k_exportable_cut_columns),
                             sheet.cuts, cells_of(layout));
}

void write_xlsx_pieces(const t_sheet_result& sheet, t_xlsx_workbook& book, std::int32_t& row,
                       const t_column_layout_pieces_2d& layout)
{
    write_xlsx_section(book, row, txt_pieces, layout, t_exportable_columns<t_pieces_2d>(k_exportable_piece_columns),
                       sheet.pieces, cells_of(layout));
}

void write_xlsx_wastes(const t_sheet_result& sheet, t_xlsx_workbook& book, std::int32_t& row,
                       const t_column_layout_wastes_2d& layout)
{
    write_xlsx_section(book, row, txt_waste, layout, t_exportable_columns<t_wastes>(k_exportable_waste_columns),
                       sheet.wastes, cells_of(layout));
}

void write_xlsx_cuts(const t_sheet_result& sheet, t_xlsx_workbook& book, std::int32_t& row,
                     const t_column_layout_cuts_2d& layout)
{
    write_xlsx_section(book, row, txt_cuts, layout, t_exportable_columns<t_cuts>(k_exportable_cut_columns), sheet.cuts,
                       cells_of(layout));
}

bool write_csv_summary(const t_list_of_sheets_2d& sheets, t_csv_file& file, const t_column_layout_summary_2d& layout,
                       const t_export_cuts_settings& settings)
{
    return write_csv_section(file, txt_summary, true, layout,
                             t_exportable_columns<t_summary>(k_exportable_summary_columns), sheets.items,
                             [&](const std::unique_ptr<t_sheet_result>& sheet, int position) {
                                 return cell_text(*sheet, layout, position, settings);
                             });
}

void write_csv_sheet_layout(const t_sheet_result& sheet, std::int32_t n, t_csv_file& file,
                            const t_sheet_section_layouts& layouts)
{
    file.line(';', {txt_sheet, utf8_from_int(n), txt_quantity, utf8_from_int(sheet.quantity)});
    write_csv_info(sheet.board, file);
    write_csv_pieces(sheet, file, true, layouts.pieces);
    write_csv_wastes(sheet, file, true, layouts.wastes);
    write_csv_cuts(sheet, file, true, layouts.cuts);
}

bool write_csv_layouts(const t_list_of_sheets_2d& sheets, const std::filesystem::path& path, char field_separator,
                       char decimal_separator, const t_sheet_section_layouts& layouts)
{
    t_csv_file file;
    if (!file.open(path, field_separator, number_locale_for(decimal_separator))) return false;
    for (std::size_t i = 0; i < sheets.count(); ++i)
        write_csv_sheet_layout(sheets[i], static_cast<std::int32_t>(i + 1), file, layouts);
    return file.close();
}

bool write_xlsx_layouts(const t_list_of_sheets_2d& sheets, const std::filesystem::path& path, char decimal_separator,
                        const t_sheet_section_layouts& layouts)
{
    t_xlsx_workbook book;
    if (!book.open(path, number_locale_for(decimal_separator))) return false;
    std::int32_t row = 0;
    for (std::size_t i = 0; i < sheets.count(); ++i) {
        const t_sheet_result& sheet = sheets[i];
        write_xlsx_listing_heading(book, row, txt_sheet, static_cast<std::int32_t>(i + 1), sheet.quantity);
        write_xlsx_info(sheet.board, book, row);
        write_xlsx_pieces(sheet, book, row, layouts.pieces);
        write_xlsx_wastes(sheet, book, row, layouts.wastes);
        write_xlsx_cuts(sheet, book, row, layouts.cuts);
    }
    return book.close();
}
