#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engines/engine_callback.h"
#include "engines/run_control.h"
#include "engines/worker_pool.h"
#include "engines/sheet/placement_helpers.h"
#include "engines/sheet/sheet_random.h"
#include "engines/sheet/sheet_search_counts.h"
#include "engines/sheet/sheet_records.h"

// Block layout search: places candidate parts on one sheet (or one free rectangle taken as a sheet)
// as blocks of identical parts with guillotine cuts. An evolutionary search over part orders with a
// rotation and a direction bit per part; it keeps the layout with the least waste (then the largest
// free rectangles) and writes it into a `t_sheet_layout_state`.

// How many of the parts may turn, and the shortest side of any.
struct t_parts_summary {
    int turnable = 0;
    int thinnest = 0;
};
t_parts_summary summarise_parts(const std::vector<t_solver_part>& parts);

// The parts in genome order as a decoding walks them, laid out once per decoding for a scan for
// parts that fit: at each position the part's short and long side when every part may turn, else
// its size as it lies and, when only some may turn, whether it may. The arrays are padded at the end
// with sizes no area holds so that a scan may read whole chunks.
struct t_position_sizes {
    static constexpr int k_padding = 16;
    // Below this many parts a decoding walks the parts one by one instead.
    static constexpr int k_least_parts_to_scan = 64;
    std::vector<int> widths;
    std::vector<int> heights;
    std::vector<int> short_sides;
    std::vector<int> long_sides;
    std::vector<int> turnable;
    int turnable_count = 0;  // of the parts, not the padding

    // What holds for all parts of one search, worked out once: a search describes its parts before
    // it decodes; arrays not described leave it to every decoding.
    std::optional<t_parts_summary> described;
    void describe(const std::vector<t_solver_part>& parts) { described = summarise_parts(parts); }
    // The sizes that bound the free areas while a decoding runs, kept here so that no decoding
    // allocates them.
    std::vector<std::pair<int, int>> bounds;
};

// The arrays one decoding writes; a search keeps one set as scratch and one with its best layout.
struct t_block_layout_arrays {
    std::vector<t_sheet_engine_piece> pieces;
    std::vector<t_sheet_engine_cut> cuts;
    std::vector<t_sheet_free_area> free_areas;
    t_position_sizes positions;  // the decoding's own, rebuilt by every decoding

    // Pieces c, cuts 6c + 2, free areas 8c + 4.
    void allocate(int capacity);
    void release();
    void swap(t_block_layout_arrays& other);
};

// The arrays the decodings of a search write. One thread decodes each candidate into the one set and
// judges it there at once. Several decode a generation side by side, each candidate into a set of
// its own that is judged afterwards; the position layout, which only a decoding reads, stays one
// per thread.
class t_decoding_scratch {
public:
    // `allocate(arrays)` sizes one set for the search; `candidates` are those of one generation.
    template <class Allocate>
    void prepare(int workers, int candidates, const Allocate& allocate)
    {
        by_worker_.resize(workers);
        for (t_block_layout_arrays& arrays : by_worker_) allocate(arrays);
        by_candidate_.resize(workers > 1 ? candidates : 0);
        for (t_block_layout_arrays& arrays : by_candidate_) allocate(arrays);
    }
    bool side_by_side() const { return !by_candidate_.empty(); }
    // The set candidate k of a generation is judged from.
    t_block_layout_arrays& of_candidate(int k) { return side_by_side() ? by_candidate_[k] : by_worker_[0]; }
    // decode(arrays) for candidate k on `worker`: into the candidate's own set, with the worker's
    // position layout.
    template <class Decode>
    void decode(int k, int worker, const Decode& decode)
    {
        t_block_layout_arrays& arrays = by_worker_[worker];
        if (side_by_side()) arrays.swap(by_candidate_[k]);
        decode(arrays);
        if (side_by_side()) arrays.swap(by_candidate_[k]);
    }
    void release()
    {
        for (t_block_layout_arrays& arrays : by_worker_) arrays.release();
        by_candidate_.clear();
    }

private:
    std::vector<t_block_layout_arrays> by_worker_;
    std::vector<t_block_layout_arrays> by_candidate_;
};

struct t_block_layout_candidate {
    int length = 0;
    int width = 0;
    int part_count = 0;
    // Only the search's best candidate holds arrays of its own.
    t_block_layout_arrays arrays;
    int piece_count = 0;
    int cut_count = 0;
    int free_area_count = 0;
    std::vector<int> order;          // a permutation of part indexes
    std::vector<uint8_t> rotation;   // by part index: 1 = length and width exchanged
    std::vector<uint8_t> direction;  // by part index: how the area is split after its block
    int waste_type = 0;
    int capacity = 0;
    std::vector<uint8_t> placed;  // by part index: 255 not placed, 0 placed
    double used_area = 0.0;
    double utilisation = 0.0;
    double total_free_area = 0.0;
    double largest_free_area = 0.0;
    double second_free_area = 0.0;
    double third_free_area = 0.0;
    int extent_x = 0;
    int extent_y = 0;
    uint8_t also_rotated = 0;  // also try every block turned after an unturned one fitted
    uint8_t scoring_rule = 0;  // how the split direction of a block is chosen

