#include "engines/linear/linear_bar_solver.h"
#include "engines/linear/linear_engine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct t_capture {
    t_linear_bar_solver* solver = nullptr;
    int calls = 0;
    int placed = 0;
    std::vector<std::vector<t_linear_engine_bar_entry>> copies;
    std::vector<int> marks;
};

void capture(void* data, void*)
{
    auto& c = *static_cast<t_capture*>(data);
    ++c.calls;
    c.placed = c.solver->placed_count;
    c.copies = c.solver->pattern_copies;
    c.marks = c.solver->use_mark;
}

struct t_solver_fixture {
    t_linear_bar_solver solver;
    t_capture captured;

    t_solver_fixture(int bar_length, int kerf)
    {
        solver.stock.length = bar_length;
        solver.settings.cutter_thickness = kerf;
        captured.solver = &solver;
        solver.deliver = {capture, &captured, nullptr};
        solver.progress = {stop_search_at_once_for_tests, &solver, nullptr};
    }

    static void stop_search_at_once_for_tests(void* data, void*) { static_cast<t_linear_bar_solver*>(data)->finished = true; }

    void offer(const std::vector<int>& lengths, double angle_1 = 90.0, double angle_2 = 90.0)
    {
        solver.set_piece_count(static_cast<int>(lengths.size()));
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            solver.pieces[i].length = lengths[i];
            solver.pieces[i].angle_1 = angle_1;
            solver.pieces[i].angle_2 = angle_2;
        }
    }

    // The lengths of the bar found, in its entry order.
    std::vector<int> found() const
    {
        std::vector<int> lengths;
        if (captured.copies.empty()) return lengths;
        for (const auto& entry : captured.copies[0]) lengths.push_back(solver.pieces[entry.piece].length);
        return lengths;
    }
};

TEST(LinearBarSolver, greedy_fill)
{
    t_solver_fixture f(1000, 4);
    f.solver.exact_length_budget = 0;
    f.offer({600, 500, 396});
    f.solver.solve();
    EXPECT_EQ(f.found(), (std::vector<int>{600, 396}));
    EXPECT_DOUBLE_EQ(f.solver.remainder, 0.0);
    EXPECT_EQ(f.solver.last_cut, 0);
    EXPECT_DOUBLE_EQ(f.solver.tail_length, 4.0);

    f.offer({998});
    f.solver.solve();
    EXPECT_DOUBLE_EQ(f.solver.remainder, 0.0);
    EXPECT_EQ(f.solver.last_cut, 2);
}

TEST(LinearBarSolver, exact_fill_ends_furthest)
{
    t_solver_fixture f(1000, 4);
    f.offer({600, 500, 396, 300});
    f.solver.solve();
    EXPECT_EQ(f.found(), (std::vector<int>{396, 600})) << "entries run back from the chosen end";
    EXPECT_DOUBLE_EQ(f.solver.remainder, 0.0);
    EXPECT_EQ(f.solver.last_cut, 0);
    EXPECT_DOUBLE_EQ(f.solver.tail_length, 4.0);
}

TEST(LinearBarSolver, waste_rule_in_both_fills)
{
    for (int budget : {200000, 0}) {
        SCOPED_TRACE(budget == 0 ? "greedy" : "exact");
        t_solver_fixture f(1000, 4);
        f.solver.exact_length_budget = budget;
        f.solver.settings.waste_less_equal_to = 10;
        f.solver.settings.waste_greater_equal_to = 300;
        f.offer({500, 450});
        f.solver.solve();
        EXPECT_EQ(f.found(), (std::vector<int>{500}));
        EXPECT_DOUBLE_EQ(f.solver.remainder, 496.0);
    }
}

TEST(LinearBarSolver, budget_chooses_the_fill)
{
    // L - 100 and 100 fill the bar exactly, which only the exact fill finds; the greedy fill takes
    // L - 50 first and nothing fits after it.
    for (int length : {200000, 200001}) {
        t_solver_fixture f(length, 0);
        f.offer({length - 50, length - 100, 100});
        f.solver.solve();
        const bool exact = length == 200000;
        EXPECT_EQ(f.found().size(), exact ? 2u : 1u);
        EXPECT_DOUBLE_EQ(f.solver.remainder, exact ? 0.0 : 50.0);
    }
}

TEST(LinearBarSolver, piece_limit_falls_back_to_greedy)
{
    t_solver_fixture f(1000, 0);
    f.solver.settings.max_pieces_per_bar = 2;
    f.offer({400, 350, 250});
    f.solver.solve();
    EXPECT_EQ(f.found(), (std::vector<int>{400, 350}));
}

