#include "model/part_record.h"

#include "model/record_helpers.h"

#include <utility>

t_part_record::t_part_record(const t_part_record& other)
{
    copy_from(other);
}

t_part_record& t_part_record::operator=(const t_part_record& other)
{
    if (this != &other) copy_from(other);
    return *this;
}

void t_part_record::copy_from(const t_part_record& other)
{
    length = other.length;
    width = other.width;
    quantity = other.quantity;
    grain = other.grain;
    id = other.id;
    kind = other.kind;
    rotation_step = other.rotation_step;
    // A free shape turns by its rotation step; a quarter or three-quarter step is what lets it lie
    // across, so the flag follows the step rather than the stored value.
    if (other.kind == k_kind_free_shape)
        allow_rotation = (within(other.rotation_step, 90.0) || within(other.rotation_step, 270.0)) ? 1 : 0;
    else
        allow_rotation = other.allow_rotation;
    use_it = other.use_it;
    material = other.material;
    label = other.label;
    customer = other.customer;
    edge_band = other.edge_band;
    grinding = other.grinding;
    angle_1 = other.angle_1;
    angle_2 = other.angle_2;
    shape = other.shape ? std::make_unique<t_part_shape>(*other.shape) : nullptr;
    allow_mirror = other.allow_mirror;
    color = other.color;
    rotation_table = other.rotation_table;
}

void t_part_record::swap(t_part_record& other) noexcept
{
    using std::swap;
    swap(kind, other.kind);
    swap(length, other.length);
    swap(width, other.width);
    swap(quantity, other.quantity);
    swap(grain, other.grain);
    swap(allow_rotation, other.allow_rotation);
    swap(label, other.label);
    swap(id, other.id);
    swap(material, other.material);
    swap(use_it, other.use_it);
    swap(customer, other.customer);
    swap(edge_band, other.edge_band);
    swap(angle_1, other.angle_1);
    swap(angle_2, other.angle_2);
    swap(grinding, other.grinding);
    swap(shape, other.shape);
    swap(rotation_step, other.rotation_step);
    swap(rotation_table, other.rotation_table);
    swap(allow_mirror, other.allow_mirror);
    swap(color, other.color);
}

bool t_part_record::same_part(const t_part_record& other) const
{
    if (!t_mixed_number::equals(length, other.length) || !t_mixed_number::equals(width, other.width))
        return false;
    if (grain != other.grain || allow_rotation != other.allow_rotation || use_it != other.use_it)
        return false;
    if (material != other.material || label != other.label || customer != other.customer) return false;
    if (!edge_band.same_names(other.edge_band)) return false;
    if (grinding.differs(other.grinding)) return false;
    if (allow_mirror != other.allow_mirror) return false;
    if (!within(rotation_step, other.rotation_step) || !within(angle_1, other.angle_1)
        || !within(angle_2, other.angle_2))
        return false;
    if (color != other.color) return false;
    if (static_cast<bool>(shape) != static_cast<bool>(other.shape)) return false;
    if (shape && !shape->equals(*other.shape)) return false;
    if (rotation_table.size() != other.rotation_table.size()) return false;
    for (std::size_t i = 0; i < rotation_table.size(); ++i)
        if (!within(rotation_table[i], other.rotation_table[i])) return false;
    return true;
}

bool t_part_record::is_linear() const
{
    return kind == k_kind_bar || (!shape && is_exactly_zero(width));
}

bool t_part_record::fits_sheet_engine() const
{
    if (kind == k_kind_bar) return false;
    if (shape) return is_quarter_turn_step(rotation_step) && shape->is_axis_parallel_rectangle();
    if (is_zero_or_negative(length) || is_zero_or_negative(width)) return false;
    return is_quarter_turn_step(rotation_step);
}

bool t_part_record::is_rectangle() const
{
    if (kind == k_kind_bar) return false;
    if (shape) return is_quarter_turn_step(rotation_step) && shape->is_axis_parallel_rectangle();
    return !is_zero_or_negative(length) && !is_zero_or_negative(width);
}
