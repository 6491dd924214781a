#pragma once

// What the user chooses before a CSV or XLSX export: whether a header is written, the field
// separator (';', ',', ' ' or TAB) and the decimal separator ('.' or the user's decimal point).
// The two dialogs fill the same three bytes in their own orders, from the same three choices.

#include <cstdint>

struct t_export_1d_results_csv_options {
    std::uint8_t header = 1;
    char field_separator = ';';
    char decimal_separator = '.';
};

struct t_export_table_csv_options {
    char field_separator = ';';
    char decimal_separator = '.';
    std::uint8_t header = 1;
};

static_assert(sizeof(t_export_1d_results_csv_options) == 3 && sizeof(t_export_table_csv_options) == 3);

// The choices of an options dialog: the item of each radio box, as the dialog lists them.
enum t_list_separator_item { k_list_semicolon = 0, k_list_comma = 1, k_list_space = 2, k_list_tab = 3 };
enum t_decimal_separator_item { k_decimal_dot = 0, k_decimal_system = 1 };

struct t_csv_options_choice {
    bool header = true;
    int list_separator = k_list_semicolon;
    int decimal_separator = k_decimal_dot;
};

// The decimal point a file can carry for the locale's decimal point text: that text when it is one
// byte, else '.' (half of a longer character would corrupt every number of the file).
char csv_decimal_point(const char* locale_decimal_point);
// The same for the numeric locale in force on this thread.
char current_csv_decimal_point();

// The field separator of a list item: ';', ',', ' ' or TAB; any other item gives ';'.
char list_separator_of(int item);

// The comma rule: the two separators never both become ','. After the user picks a list
// separator, the decimal item that goes with it, and after a decimal separator, the list item;
// the choice made last wins and the other one gives way to the dot or the semicolon.
int decimal_item_after_list_choice(int list_item, int decimal_item, char decimal_point);
int list_item_after_decimal_choice(int decimal_item, int list_item, char decimal_point);

t_export_1d_results_csv_options results_1d_csv_options(const t_csv_options_choice& choice, char decimal_point);
t_export_table_csv_options table_csv_options(const t_csv_options_choice& choice, char decimal_point);
