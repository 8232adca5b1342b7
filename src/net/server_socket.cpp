/*
 * Opens the server connection, accepts it only after a valid handshake, and then polls it for data
 * through one reused buffer.
 */
#include "net/server_socket.h"

#include "net/packet_cipher.h"

namespace pq {

namespace {

// The handshake must come alone, so a first receive of more bytes fails too.
constexpr size_t HANDSHAKE_RECEIVE = 32;

}  // namespace

ServerSocket::ServerSocket() : buffer_(new uint8_t[BUFFER_SIZE]()) {}

bool ServerSocket::open(const std::string& host, const std::string& port,
                        std::chrono::milliseconds handshake_wait) {
    if (!socket_.connect(host, port)) {
        return false;
    }
    if (socket_.wait_readable(static_cast<int>(handshake_wait.count())) == 1 &&
        socket_.receive(buffer_.get(), HANDSHAKE_RECEIVE) == static_cast<long>(PacketCipher::HANDSHAKE_LENGTH)) {
        return true;
    }
    // A late or wrongly sized handshake ends here, so a failed open does not leave the connection
    // up.
    socket_.close();
    return false;
}

bool ServerSocket::close() {
    return socket_.close();
}

bool ServerSocket::send(const uint8_t* bytes, size_t count) {
    return socket_.send_all(bytes, count);
}

size_t ServerSocket::receive(bool& connected) {
    int ready = socket_.wait_readable(0);
    if (ready < 0) {
        connected = false;
        return 0;
    }
    if (ready == 0) {
        return 0;
    }
    // Each receive writes from the start of the buffer, so the caller must use or copy the earlier
    // bytes, the handshake included, before polling again.
    long count = socket_.receive(buffer_.get(), BUFFER_SIZE);
    // Tested ahead of the check below, so that having nothing to read is not taken for a lost
    // connection.
    if (count == TcpSocket::RECEIVE_NOTHING) {
        return 0;
    }
    if (count <= 0) {
        connected = false;
        return 0;
    }
    return static_cast<size_t>(count);
}

}  // namespace pq
