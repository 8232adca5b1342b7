/*
 * Builds a packet body as a growing byte vector: the constructor puts the opcode in front, and
 * each append adds a field at the end and returns the packet, so calls chain in wire order.
 * Numbers go out low byte first through one template. The two hex functions turn text into bytes
 * and back.
 */
#include "testserver/packet.h"
#include "net/hex_digit.h"

#include <stdexcept>

namespace pq::testserver {

namespace {

template <typename T>
void append(std::vector<uint8_t>& body, T value) {
    // Shifting the unsigned form brings in no sign bits; an int16_t of -2 becomes fe ff.
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        body.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
}

}  // namespace

Packet::Packet(uint16_t opcode) {
    append(body_, opcode);
}

Packet& Packet::i8(int8_t value) {
    append(body_, value);
    return *this;
}

Packet& Packet::boolean(bool value) {
    // Written directly because std::make_unsigned, which append relies on, does not accept bool.
    body_.push_back(value ? 1 : 0);
    return *this;
}

Packet& Packet::i16(int16_t value) {
    append(body_, value);
    return *this;
}

Packet& Packet::i32(int32_t value) {
    append(body_, value);
    return *this;
}

Packet& Packet::i64(int64_t value) {
    append(body_, value);
    return *this;
}

Packet& Packet::point(int16_t x, int16_t y) {
    return i16(x).i16(y);
}

Packet& Packet::str(std::string_view text) {
    // Checked before anything is appended, as the length prefix has 16 bits; a refused string
    // leaves the body unchanged.
    if (text.size() > 0xFFFF) {
        throw std::invalid_argument("a string field holds at most 65535 bytes");
    }
    append(body_, static_cast<uint16_t>(text.size()));
    body_.insert(body_.end(), text.begin(), text.end());
    return *this;
}

Packet& Packet::padded(std::string_view text, size_t width) {
    // Text longer than the width is cut, and text that fills it gets no closing zero.
    for (size_t i = 0; i < width; ++i) {
        body_.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
    }
    return *this;
}

Packet& Packet::bytes(const std::vector<uint8_t>& raw) {
    body_.insert(body_.end(), raw.begin(), raw.end());
    return *this;
}

Packet& Packet::zeros(size_t count) {
    body_.insert(body_.end(), count, 0);
    return *this;
}

uint16_t Packet::opcode() const {
    return static_cast<uint16_t>(body_[0] | body_[1] << 8);
}

std::vector<uint8_t> parse_hex(std::string_view text) {
    std::vector<uint8_t> bytes;
    // The first digit of an unfinished pair, or -1 when none is waiting. It survives blanks, so "4
    // 1" gives the single byte 0x41.
    int high = -1;
    for (char ch : text) {
        if (ch == ' ' || ch == '\t') {
            continue;
        }
        int value = hex_digit(ch);
        if (value < 0) {
            throw std::invalid_argument("not a hex digit: '" + std::string(1, ch) + "'");
        }
        if (high < 0) {
            high = value;
        } else {
            bytes.push_back(static_cast<uint8_t>(high * 16 + value));
            high = -1;
        }
    }
    // A digit still waiting has no partner: "abc" yields ab and then fails here.
    if (high >= 0) {
        throw std::invalid_argument("odd number of hex digits");
    }
    return bytes;
}

std::string to_hex(const uint8_t* bytes, size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 3);
    for (size_t i = 0; i < count; ++i) {
        // Blanks go only between bytes, so the text has no trailing blank and parse_hex can read
        // it back.
        if (i > 0) {
            text.push_back(' ');
        }
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 15]);
    }
    return text;
}

}  // namespace pq::testserver
