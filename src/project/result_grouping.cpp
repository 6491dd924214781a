#include "project/result_grouping.h"

#include "project/error_with_info.h"

std::int64_t refused_regrouping(const t_list_of_sheets_2d& sheets, bool grouped)
{
    if (grouped) return 0;
    const std::int64_t places = sheets.expanded_places(k_max_pieces_per_run);
    return places > k_max_pieces_per_run ? places : 0;
}
