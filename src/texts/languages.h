#pragma once

// The 37 interface languages: their names, choosing one by name, and the texts composed from others.

constexpr int k_language_count = 37;
constexpr int k_english_language_index = 10;
constexpr int k_chinese_simplified_index = 4;
constexpr int k_language_name_capacity = 50;

// Both lists in the same order; filled by init_language_names.
extern char g_native_language_names[k_language_count][k_language_name_capacity];
extern char g_english_language_names[k_language_count][k_language_name_capacity];

void init_language_names();

// Index 0 to 36 of the language whose native (first) or English name is exactly name; "Chinese"
// alone means Chinese (Simplified). -1 when nothing matches.
int find_language_index(const char* name);

// Restores every text to English, runs the named language's pack over it, then composes the derived
// texts. A name that matches no language leaves the texts English.
void apply_language(const char* name);

void compose_derived_texts();
