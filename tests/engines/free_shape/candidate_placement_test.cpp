// Evaluating hand-made candidates on a prepared engine: which position and variant each strategy
// takes, worked out on the bands (resolution 1) of small right triangles and squares.
//
//   the 6 x 6 triangle A, then a 2 x 2 square B:
//     lowest position:    B beside A's foot at (6, 0)
//     smallest envelope:  B up A's slope at (4, 2), inside A's box
//
//   the 4 x 4 triangle A, then the 4 x 3 triangle B turned by 0 or 180 degrees, both at y 0:
//     B at 0 degrees fits only beside A's foot, x 4 to 8;
//     B at 180 degrees leans on A's slope, x 2 to 6: the smaller envelope wins the tie.

#include <gtest/gtest.h>

#include <vector>

#include "engines/free_shape/candidate_placement.h"
#include "engines/free_shape/improvement_loop.h"
#include "run_fixture.h"

namespace {

struct t_evaluation {
    t_free_shape_engine engine;
    std::vector<int32_t> list;
    t_fit_cache plain_cache, grown_cache;
    t_band_decomposition grid;

    explicit t_evaluation(double sheet_width = 20)
    {
        engine.set_sheet_count(1);
        set_rectangle_sheet(engine, 0, sheet_width, 10);
    }
    void prepare()
    {
        run_preparation(engine);
        list = engine.part_order;
    }
    // allowed[i]: the variants that part list[i] may take in the first placement pass.
    t_free_shape_candidate candidate(uint8_t strategy, const std::vector<std::vector<int32_t>>& allowed,
                                     const std::vector<int32_t>& order = {})
    {
        t_free_shape_candidate out;
        out.setup(engine.parts, list, engine.run_settings.precision);
        out.strategy = strategy;
        for (size_t i = 0; i < allowed.size(); ++i)
            for (int32_t v : allowed[i]) {
                if (v >= static_cast<int32_t>(out.choices[i].size())) {
                    ADD_FAILURE() << "part " << list[i] << " at " << i << " has " << out.choices[i].size()
                                  << " variants, not " << v + 1;
                    continue;
                }
                out.choices[i][v] = 1;
            }
        if (!order.empty()) out.order = order;
        return out;
    }
    t_evaluation_context context() { return engine.evaluation_context(engine.sheets[0], list); }
    t_free_shape_candidate evaluate(t_free_shape_candidate c)
    {
        evaluate_candidate(c, context(), plain_cache, grown_cache, grid);
        return c;
    }
    t_free_shape_candidate evaluate(uint8_t strategy, const std::vector<std::vector<int32_t>>& allowed)
    {
        return evaluate(candidate(strategy, allowed));
    }
};

bool same_placements(const t_free_shape_candidate& a, const t_free_shape_candidate& b)
{
    if (a.evaluated != b.evaluated || a.placed_count != b.placed_count || a.placed_area != b.placed_area ||
        a.envelope.max_x != b.envelope.max_x || a.envelope.max_y != b.envelope.max_y || a.order != b.order)
        return false;
    for (int32_t j = 0; j < a.placed_count; ++j) {
        const t_free_shape_placed_part &p = a.placed[j], &q = b.placed[j];
        if (p.part_index != q.part_index || p.angle_index != q.angle_index || p.search_x != q.search_x ||
            p.search_y != q.search_y)
            return false;
    }
    return true;
}

TEST(CandidatePlacement, lowest_position_against_smallest_envelope)
{
    t_evaluation e;
    e.engine.set_part_count(2);
    set_triangle_part(e.engine, 0, 6, 6, 0);
    set_rectangle_part(e.engine, 1, 2, 2, 0);
    e.prepare();
    ASSERT_EQ(e.list, (std::vector<int32_t>{0, 1}));
    const t_free_shape_candidate lowest = e.evaluate(strategy_lowest, {{0}, {0}});
    const t_free_shape_candidate compact = e.evaluate(strategy_smallest_envelope, {{0}, {0}});
    ASSERT_EQ(lowest.placed_count, 2);
    ASSERT_EQ(compact.placed_count, 2);
    EXPECT_NEAR(lowest.placed[1].search_x, 6, 1e-6);
    EXPECT_NEAR(lowest.placed[1].search_y, 0, 1e-6);
    EXPECT_NEAR(compact.placed[1].search_x, 4, 1e-6);
    EXPECT_NEAR(compact.placed[1].search_y, 2, 1e-6);
    // Equal area and top: the smaller right edge is the better candidate.
    EXPECT_TRUE(compact.better_than(lowest));
    EXPECT_FALSE(lowest.better_than(compact));
}

// Two variants allowed at the same lowest band: the smaller envelope of all placed parts wins;
// with equal envelopes the earlier variant stays.
TEST(CandidatePlacement, equally_low_variants_are_told_apart_by_the_envelope)
{
    struct t_case {
        bool with_a;
        int32_t angle_index;  // of B: 0 for 0 degrees, 2 for 180
        double right_edge;
    };
    for (t_case c : {t_case{true, 2, 6}, t_case{false, 0, 4}}) {
        t_evaluation e;
        e.engine.set_part_count(c.with_a ? 2 : 1);
        set_triangle_part(e.engine, 0, 4, 3, 90);  // B
        if (c.with_a) set_triangle_part(e.engine, 1, 4, 4, 90);
        e.prepare();
        const size_t b = c.with_a ? 1 : 0;
        ASSERT_EQ(e.list[b], 0);
        std::vector<std::vector<int32_t>> allowed(e.list.size(), std::vector<int32_t>{0});
        allowed[b] = {0, 2};
        const t_free_shape_candidate candidate = e.evaluate(strategy_lowest, allowed);
        ASSERT_EQ(candidate.placed_count, static_cast<int32_t>(e.list.size())) << c.with_a;
        const t_free_shape_placed_part& placed = candidate.placed[b];
        EXPECT_EQ(e.engine.parts[0].distinct_angles[placed.angle_index], 90 * c.angle_index) << c.with_a;
        EXPECT_NEAR(placed.search_y, 0, 1e-6) << c.with_a;
        EXPECT_NEAR(candidate.envelope.max_x, c.right_edge, 1e-6) << c.with_a;
    }
}

// A batch on any number of threads gives every candidate the result of its own evaluation, also a
// twin of an earlier one and one that differs from it in order only.
TEST(CandidateBatches, every_thread_count_gives_every_candidate_its_own_result)
{
    t_evaluation e;
    e.engine.set_part_count(4);
    set_triangle_part(e.engine, 0, 6, 6, 90);
    set_rectangle_part(e.engine, 1, 5, 1, 90);
    set_triangle_part(e.engine, 2, 4, 3, 90);
    set_rectangle_part(e.engine, 3, 2, 2, 0);
    e.prepare();
    const std::vector<std::vector<int32_t>> lowest = {{0}, {1}, {0}, {0}}, wide = {{0, 2}, {1, 3}, {0, 1}, {0}};
    std::vector<t_free_shape_candidate> batch = {
        e.candidate(strategy_lowest, lowest),
        e.candidate(strategy_lowest, lowest),                  // a twin
        e.candidate(strategy_lowest, lowest, {3, 2, 1, 0}),    // in another order
        e.candidate(strategy_smallest_envelope, lowest, {3, 2, 1, 0}),
        e.candidate(strategy_lowest, wide, {1, 0, 3, 2}),
        e.candidate(strategy_smallest_envelope, wide),
        e.candidate(strategy_lowest, wide, {2, 3, 0, 1}),
    };
    std::vector<t_free_shape_candidate> alone;
    for (const t_free_shape_candidate& c : batch) alone.push_back(e.evaluate(c));
    ASSERT_FALSE(same_placements(alone[2], alone[0]));
    for (int32_t threads : {1, 2, 3, 8}) {
        std::vector<t_free_shape_candidate> threaded = batch;
        evaluate_batch(threaded, 0, static_cast<int32_t>(batch.size()), threads, e.context());
        for (size_t i = 0; i < batch.size(); ++i)
            EXPECT_TRUE(same_placements(threaded[i], alone[i])) << threads << " threads, candidate " << i;
    }
}

}  // namespace
