/*
 * Reads and skips the compound fields of a packet body, with check() guarding each move of the
 * position.
 */
#include "net/packet_reader.h"

namespace pq {

void PacketReader::check(size_t count) const {
    // position_ never exceeds length_, so the subtraction cannot wrap, whereas position_ + count
    // could for a huge count.
    if (count > length_ - position_) {
        throw PacketError("Stack underflow at " + std::to_string(position_));
    }
}

Point<int16_t> PacketReader::read_point() {
    int16_t x = read_short();
    int16_t y = read_short();
    return {x, y};
}

std::string PacketReader::read_string() {
    return read_padded_string(read_raw<uint16_t>());
}

std::string PacketReader::read_padded_string(uint16_t count) {
    std::string text;
    // The whole field is usually there; reserve only what the body can hold.
    text.reserve(count < remaining() ? count : remaining());
    for (uint16_t i = 0; i < count; ++i) {
        // Zeros are dropped but still consumed: a width of 5 holding a, b and three zeros gives
        // "ab" and moves on 5 bytes.
        auto ch = static_cast<char>(read_byte());
        if (ch != '\0') {
            text.push_back(ch);
        }
    }
    return text;
}

void PacketReader::skip(size_t count) {
    check(count);
    position_ += count;
}

void PacketReader::skip_point() {
    skip(2);
    skip(2);
}

void PacketReader::skip_string() {
    skip(read_raw<uint16_t>());
}

}  // namespace pq
