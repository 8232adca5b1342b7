#pragma once

#include "net/packet_writer.h"

#include <string>

namespace pq {

// The packets of the login window, ready for PacketWriter::dispatch.

// Outgoing opcode 35, no body: announces the client to the server each time
// a login window is built.
PacketWriter client_start_packet();

// Outgoing opcode 1, the login request: the account and the password exactly
// as typed, six zero bytes, then the machine serial of the configuration as a
// 32-bit value, least significant byte first (the serial text's character
// pairs 6-7, 4-5, 2-3, 0-1). A serial text shorter than 8 characters gives 0
// for every pair it does not hold.
PacketWriter login_request_packet(const std::string& account, const std::string& password);

}  // namespace pq
