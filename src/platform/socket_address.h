#pragma once

// The system's socket address types, for the code both socket forms share.
#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

#include <cstdint>
#include <string>

namespace pq {

// A numeric IPv4 or IPv6 host and a port as a socket address. Returns the
// address's size, or 0 when the host is neither (no name is looked up).
int numeric_socket_address(const std::string& host, uint16_t port, sockaddr_storage& address);

}  // namespace pq
