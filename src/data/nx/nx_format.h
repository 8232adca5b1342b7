#pragma once

// Byte layout of an NX (PKG4) archive and the record of one opened archive.
//
// All integers are little-endian and nothing is aligned, so every field is
// read through memcpy. The archive is outside input: every offset, id and
// length read here is checked against the mapped size before it is used.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_mapping.h"

namespace pq {

static_assert(std::endian::native == std::endian::little, "NX archives are read in place as little-endian");

template <typename T>
inline T nx_read(const uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

inline constexpr uint32_t NX_MAGIC = 0x34474B50;  // "PKG4"
inline constexpr size_t NX_HEADER_SIZE = 52;
inline constexpr size_t NX_NODE_SIZE = 20;
// Larger bitmaps are refused: the renderer's atlas is 8192 pixels wide.
inline constexpr uint16_t NX_MAX_BITMAP_SIDE = 8192;

// The 52-byte header, parsed.
struct NxHeader {
    uint32_t magic = 0;
    uint32_t node_count = 0;
    uint64_t node_offset = 0;
    uint32_t string_count = 0;
    uint64_t string_offset = 0;
    uint32_t bitmap_count = 0;
    uint64_t bitmap_offset = 0;
    uint32_t audio_count = 0;
    uint64_t audio_offset = 0;

    // Reads the header from the first 52 bytes of a file.
    static NxHeader parse(const uint8_t* at) {
        NxHeader h;
        h.magic = nx_read<uint32_t>(at + 0);
        h.node_count = nx_read<uint32_t>(at + 4);
        h.node_offset = nx_read<uint64_t>(at + 8);
        h.string_count = nx_read<uint32_t>(at + 16);
        h.string_offset = nx_read<uint64_t>(at + 20);
        h.bitmap_count = nx_read<uint32_t>(at + 28);
        h.bitmap_offset = nx_read<uint64_t>(at + 32);
        h.audio_count = nx_read<uint32_t>(at + 40);
        h.audio_offset = nx_read<uint64_t>(at + 44);
        return h;
    }
};

// One 20-byte node record, read in place from the mapped node table.
struct NxNodeRecord {
    uint8_t bytes[NX_NODE_SIZE];

    uint32_t name_id() const { return nx_read<uint32_t>(bytes + 0); }
    uint32_t first_child() const { return nx_read<uint32_t>(bytes + 4); }
    uint16_t child_count() const { return nx_read<uint16_t>(bytes + 8); }
    uint16_t type() const { return nx_read<uint16_t>(bytes + 10); }

    int64_t integer() const { return nx_read<int64_t>(bytes + 12); }
    double real() const { return nx_read<double>(bytes + 12); }
    uint32_t string_id() const { return nx_read<uint32_t>(bytes + 12); }
    int32_t x() const { return nx_read<int32_t>(bytes + 12); }
    int32_t y() const { return nx_read<int32_t>(bytes + 16); }
    uint32_t bitmap_id() const { return nx_read<uint32_t>(bytes + 12); }
    uint16_t width() const { return nx_read<uint16_t>(bytes + 16); }
    uint16_t height() const { return nx_read<uint16_t>(bytes + 18); }
    uint32_t audio_id() const { return nx_read<uint32_t>(bytes + 12); }
    uint32_t audio_length() const { return nx_read<uint32_t>(bytes + 16); }
};
static_assert(sizeof(NxNodeRecord) == NX_NODE_SIZE && alignof(NxNodeRecord) == 1);

// One opened archive. The table pointers and counts were checked against the
// file size when the archive was opened; the entries they lead to are checked
// on each use.
struct NxFileData {
    const uint8_t* base = nullptr;
    const NxNodeRecord* node_table = nullptr;
    const uint8_t* string_table = nullptr;  // string_count uint64 offsets
    const uint8_t* bitmap_table = nullptr;  // bitmap_count uint64 offsets
    const uint8_t* audio_table = nullptr;   // audio_count uint64 offsets
    NxHeader header;
    std::string path;
    FileMapping mapping;
    size_t size = 0;
    // Parent id of every node, built by the missing-node log at the first miss
    // in this archive (under its lock) and kept with the archive.
    mutable std::vector<uint32_t> parents;

    // Offset number index of a table of uint64 offsets (index already checked).
    static uint64_t offset_at(const uint8_t* table, uint32_t index) {
        return nx_read<uint64_t>(table + static_cast<size_t>(index) * 8);
    }

    // The bytes of string id, or an empty view when the id or its record lies
    // outside the archive.
    std::string_view string_at(uint32_t id) const {
        if (id >= header.string_count) {
            return {};
        }
        uint64_t at = offset_at(string_table, id);
        if (at > size || size - at < 2) {
            return {};
        }
        uint16_t length = nx_read<uint16_t>(base + at);
        if (size - at - 2 < length) {
            return {};
        }
        return {reinterpret_cast<const char*>(base + at + 2), length};
    }

    // True when the node has a child range that lies inside the node table.
    bool children_valid(const NxNodeRecord& record) const {
        return static_cast<uint64_t>(record.first_child()) + record.child_count() <= header.node_count;
    }

    // Index of a record of this archive's node table.
    uint32_t index_of(const NxNodeRecord* record) const { return static_cast<uint32_t>(record - node_table); }
};

}  // namespace pq
