#pragma once

#include <cstdint>
#include <vector>

#include "engines/engine_callback.h"
#include "engines/run_control.h"
#include "engines/worker_pool.h"
#include "engines/sheet/block_layout_search.h"
#include "engines/sheet/placement_helpers.h"
#include "engines/sheet/sheet_random.h"
#include "engines/sheet/sheet_records.h"

// Strip layout search: places candidate parts on one sheet as a staged guillotine layout. Free
// rectangles carry a stage; the first cut of a rectangle alternates with its stage, rectangles past
// the set number of stages take nothing, and at the strip stage blocks are one piece deep across the
// strip. An evolutionary search over part orders and rotation bits keeps the layout with the least
// waste (then the largest free rectangles) and writes it into a `t_sheet_layout_state`.

// The genome and decoded result of the strip search: the block search's candidate, whose direction
// bits and scoring rule stay unused here (directions follow the stages), with the first direction.
struct t_strip_layout_candidate : t_block_layout_candidate {
    uint8_t first_direction = 0;  // the low byte of `first_direction_multi_stages`

    // Pieces c, cuts and free areas 4c + 4: a block inside a trim lays a trim cut and a trim area
    // per column or row, more than the plain split needs.
    static void allocate_arrays(t_block_layout_arrays& arrays, int capacity);
    void release() { *this = t_strip_layout_candidate{}; }
    // Genome and scores, never the layout arrays.
    void copy_genome(const t_strip_layout_candidate& other)
    {
        t_block_layout_candidate::copy_genome(other);
        first_direction = other.first_direction;
    }
    // Rotation flips only (no direction bits), and for children from the sixth on order exchanges.
    void mutate(const std::vector<t_solver_part>& parts, double rate, int child_index, t_random_state& random);
    // How many draws mutate takes with this rate for this child.
    uint64_t mutation_draws(double rate, int child_index) const;

    // Decodes the genome into `out` (staged block placement); sets counts, placed marks and scores,
    // and flips the rotation bits of turned blocks.
    void decode(const std::vector<t_solver_part>& parts, const t_sheet_engine_sheet& sheet,
                const t_divisor_pair_table& divisors, const t_sheet_engine_parameters& parameters,
                t_block_layout_arrays& out);
};

class t_strip_layout_search : public t_layout_search<t_strip_layout_search, t_strip_layout_candidate> {
public:
    // Writes the best layout into layout_out, whose arrays hold at least `capacity` pieces. Nothing is
    // written when capacity is 0.
    void run(t_sheet_layout_state& layout_out, const std::vector<t_solver_part>& parts,
             const t_sheet_engine_sheet& sheet, int pass_type, int capacity, t_divisor_pair_table& divisors,
             const t_engine_callback& progress, t_random_state& random);

private:
    friend class t_layout_search<t_strip_layout_search, t_strip_layout_candidate>;
    void set_up(t_strip_layout_candidate& c) const
    {
        c.first_direction = static_cast<uint8_t>(parameters.first_direction_multi_stages & 0xFF);
        c.waste_type = parameters.waste_type == 1 ? 1 : 0;
    }
    static void allocate_arrays(t_block_layout_arrays& arrays, int capacity)
    {
        t_strip_layout_candidate::allocate_arrays(arrays, capacity);
    }
    // Fills the first 2N genomes of the population, on the pool's threads when there is one.
    void seed_population(int n, const std::vector<t_solver_part>& parts, int population_size, int pass_type,
                         t_random_state& random, const t_sheet_engine_sheet& sheet, t_worker_pool* pool);
    bool cannot_improve() const { return false; }
    void mutate(t_strip_layout_candidate& child, int k, t_random_state& random,
                const std::vector<t_solver_part>& parts)
    {
        child.mutate(parts, mutation_rate, k, random);
    }
};
