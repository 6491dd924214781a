#pragma once

// A small reader of the group pairs of a DXF text, for tests that look at what the writer wrote.

#include <ostream>
#include <string>
#include <vector>

struct t_dxf_pair {
    int code = 0;
    std::string value;
    bool operator==(const t_dxf_pair&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const t_dxf_pair& pair)
{
    return out << pair.code << '/' << pair.value;
}

struct t_dxf_pairs {
    std::vector<t_dxf_pair> pairs;
    bool crlf_only = true;      // every line ended by CR LF, except the last
    bool ends_with_eof = false; // the last line is EOF, with nothing after it

    // The value pairs after "9 / name" up to the next variable or section end.
    std::vector<t_dxf_pair> header_variable(const std::string& name) const;
    // The pairs of the ENTITIES section, without its opening and its ENDSEC.
    std::vector<t_dxf_pair> entities() const;
    // The pairs from the entity starting at index, up to the next 0 group.
    std::vector<t_dxf_pair> entity_at(std::size_t index) const;
    // The first value of code within the *Active viewport.
    std::string viewport_value(int code) const;
};

t_dxf_pairs read_dxf_pairs(const std::string& bytes);
