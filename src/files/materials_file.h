#pragma once

// The material types of sheets_bars.xml (data > materials > rectangular > material): named sheet
// materials with thickness, label, file name, color and mass. The start-up reads the file when it
// exists; the shut-down writes the list back only when it was marked changed.

#include "model/mixed_number.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

struct t_material_type {
    std::wstring name;
    std::wstring label;
    t_mixed_number thickness;
    std::int32_t color = 0xFFFFFF; // 0xBBGGRR
    std::wstring file_name;        // element filename
    t_mixed_number mass;

    // name, thickness, label, filename, color, mass; every text also when empty.
    void write_xml(pugi::xml_node material) const;
    // Missing texts are empty, missing lengths zero, a missing color white.
    void read_xml(pugi::xml_node material);
};

struct t_material_type_list {
    std::vector<t_material_type> items;
    std::uint8_t changed = 0; // 1 after a failed write

    // One material per item whose name is not empty.
    void write_xml(pugi::xml_node rectangular) const;
    // Replaces the items by the materials of the element; those without a name are dropped.
    void read_xml(pugi::xml_node rectangular);
    // data > materials > rectangular; changed becomes 0 when the file was written, 1 when not.
    bool write_file(const std::wstring& path);
};

extern t_material_type_list g_material_types;

// Replaces g_material_types by the file's list; false, with the list as it was, when the file
// cannot be read or lacks data, materials or rectangular.
bool read_materials_file(const std::wstring& path);
