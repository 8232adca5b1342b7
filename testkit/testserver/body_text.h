#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pq::testserver {

// Who sent a body: the two sides number their opcodes apart.
enum class Sender { SERVER, CLIENT };

// One packet body as the server's log shows it: the opcode and size, then
// for the client's opcodes in the field table the fields by name, else the
// bytes in hex (the first 48). Bodies that carry a password show no bytes.
std::string body_text(const std::vector<uint8_t>& body, Sender sender);

}  // namespace pq::testserver
