#pragma once

// The cuts of a finished layout: dropping those another cut already makes, and putting the rest in
// the order a saw takes them. Both look cuts up by the span they run over, so a layout of tens of
// thousands of pieces takes no longer than its cuts take to sort.

#include "engines/sheet/sheet_records.h"

#include <vector>

// Drops every cut that lies within another on the same line; of equal cuts the first stays. The
// cuts kept keep their order.
void remove_contained_cuts(t_sheet_layout_state& layout);

// The first count cuts in guillotine order within the region (0, 0) to (length, width): in each
// region the first cut along x that spans its full width (unless a cut along y spans its full
// height at its right end), else the first such cut along y; each cut splits off the part before
// it, which is ordered first. Cuts no region reaches are left out of out.
void order_cuts_in_guillotine_order(const std::vector<t_sheet_engine_cut>& cuts, int count, int length, int width,
                                    std::vector<t_sheet_engine_cut>& out);
