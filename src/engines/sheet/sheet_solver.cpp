#include "engines/sheet/sheet_solver.h"

#include <algorithm>

t_sheet_solver::t_sheet_solver()
{
    block_search.parameters = t_sheet_engine_parameters{};
    block_search.parameters.optimization_level = 100;
}

void t_sheet_solver::set_part_capacity(int n)
{
    if (!idle) return;
    if (n <= 0) {
        candidates.clear();
        candidate_count = 0;
        return;
    }
    if (n != candidate_count || static_cast<int>(candidates.size()) != n) {
        candidates.assign(n, t_solver_part{});
        candidate_count = n;
    }
    for (int j = 0; j < n; ++j) {
        t_solver_part& c = candidates[j];
        c.length = 0;
        c.width = 0;
        c.may_rotate = 0;
        c.pre_rotated = 0;
        c.tag = -1;
        c.index = j;
        c.sheet_fit_count = 0;
    }
}

void t_sheet_solver::repeat_layout()
{
    copies = 1;
    const int pieces = layout.piece_count;
    const int slots = static_cast<int>(layout.pieces.size());
    const int count = std::min(candidate_count, static_cast<int>(layout.copy_of.size()));
    while (pieces > 0 && (copies + 1) * pieces <= slots) {
        bool complete = true;
        for (int i = 0; i < pieces && complete; ++i) {
            const t_sheet_engine_piece& original = layout.pieces[i];
            const t_solver_part& own = candidates[original.part];
            // How the piece lies against its own candidate; a copy must lie the same way on the
            // sheet, which turns a candidate only where the candidate may turn (a fixed part, or
            // one the grain holds, stays as the driver stored it).
            const bool turned = ((original.rotated ^ own.pre_rotated) & 1) != 0;
            int match = -1;
            bool turned_copy = false;
            for (int k = 0; k < count && match < 0; ++k) {
                if (layout.copy_of[k] != -1) continue;
                const t_solver_part& c = candidates[k];
                const bool may_turn = c.may_rotate != 0;
                if (c.length == own.length && c.width == own.width && (!turned || may_turn)) {
                    match = k;
                    turned_copy = turned;
                } else if (c.length == own.width && c.width == own.length && (turned || may_turn)) {
                    match = k;
                    turned_copy = !turned;
                }
            }
            if (match < 0) {
                complete = false;
                break;
            }
            layout.copy_of[match] = copies;
            t_sheet_engine_piece& repeat = layout.pieces[copies * pieces + i];
            repeat.part = match;
            repeat.part_tag = candidates[match].tag;
            // `rotated` is against each part's input record, which differs from its candidate by
            // the candidate's pre-rotation.
            repeat.rotated = static_cast<uint8_t>((turned_copy ? 1 : 0) ^ (candidates[match].pre_rotated & 1));
        }
        if (!complete) break;
        ++copies;
    }
    for (int k = 0; k < count; ++k)
        if (layout.copy_of[k] == copies) layout.copy_of[k] = -1;
}

void t_sheet_solver::request_stop()
{
    idle = true;
    block_search.stop = true;
}
