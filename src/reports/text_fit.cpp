#include "reports/text_fit.h"

#include <algorithm>

namespace {

// The text's own lines, split at its line breaks.
std::vector<std::wstring> own_lines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find(L'\n'); end != std::wstring::npos; end = text.find(L'\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

void wrap_line(std::wstring rest, int max_width, const t_text_width& width_of, std::vector<std::wstring>& lines)
{
    while (width_of(rest) > max_width) {
        const std::wstring fits = fit_line(rest, max_width, width_of);
        // A space just after the part that fits breaks there as well as one within it.
        const std::size_t space = rest.rfind(L' ', fits.size());
        const std::size_t kept = rest.find_last_not_of(L' ', space == std::wstring::npos ? 0 : space);
        if (space != std::wstring::npos && kept != std::wstring::npos) {
            lines.push_back(rest.substr(0, kept + 1));
            rest.erase(0, rest.find_first_not_of(L' ', space));
        } else {
            const std::size_t count = std::max<std::size_t>(fits.size(), 1);
            lines.push_back(rest.substr(0, count));
            rest.erase(0, count);
        }
        if (rest.empty()) return;
    }
    lines.push_back(rest);
}

}  // namespace

std::wstring fit_line(const std::wstring& text, int max_width, const t_text_width& width_of)
{
    if (width_of(text) <= max_width) return text;
    // The widths of the starts grow with their length: the longest that fits by bisection.
    std::size_t fits = 0;
    std::size_t too_long = text.size();
    while (too_long - fits > 1) {
        const std::size_t middle = fits + (too_long - fits) / 2;
        if (width_of(text.substr(0, middle)) <= max_width)
            fits = middle;
        else
            too_long = middle;
    }
    return text.substr(0, fits);
}

std::vector<std::wstring> wrap_text(const std::wstring& text, int max_width, const t_text_width& width_of)
{
    std::vector<std::wstring> lines;
    for (std::wstring& line : own_lines(text)) wrap_line(std::move(line), max_width, width_of, lines);
    return lines;
}

t_text_extent text_extent(const std::wstring& text, const t_text_width& width_of)
{
    t_text_extent extent;
    for (const std::wstring& line : own_lines(text)) {
        extent.widest_line = std::max(extent.widest_line, width_of(line));
        std::size_t start = 0;
        while (start < line.size()) {
            const std::size_t end = std::min(line.find(L' ', start), line.size());
            if (end > start) extent.widest_word = std::max(extent.widest_word, width_of(line.substr(start, end - start)));
            start = end + 1;
        }
    }
    return extent;
}
