#pragma once

// Cutting patterns (how many pieces of each piece class one bar of a stock class receives) and the
// two searches that give them bar counts without the LP: the exact method covers the whole demand at
// the least stock cost; the limited enumeration uses the most length within the demand and the bars
// available, and gives up after a fixed number of complete combinations.
//
// Every class length here has the kerf added once: a piece of length l occupies l + kerf, and a bar
// of length L offers L + kerf, so n pieces need n kerfs of which the last may fall past the bar's end.

#include <cstddef>
#include <cstdint>
#include <vector>

// A piece class as the pattern method sees it: enlarged length, pieces still to cut, and the list
// position of its first piece not yet placed (the pieces of a class are consecutive).
struct t_pattern_piece_class {
    int length = 0;
    int quantity = 0;
    int first = 0;
};

// A stock class: enlarged length, bars still available, list position of its first unused bar, and
// the cost of one bar.
struct t_pattern_stock_class {
    int length = 0;
    int available = 0;
    int first = 0;
    double cost = 0.0;
};

struct t_cutting_pattern {
    t_cutting_pattern() = default;
    explicit t_cutting_pattern(int class_count) : multiplicity(static_cast<std::size_t>(class_count), 0) {}

    int class_count() const { return static_cast<int>(multiplicity.size()); }
    int piece_count() const;
    // Back to the freshly constructed state, keeping the class count.
    void reset();

    int stock_class = -1;
    std::vector<int> multiplicity; // pieces of each piece class on one bar
    double bar_count = 0.0;        // bars to cut with it: a search's or the LP's answer
    double remaining_length = 0.0; // stock length minus occupied_length
    double occupied_length = 0.0;  // sum of multiplicity times class length
    double dual_value = 0.0;       // sum of dual price times multiplicity (pricing only)
    int source_bar = -1;           // position of the bar it was made from in the caller's pool, or -1
};

// The enumerations stop once the list holds more than this many patterns.
constexpr int max_enumerated_patterns = 1000;

// Appends every pattern of work's stock class that extends the multiplicities already set for the
// classes before d; the last class is always filled as far as it fits. last[k] receives the index of
// the last pattern holding class k.
void enumerate_patterns(t_cutting_pattern& work, int d, const std::vector<t_pattern_piece_class>& pieces,
                        std::vector<t_cutting_pattern>& list, std::vector<int>& last);

// The exact method: enumerates every pattern of every stock class into list and, when the
// enumeration and the search stay small for the level, writes the least-cost cover of the demand
// into the patterns' bar_count and returns true. Returns false (list holding what was enumerated)
// when there are too many patterns or the search would be too large.
bool solve_patterns_exactly(const std::vector<t_pattern_piece_class>& pieces,
                            const std::vector<t_pattern_stock_class>& stocks,
                            std::vector<t_cutting_pattern>& list, unsigned level);

// The limited enumeration over an existing list: the combination of counts within the remaining
// demand and the bars available that occupies the most length, ties to the lower cost, written into
// bar_count. Returns the number of complete combinations seen; it was complete when that is below
// level x 10000.
double enumerate_pattern_counts(const std::vector<t_pattern_piece_class>& pieces,
                                const std::vector<t_pattern_stock_class>& stocks,
                                std::vector<t_cutting_pattern>& list, unsigned level);

// Leaf limit of the limited enumeration for a level.
inline double pattern_count_leaf_limit(unsigned level) { return static_cast<double>(level) * 10000.0; }
