#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pq {

struct NxFileData;

// The search key of one node's name: its first eight bytes read as a
// big-endian number (missing bytes as 0), so that comparing two keys compares
// the names byte by byte as far as they reach, and the name's length plus one
// (0 while the name has not been read).
struct NxNameKey {
    uint64_t prefix = 0;
    uint32_t length_plus_one = 0;

    static NxNameKey of(const char* name, size_t length) {
        uint64_t prefix = 0;
        if (length >= 8) {
            std::memcpy(&prefix, name, 8);
            prefix = __builtin_bswap64(prefix);
        } else {
            // Shifted in byte by byte: copying a short name into a zeroed
            // buffer and reading it back as one number stalls the processor
            // on the partly forwarded store.
            for (size_t i = 0; i < length; ++i) {
                prefix |= static_cast<uint64_t>(static_cast<uint8_t>(name[i])) << (56 - 8 * i);
            }
        }
        return {prefix, static_cast<uint32_t>(length) + 1};
    }
    uint32_t length() const { return length_plus_one - 1; }
};

// One name key per node of an archive, each filled in when a lookup first
// passes its node. The table is made (zeroed, so pages cost memory only once
// touched) at the archive's first lookup and dropped when the archive
// closes. Archives are read on the main thread only.
class NxNameKeys {
public:
    // The table of file (node_count keys).
    static NxNameKey* of(const NxFileData& file) {
        return &file == last_file_ ? last_keys_ : make(file);
    }
    // Forgets the table of a closing archive.
    static void drop(const NxFileData& file);
    // Bytes held by the tables of every open archive.
    static size_t bytes();

private:
    static NxNameKey* make(const NxFileData& file);

    static inline const NxFileData* last_file_ = nullptr;
    static inline NxNameKey* last_keys_ = nullptr;
};

}  // namespace pq
