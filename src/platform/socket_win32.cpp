#include "platform/socket.h"
#include "platform/socket_address.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstring>
#include <utility>

namespace pq {

namespace {

// One start-up of Windows Sockets. Every open socket and listener holds one
// of its own until it closes (the system counts them), so the library stays
// up exactly as long as some socket needs it, whatever order the program's
// objects are destroyed in at exit, and a start-up that failed is simply
// tried again at the next open. Given back when it goes out of scope, unless
// a socket has taken it over with keep().
class WinsockStart {
public:
    WinsockStart() {
        WSADATA data{};
        started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
        // A system that offers only an older version is no use.
        if (started_ && (LOBYTE(data.wVersion) != 2 || HIBYTE(data.wVersion) != 2)) {
            WSACleanup();
            started_ = false;
        }
    }
    ~WinsockStart() {
        if (started_)
            WSACleanup();
    }
    WinsockStart(const WinsockStart&) = delete;
    WinsockStart& operator=(const WinsockStart&) = delete;

    bool started() const { return started_; }
    // The socket just opened now holds this start-up; its close gives it back.
    void keep() { started_ = false; }

private:
    bool started_ = false;
};

// Closes a socket that holds a start-up, then gives that back; the result is
// the close's.
bool close_and_stop(SOCKET socket) {
    const bool closed = ::closesocket(socket) == 0;
    WSACleanup();
    return closed;
}

SOCKET socket_of(intptr_t handle) {
    return static_cast<SOCKET>(handle);
}

intptr_t handle_of(SOCKET socket) {
    return socket == INVALID_SOCKET ? -1 : static_cast<intptr_t>(socket);
}

timeval timeval_of(int timeout_ms) {
    timeval tv{};
    tv.tv_sec = timeout_ms / 1000;
    tv.tv_usec = (timeout_ms % 1000) * 1000;
    return tv;
}

// select for readability: 1 readable (data, end of stream or an error the
// next receive reports), 0 not within the time-out, -1 error.
int select_readable(SOCKET socket, int timeout_ms) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(socket, &readable);
    timeval tv = timeval_of(timeout_ms < 0 ? 0 : timeout_ms);
    const int result = ::select(0, &readable, nullptr, nullptr, timeout_ms < 0 ? nullptr : &tv);
    if (result == SOCKET_ERROR)
        return -1;
    return result > 0 ? 1 : 0;
}

bool set_blocking(SOCKET socket, bool blocking) {
    u_long non_blocking = blocking ? 0 : 1;
    return ::ioctlsocket(socket, FIONBIO, &non_blocking) == 0;
}

// Connects without blocking, then waits for the outcome up to the time-out.
bool connect_within(SOCKET socket, const sockaddr* address, int length) {
    if (!set_blocking(socket, false))
        return false;
    if (::connect(socket, address, length) != 0) {
        if (WSAGetLastError() != WSAEWOULDBLOCK)
            return false;
        fd_set writable;
        fd_set failed;
        FD_ZERO(&writable);
        FD_ZERO(&failed);
        FD_SET(socket, &writable);
        FD_SET(socket, &failed);
        timeval tv = timeval_of(TcpSocket::CONNECT_TIMEOUT_MS);
        if (::select(0, nullptr, &writable, &failed, &tv) <= 0 || FD_ISSET(socket, &failed))
            return false;
        int error = 0;
        int size = sizeof(error);
        if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) != 0 || error != 0)
            return false;
    }
    return set_blocking(socket, true);
}

// A socket that child processes do not inherit.
SOCKET new_socket(int family, int type, int protocol) {
    return ::WSASocketW(family, type, protocol, nullptr, 0, WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
}

void set_no_delay(SOCKET socket) {
    BOOL one = TRUE;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof(one));
}

uint16_t port_of(SOCKET socket) {
    sockaddr_storage address{};
    int size = sizeof(address);
    if (::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return 0;
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    return 0;
}

}  // namespace

