#include "common/project_jobs.h"

#include "model/record_helpers.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

int number_after(const std::string& text, const std::string& key)
{
    const std::size_t at = text.find(key);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + key.size());
}

t_mixed_number len(double v)
{
    return t_mixed_number::from_double(v);
}

}  // namespace

bool read_sheet_instance(const std::filesystem::path& path, t_sheet_instance& out)
{
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line[0] == '#') {
            const std::size_t stage = line.find("3-stage");
            if (stage != std::string::npos) {
                out.best_oriented = number_after(line.substr(stage), "oriented ");
                out.best_rotation = number_after(line.substr(stage), "with rotation ");
            }
            continue;
        }
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "kerf") {
            fields >> out.kerf;
            continue;
        }
        t_sheet_instance::t_line row;
        if (!(fields >> row.length >> row.width >> row.quantity) || row.quantity < 0) return false;
        if (kind == "sheet")
            out.sheets.push_back(row);
        else if (kind == "part")
            out.parts.push_back(row);
        else
            return false;
    }
    return !out.sheets.empty() && !out.parts.empty();
}

namespace {

// Appends the row to its table in the bench material, with its position as id.
void add_part(t_project& p, t_part_record part)
{
    part.material = L"bench";
    part.id = static_cast<std::int32_t>(p.parts.rows.size());
    p.parts.rows.push_back(part);
}

void add_stock(t_project& p, t_stock_record stock)
{
    stock.material = L"bench";
    stock.price = 1.0;
    stock.id = static_cast<std::int32_t>(p.stock.rows.size());
    p.stock.rows.push_back(stock);
}

}  // namespace

t_stock_record wood_sheet(double length, std::int32_t quantity, std::int32_t id)
{
    t_stock_record sheet;
    sheet.kind = k_kind_rectangle;
    sheet.length = len(length);
    sheet.width = len(2070);
    sheet.quantity = quantity;
    sheet.material = L"wood";
    sheet.id = id;
    return sheet;
}

void fill_linear(t_project& p, const t_linear_instance& instance)
{
    for (const auto& row : instance.pieces) {
        t_part_record part;
        part.kind = 1;
        part.length = len(row.length);
        part.quantity = row.quantity;
        part.angle_1 = row.angle_1;
        part.angle_2 = row.angle_2;
        add_part(p, part);
    }
    for (const auto& row : instance.bars) {
        t_stock_record stock;
        stock.kind = 1;
        stock.length = len(row.length);
        stock.quantity = row.quantity;
        add_stock(p, stock);
    }
    p.technical_parameters.linear.cutter_thickness = len(instance.kerf);
}

void fill_sheet(t_project& p, const t_sheet_instance& instance, bool rotation, int strategy)
{
    p.technical_parameters.rectangular.which_optimization_engine = strategy;
    for (const auto& row : instance.parts) {
        t_part_record part;
        part.kind = 2;
        part.length = len(row.length);
        part.width = len(row.width);
        part.quantity = row.quantity;
        part.allow_rotation = rotation ? 1 : 0;
        add_part(p, part);
    }
    for (const auto& row : instance.sheets) {
        t_stock_record stock;
        stock.kind = 2;
        stock.length = len(row.length);
        stock.width = len(row.width);
        stock.quantity = row.quantity;
        add_stock(p, stock);
    }
    p.technical_parameters.rectangular.cutter_thickness = len(instance.kerf);
}

void fill_free_shape(t_project& p, const t_free_shape_instance& instance, int threads)
{
    for (const t_free_shape_line& line : instance.parts) {
        t_part_record part;
        part.kind = k_kind_free_shape;
        part.quantity = line.quantity;
        part.rotation_table = line.angles;
        part.material = L"bench";
        part.id = static_cast<std::int32_t>(p.parts.rows.size());
        part.shape = std::make_unique<t_part_shape>();
        const auto n = static_cast<std::int32_t>(line.corners.size());
        part.shape->main_shape.polygon = std::make_unique<t_polygon>(n);
        for (std::int32_t k = 0; k < n; ++k)
            part.shape->main_shape.polygon->vertices[static_cast<std::size_t>(k)] = {line.corners[k].x,
                                                                                     line.corners[k].y, k};
        // The outline's extents as the size, as a parts file gives them.
        t_polygon& outline = *part.shape->main_shape.polygon;
        outline.update_bounds();
        part.length = len(outline.width);
        part.width = len(outline.height);
        p.parts.rows.push_back(std::move(part));
    }
    t_stock_record stock;
    stock.kind = k_kind_rectangle;
    stock.length = len(instance.length);
    stock.width = len(instance.width);
    stock.quantity = 1;
    stock.material = L"bench";
    stock.price = 1.0;
    stock.id = 0;
    p.stock.rows.push_back(stock);
    t_true_shape_parameters& t = p.technical_parameters.true_shape;
    t.resolution = instance.width / 200;
    t.starting_corner = 0;
    t.starting_direction = 1;
    t.num_threads = threads;
}
