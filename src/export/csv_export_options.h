#pragma once

// What the user chooses before a CSV or XLSX export: whether a header is written, the field
// separator (';', ',', ' ' or TAB) and the decimal separator ('.' or the user's decimal point).
// The two dialogs fill the same three bytes in their own orders.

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
