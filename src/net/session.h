#pragma once

#include "app/core/init_error.h"
#include "app/core/singleton.h"
#include "net/packet_cipher.h"
#include "net/packet_dispatcher.h"
#include "net/server_socket.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace pq {

// The client's one connection to the game server. It has no thread: the main
// loop calls read() once per update step, which takes what arrived, frames it
// into packets, decrypts them and hands each to the dispatcher. A handler may
// send packets and may replace the connection while read() is running.
class Session : public Singleton<Session> {
public:
    static constexpr size_t BODY_BUFFER_SIZE = 131072;
    // The most that a header can state.
    static constexpr size_t MAX_BODY_LENGTH = 65535;

    Session();
    ~Session() override;

    // Start-up step: reads the CipherKey, ServerIP and ServerPort settings and
    // connects. Code 0 when connected; code 1 when not (the detail text names
    // a missing or malformed CipherKey; it is empty for a failed connect).
    InitError init();

    bool is_connected() const { return connected_; }

    // One poll of the socket that never waits; processes whatever arrived.
    void read();

    // Sends one packet: header from the current send IV, then the body,
    // encrypted in place. Does nothing (and leaves the body plain) while not
    // connected, and refuses a body longer than a header can state.
    void write(int8_t* bytes, size_t length);

    // Closes the connection and connects to the configured server again.
    void reconnect();
    // Closes the connection and connects to the given address (dotted
    // decimal host text, decimal port text).
    void reconnect_to(const std::string& host, const std::string& port);

    // Raises the connect counter, clears the framing state and connects;
    // seeds the cipher from the handshake on success.
    bool connect(const std::string& host, const std::string& port);

    // The framing loop over the bytes of one receive.
    void process(const uint8_t* bytes, size_t count);

    // The handler table; the game registers its handlers here.
    PacketDispatcher& dispatcher() { return dispatcher_; }

    // For diagnostics and tests.
    size_t connect_count() const { return connect_count_; }
    const PacketCipher& cipher() const { return cipher_; }
    const ServerSocket& socket() const { return socket_; }

private:
    // Takes the key from the CipherKey setting; false when it is not 64 hex digits.
    bool load_cipher_key();
    void clear_framing();

    PacketCipher cipher_;
    PacketDispatcher dispatcher_;
    std::unique_ptr<uint8_t[]> body_;
    std::array<uint8_t, 4> header_{};
    size_t header_bytes_ = 0;
    size_t connect_count_ = 0;
    size_t body_length_ = 0;
    size_t body_bytes_ = 0;
    bool connected_ = false;
    ServerSocket socket_;
};

}  // namespace pq
