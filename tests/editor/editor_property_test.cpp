// Random edits on layouts the sheet engine cut and on an empty sheet: after every edit the layout
// must still be sound (layout_invariants.h), and an edit that reports failure must change nothing.

#include "editor/layout_editor_engine.h"
#include "engines/sheet/sheet_job.h"
#include "layout_invariants.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

namespace {

void load_layout(t_layout_editor_engine& engine, const t_editor_layout_state& layout, int kerf)
{
    engine.set_sheet(layout.length, layout.width, {});
    engine.set_kerf(kerf);
    engine.set_placement_mode(0);
    engine.set_piece_count(layout.piece_count);
    for (int i = 0; i < layout.piece_count; ++i) {
        const t_sheet_engine_piece& p = layout.pieces[i];
        engine.set_piece(i, p.x1, p.y1, p.x2, p.y2, p.rotated, p.part_tag);
    }
    engine.set_cut_count(layout.cut_count);
    for (int i = 0; i < layout.cut_count; ++i) {
        const t_sheet_engine_cut& c = layout.cuts[i];
        engine.set_cut(i, c.x1, c.y1, c.x2, c.y2, c.thickness);
    }
    engine.set_free_area_count(layout.free_area_count);
    for (int i = 0; i < layout.free_area_count; ++i) {
        const t_sheet_free_area& a = layout.free_areas[i];
        engine.set_free_area(i, a.x1, a.y1, a.x2, a.y2, {}, 0);
    }
}

struct t_walk {
    t_layout_editor_engine& engine;
    t_expected_parts& expected;
    int kerf;
    std::mt19937 random;
    std::ostringstream log;
    int next_tag = 100000;
    // Accepted edits by kind: insert, move, turned move, remove piece, add and remove a cut, turn a
    // junction.
    int accepted[6] = {};

    int pick(int n) { return n <= 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); }
    int between(int low, int high) { return low + pick(high - low + 1); }
    const t_editor_layout_state& layout() const { return *engine.layout(); }

    // One random edit; false when it reported failure (the layout must then be as before).
    bool step(bool& must_be_unchanged)
    {
        const t_editor_layout_state& l = layout();
        const int op = pick(7);
        must_be_unchanged = true;
        if (op <= 1 || l.piece_count == 0) {
            const int x = pick(l.length);
            const int y = pick(l.width);
            const int w = between(20, l.length / 3);
            const int h = between(20, l.width / 3);
            const bool can = engine.can_place_part_at(x, y, x + w, y + h, 0);
            const int tag = next_tag++;
            const bool done = engine.insert_part_at(x, y, x + w, y + h, 0, 0, tag).ok;
            log << "insert " << x << " " << y << " " << w << " " << h << " -> " << done << "\n";
            EXPECT_EQ(can, done);
            if (done) expected[tag] = {w, h};
            accepted[0] += done;
            return done;
        }
        if (op <= 3) {
            const bool turn = op == 3;
            const int i = pick(l.piece_count);
            const t_sheet_engine_piece p = l.pieces[i];
            const int w = turn ? p.piece_height : p.piece_width;
            const int h = turn ? p.piece_width : p.piece_height;
            const int x = pick(l.length);
            const int y = pick(l.width);
            const auto rotated = static_cast<std::uint8_t>(turn ? 1 - p.rotated : p.rotated);
            const bool done = engine.move_piece(i, x, y, x + w, y + h, rotated, 0);
            log << "move " << i << " " << x << " " << y << (turn ? " turned" : "") << " -> " << done << "\n";
            if (done) expected[p.part_tag] = {w, h};
            accepted[turn ? 2 : 1] += done;
            return done;
        }
        if (op == 4) {
            const int i = pick(l.piece_count);
            expected.erase(l.pieces[i].part_tag);
            engine.remove_piece(i);
            log << "remove piece " << i << "\n";
            must_be_unchanged = false;
            ++accepted[3];
            return true;
        }
        if (op == 5) {
            // After every pass no cut is left that may go, so make one: a cut through a free area.
            if (l.free_area_count == 0) return true;
            const t_sheet_free_area a = l.free_areas[pick(l.free_area_count)];
            const int orientation = pick(2) == 0 ? k_orientation_horizontal : k_orientation_vertical;
            // Strictly inside, the blade included: a cut along an edge would lie on another.
            if (a.area_width <= kerf + 2 || a.area_height <= kerf + 2) return true;
            const int x = between(a.x1 + 1, a.x2 - kerf - 1);
            const int y = between(a.y1 + 1, a.y2 - kerf - 1);
            const t_cut_addition added = engine.add_cut(x, y, orientation, kerf);
            const bool removable = added.ok && engine.is_cut_removable(added.cut);
            EXPECT_EQ(added.ok, removable);
            if (added.ok) engine.remove_cut(added.cut);
            log << "add and remove cut " << x << " " << y << " " << orientation << " -> " << removable << "\n";
            accepted[4] += removable;
            return removable;
        }
        if (l.cut_count == 0) return true;
        const int c = pick(l.cut_count);
        const t_sheet_engine_cut cut = l.cuts[c];
        const int x = cut.is_horizontal() ? between(cut.x1, cut.x2) : cut.x1;
        const int y = cut.is_horizontal() ? cut.y1 : between(cut.y1, cut.y2);
        const bool turned = engine.change_cut_direction(c, x, y);
        log << "turn cut " << c << " at " << x << " " << y << " -> " << turned << "\n";
        accepted[5] += turned;
        return turned;
    }
};

