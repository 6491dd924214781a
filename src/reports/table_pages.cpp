#include "reports/table_pages.h"

#include <algorithm>
#include <numeric>

namespace {

long long sum(const std::vector<long long>& values) { return std::accumulate(values.begin(), values.end(), 0LL); }

// How far the room left over raises every column above its widest word, none past its widest line:
// the columns that lack least are taken whole, the others share what remains evenly.
long long even_raise(const std::vector<long long>& lines, const std::vector<long long>& words, long long left_over)
{
    std::vector<long long> lacks;
    for (std::size_t i = 0; i < lines.size(); ++i) lacks.push_back(lines[i] - words[i]);
    std::sort(lacks.begin(), lacks.end());
    for (std::size_t i = 0; i < lacks.size(); ++i) {
        const auto sharing = static_cast<long long>(lacks.size() - i);
        if (lacks[i] * sharing > left_over) return left_over / sharing;
        left_over -= lacks[i];
    }
    return lacks.empty() ? 0 : lacks.back();
}

}  // namespace

t_printed_columns fit_printed_columns(const std::vector<t_text_extent>& columns, int padding, int room)
{
    std::vector<long long> lines;
    std::vector<long long> words;
    for (const t_text_extent& column : columns) {
        lines.push_back(std::max(column.widest_line, column.widest_word) + 2LL * padding);
        words.push_back(column.widest_word + 2LL * padding);
    }
    t_printed_columns fit;
    const long long line_total = sum(lines);
    const long long word_total = sum(words);
    room = std::max(room, 0);
    const bool words_fit = word_total <= room;
    const long long raise = line_total > room && words_fit ? even_raise(lines, words, room - word_total) : 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        long long width = lines[i];
        if (line_total > room && words_fit)
            width = words[i] + std::min(lines[i] - words[i], raise);
        else if (line_total > room)
            width = words[i] * room / word_total;
        fit.widths.push_back(static_cast<int>(width));
    }
    if (!words_fit)
        fit.font_scale = std::max(static_cast<double>(room) / static_cast<double>(word_total), k_least_table_font_scale);
    return fit;
}

std::vector<std::size_t> table_page_starts(const std::vector<int>& row_heights, int caption_height,
                                           int title_height, int page_height, int margin)
{
    const long long room = static_cast<long long>(page_height) - 2LL * margin - title_height - caption_height;
    std::vector<std::size_t> starts{0};
    long long used = 0;
    for (std::size_t row = 0; row < row_heights.size(); ++row) {
        if (used > 0 && used + row_heights[row] > room) {
            starts.push_back(row);
            used = 0;
        }
        used += row_heights[row];
    }
    return starts;
}
