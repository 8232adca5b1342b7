#pragma once

#include <cstdint>

namespace pq {

// One run of audio bytes in a mapped archive (no copy, no decoding). The data
// pointer is the clip's identity.
class NxAudio {
public:
    constexpr NxAudio() = default;
    constexpr NxAudio(const void* data, uint32_t length) : data_(static_cast<const uint8_t*>(data)), length_(length) {}

    const uint8_t* data() const { return data_; }
    uint32_t length() const { return length_; }
    uint64_t id() const { return reinterpret_cast<uintptr_t>(data_); }

    bool operator==(const NxAudio& other) const { return data_ == other.data_; }
    bool operator!=(const NxAudio& other) const { return data_ != other.data_; }
    bool operator<(const NxAudio& other) const { return data_ < other.data_; }
    explicit operator bool() const { return data_ != nullptr; }

private:
    const uint8_t* data_ = nullptr;
    uint32_t length_ = 0;
};

}  // namespace pq