TEST(LinearBarSolver, candidates_cap_runs_of_identical_pieces)
{
    t_solver_fixture f(1000, 0);
    f.offer({300, 300, 300, 300, 300});
    f.solver.solve();
    EXPECT_EQ(f.solver.candidates.size(), 3u);

    t_solver_fixture angled(1000, 0);
    angled.solver.settings.profile_height = 100;
    angled.offer({400, 400, 400, 400, 400, 400, 400}, 45.0, 135.0);
    angled.solver.solve();
    EXPECT_EQ(angled.solver.candidates.size(), 5u) << "effective length 200 each";
}

TEST(LinearBarSolver, repeated_pattern_copies)
{
    t_solver_fixture f(800, 0);
    f.offer({400, 400, 400, 400, 400});
    f.solver.solve();
    ASSERT_EQ(f.captured.copies.size(), 2u);
    EXPECT_EQ(f.captured.placed, 2);
    int left = 0;
    for (int mark : f.captured.marks) left += mark == -1 ? 1 : 0;
    EXPECT_EQ(left, 1) << "the fifth piece stays over";

    f.solver.repeat_patterns = false;
    f.solver.solve();
    EXPECT_EQ(f.captured.copies.size(), 1u);
}

TEST(LinearBarSolver, no_candidates_delivers_once_without_a_bar)
{
    t_solver_fixture f(1000, 0);
    f.offer({});
    f.solver.solve();
    EXPECT_EQ(f.captured.calls, 1);
    EXPECT_TRUE(f.captured.copies.empty());
    f.solver.repeat_patterns = false;
    f.solver.solve();
    ASSERT_EQ(f.captured.copies.size(), 1u);
    EXPECT_TRUE(f.captured.copies[0].empty());
}

TEST(LinearBarSolver, exact_tables_are_reused_and_stay_small_on_long_bars)
{
    t_solver_fixture f(5000, 3);
    f.offer({1200, 900});
    f.solver.solve();
    const auto bytes = f.solver.exact_table_bytes();
    f.offer({1300, 800});
    f.solver.solve();
    EXPECT_EQ(f.solver.exact_table_bytes(), bytes) << "same bar length, same tables";

    // A 6 m bar at 0.01 mm: 600,000,000 units. Nine bytes a unit would be 5.4 GB.
    t_solver_fixture long_bar(600'000'000, 300);
    long_bar.solver.exact_length_budget = 1'000'000'000;
    long_bar.offer({250'000'000, 200'000'000, 149'999'400, 100'000'000});
    long_bar.solver.solve();
    EXPECT_EQ(long_bar.found(), (std::vector<int>{149'999'400, 200'000'000, 250'000'000}));
    EXPECT_LT(long_bar.solver.exact_table_bytes(), 100u * 1024 * 1024);
}

TEST(LinearBarSolver, exact_fill_matches_a_plain_subset_sum)
{
    // Both ways of growing the reached positions (walking the list, shifting the bitset) must give
    // the dense table's answer.
    std::uint32_t state = 7;
    const auto next = [&state](int below) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
    };
    for (int round = 0; round < 200; ++round) {
        const int L = 100 + next(3000);
        const int k = next(6);
        std::vector<int> lengths;
        for (int i = 0, n = 1 + next(25); i < n; ++i) lengths.push_back(1 + next(L / 2 + 1));
        t_solver_fixture f(L, k);
        f.offer(lengths);
        f.solver.solve();
        std::vector<char> reach(static_cast<std::size_t>(L) + 1, 0);
        reach[0] = 1;
        for (const auto& c : f.solver.candidates) {
            for (int p = L; p >= 0; --p) {
                if (!reach[p]) continue;
                const long long q = p == 0 ? c.length : p + k + c.length;
                if (q <= L) reach[q] = 1;
            }
        }
        int best = 0;
        for (int p = L; p > 0; --p)
            if (reach[p]) {
                best = p;
                break;
            }
        int sum = 0;
        for (int length : f.found()) sum += length;
        const int used = sum + k * (static_cast<int>(f.found().size()) - 1);
        EXPECT_EQ(f.found().empty() ? 0 : used, best) << "round " << round;
    }
}

