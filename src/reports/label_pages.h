#pragma once

// Pages of adhesive labels: num_cols × num_rows labels per page inside page margins given in percent
// of the page, each label's text inset by the label margin in percent of the label. Filled row by
// row, left to right. All in device units of the page being printed.

#include "files/adhesive_labels_settings.h"

#include <cstddef>

struct t_page_rectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const t_page_rectangle&) const = default;
};

// The first field of the label settings that cannot be printed, in the order of the dialog.
enum class t_label_settings_fault {
    none,
    rows,                 // not 1 to 100
    columns,              // not 1 to 100
    top_margin,           // not finite or below 0, or top + bottom not below 100
    left_margin,          // the same with right
    right_margin,         // below 0 or not finite
    bottom_margin,        // below 0 or not finite
    label_margin,         // below 0, not finite, or twice it not below 100
};

t_label_settings_fault check_label_settings(const t_adhesive_labels_settings& settings);

// Labels on one page; 0 for settings that cannot be printed.
int labels_per_page(const t_adhesive_labels_settings& settings);
// Pages for count labels; 0 for none or for settings that cannot be printed.
int label_page_count(std::size_t count, const t_adhesive_labels_settings& settings);

// The label at index on its page (0 is the top left one), and the part of it that holds text.
t_page_rectangle label_rectangle(const t_adhesive_labels_settings& settings, int page_width, int page_height,
                                 int index_on_page);
t_page_rectangle label_text_rectangle(const t_adhesive_labels_settings& settings, const t_page_rectangle& label);
