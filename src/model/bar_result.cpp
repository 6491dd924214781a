#include "model/bar_result.h"

#include "model/record_helpers.h"

void t_bar_result::clear()
{
    pieces.clear();
    size_of_parts = t_mixed_number();
    label.clear();
}

namespace {

bool same_piece(const t_bar_piece& a, const t_bar_piece& b)
{
    return t_mixed_number::equals(a.length, b.length) && a.label == b.label && within(a.a1, b.a1)
           && within(a.a2, b.a2) && a.customer == b.customer && a.id == b.id;
}

} // namespace

bool t_bar_result::same_bar(const t_bar_result& other) const
{
    if (material != other.material) return false;
    if (!t_mixed_number::equals(length, other.length) || !t_mixed_number::equals(width, other.width)
        || !t_mixed_number::equals(size_of_parts, other.size_of_parts))
        return false;
    if (pieces.size() != other.pieces.size()) return false;
    if (label != other.label) return false;
    if (trim.differs(other.trim)) return false;
    if (!within(bar_price, other.bar_price) || !within(a1, other.a1) || !within(a2, other.a2)) return false;
    // Bars of two stock rows stay apart, so that applying the solution takes each from its own row.
    if (id != other.id) return false;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!same_piece(pieces[i], other.pieces[i])) return false;
    return true;
}