// Walks the loaded layout through random edits; returns the accepted edits by kind.
std::vector<int> walk(t_layout_editor_engine& engine, t_expected_parts& expected, int kerf, unsigned seed, int steps)
{
    t_walk walk{engine, expected, kerf, std::mt19937(seed), {}};
    engine.remove_idle_cuts();
    std::vector<std::string> faults = layout_faults(walk.layout(), expected, kerf);
    EXPECT_TRUE(faults.empty()) << "as loaded: " << faults.front();
    for (int s = 0; s < steps && faults.empty(); ++s) {
        const auto before = layout_shape(walk.layout());
        const std::string listing = describe_layout(walk.layout());
        walk.log.str("");
        bool must_be_unchanged = false;
        const bool done = walk.step(must_be_unchanged);
        if (!done && must_be_unchanged) {
            EXPECT_EQ(before, layout_shape(walk.layout())) << listing << walk.log.str();
            if (before != layout_shape(walk.layout())) break;
        }
        faults = layout_faults(walk.layout(), expected, kerf);
        EXPECT_TRUE(faults.empty()) << "seed " << seed << " step " << s << ": " << faults.front() << "\n"
                                    << listing << walk.log.str() << describe_layout(walk.layout());
    }
    return std::vector<int>(walk.accepted, walk.accepted + 6);
}

t_sheet_job random_job(unsigned seed, int strategy)
{
    std::mt19937 random(seed);
    t_sheet_job job;
    job.strategy = strategy;
    job.parameters.cutter_thickness = seed % 2 == 0 ? 4 : 10;
    const int parts = 20 + static_cast<int>(random() % 40);
    for (int i = 0; i < parts; ++i)
        job.add_part(30 + static_cast<int>(random() % 700), 20 + static_cast<int>(random() % 500), 1, 1);
    job.add_sheet(2800, 2070, 3);
    return job;
}

void expect_every_kind_accepted(const std::vector<int>& accepted)
{
    for (std::size_t kind = 0; kind < accepted.size(); ++kind) EXPECT_GT(accepted[kind], 0) << "edit kind " << kind;
}

} // namespace

TEST(EditorProperty, random_edits_keep_engine_layouts_sound)
{
    int layouts = 0;
    std::vector<int> accepted(6, 0);
    for (int strategy : {0, 2}) {
        for (unsigned seed : {11u, 12u}) {
            const t_sheet_job job = random_job(seed, strategy);
            const int kerf = job.parameters.cutter_thickness;
            for (const t_editor_layout_state& layout : run_sheet_job(job).layouts) {
                t_layout_editor_engine engine;
                load_layout(engine, layout, kerf);
                t_expected_parts expected;
                for (const t_sheet_engine_piece& p : layout.pieces) expected[p.part_tag] = {p.piece_width, p.piece_height};
                const std::vector<int> walked = walk(engine, expected, kerf, seed * 31 + layouts, 300);
                if (HasFailure()) return;
                for (std::size_t k = 0; k < accepted.size(); ++k) accepted[k] += walked[k];
                ++layouts;
            }
        }
    }
    EXPECT_GE(layouts, 4);
    expect_every_kind_accepted(accepted);
}

TEST(EditorProperty, random_edits_keep_an_empty_sheet_sound)
{
    for (int kerf : {0, 4}) {
        t_layout_editor_engine engine;
        t_editor_layout_state empty;
        empty.length = 2800;
        empty.width = 2070;
        t_sheet_free_area all;
        all.x2 = 2800;
        all.y2 = 2070;
        all.area_width = 2800;
        all.area_height = 2070;
        empty.free_areas.push_back(all);
        empty.free_area_count = 1;
        load_layout(engine, empty, kerf);
        t_expected_parts expected;
        expect_every_kind_accepted(walk(engine, expected, kerf, 7u + static_cast<unsigned>(kerf), 500));
        if (HasFailure()) return;
    }
}
