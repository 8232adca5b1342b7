#include "data/nx/nx_node.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "data/nx/nx_format.h"
#include "data/nx/nx_missing_log.h"
#include "data/nx/nx_name_keys.h"
#include "data/nx/nx_node_text.h"

namespace pq {

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Decimal integer at the start of text, after white space and an optional
// sign; the rest is ignored. False when there is no digit or the value does
// not fit in 64 bits.
bool parse_integer(std::string_view text, int64_t& out) {
    size_t i = 0;
    while (i < text.size() && is_space(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size() || text[i] < '0' || text[i] > '9') {
        return false;
    }
    uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), magnitude);
    (void)end;
    if (error != std::errc{}) {
        return false;
    }
    constexpr uint64_t max = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (negative) {
        if (magnitude > max + 1) {
            return false;
        }
        out = static_cast<int64_t>(0 - magnitude);
    } else {
        if (magnitude > max) {
            return false;
        }
        out = static_cast<int64_t>(magnitude);
    }
    return true;
}

// The standard text-to-double conversion of the start of text. False when
// nothing converts or the value overflows.
bool parse_real(std::string_view text, double& out) {
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str()) {
        return false;
    }
    if (errno == ERANGE && std::isinf(value)) {
        return false;
    }
    out = value;
    return true;
}

// A real truncated toward zero; NaN gives the default and values beyond the
// 64-bit range saturate.
int64_t truncate_real(double value, int64_t def) {
    if (std::isnan(value)) {
        return def;
    }
    if (value >= 9223372036854775808.0) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value < -9223372036854775808.0) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

// Byte order of two names (unsigned bytes, then length): negative when a
// sorts first. Names are short, so this stays inline instead of calling
// memcmp: eight bytes at a time, then the first differing byte.
inline int compare_names(const char* a, size_t a_length, const char* b, size_t b_length) {
    size_t common = a_length < b_length ? a_length : b_length;
    size_t i = 0;
    for (; i + 8 <= common; i += 8) {
        uint64_t wa;
        uint64_t wb;
        std::memcpy(&wa, a + i, 8);
        std::memcpy(&wb, b + i, 8);
        if (wa != wb) {
            i += static_cast<size_t>(std::countr_zero(wa ^ wb)) / 8;  // little-endian: lowest byte first
            return static_cast<int>(static_cast<uint8_t>(a[i])) - static_cast<int>(static_cast<uint8_t>(b[i]));
        }
    }
    for (; i < common; ++i) {
        if (a[i] != b[i]) {
            return static_cast<int>(static_cast<uint8_t>(a[i])) - static_cast<int>(static_cast<uint8_t>(b[i]));
        }
    }
    return a_length < b_length ? -1 : (a_length > b_length ? 1 : 0);
}

// Nodes with at most this many children are scanned in order.
constexpr uint32_t SMALL_NODE = 8;

// find_children walks nodes with at most this many children (records of a
// dozen properties) instead of searching them once per name.
constexpr uint32_t MERGED_NODE = 16;

// The key of string id (an id outside the archive names "").
[[gnu::noinline]] NxNameKey string_key(const NxFileData& file, NxNameKey* keys, uint32_t id) {
    if (id >= file.header.string_count) {
        return NxNameKey::of("", 0);
    }
    NxNameKey& key = keys[file.header.node_count + static_cast<size_t>(id)];
    if (key.length_plus_one == 0) {
        std::string_view name = file.string_at(id);
        key = NxNameKey::of(name.data(), name.size());
    }
    return key;
}

// The name key of node index (below node_count), taken from its string's key
// on first use.
inline const NxNameKey& name_key(const NxFileData& file, NxNameKey* keys, uint32_t index) {
    NxNameKey& key = keys[index];
    if (key.length_plus_one == 0) [[unlikely]] {
        key = string_key(file, keys, file.node_table[index].name_id());
    }
    return key;
}

// Order of node index's name against a name, as compare_names.
int compare_name(const NxFileData& file, uint32_t index, const char* name, size_t length) {
    std::string_view probe = file.string_at(file.node_table[index].name_id());
    return compare_names(probe.data(), probe.size(), name, length);
}

