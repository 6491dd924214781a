#include "model/stock_record.h"

#include "model/record_helpers.h"

t_stock_record::t_stock_record(const t_stock_record& other)
{
    copy_from(other);
}

t_stock_record& t_stock_record::operator=(const t_stock_record& other)
{
    if (this != &other) copy_from(other);
    return *this;
}

void t_stock_record::copy_from(const t_stock_record& other)
{
    length = other.length;
    width = other.width;
    quantity = other.quantity;
    kind = other.kind;
    // A free-shape sheet has no grain direction to keep.
    grain = other.kind == k_kind_free_shape ? 255 : other.grain;
    id = other.id;
    trim = other.trim;
    priority = other.priority;
    use_it = other.use_it;
    material = other.material;
    label = other.label;
    price = other.price;
    shape = other.shape ? std::make_unique<t_part_shape>(*other.shape) : nullptr;
    angle_1 = other.angle_1;
    angle_2 = other.angle_2;
}

bool t_stock_record::same_stock(const t_stock_record& other) const
{
    if (!t_mixed_number::equals(length, other.length) || !t_mixed_number::equals(width, other.width))
        return false;
    if (grain != other.grain || use_it != other.use_it) return false;
    if (material != other.material || label != other.label) return false;
    if (!within(price, other.price)) return false;
    if (trim.differs(other.trim)) return false;
    if (priority != other.priority || kind != other.kind) return false;
    if (static_cast<bool>(shape) != static_cast<bool>(other.shape)) return false;
    if (shape && !shape->equals(*other.shape)) return false;
    return within(angle_1, other.angle_1) && within(angle_2, other.angle_2);
}

bool t_stock_record::is_bar_stock() const
{
    if (kind == k_kind_bar) return true;
    if (shape) return false;
    return is_exactly_zero(length) || is_exactly_zero(width);
}

bool t_stock_record::is_rectangle() const
{
    if (kind == k_kind_bar) return false;
    if (shape) return shape->is_axis_parallel_rectangle();
    return !is_zero_or_negative(length) && !is_zero_or_negative(width);
}
