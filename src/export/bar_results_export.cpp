#include "export/bar_results_export.h"

#include "export/result_cells.h"
#include "export/sections.h"
#include "model/c_format.h"
#include "model/text_helpers.h"
#include "model/utf8.h"
#include "texts/text_buffers.h"

#include <cmath>

namespace {

constexpr double k_tolerance = 1e-6;

bool same_angle(double a, double b)
{
    return std::fabs(a - b) <= k_tolerance;
}

bool same_length(const t_mixed_number& a, const t_mixed_number& b)
{
    return std::fabs(a.to_double() - b.to_double()) <= k_tolerance;
}

t_piece_group group_of(const t_bar_piece& piece)
{
    return {piece.length, 1, piece.label, piece.a1, piece.a2, piece.customer};
}

bool joins(const t_piece_group& group, const t_bar_piece& piece)
{
    return same_length(group.length, piece.length) && group.label == piece.label && group.customer == piece.customer &&
           same_angle(group.a1, piece.a1) && same_angle(group.a2, piece.a2);
}

using t_pieces_1d = t_column_layout_pieces_1d;

t_column_entry t_pieces_1d::* const k_exportable_piece_columns[] = {
    &t_pieces_1d::length,   &t_pieces_1d::label,      &t_pieces_1d::customer, &t_pieces_1d::start_bottom,
    &t_pieces_1d::start_top, &t_pieces_1d::end_bottom, &t_pieces_1d::end_top, &t_pieces_1d::angle1,
    &t_pieces_1d::angle2,   &t_pieces_1d::mass,       &t_pieces_1d::area,
};

const char* const k_bar_info_captions[] = {txt_length, txt_width, txt_material, txt_label,
                                           txt_priority, txt_mass, txt_area};

auto piece_cells(const t_pieces_1d& layout)
{
    return [&layout](const t_bar_piece& piece, int position) { return cell_text(piece, layout, position); };
}

std::string waste_percent_text(const t_bar_result& bar)
{
    return utf8_from_double_2dp(waste_percent(bar));
}

std::string pieces_text_utf8(const t_bar_result& bar, const t_pieces_text_options& options)
{
    return wide_to_utf8(pieces_text(bar, options, k_file_waste_decimals));
}

} // namespace

t_pieces_text_options pieces_text_options(const t_show_info_1d& show)
{
    return {show.group_identical_parts_1d != 0, show.show_part_label_1d != 0, show.show_customer_name_1d != 0,
            show.show_waste_size_1d != 0};
}

std::vector<t_piece_group> group_bar_pieces(const std::vector<t_bar_piece>& pieces)
{
    std::vector<t_piece_group> groups;
    for (const t_bar_piece& piece : pieces) {
        if (!groups.empty() && joins(groups.back(), piece))
            ++groups.back().count;
        else
            groups.push_back(group_of(piece));
    }
    return groups;
}

std::wstring waste_wtext(const t_mixed_number& waste, int decimals)
{
    const double whole = waste.whole;
    const double truncated = std::trunc(whole);
    std::string text;
    if (std::fabs(whole - truncated) <= 1e-7)
        text = format_c("%.0lf", truncated + 0.0);  // + 0.0: never "-0"
    else if (decimals >= 0 && decimals <= 6)
        text = format_c("%.*lf", decimals, whole);
    else
        text = format_c("%lg", whole);
    if (waste.numerator != 0)
        text += format_c(" %lld/%lld", static_cast<long long>(waste.numerator), static_cast<long long>(waste.denominator));
    return utf8_to_wide(text);
}