// Binary search by full names over the sorted node indexes [lo, end).
const NxNodeRecord* search_names(const NxFileData& file, uint32_t lo, uint32_t end, const char* name,
                                 size_t length) {
    uint32_t n = end - lo;
    while (n > 0) {
        const uint32_t half = n / 2;
        const int order = compare_name(file, lo + half, name, length);
        if (order == 0) {
            return file.node_table + lo + half;
        }
        if (order < 0) {
            lo += half + 1;
            n -= half + 1;
        } else {
            n = half;
        }
    }
    return nullptr;
}

// Whether the name of node index, whose key is key, is name (the query's
// key is query): the keys settle names of up to eight bytes; longer ones
// are compared in full. order is set to the name's order against the query
// as far as the keys tell (negative, 0 or positive).
inline bool key_matches(const NxFileData& file, uint32_t index, const NxNameKey& key, const NxNameKey& query,
                        const char* name, size_t length, int& order) {
    if (key.prefix != query.prefix) {
        order = key.prefix < query.prefix ? -1 : 1;
        return false;
    }
    if (key.length() <= 8 && length <= 8) {
        order = key.length() < length ? -1 : (key.length() > length ? 1 : 0);
    } else {
        order = compare_name(file, index, name, length);
    }
    return order == 0;
}

// The few children [lo, end) of a small node in order, by their name keys,
// so that most names are read from the string table once per archive.
const NxNodeRecord* scan_keys(const NxFileData& file, uint32_t lo, uint32_t end, const char* name, size_t length) {
    const NxNameKey query = NxNameKey::of(name, length);
    NxNameKey* keys = NxNameKeys::of(file);
    for (; lo < end; ++lo) {
        int order = 0;
        if (key_matches(file, lo, name_key(file, keys, lo), query, name, length, order)) {
            return file.node_table + lo;
        }
        if (order > 0) {
            break;
        }
    }
    return nullptr;
}

// The sorted children [lo, end) (names compared as unsigned bytes, a prefix
// first; the order is relied on, not checked): the first child whose name key
// is not below the query's is found without branches on the keys, then the
// names that share the query's first eight bytes are compared in full. Only
// those names are read from the string table.
const NxNodeRecord* search_keys(const NxFileData& file, uint32_t lo, uint32_t end, const char* name, size_t length) {
    const NxNameKey query = NxNameKey::of(name, length);
    NxNameKey* keys = NxNameKeys::of(file);
    for (uint32_t count = end - lo; count > 1;) {
        const uint32_t half = count / 2;
        lo = name_key(file, keys, lo + half - 1).prefix < query.prefix ? lo + half : lo;
        count -= half;
    }
    lo += name_key(file, keys, lo).prefix < query.prefix ? 1 : 0;
    for (uint32_t scanned = 0; lo < end; ++lo) {
        int order = 0;
        if (key_matches(file, lo, name_key(file, keys, lo), query, name, length, order)) {
            return file.node_table + lo;
        }
        if (order > 0) {
            return nullptr;
        }
        if (++scanned == 8) {
            // Many names share these eight bytes: search the rest of them by
            // their full names.
            return search_names(file, lo + 1, end, name, length);
        }
    }
    return nullptr;
}

// Room for any integer in decimal and any double with "%f".
using TextBuffer = std::array<char, 400>;

// The text get_string gives, in place or written into buffer; has_text is
// false when get_string gives its default instead.
std::string_view node_text(const NxNode& node, TextBuffer& buffer, bool& has_text) {
    has_text = false;
    const NxNodeRecord* record = node.record();
    if (record == nullptr) {
        return {};
    }
    switch (record->type()) {
        case NxNode::INTEGER: {
            auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), record->integer());
            has_text = true;
            return {buffer.data(), static_cast<size_t>(result.ptr - buffer.data())};
        }
        case NxNode::REAL: {
            // As std::to_string: "%f", which fits the buffer for every double.
            int length = std::snprintf(buffer.data(), buffer.size(), "%f", record->real());
            has_text = length >= 0 && static_cast<size_t>(length) < buffer.size();
            return has_text ? std::string_view(buffer.data(), static_cast<size_t>(length)) : std::string_view{};
        }
        case NxNode::STRING: {
            // A string id or record outside the archive is no value at all.
            std::string_view value = node.file()->string_at(record->string_id());
            has_text = value.data() != nullptr;
            return value;
        }
        default:
            return {};
    }
}

template <typename T>
NxNode child_by_number(const NxNode& node, T number) {
    char text[24];
    auto result = std::to_chars(text, text + sizeof text, number);
    return node.find_child(text, static_cast<size_t>(result.ptr - text));
}

}  // namespace

