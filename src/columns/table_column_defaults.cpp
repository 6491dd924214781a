#include "columns/import_template.h"
#include "columns/table_columns.h"

namespace {

using t_parts = t_column_layout_parts;
using t_stock = t_column_layout_stock;

template <class T>
void place_default(T& set, std::initializer_list<t_column_entry T::*> in_display_order)
{
    hide_all_columns(set);
    place_columns(set, in_display_order);
}

void place_parts_and_stock(t_table_columns& c)
{
    place_default(c.parts, {&t_parts::length, &t_parts::width, &t_parts::quantity, &t_parts::material,
                            &t_parts::grain, &t_parts::label, &t_parts::customer, &t_parts::color,
                            &t_parts::use_it});
    place_default(c.utilized_parts_1d, {&t_parts::length, &t_parts::quantity, &t_parts::material,
                                        &t_parts::label, &t_parts::customer, &t_parts::color});
    place_default(c.utilized_parts_2d, {&t_parts::length, &t_parts::width, &t_parts::quantity,
                                        &t_parts::material, &t_parts::grain, &t_parts::label,
                                        &t_parts::customer, &t_parts::color});
    place_default(c.stock, {&t_stock::length, &t_stock::width, &t_stock::quantity, &t_stock::material,
                            &t_stock::grain, &t_stock::label, &t_stock::price, &t_stock::priority,
                            &t_stock::use_it});
    place_default(c.utilized_stock_1d, {&t_stock::length, &t_stock::quantity, &t_stock::material,
                                        &t_stock::label, &t_stock::price, &t_stock::priority});
    place_default(c.utilized_stock_2d, {&t_stock::length, &t_stock::width, &t_stock::quantity,
                                        &t_stock::material, &t_stock::grain, &t_stock::label,
                                        &t_stock::price, &t_stock::priority});
}

void place_result_tables(t_table_columns& c)
{
    using t_results = t_column_layout_results_1d;
    place_default(c.results_1d, {&t_results::length, &t_results::quantity, &t_results::material,
                                 &t_results::label, &t_results::waste, &t_results::waste_percent,
                                 &t_results::price, &t_results::pieces});
    using t_pieces_1d = t_column_layout_pieces_1d;
    place_default(c.pieces_1d, {&t_pieces_1d::length, &t_pieces_1d::start_bottom, &t_pieces_1d::end_bottom,
                                &t_pieces_1d::label, &t_pieces_1d::customer});
    using t_pieces_2d = t_column_layout_pieces_2d;
    place_default(c.pieces_2d, {&t_pieces_2d::length, &t_pieces_2d::height, &t_pieces_2d::top,
                                &t_pieces_2d::left, &t_pieces_2d::bottom, &t_pieces_2d::right,
                                &t_pieces_2d::label, &t_pieces_2d::customer});
    using t_wastes = t_column_layout_wastes_2d;
    place_default(c.wastes_2d, {&t_wastes::length, &t_wastes::width, &t_wastes::top, &t_wastes::left,
                                &t_wastes::bottom, &t_wastes::right});
    using t_cuts = t_column_layout_cuts_2d;
    for (t_cuts* cuts : {&c.cuts_2d, &c.cuts_relative_2d})
        place_default(*cuts, {&t_cuts::top, &t_cuts::left, &t_cuts::bottom, &t_cuts::right, &t_cuts::thickness,
                              &t_cuts::level});
    using t_summary = t_column_layout_summary_2d;
    place_default(c.summary_2d, {&t_summary::length, &t_summary::width, &t_summary::quantity,
                                 &t_summary::material, &t_summary::label, &t_summary::pieces,
                                 &t_summary::wastes, &t_summary::cuts});
}

void place_statistics_tables(t_table_columns& c)
{
    using t_m2 = t_column_layout_materials_stats_2d;
    place_default(c.materials_stats_2d,
                  {&t_m2::material, &t_m2::size_of_parts, &t_m2::size_of_parts_percent, &t_m2::size_of_stock,
                   &t_m2::reused_waste, &t_m2::reused_waste_percent, &t_m2::garbage_waste,
                   &t_m2::garbage_waste_percent, &t_m2::length_of_cuts, &t_m2::price_of_parts,
                   &t_m2::price_of_stock, &t_m2::count_parts});
    using t_m1 = t_column_layout_materials_stats_1d;
    place_default(c.materials_stats_1d,
                  {&t_m1::material, &t_m1::size_of_parts, &t_m1::size_of_parts_percent, &t_m1::size_of_stock,
                   &t_m1::reused_waste, &t_m1::reused_waste_percent, &t_m1::garbage_waste,
                   &t_m1::garbage_waste_percent, &t_m1::price_of_parts, &t_m1::price_of_stock,
                   &t_m1::count_parts});
    using t_f2 = t_column_layout_final_stats_2d;
    place_default(c.final_stats_2d,
                  {&t_f2::size_of_parts, &t_f2::size_of_parts_percent, &t_f2::size_of_stock, &t_f2::reused_waste,
                   &t_f2::reused_waste_percent, &t_f2::garbage_waste, &t_f2::garbage_waste_percent,
                   &t_f2::length_of_cuts, &t_f2::price_of_parts, &t_f2::price_of_stock, &t_f2::count_parts,
                   &t_f2::running_time});
    using t_f1 = t_column_layout_final_stats_1d;
    place_default(c.final_stats_1d,
                  {&t_f1::size_of_parts, &t_f1::size_of_parts_percent, &t_f1::size_of_stock, &t_f1::reused_waste,
                   &t_f1::reused_waste_percent, &t_f1::garbage_waste, &t_f1::garbage_waste_percent,
                   &t_f1::price_of_parts, &t_f1::price_of_stock, &t_f1::count_parts, &t_f1::running_time});
    using t_w1 = t_column_layout_waste_1d;
    place_default(c.waste_1d, {&t_w1::length, &t_w1::quantity, &t_w1::material, &t_w1::price});
    // The label names the strips the cuts take among the sheet scrap.
    using t_w2 = t_column_layout_waste_2d;
    place_default(c.waste_2d, {&t_w2::length, &t_w2::width, &t_w2::quantity, &t_w2::material, &t_w2::grain,
                               &t_w2::price, &t_w2::label});
}

}  // namespace

