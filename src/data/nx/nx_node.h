#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "data/nx/nx_audio.h"
#include "data/nx/nx_bitmap.h"
#include "data/nx/nx_name_keys.h"

#include <array>
#include <initializer_list>

namespace pq {

struct NxNodeRecord;
struct NxFileData;

// A few child names that a loader reads from every record of a kind, with
// their search keys and their order made once (keep one as a function's
// static constant). Up to MAX names; further ones are ignored.
class NxChildNames {
public:
    static constexpr size_t MAX = 8;

    NxChildNames(std::initializer_list<std::string_view> names);
    size_t size() const { return size_; }
    std::string_view name(size_t i) const { return names_[i]; }
    const NxNameKey& key(size_t i) const { return keys_[i]; }
    // The position of the name that comes rank-th in the archive's order
    // of children (bytes compared unsigned, a prefix first).
    size_t sorted(size_t rank) const { return sorted_[rank]; }

private:
    std::array<std::string_view, MAX> names_{};
    std::array<NxNameKey, MAX> keys_{};
    std::array<size_t, MAX> sorted_{};
    size_t size_ = 0;
};

// A handle on one node of an open archive: two pointers, copied by value,
// owning nothing. An empty node (no record) answers every getter with the
// getter's default and every lookup with another empty node, so chains such
// as node["a"]["b"].to_int32() never fail.
//
// Children are stored sorted by name (bytes compared unsigned, a prefix
// first); lookups binary-search them in place without allocating. A node is
// its own iterator over its children:
//     for (NxNode child : node) { ... child.name() ... }
class NxNode {
public:
    // Type codes of the archive format.
    enum Type : uint16_t { NONE = 0, INTEGER = 1, REAL = 2, STRING = 3, VECTOR = 4, BITMAP = 5, AUDIO = 6 };
    using Vector = std::pair<int32_t, int32_t>;

    constexpr NxNode() = default;
    constexpr NxNode(const NxNodeRecord* record, const NxFileData* file) : record_(record), file_(file) {}

    // Structure and identity.
    bool exists() const { return record_ != nullptr; }
    explicit operator bool() const { return exists(); }
    std::string name() const;  // "" for an empty node
    uint16_t size() const;     // child count; 0 when the children lie outside the archive
    uint16_t data_type() const;
    // The root of the archive this node belongs to (default node for a default node).
    NxNode root() const;

    bool operator==(const NxNode& other) const { return record_ == other.record_; }
    bool operator!=(const NxNode& other) const { return record_ != other.record_; }
    bool not_equal(const NxNode& other) const { return record_ != other.record_; }
    bool operator<(const NxNode& other) const { return record_ < other.record_; }

    // Child lookup; a miss is an empty node of the same archive (and a line in
    // the missing-node log when LARKSPIRE_NX_MISSING_LOG is set).
    NxNode find_child(const char* name, size_t length) const;  // length taken modulo 65536
    NxNode child(const char* name) const;
    NxNode child_string(std::string_view name) const;
    NxNode child_node(const NxNode& name) const;  // by the other node's string value
    NxNode child_int32(int32_t name) const;
    NxNode child_uint32(uint32_t name) const;
    NxNode child_int64(int64_t name) const;
    NxNode child_uint64(uint64_t name) const;
    // The children of each of names, in their order: what find_child gives
    // for each (misses logged the same way, in the names' order). The few
    // children of a record are walked once beside the sorted names, which
    // relies on the children being sorted, as find_child does.
    std::array<NxNode, NxChildNames::MAX> find_children(const NxChildNames& names) const;
    // Walks a "/"-separated path ("a//b" looks for an empty name in between;
    // "" is the node itself; a trailing "/" adds nothing).
    NxNode resolve(std::string_view path) const;

    NxNode operator[](const char* name) const { return child(name); }
    NxNode operator[](const std::string& name) const { return child_string(name); }
    NxNode operator[](std::string_view name) const { return child_string(name); }
    NxNode operator[](const NxNode& name) const { return child_node(name); }
    NxNode operator[](int32_t name) const { return child_int32(name); }
    NxNode operator[](uint32_t name) const { return child_uint32(name); }
    NxNode operator[](int64_t name) const { return child_int64(name); }
    NxNode operator[](uint64_t name) const { return child_uint64(name); }

    // Typed getters: the value converted, or the default when the node has no
    // value of a usable type (empty node, none, vector, bitmap, audio, a type
    // code the format does not know, a string that holds no number).
    int64_t get_integer(int64_t def = 0) const;  // reals truncate toward zero; strings parse like stoll
    double get_real(double def = 0) const;       // strings parse like stod
    std::string get_string(std::string def = "") const;  // integers in decimal, reals with "%f"
    Vector get_vector(Vector def = {0, 0}) const;
    int32_t x() const;
    int32_t y() const;
    bool get_bool() const;  // only an integer node that is not 0 is true
    bool get_bool(bool def) const;
    NxBitmap get_bitmap() const;
    NxBitmap to_bitmap() const { return get_bitmap(); }
    NxAudio to_audio() const;
    NxAudio get_audio() const { return to_audio(); }

    // Fixed-default conversions; the narrow ones keep the low bits.
    int8_t to_int8() const { return static_cast<int8_t>(get_integer(0)); }
    uint8_t to_uint8() const { return static_cast<uint8_t>(get_integer(0)); }
    int16_t to_int16() const { return static_cast<int16_t>(get_integer(0)); }
    uint16_t to_uint16() const { return static_cast<uint16_t>(get_integer(0)); }
    int32_t to_int32() const { return static_cast<int32_t>(get_integer(0)); }
    uint32_t to_uint32() const { return static_cast<uint32_t>(get_integer(0)); }
    int64_t to_int64() const { return get_integer(0); }
    uint64_t to_uint64() const { return static_cast<uint64_t>(get_integer(0)); }
    double to_double() const { return get_real(0); }
    float to_float() const { return static_cast<float>(get_real(0)); }
    std::string to_string() const { return get_string(""); }

    // Iteration over the children in stored order.
    NxNode begin() const;
    NxNode end() const;
    NxNode& operator++();
    NxNode operator++(int);
    NxNode& advance() { return ++*this; }
    NxNode post_increment() { return (*this)++; }
    NxNode operator*() const { return *this; }
    NxNode deref() const { return *this; }

    const NxNodeRecord* record() const { return record_; }
    const NxFileData* file() const { return file_; }

private:
    const NxNodeRecord* record_ = nullptr;
    const NxFileData* file_ = nullptr;
};

// Text concatenation with a node's string value (get_string("")).
std::string nx_concat_node_cstr(const NxNode& node, const char* text);
std::string nx_concat_cstr_node(const char* text, const NxNode& node);
std::string nx_concat_node_string(const NxNode& node, const std::string& text);
std::string nx_concat_string_node(const std::string& text, const NxNode& node);

inline std::string operator+(const NxNode& node, const char* text) {
    return nx_concat_node_cstr(node, text);
}
inline std::string operator+(const char* text, const NxNode& node) {
    return nx_concat_cstr_node(text, node);
}
inline std::string operator+(const NxNode& node, const std::string& text) {
    return nx_concat_node_string(node, text);
}
inline std::string operator+(const std::string& text, const NxNode& node) {
    return nx_concat_string_node(text, node);
}

}  // namespace pq