NxChildNames::NxChildNames(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        if (size_ == MAX) {
            break;
        }
        names_[size_] = name;
        keys_[size_] = NxNameKey::of(name.data(), name.size());
        sorted_[size_] = size_;
        ++size_;
    }
    // std::string_view orders as the archive does: unsigned bytes, a prefix
    // first.
    std::stable_sort(sorted_.begin(), sorted_.begin() + static_cast<std::ptrdiff_t>(size_),
                     [this](size_t a, size_t b) { return names_[a] < names_[b]; });
}

std::array<NxNode, NxChildNames::MAX> NxNode::find_children(const NxChildNames& names) const {
    std::array<NxNode, NxChildNames::MAX> out;
    out.fill(NxNode(nullptr, file_));
    if (record_ == nullptr) {
        return out;
    }
    const uint32_t n = size();
    if (n > MERGED_NODE) {
        for (size_t i = 0; i < names.size(); ++i) {
            out[i] = find_child(names.name(i).data(), names.name(i).size());
        }
        return out;
    }
    // A merge of the sorted children with the sorted names. After a match
    // the child stays for the next name, which may be the same one again.
    const uint32_t first = record_->first_child();
    const uint32_t end = first + n;
    NxNameKey* keys = n > 0 ? NxNameKeys::of(*file_) : nullptr;
    uint32_t index = first;
    for (size_t rank = 0; rank < names.size() && index < end;) {
        const size_t i = names.sorted(rank);
        int order = 0;
        if (key_matches(*file_, index, name_key(*file_, keys, index), names.key(i), names.name(i).data(),
                        names.name(i).size(), order)) {
            out[i] = NxNode(file_->node_table + index, file_);
            ++rank;
        } else if (order < 0) {
            ++index;
        } else {
            ++rank;
        }
    }
    if (nx_missing_log() != nullptr) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (!out[i].exists()) {
                nx_log_missing(*file_, record_, names.name(i).data(), names.name(i).size());
            }
        }
    }
    return out;
}

std::string NxNode::name() const {
    if (record_ == nullptr) {
        return {};
    }
    return std::string(file_->string_at(record_->name_id()));
}

uint16_t NxNode::size() const {
    if (record_ == nullptr || !file_->children_valid(*record_)) {
        return 0;
    }
    return record_->child_count();
}

uint16_t NxNode::data_type() const {
    return record_ == nullptr ? 0 : record_->type();
}

NxNode NxNode::root() const {
    if (file_ == nullptr) {
        return {};
    }
    return {file_->node_table, file_};
}

NxNode NxNode::find_child(const char* name, size_t length) const {
    if (record_ == nullptr) {
        return {nullptr, file_};
    }
    length &= 0xFFFF;
    const uint32_t n = size();
    if (n > 0) {
        const uint32_t first = record_->first_child();
        const NxNodeRecord* found = n <= SMALL_NODE ? scan_keys(*file_, first, first + n, name, length)
                                                    : search_keys(*file_, first, first + n, name, length);
        if (found != nullptr) {
            return {found, file_};
        }
    }
    if (nx_missing_log() != nullptr) {
        nx_log_missing(*file_, record_, name, length);
    }
    return {nullptr, file_};
}

NxNode NxNode::child(const char* name) const {
    return find_child(name, std::strlen(name));
}

NxNode NxNode::child_string(std::string_view name) const {
    return find_child(name.data(), name.size());
}

NxNode NxNode::child_node(const NxNode& name) const {
    TextBuffer buffer;
    bool has_text = false;
    std::string_view value = node_text(name, buffer, has_text);
    // No text reads as "" (get_string's default).
    return has_text ? find_child(value.data(), value.size()) : find_child("", 0);
}

NxNode NxNode::child_int32(int32_t name) const {
    return child_by_number(*this, name);
}

NxNode NxNode::child_uint32(uint32_t name) const {
    return child_by_number(*this, name);
}

NxNode NxNode::child_int64(int64_t name) const {
    return child_by_number(*this, name);
}

NxNode NxNode::child_uint64(uint64_t name) const {
    return child_by_number(*this, name);
}

