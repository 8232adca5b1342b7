#pragma once

namespace pq {

// Two values of one type indexed by a bool: true gives the first.
template <typename T>
struct BoolPair {
    T first;
    T second;

    const T& operator[](bool which) const { return which ? first : second; }
};

}  // namespace pq
