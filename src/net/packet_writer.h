#pragma once

#include "app/core/point.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// Builds one outgoing packet body, opcode first, and sends it through the
// Session. Integers are little-endian. A text longer than a string field can
// state (65535 bytes) is refused: the writer then never sends its packet, so
// the server is never handed a body with a broken length.
class PacketWriter {
public:
    static constexpr size_t MAX_STRING_LENGTH = 65535;

    explicit PacketWriter(int16_t opcode);
    // Hands the buffer back for the thread's next packet.
    virtual ~PacketWriter();

    PacketWriter(const PacketWriter&) = default;
    PacketWriter& operator=(const PacketWriter&) = default;

    void write_byte(int8_t value);
    void write_short(int16_t value);
    void write_int(int32_t value);
    void write_point(Point<int16_t> value);
    void write_string(const std::string& text);
    // The steady clock in milliseconds, low 32 bits.
    void write_time();
    // A value drawn uniformly from 0..2147483646, from a freshly seeded engine.
    void write_random();
    // n zero bytes.
    void skip(size_t count);
    // The machine identity texts that the login packets carry.
    void write_hardware_info();

    // Sends the body on the Session (encrypting it in place while connected).
    void dispatch();

    const std::vector<int8_t>& bytes() const { return bytes_; }
    // False once a field was refused; such a packet is never sent.
    bool valid() const { return valid_; }

private:
    std::vector<int8_t> bytes_;
    bool valid_ = true;
};

// Hexadecimal text to a number: digits 0-9 and A-F count from the right;
// every other character (lower-case a-f included) is skipped.
int32_t hex_to_int(std::string text);

}  // namespace pq
