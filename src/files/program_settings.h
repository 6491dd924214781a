#pragma once

// The interface and output settings of the whole program: the interface language, the company data,
// the fonts and text colors of layout drawings, the view, print, label, DXF and cut-export options
// and a few image and number settings. One instance, g_program_settings, which windows read
// directly and dialogs write; stored as the element `interface_settings` of interface.xml and of
// project files saved with their settings.

#include "files/adhesive_labels_settings.h"
#include "files/dxf_export_options.h"
#include "files/export_cuts_settings.h"
#include "files/print_options.h"
#include "files/show_info.h"
#include "model/font_record.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>

// Stored and read back; no window shows them.
struct t_company_data {
    std::wstring name;
    std::wstring address_line1;
    std::wstring address_line2;
    std::wstring city;
    std::wstring zip;
    std::wstring email;
    std::wstring phone;

    bool operator==(const t_company_data&) const = default;

    void clear() { *this = t_company_data{}; }

    void write_xml(pugi::xml_node element) const;
    // A missing child gives the empty text.
    void read_xml(pugi::xml_node element);
};

// The language name: a zero-terminated UTF-8 text of at most 199 bytes, filled through set_text.
inline constexpr std::size_t k_settings_language_capacity = 200;
inline constexpr const char* k_default_language = "English";

inline constexpr std::int32_t k_default_image_size_to_file = 720;  // pixels
inline constexpr std::int32_t k_min_image_size_to_file = 240;
inline constexpr std::int32_t k_max_image_size_to_file = 4096;
inline constexpr std::int32_t k_image_filter_count = 3;  // the file types the image export offers

// Colors are 0x00BBGGRR, red in the lowest byte.
using t_color = std::int32_t;

// Every field of the program settings but the language name, so that their equality is memberwise.
struct t_program_settings_fields {
    t_adhesive_labels_settings demand_labels;     // used by every label printout
    t_adhesive_labels_settings inventory_labels;  // stored only
    t_show_info_2d show_info_2d;
    t_show_info_any show_info_any;
    t_show_info_1d show_info_1d;
    t_company_data my_company;
    t_font_record font;        // texts of sheet layouts on screen
    t_font_record font_print;  // texts of printed sheet layouts
    t_color color_size = 0;
    t_color color_label = 0;
    t_color color_customer = 0;
    t_color color_piece_index = 0;
    t_color color_cut_index = 0;
    t_color color_custom_text = 0;
    t_color color_edge_band = 0;  // never stored, so always black
    std::int32_t num_digits = 3;          // the five numbers from here are stored only
    std::int32_t num_digits_percent = 2;
    std::int32_t num_digits_price = 3;
    t_print_options print_options;
    t_print_statistics_options print_statistics_options_1d;
    t_print_statistics_options print_statistics_options_2d;
    t_print_statistics_options print_statistics_options_any;    // stored only
    t_print_statistics_options print_statistics_options_extra;  // stored only
    std::int32_t cell_margin = 1;    // written, never read
    std::int32_t design_margin = 5;  // written, never read
    std::uint8_t manual_arrange_mode_2d = 0;
    std::uint8_t manual_arrange_mode_any = 0;
    std::uint8_t mirror = 0;  // the layout view flips the vertical axis
    std::int32_t image_size_to_file = k_default_image_size_to_file;
    std::uint8_t save_all_images = 0;
    std::int32_t save_image_filter_index = 0;
    t_dxf_export_options_1d dxf_export_options_1d;
    t_dxf_export_options_2d dxf_export_options_2d;
    t_dxf_export_options_any dxf_export_options_any;
    t_export_cuts_settings export_cuts_settings;

    bool operator==(const t_program_settings_fields&) const = default;
};

struct t_program_settings : t_program_settings_fields {
    // The interface language by its native or English name, passed to the language selection.
    char language[k_settings_language_capacity] = {};

    t_program_settings();

    // The language names compare as texts, whatever lies after their terminators.
    bool operator==(const t_program_settings& other) const;

    // Every field back to its default, except the two label records, which stay as they are.
    void set_defaults();

    void write_xml(pugi::xml_node interface_settings) const;
    // Merges the element into the record, field by field; always succeeds.
    void read_xml(pugi::xml_node interface_settings);

    // Cut at a whole UTF-8 character when it does not fit.
    void set_language(const char* name);
};

extern t_program_settings g_program_settings;
