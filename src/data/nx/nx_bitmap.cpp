#include "data/nx/nx_bitmap.h"

#include <lz4.h>

#include <climits>
#include <cstring>

#include "data/nx/nx_format.h"

namespace pq {

std::vector<uint8_t>& nx_decode_buffer() {
    static std::vector<uint8_t> buffer(size_t{8} * 1024 * 1024, 0);
    return buffer;
}

const uint8_t* NxBitmap::data() const {
    if (data_ == nullptr || width_ > NX_MAX_BITMAP_SIDE || height_ > NX_MAX_BITMAP_SIDE) {
        return nullptr;
    }

    // At most 8192 × 8192 × 4 = 2^28 bytes, so neither sum can overflow.
    uint32_t pixel_bytes = length();
    uint32_t need = pixel_bytes + 32;
    std::vector<uint8_t>& buffer = nx_decode_buffer();
    if (buffer.size() < need) {
        if (buffer.capacity() < need) {
            size_t grown = buffer.capacity() + buffer.capacity() / 2;
            buffer.reserve(grown > need ? grown : need);
        }
        buffer.resize(need, 0);
    }

    uint8_t* out = buffer.data();
    uint32_t compressed = nx_read<uint32_t>(data_);
    int decoded = -1;
    if (compressed <= static_cast<uint32_t>(INT_MAX)) {
        decoded = LZ4_decompress_safe(reinterpret_cast<const char*>(data_ + 4), reinterpret_cast<char*>(out),
                                      static_cast<int>(compressed), static_cast<int>(pixel_bytes));
    }
    if (decoded < 0) {
        decoded = 0;
    }
    // A damaged block or one that yields too few bytes leaves no stale pixels
    // of an earlier image behind.
    std::memset(out + decoded, 0, pixel_bytes - static_cast<uint32_t>(decoded));
    return out;
}

}  // namespace pq
