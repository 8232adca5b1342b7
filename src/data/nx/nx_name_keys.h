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
        // The name's first bytes as a little-endian number, read with at most
        // two loads that may overlap (never past the name, never through a
        // buffer: a short copy read back whole stalls the processor on the
        // partly forwarded store), then turned big-endian.
        uint64_t bytes = 0;
        if (length >= 8) {
            std::memcpy(&bytes, name, 8);
        } else if (length >= 4) {
            uint32_t head;
            uint32_t tail;
            std::memcpy(&head, name, 4);
            std::memcpy(&tail, name + length - 4, 4);
            bytes = head | static_cast<uint64_t>(tail) << (8 * (length - 4));
        } else if (length > 0) {
            const auto byte = [name](size_t i) { return static_cast<uint64_t>(static_cast<uint8_t>(name[i])); };
            bytes = byte(0) | byte(length / 2) << (8 * (length / 2)) | byte(length - 1) << (8 * (length - 1));
        }
        return {__builtin_bswap64(bytes), static_cast<uint32_t>(length) + 1};
    }
    uint32_t length() const { return length_plus_one - 1; }
};

// One name key per node of an archive, each filled in when a lookup first
// passes its node, followed by one per string of the archive, filled in when
// a node of that name is first keyed: the many nodes that share a name (the
// "x" of every record) are keyed without reading the name again. The table is
// made (zeroed, so pages cost memory only once touched) at the archive's
// first lookup and dropped when the archive closes. Archives are read on the
// main thread only.
class NxNameKeys {
public:
    // The table of file: node_count keys by node, then string_count keys by
    // string id.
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