NxNode NxNode::resolve(std::string_view path) const {
    NxNode node = *this;
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        size_t end = slash == std::string_view::npos ? path.size() : slash;
        // After a miss the walk continues on an empty node, which neither
        // finds nor logs anything, so only the first missing step is logged.
        node = node.find_child(path.data() + start, end - start);
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return node;
}

int64_t NxNode::get_integer(int64_t def) const {
    if (record_ == nullptr) {
        return def;
    }
    switch (record_->type()) {
        case INTEGER:
            return record_->integer();
        case REAL:
            return truncate_real(record_->real(), def);
        case STRING: {
            int64_t value = 0;
            return parse_integer(file_->string_at(record_->string_id()), value) ? value : def;
        }
        default:
            return def;
    }
}

double NxNode::get_real(double def) const {
    if (record_ == nullptr) {
        return def;
    }
    switch (record_->type()) {
        case INTEGER:
            return static_cast<double>(record_->integer());
        case REAL:
            return record_->real();
        case STRING: {
            double value = 0;
            return parse_real(file_->string_at(record_->string_id()), value) ? value : def;
        }
        default:
            return def;
    }
}

std::string NxNode::get_string(std::string def) const {
    TextBuffer buffer;
    bool has_text = false;
    std::string_view value = node_text(*this, buffer, has_text);
    return has_text ? std::string(value) : def;
}

NxNode::Vector NxNode::get_vector(Vector def) const {
    if (record_ == nullptr || record_->type() != VECTOR) {
        return def;
    }
    return {record_->x(), record_->y()};
}

int32_t NxNode::x() const {
    return get_vector().first;
}

int32_t NxNode::y() const {
    return get_vector().second;
}

bool NxNode::get_bool() const {
    return get_bool(false);
}

bool NxNode::get_bool(bool def) const {
    if (record_ == nullptr || record_->type() != INTEGER) {
        return def;
    }
    return record_->integer() != 0;
}

NxBitmap NxNode::get_bitmap() const {
    if (record_ == nullptr || record_->type() != BITMAP) {
        return {};
    }
    uint32_t id = record_->bitmap_id();
    uint16_t width = record_->width();
    uint16_t height = record_->height();
    if (id >= file_->header.bitmap_count || width > NX_MAX_BITMAP_SIDE || height > NX_MAX_BITMAP_SIDE) {
        return {};
    }
    uint64_t at = NxFileData::offset_at(file_->bitmap_table, id);
    if (at > file_->size || file_->size - at < 4) {
        return {};
    }
    uint32_t compressed = nx_read<uint32_t>(file_->base + at);
    if (file_->size - at - 4 < compressed) {
        return {};
    }
    return {file_->base + at, width, height};
}

NxAudio NxNode::to_audio() const {
    if (record_ == nullptr || record_->type() != AUDIO) {
        return {};
    }
    uint32_t id = record_->audio_id();
    uint32_t length = record_->audio_length();
    if (id >= file_->header.audio_count) {
        return {};
    }
    uint64_t at = NxFileData::offset_at(file_->audio_table, id);
    if (at > file_->size || file_->size - at < length) {
        return {};
    }
    return {file_->base + at, length};
}

NxNode NxNode::begin() const {
    if (record_ == nullptr) {
        return {nullptr, file_};
    }
    if (!file_->children_valid(*record_)) {
        // No children to visit: begin equals end.
        return {nullptr, file_};
    }
    return {file_->node_table + record_->first_child(), file_};
}

NxNode NxNode::end() const {
    if (record_ == nullptr || !file_->children_valid(*record_)) {
        return {nullptr, file_};
    }
    return {file_->node_table + record_->first_child() + record_->child_count(), file_};
}

NxNode& NxNode::operator++() {
    ++record_;
    return *this;
}

NxNode NxNode::operator++(int) {
    NxNode before = *this;
    ++record_;
    return before;
}

std::string nx_concat_node_cstr(const NxNode& node, const char* text) {
    return node.get_string("") + text;
}

std::string nx_concat_cstr_node(const char* text, const NxNode& node) {
    return text + node.get_string("");
}

std::string nx_concat_node_string(const NxNode& node, const std::string& text) {
    return node.get_string("") + text;
}

std::string nx_concat_string_node(const std::string& text, const NxNode& node) {
    return text + node.get_string("");
}

void nx_append_string(const NxNode& node, std::string& out) {
    TextBuffer buffer;
    bool has_text = false;
    out += node_text(node, buffer, has_text);
}

}  // namespace pq