bool TcpSocket::connect(const std::string& host, const std::string& service) {
    close();
    WinsockStart winsock;
    if (!winsock.started())
        return false;

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* list = nullptr;
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &list) != 0)
        return false;

    SOCKET socket = INVALID_SOCKET;
    for (addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
        socket = new_socket(entry->ai_family, entry->ai_socktype, entry->ai_protocol);
        if (socket == INVALID_SOCKET)
            break;
        if (connect_within(socket, entry->ai_addr, static_cast<int>(entry->ai_addrlen)))
            break;
        ::closesocket(socket);
        socket = INVALID_SOCKET;
    }
    ::freeaddrinfo(list);
    if (socket == INVALID_SOCKET)
        return false;

    set_no_delay(socket);
    winsock.keep();
    handle_ = handle_of(socket);
    return true;
}

bool TcpSocket::is_open() const {
    return handle_ != -1;
}

bool TcpSocket::close() {
    if (handle_ == -1)
        return true;
    // The handle and its start-up are released even when closesocket
    // reports an error.
    return close_and_stop(socket_of(std::exchange(handle_, -1)));
}

int TcpSocket::wait_readable(int timeout_ms) const {
    if (handle_ == -1)
        return -1;
    return select_readable(socket_of(handle_), timeout_ms);
}

long TcpSocket::receive(uint8_t* buffer, size_t max) {
    if (handle_ == -1)
        return RECEIVE_ERROR;
    const int length = max > 0x7fffffff ? 0x7fffffff : static_cast<int>(max);
    const int count = ::recv(socket_of(handle_), reinterpret_cast<char*>(buffer), length, 0);
    if (count >= 0)
        return count;
    if (WSAGetLastError() == WSAEWOULDBLOCK)
        return RECEIVE_NOTHING;
    return RECEIVE_ERROR;
}

bool TcpSocket::send_all(const uint8_t* bytes, size_t count) {
    if (handle_ == -1)
        return false;
    while (count > 0) {
        const int length = count > 0x7fffffff ? 0x7fffffff : static_cast<int>(count);
        const int sent = ::send(socket_of(handle_), reinterpret_cast<const char*>(bytes), length, 0);
        if (sent == SOCKET_ERROR)
            return false;
        bytes += sent;
        count -= static_cast<size_t>(sent);
    }
    return true;
}

void TcpSocket::shutdown() {
    if (handle_ != -1)
        ::shutdown(socket_of(handle_), SD_BOTH);
}

uint16_t TcpSocket::local_port() const {
    return handle_ == -1 ? 0 : port_of(socket_of(handle_));
}

bool TcpListener::listen(const std::string& host, uint16_t port) {
    close();
    WinsockStart winsock;
    if (!winsock.started())
        return false;
    sockaddr_storage address;
    const int size = numeric_socket_address(host, port, address);
    if (size == 0)
        return false;

    SOCKET socket = new_socket(address.ss_family, SOCK_STREAM, IPPROTO_TCP);
    if (socket == INVALID_SOCKET)
        return false;
    // No other socket may take the port over while this one listens.
    BOOL one = TRUE;
    ::setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&one), sizeof(one));
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(socket, 16) != 0) {
        ::closesocket(socket);
        return false;
    }
    winsock.keep();
    handle_ = handle_of(socket);
    return true;
}

void TcpListener::close() {
    if (handle_ != -1)
        close_and_stop(socket_of(std::exchange(handle_, -1)));
}

uint16_t TcpListener::port() const {
    return handle_ == -1 ? 0 : port_of(socket_of(handle_));
}

TcpSocket TcpListener::accept(int timeout_ms) {
    if (handle_ == -1 || select_readable(socket_of(handle_), timeout_ms) != 1)
        return TcpSocket();
    // The accepted socket may outlive the listener: it holds a start-up of its own.
    WinsockStart winsock;
    if (!winsock.started())
        return TcpSocket();
    SOCKET socket = ::accept(socket_of(handle_), nullptr, nullptr);
    if (socket == INVALID_SOCKET)
        return TcpSocket();
    set_no_delay(socket);
    winsock.keep();
    return TcpSocket(handle_of(socket));
}

}  // namespace pq
