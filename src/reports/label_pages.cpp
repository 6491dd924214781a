#include "reports/label_pages.h"

#include <cmath>
#include <limits>

namespace {

bool usable_margin(double percent) { return std::isfinite(percent) && percent >= 0.0; }

bool in_label_range(std::int32_t n) { return n >= 1 && n <= k_max_label_rows_or_columns; }

int percent_of(int length, double percent) { return static_cast<int>(std::floor(length * percent / 100.0)); }

}  // namespace

t_label_settings_fault check_label_settings(const t_adhesive_labels_settings& s)
{
    using F = t_label_settings_fault;
    if (!in_label_range(s.num_rows)) return F::rows;
    if (!in_label_range(s.num_cols)) return F::columns;
    if (!usable_margin(s.paper_top_margin_percent)) return F::top_margin;
    if (!usable_margin(s.paper_left_margin_percent)) return F::left_margin;
    if (!usable_margin(s.paper_right_margin_percent)) return F::right_margin;
    if (!usable_margin(s.paper_bottom_margin_percent)) return F::bottom_margin;
    if (s.paper_top_margin_percent + s.paper_bottom_margin_percent >= 100.0) return F::top_margin;
    if (s.paper_left_margin_percent + s.paper_right_margin_percent >= 100.0) return F::left_margin;
    if (!usable_margin(s.label_margin_percent) || 2.0 * s.label_margin_percent >= 100.0) return F::label_margin;
    return F::none;
}

int labels_per_page(const t_adhesive_labels_settings& settings)
{
    if (check_label_settings(settings) != t_label_settings_fault::none) return 0;
    return settings.num_rows * settings.num_cols;
}

int label_page_count(std::size_t count, const t_adhesive_labels_settings& settings)
{
    const int per_page = labels_per_page(settings);
    if (per_page == 0 || count == 0) return 0;
    const std::size_t pages = count / per_page + (count % per_page != 0 ? 1 : 0);
    return pages > static_cast<std::size_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                              : static_cast<int>(pages);
}

t_page_rectangle label_rectangle(const t_adhesive_labels_settings& s, int page_width, int page_height,
                                 int index_on_page)
{
    if (labels_per_page(s) == 0) return {};
    const int left = percent_of(page_width, s.paper_left_margin_percent);
    const int top = percent_of(page_height, s.paper_top_margin_percent);
    const int right = page_width - percent_of(page_width, s.paper_right_margin_percent);
    const int bottom = page_height - percent_of(page_height, s.paper_bottom_margin_percent);
    const int column = index_on_page % s.num_cols;
    const int row = index_on_page / s.num_cols % s.num_rows;
    // Edges from the fraction of the whole, so the labels tile the area without a gap or a drift.
    const auto edge = [](int from, int to, int i, int n) { return from + static_cast<int>((long long)(to - from) * i / n); };
    const int x0 = edge(left, right, column, s.num_cols);
    const int x1 = edge(left, right, column + 1, s.num_cols);
    const int y0 = edge(top, bottom, row, s.num_rows);
    const int y1 = edge(top, bottom, row + 1, s.num_rows);
    return {x0, y0, x1 - x0, y1 - y0};
}

t_page_rectangle label_text_rectangle(const t_adhesive_labels_settings& s, const t_page_rectangle& label)
{
    const int dx = percent_of(label.width, s.label_margin_percent);
    const int dy = percent_of(label.height, s.label_margin_percent);
    return {label.x + dx, label.y + dy, label.width - 2 * dx, label.height - 2 * dy};
}
