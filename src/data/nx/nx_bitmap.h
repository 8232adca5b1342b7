#pragma once

#include <cstdint>
#include <vector>

namespace pq {

// One LZ4-compressed image in a mapped archive: a pointer to its record (a
// uint32 compressed length, then the raw LZ4 block) and its size in pixels.
// Decoded pixels are width × height × 4 bytes in the order blue, green, red,
// alpha, rows from the top. The data pointer is the image's identity.
class NxBitmap {
public:
    constexpr NxBitmap() = default;
    constexpr NxBitmap(const void* data, uint16_t width, uint16_t height)
        : data_(static_cast<const uint8_t*>(data)), width_(width), height_(height) {}

    // Decodes into the shared nx_decode_buffer() and returns its first pixel;
    // null for the empty bitmap or a side above 8192. The bytes stay valid only
    // until the next decode of any bitmap: copy or upload them before that.
    // A damaged block decodes to a fully transparent (all zero) image; pixels
    // a short block leaves undecoded are zero too.
    const uint8_t* data() const;

    uint16_t width() const { return width_; }
    uint16_t height() const { return height_; }
    // width × height × 4.
    uint32_t length() const { return static_cast<uint32_t>(width_) * height_ * 4; }
    uint64_t id() const { return reinterpret_cast<uintptr_t>(data_); }

    bool operator==(const NxBitmap& other) const { return data_ == other.data_; }
    bool operator!=(const NxBitmap& other) const { return data_ != other.data_; }
    bool operator<(const NxBitmap& other) const { return data_ < other.data_; }
    explicit operator bool() const { return data_ != nullptr; }

private:
    const uint8_t* data_ = nullptr;
    uint16_t width_ = 0;
    uint16_t height_ = 0;
};

// The one buffer every bitmap decodes into: 8 MiB of zeros at first, grown
// (never shrunk) for larger images. Main thread only.
std::vector<uint8_t>& nx_decode_buffer();

}  // namespace pq
