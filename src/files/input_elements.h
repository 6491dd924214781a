#pragma once

// The row elements of the parts, stock and extra-components tables in project and list files, and
// the per-side and shape elements inside them. Readers fill a newly constructed record; every
// element is looked up by name, the first of its name counting, and a missing one gives the
// record's value for it.

#include "model/extra_components.h"
#include "model/four_sides.h"
#include "model/part_record.h"
#include "model/part_shape.h"
#include "model/parts_table.h"
#include "model/stock_record.h"
#include "model/stock_table.h"

#include <pugixml.hpp>

// A part row: length, width, quantity, grain, allow_rotation, then label, material and customer
// when not empty, edge_band, grinding, color, id, use_it. What the table grid edits beyond these
// follows only where it differs from a new record (allow_mirror, rotation_step, rotation_table,
// angle_1 and angle_2, shape), so a plain part is written as it always was.
void write_part_row(pugi::xml_node row, const t_part_record& part);
void read_part_row(pugi::xml_node row, t_part_record& part);

// A stock row: length, width, quantity, grain, label and material when not empty, trim, price,
// priority, id, use_it (unsigned), then angle_1 and angle_2 where they are not 90, and the shape.
void write_stock_row(pugi::xml_node row, const t_stock_record& stock);
void read_stock_row(pugi::xml_node row, t_stock_record& stock);

// name and quantity; written only, never read back.
void write_extra_component_row(pugi::xml_node row, const t_extra_component& component);

// top_name, top_thick, left_name, ... right_thick. A missing name keeps the side's name; a missing
// thickness is zero.
void write_edge_band_element(pugi::xml_node element, const t_edge_bands& bands);
void read_edge_band_element(pugi::xml_node element, t_edge_bands& bands);

// top_thick, left_thick, bottom_thick, right_thick (trims and grinding); missing sides are zero.
void write_four_sides_element(pugi::xml_node element, const t_four_sides& sides);
void read_four_sides_element(pugi::xml_node element, t_four_sides& sides);

// main_shape and, when there are holes, holes with one hole per outline.
void write_shape_element(pugi::xml_node element, const t_part_shape& shape);
// main_shape and holes: false when the main outline or a hole cannot be read (that hole and the
// ones after it are dropped). The caller has switched the numeric locale to "C".
bool read_shape_element(pugi::xml_node element, t_part_shape& shape);

// Row lists, shared by the project file and the list files. The readers clear the table (with the
// saved flag as clearing leaves it) and read every row child in document order into a new record
// whose id becomes its index; other children are ignored.
void write_part_rows(pugi::xml_node container, const t_parts_table& parts);
void read_part_rows(pugi::xml_node container, t_parts_table& parts);
void write_stock_rows(pugi::xml_node container, const t_stock_table& stock);
void read_stock_rows(pugi::xml_node container, t_stock_table& stock);
// One row per component whose name is not empty.
void write_extra_component_rows(pugi::xml_node container, const t_extra_components_table& components);
