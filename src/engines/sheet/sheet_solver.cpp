#include "engines/sheet/sheet_solver.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>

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

namespace {

// The candidates by size and by whether they may turn, each list in index order, with a cursor past
// those a copy has taken: a repeat finds the first free candidate of a size without scanning them
// all. Taken candidates stay taken while the copies are made, so the cursors only move on.
class t_free_candidates {
public:
    // Only the sizes of the layout's pieces, either way round, are ever asked for; only theirs are
    // listed.
    t_free_candidates(const std::vector<t_solver_part>& candidates, int count, const t_sheet_layout_state& layout)
    {
        for (int i = 0; i < layout.piece_count; ++i) {
            const t_solver_part& own = candidates[layout.pieces[i].part];
            for (t_lists& lists : lists_) {
                lists.try_emplace(key(own.length, own.width));
                lists.try_emplace(key(own.width, own.length));
            }
        }
        for (int k = 0; k < count; ++k) {
            const t_solver_part& c = candidates[k];
            t_lists& lists = lists_[c.may_rotate != 0 ? 1 : 0];
            const auto found = lists.find(key(c.length, c.width));
            if (found != lists.end()) found->second.indexes.push_back(k);
        }
    }

    // The first free candidate of that size (length along the sheet's length) that may turn, or
    // of either kind; INT_MAX when there is none.
    int first(int length, int width, bool turning_only, const std::vector<int>& copy_of)
    {
        int k = first_in(lists_[1], key(length, width), copy_of);
        if (!turning_only) k = std::min(k, first_in(lists_[0], key(length, width), copy_of));
        return k;
    }

private:
    struct t_list {
        std::vector<int> indexes;
        std::size_t cursor = 0;
    };

    using t_lists = std::unordered_map<std::uint64_t, t_list>;

    static std::uint64_t key(int length, int width)
    {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(length)) << 32 | static_cast<std::uint32_t>(width);
    }

    static int first_in(t_lists& lists, std::uint64_t key, const std::vector<int>& copy_of)
    {
        const auto found = lists.find(key);
        if (found == lists.end()) return INT_MAX;
        t_list& list = found->second;
        while (list.cursor < list.indexes.size() && copy_of[list.indexes[list.cursor]] != -1) ++list.cursor;
        return list.cursor < list.indexes.size() ? list.indexes[list.cursor] : INT_MAX;
    }

    t_lists lists_[2]; // by whether the candidates may turn
};

} // namespace

bool t_sheet_solver::has_free_twin(const t_sheet_engine_piece& piece, int count) const
{
    const t_solver_part& own = candidates[piece.part];
    for (int k = 0; k < count; ++k) {
        const t_solver_part& c = candidates[k];
        const bool twin = (c.length == own.length && c.width == own.width) ||
                          (c.length == own.width && c.width == own.length);
        if (twin && layout.copy_of[k] == -1) return true;
    }
    return false;
}

void t_sheet_solver::repeat_layout()
{
    copies = 1;
    const int pieces = layout.piece_count;
    const int slots = static_cast<int>(layout.pieces.size());
    const int count = std::min(candidate_count, static_cast<int>(layout.copy_of.size()));
    // Most layouts have no twin of their first piece left: no copy can start.
    if (pieces > 0 && has_free_twin(layout.pieces[0], count)) make_copies(pieces, slots, count);
    for (int k = 0; k < count; ++k)
        if (layout.copy_of[k] == copies) layout.copy_of[k] = -1;
}

void t_sheet_solver::make_copies(int pieces, int slots, int count)
{
    t_free_candidates free_candidates(candidates, count, layout);
    while ((copies + 1) * pieces <= slots) {
        bool complete = true;
        for (int i = 0; i < pieces && complete; ++i) {
            const t_sheet_engine_piece& original = layout.pieces[i];
            const t_solver_part& own = candidates[original.part];
            // How the piece lies against its own candidate; a copy must lie the same way on the
            // sheet, which turns a candidate only where the candidate may turn (a fixed part, or
            // one the grain holds, stays as the driver stored it).
            const bool turned = ((original.rotated ^ own.pre_rotated) & 1) != 0;
            // The first free candidate of the same size lying as the piece does, or of the crossed
            // size turned; of one candidate that is both, as a square is, the same size counts.
            const int same = free_candidates.first(own.length, own.width, turned, layout.copy_of);
            const int crossed = free_candidates.first(own.width, own.length, !turned, layout.copy_of);
            if (same == INT_MAX && crossed == INT_MAX) {
                complete = false;
                break;
            }
            const int match = std::min(same, crossed);
            const bool turned_copy = match == same ? turned : !turned;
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
}

void t_sheet_solver::start_layout()
{
    layout.destroy();
    layout.capacity = candidate_count;
    layout.length = sheet.length;
    layout.width = sheet.width;
    layout.allocate_slots();
    layout.used_area = 0.0;
    layout.rank_1 = layout.rank_2 = layout.rank_3 = 0.0;
    layout.free_area = 0.0;
    layout.extent_x = layout.extent_y = 0;
}
