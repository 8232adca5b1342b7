#pragma once

#include <stdexcept>
#include <string>

namespace pq {

// Thrown when an incoming packet is shorter than its reader expects.
// what() is "Packet Error: " followed by the text.
class PacketError : public std::runtime_error {
public:
    explicit PacketError(const std::string& text) : std::runtime_error("Packet Error: " + text) {}
};

}  // namespace pq
