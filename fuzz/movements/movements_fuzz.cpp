// Reads the input as a movement list and checks what the parser promises:
// at most 255 fragments, each of a known command and of its fixed size, the
// list ending at a command above 22, and a cut fragment reported as a packet
// error rather than read past the end.
#include "character/player/movement.h"

#include <cstdlib>

namespace {

// Bytes after the command byte; -1 for a command that ends the list.
int fragment_size(uint8_t command) {
    switch (command) {
        case 0: case 5: case 17: return 13;
        case 3: case 4: case 7: case 8: case 9: case 11: return 9;
        case 15: return 15;
        case 10: return 1;
        case 14: return 9;
        case 21: return 3;
        default: return command > pq::Movement::LAST_COMMAND ? -1 : 7;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pq::PacketReader reader(reinterpret_cast<const int8_t*>(data), size);
    std::vector<pq::Movement> list;
    try {
        list = pq::parse_movements(reader);
    } catch (const pq::PacketError&) {
        if (reader.position() > size) {
            std::abort();
        }
        return 0;
    }
    if (size == 0 || list.size() > data[0] || list.size() > pq::Movement::MAX_FRAGMENTS) {
        std::abort();
    }
    // Walk the input by the size table and compare.
    size_t at = 1;
    for (const pq::Movement& m : list) {
        if (at >= size || data[at] != m.command || m.kind != pq::movement_kind(m.command)) {
            std::abort();
        }
        const int body = fragment_size(m.command);
        if (body < 0) {
            std::abort();
        }
        at += 1 + static_cast<size_t>(body);
    }
    if (list.size() < data[0]) {
        // Only a stop command ends a list early; it is read, nothing after it.
        if (at >= size || fragment_size(data[at]) != -1) {
            std::abort();
        }
        ++at;
    }
    if (reader.position() != at) {
        std::abort();
    }
    return 0;
}
