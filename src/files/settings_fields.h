#pragma once

// A settings record's stored fields as one table of element names and members, in the order they
// are written, so that a record's writer and reader cannot drift apart. The values themselves are
// written and read by the shared XML value code.

#include "model/xml_values.h"

#include <pugixml.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

// A byte flag read as 1 for any value but 0 (most flags take 1 only for a value above 0).
template <typename t_record>
struct t_nonzero_flag {
    std::uint8_t t_record::*member;
};

template <typename t_record>
struct t_field {
    const char* name;
    // A byte member is a flag: written 0 or 1, read as 1 when its integer is above 0.
    std::variant<std::uint8_t t_record::*, t_nonzero_flag<t_record>, std::int32_t t_record::*, double t_record::*,
                 std::wstring t_record::*>
        member;
};

// A text child; missing when there is none. Out of line: inlined into a record without texts, the
// branch that never runs draws a false warning of an access past the record.
void read_text_or(pugi::xml_node parent, const char* name, std::wstring& value, const std::wstring& missing);

// Not deduced, so that a record's table (an array) converts at the call.
template <typename t_record>
using t_fields_of = std::type_identity_t<std::span<const t_field<t_record>>>;

template <typename t_record>
void write_fields(pugi::xml_node element, const t_record& record, t_fields_of<t_record> fields)
{
    for (const t_field<t_record>& field : fields) {
        std::visit(
            [&](auto member) {
                using t_member = decltype(member);
                if constexpr (std::is_same_v<t_member, t_nonzero_flag<t_record>>)
                    append_int_element(element, field.name, record.*member.member);
                else if constexpr (std::is_same_v<t_member, double t_record::*>)
                    append_real_element(element, field.name, record.*member);
                else if constexpr (std::is_same_v<t_member, std::wstring t_record::*>)
                    append_text_element(element, field.name, record.*member);
                else
                    append_int_element(element, field.name, record.*member);
            },
            field.member);
    }
}

// Each field takes its element's value, or the value it has in missing when its element is absent.
template <typename t_record>
void read_fields(pugi::xml_node element, t_record& record, t_fields_of<t_record> fields, const t_record& missing)
{
    for (const t_field<t_record>& field : fields) {
        std::visit(
            [&](auto member) {
                using t_member = decltype(member);
                if constexpr (std::is_same_v<t_member, t_nonzero_flag<t_record>>)
                    record.*member.member = read_int(element, field.name, missing.*member.member) != 0 ? 1 : 0;
                else if constexpr (std::is_same_v<t_member, std::uint8_t t_record::*>)
                    record.*member = read_flag(element, field.name, missing.*member);
                else if constexpr (std::is_same_v<t_member, std::int32_t t_record::*>)
                    record.*member = read_int(element, field.name, missing.*member);
                else if constexpr (std::is_same_v<t_member, double t_record::*>)
                    record.*member = read_real(element, field.name, missing.*member);
                else
                    read_text_or(element, field.name, record.*member, missing.*member);
            },
            field.member);
    }
}

// The same, a field whose element is absent keeping its value.
template <typename t_record>
void read_fields(pugi::xml_node element, t_record& record, t_fields_of<t_record> fields)
{
    const t_record unchanged = record;
    read_fields(element, record, fields, unchanged);
}
