#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pq::testserver {

// A packet body for the test server to send, written field by field in the
// client's encodings (little-endian; strings with an unsigned 16-bit length):
//
//     Packet(17)                                  // a ping: opcode only
//     Packet(160).i32(7).str("Ann").point(10, -5)
class Packet {
public:
    explicit Packet(uint16_t opcode);

    Packet& i8(int8_t value);
    Packet& boolean(bool value);
    Packet& i16(int16_t value);
    Packet& i32(int32_t value);
    Packet& i64(int64_t value);
    Packet& point(int16_t x, int16_t y);
    // Length as an unsigned 16-bit count, then the bytes.
    Packet& str(std::string_view text);
    // Exactly width bytes: the text, cut or padded with zeros.
    Packet& padded(std::string_view text, size_t width);
    Packet& bytes(const std::vector<uint8_t>& raw);
    Packet& zeros(size_t count);

    uint16_t opcode() const;
    const std::vector<uint8_t>& body() const { return body_; }

private:
    std::vector<uint8_t> body_;
};

// "0a ff 10" or "0aff10" (blanks allowed) to bytes; throws std::invalid_argument.
std::vector<uint8_t> parse_hex(std::string_view text);
// Bytes as lower-case hex pairs separated by blanks.
std::string to_hex(const uint8_t* bytes, size_t count);

}  // namespace pq::testserver