std::wstring pieces_text(const t_bar_result& bar, const t_pieces_text_options& options, int waste_decimals)
{
    bool angled = false;
    bool labelled = false;
    bool with_customers = false;
    for (const t_bar_piece& piece : bar.pieces) {
        angled = angled || !same_angle(piece.a1, 90.0) || !same_angle(piece.a2, 90.0);
        labelled = labelled || (options.show_labels && !piece.label.empty());
        with_customers = with_customers || (options.show_customers && !piece.customer.empty());
    }
    const bool brackets = angled || labelled || with_customers;

    std::vector<t_piece_group> items;
    if (options.group) {
        items = group_bar_pieces(bar.pieces);
    } else {
        for (const t_bar_piece& piece : bar.pieces) items.push_back(group_of(piece));
    }
    std::wstring text;
    for (const t_piece_group& item : items) {
        if (options.group && item.count > 1) text += wide_from_int(item.count) + L"x";
        if (brackets) text += L'(';
        text += item.length.to_wide_text();
        if (angled) text += L" " + wide_from_double_short(item.a1) + L" " + wide_from_double_short(item.a2);
        if (options.show_labels && !item.label.empty()) text += L" " + item.label;
        if (options.show_customers && !item.customer.empty()) text += L" " + item.customer;
        if (brackets) text += L')';
        text += L'+';
    }
    if (!text.empty()) text.pop_back();
    if (options.show_waste) text += L"<" + waste_wtext(bar.waste, waste_decimals) + L">";
    return text;
}

double waste_percent(const t_bar_result& bar)
{
    const double length = bar.length.to_double();
    if (length == 0.0) return 0.0;
    const double percent = bar.waste.to_double() / length * 100.0;
    return std::isfinite(percent) ? percent : 0.0;
}

std::wstring cell_wtext(const t_list_of_bars& bars, std::size_t row, const t_column_layout_results_1d& layout,
                        int position, const t_pieces_text_options& options)
{
    using t_results = t_column_layout_results_1d;
    if (row >= bars.count() || position < 0) return {};
    const t_bar_result& bar = bars[row];
    auto at = [&](t_column_entry t_results::*column) { return (layout.*column).position == position; };
    if (at(&t_results::index)) return wide_from_int(static_cast<int>(row + 1));
    if (at(&t_results::image)) return {};
    if (at(&t_results::length)) return bar.length.to_wide_text();
    if (at(&t_results::width)) return bar.width.to_wide_text();
    if (at(&t_results::quantity)) return wide_from_unsigned(static_cast<unsigned>(bar.quantity));
    if (at(&t_results::material)) return bar.material;
    if (at(&t_results::label)) return bar.label;
    if (at(&t_results::pieces)) return pieces_text(bar, options, k_grid_waste_decimals);
    if (at(&t_results::waste)) return bar.waste.to_wide_text();
    if (at(&t_results::waste_percent)) return wide_from_double_2dp(waste_percent(bar));
    if (at(&t_results::price)) return wide_from_double_2dp(bar.solution_cost);
    return {};  // mass and area have no text
}

bool write_csv(const t_list_of_bars& bars, const std::filesystem::path& path,
               const t_export_1d_results_csv_options& csv, const t_pieces_text_options& options, bool numbered)
{
    t_csv_file file;
    if (!file.open(path, csv.field_separator, number_locale_for(csv.decimal_separator))) return false;
    if (csv.header) {
        if (numbered) file.field("#");
        for (const char* caption : {txt_length, txt_quantity, txt_material, txt_label, txt_waste_2}) file.field(caption);
        file.field(std::string(txt_waste_2) + "(%)");
        file.field(txt_price);
        file.field(txt_pieces);
        file.end_line();
    }
    for (std::size_t i = 0; i < bars.count(); ++i) {
        const t_bar_result& bar = bars[i];
        if (numbered) file.field(utf8_from_int(static_cast<int>(i + 1)));
        file.line({bar.length.to_utf8_text(), utf8_from_int(bar.quantity), wide_to_utf8(bar.material),
                   wide_to_utf8(bar.label), bar.waste.to_utf8_text(), waste_percent_text(bar),
                   utf8_from_double(bar.solution_cost), pieces_text_utf8(bar, options)});
    }
    return file.close();
}