void set_default_column_layouts(t_table_columns& columns)
{
    g_parts_import_template = make_parts_import_template();
    g_stock_import_template = make_stock_import_template();
    columns.import_parts_as_string.fill_from_template(&g_parts_import_template);
    columns.import_stock_as_string.fill_from_template(&g_stock_import_template);
    place_parts_and_stock(columns);
    place_result_tables(columns);
    place_statistics_tables(columns);
}

void reset_fixed_column_visibility(t_table_columns& c)
{
    set_visible(c.parts, true, {&t_parts::index, &t_parts::length, &t_parts::quantity});
    set_visible(c.parts, false,
                {&t_parts::shape, &t_parts::edge_band_top, &t_parts::edge_band_left, &t_parts::edge_band_bottom,
                 &t_parts::edge_band_right, &t_parts::grinding_top, &t_parts::grinding_left,
                 &t_parts::grinding_bottom, &t_parts::grinding_right, &t_parts::a1, &t_parts::a2,
                 &t_parts::rotation_step, &t_parts::allow_mirror, &t_parts::allow_rotation});
    set_visible(c.stock, true, {&t_stock::index, &t_stock::length, &t_stock::quantity});
    set_visible(c.stock, false, {&t_stock::shape, &t_stock::trim_top, &t_stock::trim_left, &t_stock::trim_bottom,
                                 &t_stock::trim_right});
    set_visible(c.results_1d, false, {&t_column_layout_results_1d::index, &t_column_layout_results_1d::width});
    set_visible(c.utilized_parts_1d, false, {&t_parts::index, &t_parts::use_it, &t_parts::shape, &t_parts::width,
                                             &t_parts::a1, &t_parts::a2});
    set_visible(c.utilized_stock_1d, false, {&t_stock::index, &t_stock::use_it, &t_stock::shape, &t_stock::width});
    using t_w1 = t_column_layout_waste_1d;
    set_visible(c.waste_1d, false, {&t_w1::index, &t_w1::width, &t_w1::label});
    set_visible(c.materials_stats_1d, false, {&t_column_layout_materials_stats_1d::index});
    set_visible(c.final_stats_1d, false, {&t_column_layout_final_stats_1d::index});
    set_visible(c.pieces_1d, false, {&t_column_layout_pieces_1d::index, &t_column_layout_pieces_1d::height});
}

void set_default_column_visibility(t_table_columns& c)
{
    reset_fixed_column_visibility(c);
    // The columns the grids let the user toggle.
    set_visible(c.parts, true, {&t_parts::use_it, &t_parts::width, &t_parts::material, &t_parts::label,
                                &t_parts::customer, &t_parts::grain});
    set_visible(c.parts, false, {&t_parts::color});
    set_visible(c.stock, true, {&t_stock::use_it, &t_stock::width, &t_stock::material, &t_stock::label,
                                &t_stock::priority, &t_stock::price, &t_stock::grain});
}

void refill_empty_import_orders(t_table_columns& columns)
{
    if (columns.import_parts_as_string.count() == 0)
        columns.import_parts_as_string.fill_from_template(&g_parts_import_template);
    if (columns.import_stock_as_string.count() == 0)
        columns.import_stock_as_string.fill_from_template(&g_stock_import_template);
}
