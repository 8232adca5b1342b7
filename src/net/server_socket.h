#pragma once

#include "platform/socket.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace pq {

// The client's side of the connection to the game server: the socket and the
// buffer that every receive fills. Right after open() the buffer starts with
// the server's 16-byte handshake.
class ServerSocket {
public:
    static constexpr size_t BUFFER_SIZE = 131072;
    // How long open() waits for the handshake once connected; a server that
    // accepts and stays silent is a failed connect, not a hang.
    static constexpr std::chrono::milliseconds HANDSHAKE_WAIT{5000};

    ServerSocket();

    // Connects and takes the handshake, which must arrive as one piece of
    // exactly 16 bytes within handshake_wait. Closes a previous connection.
    bool open(const std::string& host, const std::string& port,
              std::chrono::milliseconds handshake_wait = HANDSHAKE_WAIT);
    // True when nothing is open afterwards and the close reported no error;
    // closing a socket that is not open is harmless.
    bool close();
    bool is_open() const { return socket_.is_open(); }
    // Sends every byte or fails; never raises a signal on a closed peer.
    bool send(const uint8_t* bytes, size_t count);
    // One poll that never waits: the number of bytes now in the buffer (0 when
    // nothing arrived). Clears connected on a socket error or when the server
    // has closed the connection.
    size_t receive(bool& connected);

    const uint8_t* buffer() const { return buffer_.get(); }
    const TcpSocket& socket() const { return socket_; }

private:
    TcpSocket socket_;
    std::unique_ptr<uint8_t[]> buffer_;
};

}  // namespace pq
