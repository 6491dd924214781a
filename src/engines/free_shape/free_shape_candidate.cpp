#include "engines/free_shape/free_shape_candidate.h"

void t_free_shape_candidate::setup(const std::vector<t_free_shape_part>& parts,
                                   const std::vector<int32_t>& sheet_parts, double precision)
{
    part_count = static_cast<int32_t>(sheet_parts.size());
    order.resize(sheet_parts.size());
    for (int32_t i = 0; i < part_count; ++i) order[i] = i;
    placed.assign(sheet_parts.size(), t_free_shape_placed_part{});
    placed_count = 0;
    choices.resize(sheet_parts.size());
    for (size_t i = 0; i < sheet_parts.size(); ++i) {
        const t_free_shape_part& part = parts[sheet_parts[i]];
        choices[i].assign(static_cast<size_t>((part.allow_mirror != 0 ? 2 : 1) * part.angle_count), 0);
    }
    placed_area = 0;
    envelope = {};
    evaluated = 0;
    tolerance = precision;
}

int t_free_shape_candidate::compare(const t_free_shape_candidate& other) const
{
    const double t = tolerance;
    if (other.evaluated == 0) return evaluated != 0 ? 1 : 0;
    if (evaluated == 0) return -1;
    if (placed_count == 0 && other.placed_count == 0) return 0;
    if (placed_area > other.placed_area + t) return 1;
    if (placed_area < other.placed_area - t) return -1;
    return compare_envelopes(envelope, other.envelope, t);
}

bool t_free_shape_candidate::same_proposal(const t_free_shape_candidate& other) const
{
    return strategy == other.strategy && order == other.order && choices == other.choices;
}
