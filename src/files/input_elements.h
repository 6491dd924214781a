#pragma once

// The row elements of the parts, stock and extra-components tables in project and list files, and
// the per-side and shape elements inside them. Readers fill a newly constructed record; every
// element is looked up by name, the first of its name counting, and a missing one gives the
// record's value for it.

#include "files/file_limits.h"
#include "model/extra_components.h"
#include "model/four_sides.h"
#include "model/part_record.h"
#include "model/part_shape.h"
#include "model/parts_table.h"
#include "model/stock_record.h"
#include "model/stock_table.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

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

// Row lists, shared by the project file and the list files.
void write_part_rows(pugi::xml_node container, const t_parts_table& parts);
void write_stock_rows(pugi::xml_node container, const t_stock_table& stock);

// The rows of a table as a read of its file hands them over (model/xml_records.h), each into a new
// record whose id becomes its index, no more than file_row_limit(). The records gather in blocks of
// k_block_bytes, each a mapping of its own that the system takes back once it is let go: one vector
// grown by doubling would hold its old and new blocks together, up to three times the table, while
// the last rows come in.
template <typename t_record>
class t_table_rows {
public:
    using t_reader = void (*)(pugi::xml_node, t_record&);
    static constexpr std::size_t k_block_bytes = std::size_t{64} << 20;

    explicit t_table_rows(t_reader read) : read_(read) {}

    // Reads one row, or only counts it when not kept; false, reading nothing, for a row past the
    // limit.
    bool take(pugi::xml_node row, bool keep = true)
    {
        if (count_ >= limit_) {
            over_memory_ = limit_ < static_cast<std::size_t>(k_max_file_rows);
            return false;
        }
        if (!keep) {
            ++count_;
            return true;
        }
        if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity())
            blocks_.emplace_back().reserve(std::max<std::size_t>(k_block_bytes / sizeof(t_record), 1));
        t_record& record = blocks_.back().emplace_back();
        read_(row, record);
        record.id = static_cast<std::int32_t>(count_++);
        return true;
    }

    void clear()
    {
        blocks_.clear();
        count_ = 0;
        over_memory_ = false;
    }

    // Whether a take was refused because the machine's memory would not hold the rows, where it
    // would hold a run's rows: such a file is refused with memory_message.
    bool over_memory() const { return over_memory_; }

    // Clears the table (its saved flag as clearing leaves it) and moves the rows in, in their order.
    template <typename t_table>
    void move_into(t_table& table)
    {
        table.clear();
        table.rows.reserve(count_);
        for (std::vector<t_record>& block : blocks_) {
            std::move(block.begin(), block.end(), std::back_inserter(table.rows));
            std::vector<t_record>().swap(block);
        }
        clear();
    }

private:
    t_reader read_;
    std::size_t limit_ = static_cast<std::size_t>(file_row_limit());
    std::vector<std::vector<t_record>> blocks_;
    std::size_t count_ = 0;
    bool over_memory_ = false;
};
// One row per component whose name is not empty.
void write_extra_component_rows(pugi::xml_node container, const t_extra_components_table& components);
