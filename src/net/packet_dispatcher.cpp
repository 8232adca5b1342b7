/*
 * Routes each decrypted packet to the handler stored under its opcode, and logs packets that
 * cannot be handled. The constructor fills the network core's slot, later registrations fill the
 * others, and dispatch looks the handler up by index. Errors from registration and dispatch both
 * go through log_packet_error to the console and one shared log file.
 */
#include "net/packet_dispatcher.h"

#include "net/ping_handler.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace pq {

namespace {

// Opened once per run, on the first logged line; stays open until exit.
class UnhandledPacketLog {
public:
    ~UnhandledPacketLog() { close(); }

    void close() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
        file_ = nullptr;
        tried_ = false;
    }

    void write(std::string_view message, size_t opcode) {
        if (!tried_) {
            // Set before opening, so a failed open is not repeated for every line; close() clears
            // it and allows a new attempt.
            tried_ = true;
            file_ = std::fopen("unhandled_packets.txt", "a");
        }
        if (file_ != nullptr) {
            // A string_view need not end in a zero byte, which %s relies on, hence the copy.
            std::string text(message);
            std::fprintf(file_, "Opcode [%zu]: %s\n", opcode, text.c_str());
            std::fflush(file_);
        }
    }

private:
    std::FILE* file_ = nullptr;
    bool tried_ = false;
};

UnhandledPacketLog& packet_log() {
    static UnhandledPacketLog log;
    return log;
}

}  // namespace

void log_packet_error(std::string_view message, size_t opcode) {
    std::cout << "Opcode [" << opcode << "] Error: " << message << std::endl;
    packet_log().write(message, opcode);
}

void close_packet_log() {
    packet_log().close();
}

PacketDispatcher::PacketDispatcher() {
    register_handler<17, PingHandler>();
}

void PacketDispatcher::register_handler(uint16_t opcode, std::unique_ptr<PacketHandler> handler) {
    if (opcode >= SLOTS) {
        log_packet_error("Large opcode detected", opcode);
        return;
    }
    if (handlers_[opcode] != nullptr) {
        log_packet_error("Handler was registered twice", opcode);
    }
    // The old handler goes only after the new one is in place.
    std::unique_ptr<PacketHandler> old = std::move(handlers_[opcode]);
    handlers_[opcode] = std::move(handler);
}

void PacketDispatcher::dispatch(const int8_t* bytes, size_t length) {
    PacketReader reader(bytes, length);
    // The cast makes the opcode unsigned: a short of -1 becomes 65535, fails the range check and
    // is logged under that number.
    auto opcode = static_cast<uint16_t>(reader.read_short());
    if (opcode >= SLOTS) {
        log_packet_error("Large opcode detected", opcode);
        return;
    }
    // The table keeps ownership, so a handler must not replace its own slot while it runs: that
    // would destroy it in mid-call.
    PacketHandler* handler = handlers_[opcode].get();
    if (handler == nullptr) {
        log_packet_error("Unhandled packet detected", opcode);
        return;
    }
    try {
        handler->handle(reader);
    } catch (const PacketError& error) {
        // Only the rest of this packet is given up; whatever the handler did before the throw
        // stays done.
        log_packet_error(error.what(), opcode);
    }
}

}  // namespace pq
