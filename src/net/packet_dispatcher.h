#pragma once

#include "net/packet_handler.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace pq {

// Writes "Opcode [n] Error: message" to standard output and "Opcode [n]: message"
// to unhandled_packets.txt in the working directory (opened for appending on
// the first call of the run; when that fails, the file is left out for good).
void log_packet_error(std::string_view message, size_t opcode);
// Closes unhandled_packets.txt; the next logged line opens it again, in the
// working directory of that moment (tests start each case in a fresh one).
void close_packet_log();

// Maps each incoming opcode below 500 to the one handler that reads its body.
// The network core's own handlers are registered on construction; the game
// registers the handlers of its subsystems through register_handler before
// the session connects.
class PacketDispatcher {
public:
    static constexpr size_t SLOTS = 500;

    PacketDispatcher();

    template <uint16_t Opcode, typename Handler>
    void register_handler() {
        static_assert(Opcode < SLOTS, "opcode outside the handler table");
        // Built straight into the base pointer: std::make_unique would
        // instantiate a unique_ptr class of its own for each of the two
        // hundred handler types the game registers.
        register_handler(Opcode, std::unique_ptr<PacketHandler>(new Handler()));
    }
    // Fills the slot; a slot that was filled before is logged as registered
    // twice and its old handler is replaced.
    void register_handler(uint16_t opcode, std::unique_ptr<PacketHandler> handler);

    bool has_handler(size_t opcode) const { return opcode < SLOTS && handlers_[opcode] != nullptr; }

    // Reads the opcode of a decrypted body (at least 2 bytes) and runs its
    // handler. A PacketError from the handler is logged with the opcode; any
    // other exception passes on to the caller.
    void dispatch(const int8_t* bytes, size_t length);

private:
    std::array<std::unique_ptr<PacketHandler>, SLOTS> handlers_;
};

}  // namespace pq
