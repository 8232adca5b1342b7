/*
 * Implements what both socket forms share: ownership of a handle through destruction and move, and
 * the parsing of numeric addresses. A moved-from socket or listener holds -1, so its destructor
 * closes nothing.
 */
#include "platform/socket.h"

#include "platform/socket_address.h"

#include <utility>

namespace pq {

TcpSocket::~TcpSocket() {
    close();
}

TcpSocket::TcpSocket(TcpSocket&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
    if (this != &other) {
        // Close first, or the handle owned until now would leak when overwritten.
        close();
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

int numeric_socket_address(const std::string& host, uint16_t port, sockaddr_storage& address) {
    address = sockaddr_storage{};
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
    // inet_pton accepts only literals: "::1" fails here and passes the IPv6 attempt below, while
    // "localhost" fails both and yields 0.
    if (::inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        return sizeof(sockaddr_in);
    }
    if (::inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        return sizeof(sockaddr_in6);
    }
    return 0;
}

TcpListener::~TcpListener() {
    close();
}

TcpListener::TcpListener(TcpListener&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

TcpListener& TcpListener::operator=(TcpListener&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

}  // namespace pq
