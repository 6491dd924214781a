#pragma once

// The user's choices for DXF export of sheet, bar and free-shape layouts, stored as the elements
// `dxf_export_options_2d`, `dxf_export_options_1d` and `dxf_export_options_any` of the interface
// settings. The free-shape record is kept and stored only.

#include <pugixml.hpp>

#include <cstdint>
#include <string>

// Drawing-unit codes of the DXF header variable $INSUNITS that the export offers.
inline constexpr std::int32_t k_dxf_unit_unitless = 0;
inline constexpr std::int32_t k_dxf_unit_millimetres = 4;
inline constexpr std::int32_t k_dxf_unit_metres = 6;

inline constexpr double k_dxf_default_font_height = 50.0;

struct t_dxf_export_options_2d {
    std::uint8_t export_all_diagrams = 0;              // every sheet layout, not only the one shown
    std::uint8_t export_all_diagrams_in_one_file = 0;  // with export_all_diagrams
    std::uint8_t export_sheet_info = 1;                // drawn only together with the outline
    std::uint8_t export_sheet = 1;
    std::uint8_t export_parts_customer_name = 1;
    std::uint8_t export_parts_size = 1;
    std::uint8_t export_parts_label = 0;
    std::int32_t measurement_unit = k_dxf_unit_millimetres;
    double font_height = k_dxf_default_font_height;  // drawing units
    std::wstring text_layer_name = L"0";
    std::wstring parts_layer_name = L"0";
    std::wstring sheet_layer_name = L"0";

    bool operator==(const t_dxf_export_options_2d&) const = default;

    void set_defaults() { *this = t_dxf_export_options_2d{}; }

    void write_xml(pugi::xml_node element) const;
    // Every missing child takes its default.
    void read_xml(pugi::xml_node element);
};

struct t_dxf_export_options_1d {
    std::uint8_t export_bar_info = 1;
    std::uint8_t export_bar = 1;
    std::uint8_t export_parts_customer_name = 1;
    std::uint8_t export_parts_size = 1;
    std::uint8_t export_parts_label = 0;
    std::int32_t measurement_unit = k_dxf_unit_millimetres;
    double font_height = k_dxf_default_font_height;
    std::wstring text_layer_name = L"0";
    std::wstring parts_layer_name = L"0";
    std::wstring bar_layer_name = L"0";

    bool operator==(const t_dxf_export_options_1d&) const = default;

    void set_defaults() { *this = t_dxf_export_options_1d{}; }

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_dxf_export_options_any {
    std::uint8_t export_all_diagrams = 0;
    std::uint8_t export_all_diagrams_in_one_file = 0;
    std::uint8_t export_sheet_info = 1;
    std::uint8_t export_sheet = 1;
    std::int32_t measurement_unit = k_dxf_unit_millimetres;
    double font_height = k_dxf_default_font_height;
    std::wstring text_layer_name = L"0";
    std::wstring parts_layer_name = L"0";
    std::wstring sheet_layer_name = L"0";

    bool operator==(const t_dxf_export_options_any&) const = default;

    void set_defaults() { *this = t_dxf_export_options_any{}; }

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};
