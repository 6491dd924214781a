#pragma once

// The result lists of a project: an ordered list that owns its records. Records are held through
// unique pointers so that they stay put while the list grows (views and editors keep pointers to
// the record they show).

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <typename T>
struct t_owning_list {
    std::vector<std::unique_ptr<T>> items;

    std::size_t count() const { return items.size(); }
    bool empty() const { return items.empty(); }
    T& operator[](std::size_t i) { return *items[i]; }
    const T& operator[](std::size_t i) const { return *items[i]; }
    // Takes the record over at the tail; returns it.
    T& append(std::unique_ptr<T> item)
    {
        items.push_back(std::move(item));
        return *items.back();
    }
    T& append(T item) { return append(std::make_unique<T>(std::move(item))); }
};
