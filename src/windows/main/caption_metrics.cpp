#include "windows/main/caption_metrics.h"

#include "files/interface_layout.h"
#include "layout/fonts.h"
#include "windows/wx_text.h"

#include <wx/dcclient.h>

#include <initializer_list>

namespace {

// A context on the window with the table font selected.
class t_caption_context {
public:
    explicit t_caption_context(wxWindow& window) : context_(&window)
    {
        wxFont font = context_.GetFont();
        set_font_from_record_scaled(font, g_interface_layout.font_grid, 1.0);
        context_.SetFont(font);
    }

    int text_width(const wxString& text) { return context_.GetTextExtent(text).GetWidth(); }
    int caption_width(const std::string& caption) { return text_width(wxstring_from_utf8(caption)) + 4; }

    // Each listed column of set: its own caption's width + 4.
    template <class T>
    void measure(T& set, std::initializer_list<t_column_entry T::*> columns)
    {
        for (t_column_entry T::*column : columns) (set.*column).width = caption_width(caption_of<T>(column));
    }

private:
    template <class T>
    static std::string caption_of(t_column_entry T::*column)
    {
        for (const auto& member : T::members())
            if (member.entry == column) return member.caption.text();
        return {};
    }

    wxClientDC context_;
};

t_table_columns& columns() { return g_interface_layout.columns; }

}  // namespace

void measure_grid_caption_widths(wxWindow& window)
{
    using t_stock = t_column_layout_stock;
    using t_parts = t_column_layout_parts;
    t_caption_context context(window);
    context.measure(columns().stock, {&t_stock::length, &t_stock::width, &t_stock::quantity, &t_stock::label,
                                      &t_stock::material, &t_stock::priority, &t_stock::price, &t_stock::grain,
                                      &t_stock::use_it});
    context.measure(columns().parts, {&t_parts::length, &t_parts::width, &t_parts::quantity, &t_parts::label,
                                      &t_parts::material, &t_parts::customer, &t_parts::color, &t_parts::grain,
                                      &t_parts::use_it});
}

void measure_results_1d_caption_widths(wxWindow& window)
{
    using t_results = t_column_layout_results_1d;
    t_caption_context context(window);
    t_results& results = columns().results_1d;
    context.measure(results, {&t_results::length, &t_results::quantity, &t_results::label, &t_results::material,
                              &t_results::price, &t_results::waste, &t_results::waste_percent});
    // Room for the drawing of the bar's pieces, whatever its caption.
    results.pieces.width = 50 * context.text_width("0");
}

void measure_statistics_2d_caption_widths(wxWindow& window)
{
    using t_parts = t_column_layout_parts;
    using t_stock = t_column_layout_stock;
    using t_waste = t_column_layout_waste_2d;
    using t_materials = t_column_layout_materials_stats_2d;
    using t_summary = t_column_layout_summary_2d;
    t_caption_context context(window);
    context.measure(columns().utilized_parts_2d, {&t_parts::length, &t_parts::width, &t_parts::quantity,
                                                  &t_parts::label, &t_parts::material, &t_parts::customer,
                                                  &t_parts::color, &t_parts::grain});
    context.measure(columns().utilized_stock_2d, {&t_stock::length, &t_stock::width, &t_stock::quantity,
                                                  &t_stock::label, &t_stock::material, &t_stock::priority,
                                                  &t_stock::price, &t_stock::grain, &t_stock::use_it});
    context.measure(columns().waste_2d, {&t_waste::length, &t_waste::width, &t_waste::quantity, &t_waste::material,
                                         &t_waste::grain, &t_waste::label, &t_waste::price});
    context.measure(columns().materials_stats_2d,
                    {&t_materials::material, &t_materials::size_of_parts, &t_materials::size_of_parts_percent,
                     &t_materials::size_of_stock, &t_materials::reused_waste, &t_materials::reused_waste_percent,
                     &t_materials::garbage_waste, &t_materials::garbage_waste_percent, &t_materials::length_of_cuts,
                     &t_materials::price_of_parts, &t_materials::price_of_stock, &t_materials::count_parts});
    t_summary& summary = columns().summary_2d;
    context.measure(summary, {&t_summary::length, &t_summary::width, &t_summary::quantity, &t_summary::label,
                              &t_summary::material});
    // Ten characters for each count.
    const int count_width = 10 * context.text_width("A") + 4;
    summary.pieces.width = count_width;
    summary.wastes.width = count_width;
    summary.cuts.width = count_width;
}

void measure_statistics_1d_caption_widths(wxWindow& window)
{
    using t_parts = t_column_layout_parts;
    using t_stock = t_column_layout_stock;
    using t_waste = t_column_layout_waste_1d;
    using t_materials = t_column_layout_materials_stats_1d;
    t_caption_context context(window);
    context.measure(columns().utilized_parts_1d,
                    {&t_parts::length, &t_parts::width, &t_parts::quantity, &t_parts::label, &t_parts::material,
                     &t_parts::customer, &t_parts::color, &t_parts::grain, &t_parts::edge_band_top,
                     &t_parts::edge_band_left, &t_parts::edge_band_bottom, &t_parts::edge_band_right,
                     &t_parts::grinding_top, &t_parts::grinding_left, &t_parts::grinding_bottom,
                     &t_parts::grinding_right});
    context.measure(columns().utilized_stock_1d,
                    {&t_stock::length, &t_stock::width, &t_stock::quantity, &t_stock::label, &t_stock::material,
                     &t_stock::priority, &t_stock::trim_top, &t_stock::trim_left, &t_stock::trim_bottom,
                     &t_stock::trim_right, &t_stock::price, &t_stock::grain});
    context.measure(columns().waste_1d, {&t_waste::length, &t_waste::width, &t_waste::quantity, &t_waste::material,
                                         &t_waste::label, &t_waste::price});
    context.measure(columns().materials_stats_1d,
                    {&t_materials::material, &t_materials::size_of_parts, &t_materials::size_of_parts_percent,
                     &t_materials::size_of_stock, &t_materials::reused_waste, &t_materials::reused_waste_percent,
                     &t_materials::garbage_waste, &t_materials::garbage_waste_percent, &t_materials::price_of_parts,
                     &t_materials::price_of_stock, &t_materials::count_parts});
}

void measure_pieces_1d_caption_widths(wxWindow& window)
{
    using t_pieces = t_column_layout_pieces_1d;
    t_caption_context context(window);
    context.measure(columns().pieces_1d, {&t_pieces::length, &t_pieces::height, &t_pieces::start_bottom,
                                          &t_pieces::end_bottom, &t_pieces::label, &t_pieces::customer});
}

void measure_sheet_tables_caption_widths(wxWindow& window)
{
    using t_pieces = t_column_layout_pieces_2d;
    using t_cuts = t_column_layout_cuts_2d;
    using t_wastes = t_column_layout_wastes_2d;
    t_caption_context context(window);
    context.measure(columns().pieces_2d, {&t_pieces::length, &t_pieces::height, &t_pieces::top, &t_pieces::left,
                                          &t_pieces::bottom, &t_pieces::right, &t_pieces::label, &t_pieces::customer});
    for (t_cuts* cuts : {&columns().cuts_2d, &columns().cuts_relative_2d})
        context.measure(*cuts, {&t_cuts::top, &t_cuts::left, &t_cuts::bottom, &t_cuts::right, &t_cuts::thickness,
                                &t_cuts::level});
    context.measure(columns().wastes_2d, {&t_wastes::top, &t_wastes::left, &t_wastes::bottom, &t_wastes::right});
}
