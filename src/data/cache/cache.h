#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace pq {

// Find-or-build store of one record type T, keyed by a 32-bit id. A record is
// built from the archives on the first request for its id and kept, unchanged
// and at the same address, until the process ends; an id that names nothing
// still gets a record (marked not valid by T). Main thread only.
template <typename T>
class Cache {
public:
    virtual ~Cache() = default;

    // The record of id, built now when it is not cached yet. When building
    // throws, nothing is cached and the error reaches the caller.
    static const T& get(int32_t id) {
        auto& records = store();
        if (auto it = records.find(id); it != records.end()) {
            return it->second;
        }
        T record(id);
        return records.emplace(id, std::move(record)).first->second;
    }

    // Whether a record of id has been built; for tests and diagnostics.
    static bool is_cached(int32_t id) { return store().count(id) != 0; }
    static std::size_t cached_count() { return store().size(); }

protected:
    Cache() = default;
    Cache(const Cache&) = default;
    Cache(Cache&&) = default;
    Cache& operator=(const Cache&) = default;
    Cache& operator=(Cache&&) = default;

private:
    // Unordered-map nodes never move, so references handed out stay valid.
    static std::unordered_map<int32_t, T>& store() {
        static std::unordered_map<int32_t, T> records;
        return records;
    }
};

}  // namespace pq
