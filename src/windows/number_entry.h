#pragma once

// Checks of a number typed into a dialog field or a cell. Each parses the whole text, tests its
// range and returns 0 when the value is accepted; otherwise it shows the reason, a colon and the
// typed text in a box captioned "Message" (no parent) and returns the reason's code. The value is
// written also when refused, and callers use it only after 0.

#include "model/mixed_number.h"

#include <wx/string.h>

enum t_entry_check : int {
    k_entry_accepted = 0,
    k_entry_not_a_number = 1,
    k_entry_below_zero = 2,
    k_entry_not_above_zero = 3,
    k_entry_fraction_too_fine = 4,  // a fraction that is no multiple of 1/2^k
    k_entry_out_of_range = 5,
};

// Lengths: a whole or decimal number, a whole number and a fraction, or a fraction alone; k is the
// exponent of the finest fraction allowed (1/2^k).
int checked_text_to_non_negative_mixed(const wxString& text, int k, t_mixed_number& value);
int checked_text_to_positive_mixed(const wxString& text, int k, t_mixed_number& value);

// Plain numbers, read in the numeric locale in force; an empty text is the number 0.
int checked_text_to_positive_real(const wxString& text, double& value);
int checked_text_to_non_negative_int(const wxString& text, int& value);
// Both bounds included.
int checked_text_to_int_in_range(const wxString& text, int lo, int hi, int& value);
int checked_text_to_real_in_range(const wxString& text, double lo, double hi, double& value);
