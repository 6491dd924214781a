#pragma once

// Reading and checking the numbers a user types into cells and entry fields. The length checks
// return a code and the message to show, taken from the text table in the language in force.

#include "model/mixed_number.h"

#include <string>
#include <string_view>

// The whole text as an int (blanks before it and a sign accepted, nothing after it); an empty text
// gives true and 0. A null text, junk, and a number outside int are refused; out is then untouched.
bool parse_wide_int(const wchar_t* text, int& out);
bool parse_wide_int(std::wstring_view text, int& out);
bool parse_int(const char* text, int& out);
bool parse_int(std::string_view text, int& out);

// The same for a decimal number under the numeric locale in force; inf and nan are refused.
bool parse_wide_double(const wchar_t* text, double& out);
bool parse_wide_double(std::wstring_view text, double& out);

enum t_length_check : int {
    k_length_accepted = 0,
    k_length_not_a_number = 1,         // also a null text and inf or nan
    k_length_below_zero = 2,           // check_length_non_negative only
    k_length_not_above_zero = 3,       // check_length_positive only
    k_length_fraction_too_fine = 4,    // a fraction that is no multiple of 1/2^k
};

// k is the exponent of the finest fraction allowed (1/2^k; the settings' fraction precision plus
// one). value receives the parsed length (callers pass zero: a blank text leaves it so). message
// is empty for code 0, else the text to show.
int check_length_non_negative(std::wstring_view text, int k, t_mixed_number& value, std::string& message);
int check_length_non_negative(const wchar_t* text, int k, t_mixed_number& value, std::string& message);
int check_length_positive(std::wstring_view text, int k, t_mixed_number& value, std::string& message);
int check_length_positive(const wchar_t* text, int k, t_mixed_number& value, std::string& message);

enum t_quantity_check : int {
    k_quantity_accepted = 0,
    k_quantity_not_an_integer = 1,  // also a null text and a number outside int
    k_quantity_below_zero = 2,      // value is then 0: a negative quantity counts as none
};

enum t_number_check : int {
    k_number_accepted = 0,
    k_number_not_a_number = 1,  // also a number outside int
    k_number_below_zero = 2,
    k_number_out_of_range = 5,
};

// Whole-text integers with a bound (an empty text is the number 0). message is empty for code 0,
// else the text to show ("Invalid number", "The value is out of the allowed range.", "The value
// must be greater or equal to zero"); value holds what was read.
int check_int_in_range(std::wstring_view text, int lo, int hi, int& value, std::string& message);
int check_non_negative_int(std::wstring_view text, int& value, std::string& message);

// A quantity cell: the whole text as an int (an empty text is 0). message is empty for code 0,
// else the text to show.
int check_quantity(std::string_view text, int& value, std::string& message);
