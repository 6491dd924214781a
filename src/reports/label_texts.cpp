#include "reports/label_texts.h"

#include <algorithm>
#include <limits>

namespace {

std::wstring rectangle_size(const t_mixed_number& length, const t_mixed_number& width)
{
    return length.to_wide_text() + L"x" + width.to_wide_text();
}

std::size_t clamped_count(std::int32_t quantity) { return quantity > 0 ? static_cast<std::size_t>(quantity) : 0; }

}  // namespace

void t_label_list::add(const t_label_content& content, std::size_t count)
{
    if (count == 0) return;
    const std::size_t before = ends_.empty() ? 0 : ends_.back();
    contents_.push_back(content);
    ends_.push_back(before + count);
}

std::size_t t_label_list::count() const
{
    const std::size_t period = ends_.empty() ? 0 : ends_.back();
    if (period == 0 || repeat_ == 0) return 0;
    // A sum that would not fit counts as the most that does: no printout gets that far.
    if (period > std::numeric_limits<std::size_t>::max() / repeat_) return std::numeric_limits<std::size_t>::max();
    return period * repeat_;
}

const t_label_content& t_label_list::at(std::size_t i) const
{
    const std::size_t within = i % ends_.back();
    const auto run = std::upper_bound(ends_.begin(), ends_.end(), within);
    return contents_[static_cast<std::size_t>(run - ends_.begin())];
}

t_label_list part_labels(const t_parts_table& parts)
{
    t_label_list labels;
    for (const t_part_record& part : parts.rows) {
        if (part.use_it == 0) continue;
        const std::wstring size = part.is_linear() ? part.length.to_wide_text() : rectangle_size(part.length, part.width);
        labels.add({size, part.customer, part.label, part.material}, clamped_count(part.quantity));
    }
    return labels;
}

t_label_list bar_labels(const t_bar_result& bar)
{
    t_label_list labels;
    for (const t_bar_piece& piece : bar.pieces)
        labels.add({piece.length.to_wide_text(), piece.customer, piece.label, bar.material}, 1);
    labels.repeat(clamped_count(bar.quantity));
    return labels;
}

t_label_list sheet_labels(const t_sheet_result& sheet)
{
    t_label_list labels;
    for (const t_placed_piece& piece : sheet.pieces)
        labels.add({rectangle_size(piece.length, piece.width), piece.customer, piece.label, sheet.board.material}, 1);
    labels.repeat(clamped_count(sheet.quantity));
    return labels;
}

std::vector<std::wstring> label_lines(const t_label_content& content, const t_adhesive_labels_settings& settings,
                                      const std::wstring& date)
{
    std::vector<std::wstring> lines{content.size};
    const auto add = [&lines](std::uint8_t flag, const std::wstring& text) {
        if (flag != 0 && !text.empty()) lines.push_back(text);
    };
    add(settings.show_customer, content.customer);
    add(settings.show_label, content.label);
    add(settings.show_material, content.material);
    add(settings.show_date, date);
    add(settings.show_custom_text1, settings.custom_text1);
    return lines;
}
