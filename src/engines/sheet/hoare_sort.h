#pragma once

// The engine's one quicksort. Its comparisons carry tolerances, which no library sort accepts, and
// the order it leaves among equal keys is part of what makes runs repeat, so every sort of the engine
// takes exactly these steps: middle pivot copied by value, Hoare partition, recursion on the left
// part and a loop on the right part.
//
// key_of(i) gives the key of element i by value; before(a, b) tells whether key a sorts before key b;
// swap_at(i, j) exchanges elements i and j with everything that moves alongside them.
template <class Key_of, class Before, class Swap_at>
void hoare_sort(int lo, int hi, const Key_of& key_of, const Before& before, const Swap_at& swap_at)
{
    while (lo < hi) {
        const auto pivot = key_of(lo + (hi - lo) / 2);
        int i = lo;
        int j = hi;
        while (i <= j) {
            // The pivot's own element stops both scans; the bounds only guard a comparison that
            // would contradict itself.
            while (i < hi && before(key_of(i), pivot)) ++i;
            while (j > lo && before(pivot, key_of(j))) --j;
            if (i < j) {
                swap_at(i, j);
                ++i;
                --j;
            } else if (i == j) {
                ++i;
                --j;
            } else {
                break;
            }
        }
        if (lo < j) hoare_sort(lo, j, key_of, before, swap_at);
        lo = i;
    }
}
