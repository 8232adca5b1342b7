#pragma once

#include "app/core/point.h"
#include "net/packet_error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace pq {

// Cursor over one decrypted packet body that it does not own. Integers are
// little-endian. A read never passes the end: it throws PacketError
// ("Stack underflow at " + position) instead.
class PacketReader {
public:
    PacketReader(const int8_t* bytes, size_t length) : bytes_(bytes), length_(length), position_(0) {}

    bool read_bool() { return read_byte() == 1; }
    int8_t read_byte() { return read_raw<int8_t>(); }
    int16_t read_short() { return read_raw<int16_t>(); }
    int32_t read_int() { return read_raw<int32_t>(); }
    int64_t read_long() { return read_raw<int64_t>(); }
    Point<int16_t> read_point();

    // Unsigned 16-bit length, then that many bytes; zero bytes are left out.
    std::string read_string();
    // A field of a fixed width padded with zeros; zero bytes are left out.
    std::string read_padded_string(uint16_t count);

    bool inspect_bool() { return inspect<int8_t>() == 1; }
    int8_t inspect_byte() { return inspect<int8_t>(); }
    int16_t inspect_short() { return inspect<int16_t>(); }
    int32_t inspect_int() { return inspect<int32_t>(); }
    int64_t inspect_long() { return inspect<int64_t>(); }

    void skip(size_t count);
    void skip_bool() { skip(1); }
    void skip_byte() { skip(1); }
    void skip_short() { skip(2); }
    void skip_int() { skip(4); }
    void skip_long() { skip(8); }
    void skip_point();
    void skip_string();
    void skip_padded_string(uint16_t count) { skip(count); }

    bool available() const { return position_ != length_; }
    size_t remaining() const { return length_ - position_; }
    size_t position() const { return position_; }
    size_t length() const { return length_; }

    template <typename T>
    T read_raw() {
        static_assert(std::is_integral_v<T> && (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8));
        check(sizeof(T));
        using U = std::make_unsigned_t<T>;
        U value = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            value = static_cast<U>(value | static_cast<U>(static_cast<U>(static_cast<uint8_t>(bytes_[position_ + i])) << (8 * i)));
        }
        position_ += sizeof(T);
        return static_cast<T>(value);
    }

    template <typename T>
    T inspect() {
        size_t saved = position_;
        T value = read_raw<T>();
        position_ = saved;
        return value;
    }

private:
    // Throws unless count more bytes are there; never moves the position.
    void check(size_t count) const;

    const int8_t* bytes_;
    size_t length_;
    size_t position_;
};

}  // namespace pq
