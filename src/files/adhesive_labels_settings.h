#pragma once

// How adhesive labels are laid out on a printed page and what each label shows. The program keeps
// two: the one every label printout uses and a second that is only stored.

#include "model/font_record.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>

inline constexpr std::int32_t k_default_label_rows = 8;
inline constexpr std::int32_t k_default_label_columns = 3;
inline constexpr std::int32_t k_max_label_rows_or_columns = 100;
inline constexpr double k_default_label_margin_percent = 1.0;

struct t_adhesive_labels_settings {
    // Labels the command under way is about to print; set just before the dialog, never stored.
    std::int32_t num_labels_1d = 0;
    std::int32_t num_labels_parts = 0;
    std::int32_t num_labels_2d = 0;
    std::int32_t num_rows = k_default_label_rows;
    std::int32_t num_cols = k_default_label_columns;
    // Percent of the page; label_margin_percent is the inner margin of each label.
    double paper_top_margin_percent = k_default_label_margin_percent;
    double paper_left_margin_percent = k_default_label_margin_percent;
    double paper_right_margin_percent = k_default_label_margin_percent;
    double paper_bottom_margin_percent = k_default_label_margin_percent;
    double label_margin_percent = k_default_label_margin_percent;
    // Absolute margins: stored only.
    double paper_top_margin = 1.0;
    double paper_left_margin = 1.0;
    double paper_right_margin = 1.0;
    double paper_bottom_margin = 1.0;
    double label_margin = 0.1;
    std::uint8_t show_company = 1;  // stored only
    std::uint8_t show_customer = 1;
    std::uint8_t show_label = 1;
    std::uint8_t show_size = 1;  // edited and stored; every label shows the size
    std::uint8_t show_edge_band = 1;  // stored only
    std::uint8_t show_material = 1;
    std::uint8_t show_date = 1;
    std::uint8_t show_custom_text1 = 0;
    std::wstring custom_text1;
    std::int32_t print_all_parts = 1;  // set to 1 whenever the dialog is read back; read by nothing
    t_font_record font;

    bool operator==(const t_adhesive_labels_settings&) const = default;

    void write_xml(pugi::xml_node element) const;
    // A missing child takes its missing value (0 for the margins, not the construction value); the
    // font stays when its element is missing; the label counts are never read. Page counts and
    // margins that would leave no label to print take their construction values.
    void read_xml(pugi::xml_node element);
};
