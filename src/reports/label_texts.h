#pragma once

// What adhesive labels say: one label per piece to be cut, and the lines printed on it by the label
// settings (text_fit.h cuts them to the width of the label).

#include "files/adhesive_labels_settings.h"
#include "model/bar_result.h"
#include "model/parts_table.h"
#include "model/sheet_result.h"

#include <string>
#include <vector>

struct t_label_content {
    std::wstring size;  // "1000" for a bar piece, "500x300" for a rectangle
    std::wstring customer;
    std::wstring label;
    std::wstring material;

    bool operator==(const t_label_content&) const = default;
};

// The labels of a printout: runs of equal labels, the whole sequence repeated a number of times, so
// that a part wanted a million times, or a layout cut a million times, costs one record per piece.
class t_label_list {
public:
    // Appends count copies of content to the sequence.
    void add(const t_label_content& content, std::size_t count);
    // The sequence is printed times times over (0 prints nothing).
    void repeat(std::size_t times) { repeat_ = times; }
    std::size_t count() const;
    // Label i of count() (0 first).
    const t_label_content& at(std::size_t i) const;

private:
    std::vector<t_label_content> contents_;
    std::vector<std::size_t> ends_;  // labels of the sequence up to and including each run
    std::size_t repeat_ = 1;
};

// One label per unit of quantity of every enabled part, in table order.
t_label_list part_labels(const t_parts_table& parts);
// The pieces of the bar layout, the whole list once per bar it stands for.
t_label_list bar_labels(const t_bar_result& bar);
// The pieces placed on the sheet layout, once per sheet it stands for.
t_label_list sheet_labels(const t_sheet_result& sheet);

// The lines of a label: the size, then the customer, the label, the material, the date and the
// custom message as the settings' flags ask; empty texts give no line.
std::vector<std::wstring> label_lines(const t_label_content& content, const t_adhesive_labels_settings& settings,
                                      const std::wstring& date);
