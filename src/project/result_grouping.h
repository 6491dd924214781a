#pragma once

// Grouping the identical sheet layouts of a solution, or expanding them again to a record per
// sheet, as the display option asks.

#include "model/sheet_result.h"

#include <cstdint>

// 0 when the layouts may be regrouped so: grouping always may; an expansion copies each layout as
// often as it stands for, and past the pieces a run takes (k_max_pieces_per_run) the copies would
// only exhaust memory, so it is refused. Else the pieces the expansion would make, counted no
// further than just past that limit.
std::int64_t refused_regrouping(const t_list_of_sheets_2d& sheets, bool grouped);
