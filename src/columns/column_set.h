#pragma once

// What every column-set class shares. A class is a plain record of `t_column_entry` members; it
// describes them once, in member order, as a table of `t_column_member` (XML key and caption per
// member), and the templates below do the common work from that table.

#include "columns/column_entry.h"
#include "model/utf8.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// A header caption: up to four pieces joined without separators. A piece is either an interface
// text buffer, read at the moment the caption is asked for, or a fixed text.
struct t_caption {
    std::array<const char*, 4> pieces{};

    constexpr t_caption() = default;
    constexpr t_caption(const char* a, const char* b = nullptr, const char* c = nullptr,
                        const char* d = nullptr)
        : pieces{a, b, c, d}
    {
    }

    std::string text() const;
};

template <class T>
struct t_column_member {
    const char* key;  // element name in XML; nullptr for a column that is never stored
    t_column_entry T::*entry;
    t_caption caption;
};

template <class T>
void hide_all_columns(T& set)
{
    for (const auto& member : T::members()) (set.*member.entry).position = -1;
}

// The entry at a display position; nullptr when no column of the set is there. Const for a const set.
template <class T>
auto* entry_at_position(T& set, int position)
{
    using t_entry = std::conditional_t<std::is_const_v<T>, const t_column_entry, t_column_entry>;
    t_entry* found = nullptr;
    if (position < 0) return found;
    for (const auto& member : std::remove_const_t<T>::members())
        if ((set.*member.entry).position == position) return &(set.*member.entry);
    return found;
}

// Every column of the set back to the default width.
template <class T>
void reset_column_widths(T& set)
{
    for (const auto& member : T::members()) (set.*member.entry).width = 0;
}

template <class T>
int count_placed_columns(const T& set)
{
    int count = 0;
    for (const auto& member : T::members()) count += (set.*member.entry).is_placed() ? 1 : 0;
    return count;
}

template <class T>
const t_column_member<T>* find_column_member(const char* key)
{
    const std::string_view wanted = key;
    for (const auto& member : T::members())
        if (member.key != nullptr && wanted == member.key) return &member;
    return nullptr;
}

// The caption of the first member at position, testing the members in `order` (keys) or, when no
// order is given, in member order; the empty text when none is there. A negative position names no
// column, even though absent members hold -1.
template <class T>
std::string caption_at_position(const T& set, int position, std::span<const char* const> order = {})
{
    if (position < 0) return {};
    if (order.empty()) {
        for (const auto& member : T::members())
            if ((set.*member.entry).position == position) return member.caption.text();
        return {};
    }
    for (const char* key : order) {
        const t_column_member<T>* member = find_column_member<T>(key);
        if (member != nullptr && (set.*member->entry).position == position) return member->caption.text();
    }
    return {};
}

// One child element per stored member, in `order` (keys) or in member order.
template <class T>
void write_columns(const T& set, pugi::xml_node element, std::span<const char* const> order = {})
{
    auto write_one = [&](const t_column_member<T>& member) {
        pugi::xml_node child = element.append_child(member.key);
        if (child) (set.*member.entry).write_xml(child);
    };
    if (order.empty()) {
        for (const auto& member : T::members())
            if (member.key != nullptr) write_one(member);
        return;
    }
    for (const char* key : order)
        if (const t_column_member<T>* member = find_column_member<T>(key)) write_one(*member);
}

// Every stored member is looked up by its key; missing ones keep what they hold.
template <class T>
void read_columns(T& set, pugi::xml_node element)
{
    for (const auto& member : T::members()) {
        if (member.key == nullptr) continue;
        const pugi::xml_node child = first_child_element(element, member.key);
        if (child) (set.*member.entry).read_xml(child);
    }
}

// The columns a writer puts out, in display order: visible and placed, whatever their width (0 is
// the default width, at which the views show them); ties keep the order of the members (or of
// `subset`). With a subset only its members are considered.
template <class T>
std::vector<t_column_entry> columns_in_display_order(const T& set, std::span<t_column_entry T::* const> subset)
{
    std::vector<t_column_entry> shown;
    for (t_column_entry T::*member : subset) {
        const t_column_entry& entry = set.*member;
        if (entry.visible && entry.is_placed()) shown.push_back(entry);
    }
    std::stable_sort(shown.begin(), shown.end(), [](const t_column_entry& a, const t_column_entry& b) {
        return compare_int_ascending(a, b) < 0;
    });
    return shown;
}

template <class T>
std::vector<t_column_entry> columns_in_display_order(const T& set)
{
    std::vector<t_column_entry T::*> all;
    for (const auto& member : T::members()) all.push_back(member.entry);
    return columns_in_display_order(set, std::span<t_column_entry T::* const>(all));
}

// Gives the listed members the consecutive positions 0, 1, 2, ... in the order listed.
template <class T>
void place_columns(T& set, std::initializer_list<t_column_entry T::*> in_display_order)
{
    int position = 0;
    for (t_column_entry T::*entry : in_display_order) (set.*entry).position = position++;
}

template <class T>
void set_visible(T& set, bool visible, std::initializer_list<t_column_entry T::*> entries)
{
    for (t_column_entry T::*entry : entries) (set.*entry).visible = visible;
}
