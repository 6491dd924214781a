#pragma once

// settings/interface.xml: the program settings and the interface layout, kept from one run to the
// next. The settings start-up reads it once and the shut-down writes it once.

#include "files/interface_layout.h"
#include "files/program_settings.h"

#include <string>

// Writes the two records as `interface_settings` and `interface_layout` below `data`; false when
// the file could not be saved, in which case an older file stays whole.
bool write_interface_settings_file(const std::wstring& path, const t_program_settings& settings,
                                   const t_interface_layout& layout);

// The bytes write_interface_settings_file saves for the two records.
std::string interface_settings_text(const t_program_settings& settings, const t_interface_layout& layout);

// Merges the file into the two records. False, with neither record touched, when the file cannot be
// read, is not well-formed or has no `data` root; true otherwise, also when `data` holds neither.
bool read_interface_settings_file(const std::wstring& path, t_program_settings& settings, t_interface_layout& layout);

// The same for g_program_settings and g_interface_layout.
bool write_interface_settings_file(const std::wstring& path);
std::string interface_settings_text();
bool read_interface_settings_file(const std::wstring& path);