bool write_xlsx(const t_list_of_bars& bars, const std::filesystem::path& path, bool header,
                const t_pieces_text_options& options, bool numbered)
{
    t_xlsx_workbook book;
    if (!book.open(path, t_number_locale::user)) return false;
    const std::int32_t first = numbered ? 1 : 0;
    if (header) {
        if (numbered) book.write_string(0, 0, "#");
        std::int32_t column = first;
        for (const char* caption : {txt_length, txt_quantity, txt_material, txt_label, txt_waste_2, txt_waste_percent,
                                    txt_price, txt_pieces})
            book.write_string(0, column++, caption);
    }
    for (std::size_t i = 0; i < bars.count(); ++i) {
        const t_bar_result& bar = bars[i];
        const auto row = static_cast<std::int32_t>(i + 1);
        if (numbered) book.write_number(row, 0, static_cast<double>(row));
        book.write_string(row, first, bar.length.to_utf8_text());
        book.write_number(row, first + 1, bar.quantity);
        book.write_string(row, first + 2, wide_to_utf8(bar.material));
        book.write_string(row, first + 3, wide_to_utf8(bar.label));
        book.write_string(row, first + 4, bar.waste.to_utf8_text());
        book.write_number(row, first + 5, waste_percent(bar));
        book.write_number(row, first + 6, bar.solution_cost);
        book.write_string(row, first + 7, pieces_text_utf8(bar, options));
    }
    return book.close();
}

void write_csv_bar_info(const t_bar_result& bar, t_csv_file& file)
{
    for (const char* caption : k_bar_info_captions) file.field(caption);
    file.end_line();
    file.line({bar.length.to_utf8_text(), bar.width.to_utf8_text(), wide_to_utf8(bar.material), wide_to_utf8(bar.label),
               utf8_from_int(bar.priority), bar.mass.to_utf8_text(), bar.area.to_utf8_text()});
}

void write_xlsx_bar_info(const t_bar_result& bar, t_xlsx_workbook& book, std::int32_t& row)
{
    std::int32_t column = 0;
    for (const char* caption : k_bar_info_captions) book.write_string(row, column++, caption);
    ++row;
    book.write_string(row, 0, bar.length.to_utf8_text());
    book.write_string(row, 1, bar.width.to_utf8_text());
    book.write_string(row, 2, wide_to_utf8(bar.material));
    book.write_string(row, 3, wide_to_utf8(bar.label));
    book.write_number(row, 4, bar.priority);
    book.write_string(row, 5, bar.mass.to_utf8_text());
    book.write_string(row, 6, bar.area.to_utf8_text());
    ++row;
}

bool write_csv_pieces(const t_bar_result& bar, t_csv_file& file, bool header, const t_column_layout_pieces_1d& layout)
{
    return write_csv_section(file, txt_pieces, header, layout, t_exportable_columns<t_pieces_1d>(k_exportable_piece_columns),
                             bar.pieces, piece_cells(layout));
}

void write_xlsx_pieces(const t_bar_result& bar, t_xlsx_workbook& book, std::int32_t& row,
                       const t_column_layout_pieces_1d& layout)
{
    write_xlsx_section(book, row, txt_pieces, layout, t_exportable_columns<t_pieces_1d>(k_exportable_piece_columns),
                       bar.pieces, piece_cells(layout));
}

void write_csv_bar_layout(const t_bar_result& bar, std::int32_t n, t_csv_file& file,
                          const t_column_layout_pieces_1d& layout)
{
    write_csv_listing_heading(file, txt_bar, n, bar.quantity);
    write_csv_bar_info(bar, file);
    write_csv_pieces(bar, file, true, layout);
    file.line({txt_waste_2});
    file.line({txt_length});
    file.line({bar.waste.to_utf8_text()});
}

bool write_xlsx_layouts(const t_list_of_bars& bars, const std::filesystem::path& path, char decimal_separator,
                        const t_column_layout_pieces_1d& layout)
{
    t_xlsx_workbook book;
    if (!book.open(path, number_locale_for(decimal_separator))) return false;
    std::int32_t row = 0;
    for (std::size_t i = 0; i < bars.count(); ++i) {
        const t_bar_result& bar = bars[i];
        write_xlsx_listing_heading(book, row, txt_bar, static_cast<std::int32_t>(i + 1), bar.quantity);
        write_xlsx_bar_info(bar, book, row);
        write_xlsx_pieces(bar, book, row, layout);
        book.write_string(row++, 0, txt_waste_2);
        book.write_string(row++, 0, txt_length);
        book.write_string(row++, 0, bar.waste.to_utf8_text());
    }
    return book.close();
}