    void allocate_genome(int n);
    void allocate(int n);  // genome and layout arrays
    void release();
    // Genome and scores, never the layout arrays.
    void copy_genome(const t_block_layout_candidate& other);
    // `turnable` by part index: whether the part may turn.
    void mutate(const std::vector<uint8_t>& turnable, double rate, int child_index, t_random_state& random);
    // How many draws mutate takes with this rate for this child.
    uint64_t mutation_draws(double rate, int child_index) const;
    // The steps a mutation of this rate makes, here and in the strip search's (0: none).
    int mutation_steps(double rate) const;
    void rank_free_areas(const std::vector<t_sheet_free_area>& free_areas);
    void copy_to_layout(t_sheet_layout_state& layout_out) const;

    // Decodes the genome into `out` (block placement); sets counts, placed marks and scores and writes
    // the turned blocks and the directions used back into the genome.
    void decode(const std::vector<t_solver_part>& parts, const t_sheet_engine_sheet& sheet,
                const t_divisor_pair_table& divisors, const t_sheet_engine_parameters& parameters,
                t_block_layout_arrays& out);
};

// -1 when a is better, 1 when b is better, 0 when they are equal.
int compare_block_layout_candidates(const t_block_layout_candidate& a, const t_block_layout_candidate& b);

// What the block and the strip search share: their settings, a population of 4N candidates (the
// first 2N seeded, the last 2N their children), the best layout kept apart and the arrays the
// decodings write. search() (layout_generations.h) sets these up for a run and breeds the
// generations; `Search` gives what differs, through these of its own:
//   set_up(c): its settings in candidate c, which holds the sheet and the capacity already;
//   allocate_arrays(arrays, capacity): sizes one set of layout arrays (static);
//   seed_population(n, parts, N, pass_type, random, sheet, pool): fills the first 2N genomes;
//   cannot_improve(): true when its best layout cannot be bettered, which ends the search;
//   mutate(child, k, random, parts): alters child k as its mutation of `mutation_rate` does.
template <class Search, class Candidate>
class t_layout_search {
public:
    // Whether the best layout's arrays are released after the run; 0 leaves them to the caller.
    uint8_t own_arrays = 1;
    // The run whose stop request ends the search after the current generation; none: it runs to
    // its end.
    t_run_control* control = nullptr;
    t_sheet_engine_parameters parameters;
    int rounds_limit = 1;
    double mutation_rate = 0.1;
    // Where the run's effort is counted; none when null.
    t_sheet_search_counts* counts = nullptr;

protected:
    // Writes the best layout into layout_out, whose arrays hold at least `capacity` pieces. Nothing is
    // written when capacity is 0. Candidates are ranked by compare_scores(score_of(a), score_of(b)).
    template <class Score_of, class Compare_scores>
    void search(t_sheet_layout_state& layout_out, const std::vector<t_solver_part>& parts,
                const t_sheet_engine_sheet& sheet, int pass_type, int capacity, t_divisor_pair_table& divisors,
                const t_engine_callback& progress, t_random_state& random, const Score_of& score_of,
                const Compare_scores& compare_scores);

    std::vector<Candidate> population_;
    Candidate best_;
    t_decoding_scratch scratch_;
};

class t_block_layout_search : public t_layout_search<t_block_layout_search, t_block_layout_candidate> {
public:
    t_block_layout_search();

    // Writes the best layout into layout_out, whose arrays hold at least `capacity` pieces. Nothing is
    // written when capacity is 0.
    void run(t_sheet_layout_state& layout_out, const std::vector<t_solver_part>& parts,
             const t_sheet_engine_sheet& sheet, int pass_type, int capacity, t_divisor_pair_table& divisors,
             const t_engine_callback& progress, t_random_state& random);

    void release_best() { best_.release(); }
    const t_block_layout_candidate& best() const { return best_; }

private:
    friend class t_layout_search<t_block_layout_search, t_block_layout_candidate>;
    void set_up(t_block_layout_candidate& c) const { c.waste_type = parameters.waste_type; }
    static void allocate_arrays(t_block_layout_arrays& arrays, int capacity) { arrays.allocate(capacity); }
    // Fills the first 2N genomes, on the pool's threads when there is one.
    void seed_population(int n, const std::vector<t_solver_part>& parts, int population_size, int pass_type,
                         t_random_state& random, const t_sheet_engine_sheet& sheet, t_worker_pool* pool);
    // A layout that leaves no free area.
    bool cannot_improve() const { return best_.total_free_area <= 1e-4; }
    void mutate(t_block_layout_candidate& child, int k, t_random_state& random, const std::vector<t_solver_part>&)
    {
        child.mutate(turnable_, mutation_rate, k, random);
    }
    std::vector<uint8_t> turnable_;  // by part index, for the mutations
};
