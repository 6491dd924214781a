#pragma once

// Sorting of part rows by a grid column: a stable bubble sort and twelve comparators. A comparator
// gets the row at the lower index first and returns a negative number when the two are out of
// order, 0 when they are equal for its key and a positive number when they are in order.

#include "model/part_record.h"

#include <span>
#include <vector>

using t_part_comparator = int (*)(const t_part_record& left, const t_part_record& right);

enum class t_sort_direction { ascending, descending };

// Sorts in place; rows with equal keys keep their order. True when any two rows were exchanged.
bool bubble_sort_parts(std::span<t_part_record> rows, t_part_comparator compare);

// The order bubble_sort_parts gives, found faster: the rows stay where they are while their order
// is found, and a comparator that orders every pair consistently (the texts, the quantity) sorts
// in n log n, since for such an order every stable sort gives the same result. So do the length
// comparators while no two different lengths lie within their tolerance; where some do, near-equal
// keys can chain, and the bubble sort's own passes find the order.
void sort_parts_as_bubble_sort(std::vector<t_part_record>& rows, t_part_comparator compare);

// Lengths within 1e-6 are equal; a NaN on either side compares equal to anything.
int compare_parts_length_ascending(const t_part_record& left, const t_part_record& right);
int compare_parts_length_descending(const t_part_record& left, const t_part_record& right);
int compare_parts_width_ascending(const t_part_record& left, const t_part_record& right);
int compare_parts_width_descending(const t_part_record& left, const t_part_record& right);
int compare_parts_quantity_ascending(const t_part_record& left, const t_part_record& right);
int compare_parts_quantity_descending(const t_part_record& left, const t_part_record& right);
// Texts compare character by character by code point: no case folding, no collation; a prefix
// sorts first in ascending order.
int compare_parts_label_ascending(const t_part_record& left, const t_part_record& right);
int compare_parts_label_descending(const t_part_record& left, const t_part_record& right);
int compare_parts_material_ascending(const t_part_record& left, const t_part_record& right);
int compare_parts_material_descending(const t_part_record& left, const t_part_record& right);
int compare_parts_customer_ascending(const t_part_record& left, const t_part_record& right);
int compare_parts_customer_descending(const t_part_record& left, const t_part_record& right);
