#include "project/project.h"

t_project* g_project = nullptr;

t_project::t_project()
{
    edge_bands.changed = 0;
    extra_component_stock.changed = 0;
    edge_bands_backup.changed = 0;
    extra_component_stock_backup.changed = 0;

    free_shape_engine = std::make_unique<t_free_shape_engine>();
    free_shape_engine->progress = {free_shape_progress_callback, this};
    free_shape_engine->poll = {free_shape_progress_callback, this};

    sheet_engine = std::make_unique<t_sheet_engine>();
    sheet_engine->progress = {sheet_progress_callback, this};

    linear_engine = std::make_unique<t_linear_engine>();
    linear_engine->progress = {linear_progress_callback, this};
    linear_engine->strategy_progress = {linear_progress_callback, this};
    // The bar-length search reports to nobody.
    linear_engine->length_progress = {};
}

t_project::~t_project()
{
    sheet_engine.reset();
    linear_engine.reset();
    free_shape_engine.reset();
}

void t_project::sheet_progress_callback(void* user_data)
{
    auto* p = static_cast<t_project*>(user_data);
    p->progress.call();
    if (p->stop && p->sheet_engine) p->sheet_engine->control.request_stop();
}

void t_project::linear_progress_callback(void* user_data)
{
    auto* p = static_cast<t_project*>(user_data);
    if (p->stop && p->linear_engine) p->linear_engine->control.request_stop();
    p->progress.call();
}

// Called on the engine's run thread only, never from its worker threads.
void t_project::free_shape_progress_callback(void* user_data)
{
    auto* p = static_cast<t_project*>(user_data);
    if (p->stop && p->free_shape_engine) p->free_shape_engine->control.request_stop();
    p->progress.call();
}

bool t_project::has_results() const { return !sheets_2d.empty() || !bars.empty() || !sheets_any.empty(); }

void t_project::clear_results()
{
    sheets_2d.clear();
    bars.clear();
    sheets_any.clear();
    utilized_stock_2d.clear();
    utilized_parts_2d.clear();
    reused_waste_2d.clear();
    garbage_waste_2d.clear();
    materials_2d.clear();
    utilized_stock_1d.clear();
    utilized_parts_1d.clear();
    reused_waste_1d.clear();
    garbage_waste_1d.clear();
    materials_1d.clear();
    utilized_stock_any.clear();
    utilized_parts_any.clear();
    materials_any.clear();
    summary_2d.clear();
    summary_1d.clear();
    summary_any.clear();
    time_2d = 0.0;
    time_1d = 0.0;
    time_free_shape = 0.0;
}

namespace {

struct t_sample_row {
    double length;
    double width;
    std::int32_t quantity;
    std::uint8_t grain;
    const wchar_t* label;
};

template <typename t_record>
t_record sample_record(const t_sample_row& row, std::int32_t id)
{
    t_record record;
    record.length = t_mixed_number::from_double(row.length);
    record.width = t_mixed_number::from_double(row.width);
    record.quantity = row.quantity;
    record.grain = row.grain;
    record.label = row.label;
    record.material = L"wood";
    record.id = id;
    return record;
}

} // namespace

void t_project::fill_sample_data()
{
    const t_sample_row sample_parts[] = {
        {500, 800, 10, 1, L"Shelf"},
        {300, 700, 5, 1, L"Drawer"},
        {800, 700, 2, 0, L"Plinth"},
    };
    const t_sample_row sample_stock[] = {
        {1000, 2000, 10, 2, L"window"},
        {2000, 1500, 7, 2, L"window"},
    };
    for (const t_sample_row& row : sample_parts)
        parts.rows.push_back(sample_record<t_part_record>(row, static_cast<std::int32_t>(parts.rows.size())));
    for (const t_sample_row& row : sample_stock)
        stock.rows.push_back(sample_record<t_stock_record>(row, static_cast<std::int32_t>(stock.rows.size())));
    parts.saved = 0;
    stock.saved = 0;
}

double t_project::total_free_shape_statistics()
{
    const double seconds = summary_any.seconds;
    summary_any.clear();
    summary_any.seconds = seconds;
    for (t_stats_material_row_any& row : materials_any.rows) {
        const double sheet_area = row.sheet_area.to_double();
        row.percent = sheet_area != 0.0 ? row.parts_area.to_double() / sheet_area * 100.0 : 0.0;
        summary_any.used_area.add_assign(row.parts_area);
        summary_any.stock_area.add_assign(row.sheet_area);
        summary_any.piece_count += row.piece_count;
        summary_any.parts_price += row.cost;
        summary_any.stock_price += row.price;
    }
    const double stock_area = summary_any.stock_area.to_double();
    summary_any.used_percent = stock_area > 0.0 ? summary_any.used_area.to_double() / stock_area * 100.0 : 0.0;
    return stock_area;
}
