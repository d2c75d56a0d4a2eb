// A list that keeps only its first items and counts the rest, so that a hostile file of
// millions of damaged cards costs no more memory than a report can show.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace fenra {

template <typename Item> struct CountedList {
    static constexpr std::size_t Kept = 1000;

    /// Every item added, kept or not.
    std::size_t count = 0;
    /// The first `Kept` of them.
    std::vector<Item> first;

    void add(Item item) {
        if (first.size() < Kept) {
            first.push_back(std::move(item));
        }
        ++count;
    }
};

} // namespace fenra