TEST(LinearBarSolver, long_bars_choose_the_same_pieces_as_short_ones)
{
    // Scaling a job changes nothing in its combinations, but moves the bar past the plain table:
    // the positions kept per candidate must name the same reaching pieces.
    std::uint32_t state = 99;
    const auto next = [&state](int below) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
    };
    constexpr int scale = 4000;
    for (int round = 0; round < 30; ++round) {
        const int L = 200 + next(1500);
        const int k = next(4);
        std::vector<int> lengths;
        std::vector<int> scaled;
        for (int i = 0, n = 1 + next(20); i < n; ++i) {
            lengths.push_back(1 + next(L / 2 + 1));
            scaled.push_back(lengths.back() * scale);
        }
        t_solver_fixture small(L, k);
        small.offer(lengths);
        small.solver.solve();
        t_solver_fixture large(L * scale, k * scale);
        large.solver.exact_length_budget = 1'000'000'000;
        large.offer(scaled);
        large.solver.solve();
        auto expected = small.found();
        for (int& length : expected) length *= scale;
        EXPECT_EQ(large.found(), expected) << "round " << round;
    }
}

TEST(LinearBarSolver, angled_search_repeats_for_one_seed)
{
    std::vector<int> first;
    for (int run = 0; run < 2; ++run) {
        t_solver_fixture f(3000, 4);
        f.solver.settings.profile_height = 80;
        f.solver.settings.random_seed = 11;
        f.offer({700, 650, 900, 480, 1100, 333});
        f.solver.pieces[1].angle_1 = 45.0;
        f.solver.pieces[3].angle_2 = 120.0;
        f.solver.solve();
        if (run == 0) first = f.found();
        EXPECT_EQ(f.found(), first);
        EXPECT_FALSE(first.empty());
    }
}

TEST(LinearBarSolver, generation_counter_ends_the_search)
{
    t_linear_engine_context context;
    auto& solver = *context.solver;
    solver.improved = false;
    context.rounds_without_improvement = 9;
    solver.finished = false;
    count_generations_without_improvement(&context, nullptr);
    EXPECT_TRUE(solver.finished);
    EXPECT_EQ(context.rounds_without_improvement, 0);

    solver.finished = false;
    solver.improved = true;
    context.rounds_without_improvement = 5;
    count_generations_without_improvement(&context, nullptr);
    EXPECT_FALSE(solver.finished);
    EXPECT_EQ(context.rounds_without_improvement, 0);

    context.control.request_stop();
    count_generations_without_improvement(&context, nullptr);
    EXPECT_TRUE(solver.finished) << "a stop request ends the search";
}

} // namespace

namespace {

// The engine's generator as the published formula gives it: s = s x 214013 + 2531011, then bits 16
// to 30 of s.
struct t_reference_draws {
    std::uint32_t state;
    int next()
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFFu);
    }
};

struct t_generation_probe {
    t_linear_engine_context* context = nullptr;
    int calls = 0;
};

void count_and_judge(void* data, void*)
{
    auto& probe = *static_cast<t_generation_probe*>(data);
    ++probe.calls;
    count_generations_without_improvement(probe.context, nullptr);
}

} // namespace

// Identical angled pieces that all fit, none turned: every order lays out the same bar, so no
// generation improves. The search seeds 8 layouts (7 of them with n / 2 swaps), reports once, then
// breeds generations of 8 children (n / 10 + 1 swaps and one draw for the turn each) until 10 in a
// row bring nothing: 11 reports, and the generator has made exactly the draws these counts give.
TEST(LinearBarSolver, an_angled_search_that_never_improves_breeds_ten_generations_of_eight)
{
    for (const int n : {4, 12}) {
        t_linear_engine_context context;
        context.control.start();
        auto& solver = *context.solver;
        solver.stock.length = 3000;
        solver.settings.cutter_thickness = 0;
        solver.settings.profile_height = 50;
        solver.settings.ox_rotation_allowed = solver.settings.oy_rotation_allowed = false;
        solver.settings.oz_rotation_allowed = false;
        solver.settings.random_seed = 7;
        t_generation_probe probe{&context};
        solver.progress = {count_and_judge, &probe, nullptr};
        solver.set_piece_count(n);
        for (auto& piece : solver.pieces) {
            piece.length = 2400 / n;
            piece.angle_1 = 45.0;
            piece.angle_2 = 90.0;
        }
        solver.solve();
        EXPECT_EQ(solver.placed_count, n);
        EXPECT_EQ(probe.calls, 11) << n << " pieces";
        const int draws = 7 * 2 * (n / 2) + 10 * 8 * (2 * (n / 10 + 1) + 1);
        t_reference_draws reference{7};
        for (int d = 0; d < draws; ++d) reference.next();
        EXPECT_EQ(solver.random->state, reference.state) << n << " pieces";
    }
}
