#include "export/csv_export_options.h"

#include "model/locale_guard.h"

namespace {

char decimal_separator_of(int item, char decimal_point) { return item == k_decimal_system ? decimal_point : '.'; }

bool both_commas(int list_item, int decimal_item, char decimal_point)
{
    return list_item == k_list_comma && decimal_item == k_decimal_system && decimal_point == ',';
}

}  // namespace

char csv_decimal_point(const char* locale_decimal_point)
{
    if (locale_decimal_point == nullptr || locale_decimal_point[0] == '\0' || locale_decimal_point[1] != '\0')
        return '.';
    return locale_decimal_point[0];
}

char current_csv_decimal_point() { return csv_decimal_point(current_decimal_separator()); }

char list_separator_of(int item)
{
    switch (item) {
    case k_list_comma: return ',';
    case k_list_space: return ' ';
    case k_list_tab: return '\t';
    }
    return ';';
}

int decimal_item_after_list_choice(int list_item, int decimal_item, char decimal_point)
{
    return both_commas(list_item, decimal_item, decimal_point) ? k_decimal_dot : decimal_item;
}

int list_item_after_decimal_choice(int decimal_item, int list_item, char decimal_point)
{
    return both_commas(list_item, decimal_item, decimal_point) ? k_list_semicolon : list_item;
}

t_export_1d_results_csv_options results_1d_csv_options(const t_csv_options_choice& choice, char decimal_point)
{
    return {static_cast<std::uint8_t>(choice.header ? 1 : 0), list_separator_of(choice.list_separator),
            decimal_separator_of(choice.decimal_separator, decimal_point)};
}

t_export_table_csv_options table_csv_options(const t_csv_options_choice& choice, char decimal_point)
{
    return {list_separator_of(choice.list_separator), decimal_separator_of(choice.decimal_separator, decimal_point),
            static_cast<std::uint8_t>(choice.header ? 1 : 0)};
}
