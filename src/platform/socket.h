#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pq {

// A connected TCP stream socket in blocking mode. The handle is invalidated
// when the socket is closed, so closing twice is harmless and never closes a
// descriptor that the system has meanwhile handed to someone else. Sending to
// a peer that has gone never raises a signal. An open socket keeps the
// system's socket library set up until it closes (a move carries that along),
// so it can close cleanly however late in the program's exit that happens.
class TcpSocket {
public:
    TcpSocket() = default;
    ~TcpSocket();
    TcpSocket(TcpSocket&& other) noexcept;
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // How long a connect may wait for one address to answer before it gives
    // that address up and tries the next: a server that drops the packets
    // would otherwise hold the caller for minutes.
    static constexpr int CONNECT_TIMEOUT_MS = 10000;

    // Resolves host and service (any address family, TCP) and connects to the
    // first address that accepts, in the resolver's order, waiting at most
    // CONNECT_TIMEOUT_MS for each. Closes a socket that was open before.
    // Packets go out without coalescing delay.
    bool connect(const std::string& host, const std::string& service);

    bool is_open() const;

    // True when nothing is open any more and the close reported no error.
    bool close();

    // Waits until bytes (or the end of the stream) can be read:
    // 1 readable, 0 not within timeout_ms (0 = do not wait), -1 error.
    int wait_readable(int timeout_ms) const;

    // One receive of at most max bytes: the count; 0 when the peer has closed
    // the connection; RECEIVE_ERROR on a failure of the connection;
    // RECEIVE_NOTHING when nothing was there after all (the connection is good).
    static constexpr long RECEIVE_ERROR = -1;
    static constexpr long RECEIVE_NOTHING = -2;
    long receive(uint8_t* buffer, size_t max);

    // Sends every byte; false on an error (a closed peer included).
    bool send_all(const uint8_t* bytes, size_t count);

    // Stops further sends and receives without closing the handle.
    void shutdown();

    // The local port, 0 when not open.
    uint16_t local_port() const;

    // The system handle (a file descriptor on POSIX); for diagnostics and tests.
    intptr_t native_handle() const { return handle_; }

private:
    friend class TcpListener;
    // Takes over an open handle together with its hold on the socket library.
    explicit TcpSocket(intptr_t handle) : handle_(handle) {}

    intptr_t handle_ = -1;
};

// A listening TCP socket; the test server's side of a connection. Like an
// open TcpSocket, it keeps the socket library set up while it listens.
class TcpListener {
public:
    TcpListener() = default;
    ~TcpListener();
    TcpListener(TcpListener&& other) noexcept;
    TcpListener& operator=(TcpListener&& other) noexcept;
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    // Listens on host (an IPv4 or IPv6 literal) and port; port 0 picks a free one.
    bool listen(const std::string& host, uint16_t port);
    bool is_open() const { return handle_ >= 0; }
    void close();
    uint16_t port() const;

    // Waits up to timeout_ms for a client; an unopened socket when none came.
    TcpSocket accept(int timeout_ms);

private:
    intptr_t handle_ = -1;
};

}  // namespace pq
