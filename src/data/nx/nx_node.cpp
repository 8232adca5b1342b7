#include "data/nx/nx_node.h"

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "data/nx/nx_format.h"
#include "data/nx/nx_missing_log.h"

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

template <typename T>
NxNode child_by_number(const NxNode& node, T number) {
    char text[24];
    auto result = std::to_chars(text, text + sizeof text, number);
    return node.find_child(text, static_cast<size_t>(result.ptr - text));
}

}  // namespace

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
    uint32_t n = size();
    if (n > 0) {
        // Binary search down to a handful of candidates (names compared as
        // unsigned bytes, a prefix first; the order is relied on, not checked).
        const NxNodeRecord* lo = file_->node_table + record_->first_child();
        while (n > 8) {
            uint32_t half = n / 2;
            const NxNodeRecord* probe = lo + half;
            std::string_view probe_name = file_->string_at(probe->name_id());
            int order = compare_names(probe_name.data(), probe_name.size(), name, length);
            if (order == 0) {
                return {probe, file_};
            }
            if (order < 0) {
                lo = probe + 1;
                n -= half + 1;
            } else {
                n = half;
            }
        }
        // The last few candidates are scanned in order: their loads do not
        // depend on each other, and only the final test is hard to predict.
        for (const NxNodeRecord* end = lo + n; lo != end; ++lo) {
            std::string_view probe_name = file_->string_at(lo->name_id());
            int order = compare_names(probe_name.data(), probe_name.size(), name, length);
            if (order == 0) {
                return {lo, file_};
            }
            if (order > 0) {
                break;
            }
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
    std::string text = name.get_string("");
    return find_child(text.data(), text.size());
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
    if (record_ == nullptr) {
        return def;
    }
    switch (record_->type()) {
        case INTEGER:
            return std::to_string(record_->integer());
        case REAL:
            return std::to_string(record_->real());
        case STRING: {
            // A string id or record outside the archive is no value at all.
            std::string_view text = file_->string_at(record_->string_id());
            return text.data() == nullptr ? def : std::string(text);
        }
        default:
            return def;
    }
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

}  // namespace pq
