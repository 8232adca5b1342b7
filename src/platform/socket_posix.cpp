/*
 * Carries out TCP connections and listening with POSIX calls on a file descriptor, where -1 means
 * nothing is open. A connect or listen closes the old descriptor, prepares a new one in a local
 * variable and stores it in handle_ only once it works, so a failure leaves the object closed.
 * Waiting goes through poll, and an accepted client becomes a TcpSocket of its own that can
 * outlive the listener. Waits, receives, sends and accepts broken off by a signal are repeated.
 */
#include "platform/socket.h"
#include "platform/socket_address.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <utility>

namespace pq {

namespace {

int fd_of(intptr_t handle) {
    return static_cast<int>(handle);
}

int poll_in(int fd, int timeout_ms) {
    pollfd entry{};
    entry.fd = fd;
    entry.events = POLLIN;
    for (;;) {
        int result = ::poll(&entry, 1, timeout_ms);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result < 0) {
            return -1;
        }
        if (result == 0) {
            return 0;
        }
        // A hang-up or error is readable too: the next receive reports it.
        if (entry.revents & POLLNVAL) {
            // POLLNVAL means the descriptor is not open, so no receive could succeed on it.
            return -1;
        }
        return 1;
    }
}

uint16_t port_of(int fd) {
    sockaddr_storage address{};
    socklen_t size = sizeof(address);
    // Asks the system instead of remembering the requested port, so a listen on port 0 reports the
    // port really picked.
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return 0;
    }
    if (address.ss_family == AF_INET) {
        return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    }
    if (address.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    }
    return 0;
}

// Waits until a connect in progress has its outcome, at most timeout_ms in
// all however often a signal interrupts the wait: true once it can be read.
bool wait_connected(int fd, int timeout_ms) {
    using Clock = std::chrono::steady_clock;
    // Fixed once, on a clock that is never set back: with 10000 ms allowed and a signal after
    // 4000, the next poll waits 6000, not 10000.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    pollfd entry{};
    entry.fd = fd;
    entry.events = POLLOUT;
    for (;;) {
        // Rounded up, so that the last wait never spins at 0 ms.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        const int result = ::poll(&entry, 1, static_cast<int>(left));
        if (result < 0 && errno == EINTR) {
            continue;
        }
        // Writable only means the attempt has ended; connect_within reads SO_ERROR to tell success
        // from refusal.
        return result > 0;
    }
}

// Connects without blocking and waits for the outcome up to the connect
// time-out; a refusal or an unreachable network ends the wait at once. The
// socket is back in blocking mode when this succeeds.
bool connect_within(int fd, const sockaddr* address, socklen_t length) {
    // Kept so that the last step can put back exactly the flags the descriptor had.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
        return false;
    }
    if (::connect(fd, address, length) != 0) {
        // An interrupted connect goes on in the background like one in progress.
        if (errno != EINPROGRESS && errno != EINTR) {
            return false;
        }
        if (!wait_connected(fd, TcpSocket::CONNECT_TIMEOUT_MS)) {
            return false;
        }
        int error = 0;
        socklen_t size = sizeof(error);
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            return false;
        }
    }
    // A failure here fails the connect, since send_all would treat a full send buffer on a
    // non-blocking socket as an error.
    return ::fcntl(fd, F_SETFL, flags) == 0;
}

}  // namespace

bool TcpSocket::connect(const std::string& host, const std::string& service) {
    close();

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* list = nullptr;
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &list) != 0) {
        return false;
    }

    int fd = -1;
    for (addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
        fd = ::socket(entry->ai_family, entry->ai_socktype | SOCK_CLOEXEC, entry->ai_protocol);
        if (fd < 0) {
            break;
        }
        if (connect_within(fd, entry->ai_addr, entry->ai_addrlen)) {
            break;
        }
        ::close(fd);
        // Cleared so that running out of addresses ends the loop with -1 and not with a closed
        // descriptor's number.
        fd = -1;
    }
    ::freeaddrinfo(list);
    if (fd < 0) {
        return false;
    }

    // The option's result is ignored: without it small packets may be delayed, but the connection
    // still works.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    handle_ = fd;
    return true;
}

bool TcpSocket::is_open() const {
    return handle_ >= 0;
}

bool TcpSocket::close() {
    if (handle_ < 0) {
        return true;
    }
    int fd = fd_of(std::exchange(handle_, -1));
    // The descriptor is released even when close reports an error; never retry it.
    return ::close(fd) == 0 || errno == EINTR;
}

int TcpSocket::wait_readable(int timeout_ms) const {
    if (handle_ < 0) {
        return -1;
    }
    return poll_in(fd_of(handle_), timeout_ms);
}

long TcpSocket::receive(uint8_t* buffer, size_t max) {
    if (handle_ < 0) {
        return RECEIVE_ERROR;
    }
    for (;;) {
        // A max of 0 would also return 0, the value that otherwise means the peer has closed.
        ssize_t count = ::recv(fd_of(handle_), buffer, max, 0);
        if (count >= 0) {
            return static_cast<long>(count);
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return RECEIVE_NOTHING;
        }
        return RECEIVE_ERROR;
    }
}

bool TcpSocket::send_all(const uint8_t* bytes, size_t count) {
    if (handle_ < 0) {
        return false;
    }
    while (count > 0) {
        // MSG_NOSIGNAL turns the SIGPIPE of a gone peer into an error return. The system may take
        // only part: of 1000 bytes it may accept 600, and the loop then sends the other 400. After
        // a false return, some bytes may already be out.
        ssize_t sent = ::send(fd_of(handle_), bytes, count, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += sent;
        count -= static_cast<size_t>(sent);
    }
    return true;
}

void TcpSocket::shutdown() {
    if (handle_ >= 0) {
        ::shutdown(fd_of(handle_), SHUT_RDWR);
    }
}

uint16_t TcpSocket::local_port() const {
    return handle_ < 0 ? 0 : port_of(fd_of(handle_));
}

bool TcpListener::listen(const std::string& host, uint16_t port) {
    close();
    sockaddr_storage address;
    const socklen_t size = numeric_socket_address(host, port, address);
    if (size == 0)
        return false;

    int fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
        return false;
    }
    // Must precede bind: it lets a restarted listener take a port whose earlier connections are
    // still in TIME_WAIT.
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    handle_ = fd;
    return true;
}

void TcpListener::close() {
    if (handle_ >= 0) {
        ::close(fd_of(std::exchange(handle_, -1)));
    }
}

uint16_t TcpListener::port() const {
    return handle_ < 0 ? 0 : port_of(fd_of(handle_));
}

TcpSocket TcpListener::accept(int timeout_ms) {
    // An error and a time-out look the same to the caller: a socket that is not open.
    if (handle_ < 0 || poll_in(fd_of(handle_), timeout_ms) != 1) {
        return TcpSocket();
    }
    int fd;
    do {
        fd = ::accept4(fd_of(handle_), nullptr, nullptr, SOCK_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return TcpSocket();
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    // The private constructor takes ownership, so the returned socket closes the descriptor.
    return TcpSocket(fd);
}

}  // namespace pq
