#include "dxf_pairs.h"

#include <cstdlib>

namespace {

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::size_t find_pair(const std::vector<t_dxf_pair>& pairs, const t_dxf_pair& wanted, std::size_t from = 0)
{
    for (std::size_t i = from; i < pairs.size(); ++i)
        if (pairs[i] == wanted) return i;
    return pairs.size();
}

} // namespace

t_dxf_pairs read_dxf_pairs(const std::string& bytes)
{
    t_dxf_pairs result;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        if (end == start || bytes[end - 1] != '\r') result.crlf_only = false;
        lines.push_back(bytes.substr(start, end > start && bytes[end - 1] == '\r' ? end - 1 - start : end - start));
        start = end + 1;
    }
    result.ends_with_eof = !lines.empty() && lines.back() == "EOF";
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        result.pairs.push_back({std::atoi(trimmed(lines[i]).c_str()), lines[i + 1]});
    return result;
}

std::vector<t_dxf_pair> t_dxf_pairs::header_variable(const std::string& name) const
{
    std::vector<t_dxf_pair> values;
    for (std::size_t i = find_pair(pairs, {9, name}) + 1; i < pairs.size() && pairs[i].code != 9 && pairs[i].code != 0; ++i)
        values.push_back(pairs[i]);
    return values;
}

std::vector<t_dxf_pair> t_dxf_pairs::entities() const
{
    const std::size_t begin = find_pair(pairs, {2, "ENTITIES"}) + 1;
    const std::size_t end = find_pair(pairs, {0, "ENDSEC"}, begin);
    if (begin > pairs.size()) return {};
    return std::vector<t_dxf_pair>(pairs.begin() + static_cast<long>(begin), pairs.begin() + static_cast<long>(end));
}

std::vector<t_dxf_pair> t_dxf_pairs::entity_at(std::size_t index) const
{
    const std::vector<t_dxf_pair> all = entities();
    std::vector<t_dxf_pair> entity;
    for (std::size_t i = index; i < all.size() && (i == index || all[i].code != 0); ++i) entity.push_back(all[i]);
    return entity;
}

std::string t_dxf_pairs::viewport_value(int code) const
{
    for (std::size_t i = find_pair(pairs, {2, "*Active"}); i < pairs.size() && pairs[i].code != 0; ++i)
        if (pairs[i].code == code) return pairs[i].value;
    return {};
}
