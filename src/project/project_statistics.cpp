#include "project/project_statistics.h"

#include "project/project.h"
#include "project/statistics_build.h"

void build_statistics_1d(t_project& p)
{
    const t_technical_parameters& technical = p.technical_parameters;
    t_statistics_settings_1d settings;
    settings.price_per_what = technical.price_per_what;
    settings.precision = technical.linear.precision;
    settings.minimal_useful_size = technical.linear.minimal_useful_size;
    build_statistics_1d(p.bars, p.stock, p.parts.count(), settings,
                        {p.utilized_stock_1d, p.utilized_parts_1d, p.reused_waste_1d, p.garbage_waste_1d,
                         p.materials_1d, p.summary_1d});
}

void total_statistics_1d(t_project& p)
{
    p.summary_1d.total(p.materials_1d);
}

void build_statistics_2d(t_project& p)
{
    const t_technical_parameters& technical = p.technical_parameters;
    t_statistics_settings_2d settings;
    settings.price_per_what = technical.price_per_what;
    settings.minimal_useful_size = technical.rectangular.minimal_useful_size;
    settings.cutter_thickness = technical.rectangular.cutter_thickness;
    settings.subtract_band_thickness = technical.rectangular.subtract_band_thickness_from_part_size != 0;
    settings.add_grinding = technical.rectangular.add_grinding_thickness_to_part_size != 0;
    build_statistics_2d(p.sheets_2d, p.stock, p.parts.count(), settings,
                        {p.utilized_stock_2d, p.utilized_parts_2d, p.reused_waste_2d, p.garbage_waste_2d,
                         p.materials_2d, p.summary_2d});
}

void total_statistics_2d(t_project& p)
{
    p.summary_2d.total(p.materials_2d);
}

void build_statistics_any(t_project& p)
{
    build_statistics_any(p.sheets_any, p.parts, p.stock, {p.utilized_stock_any, p.utilized_parts_any, p.materials_any});
    p.total_free_shape_statistics();
}
