#pragma once

#include "net/packet_handler.h"

#include <cstdint>
#include <string>

namespace pq {

// The red status line of a refused visit; empty for code 0.
std::string owl_refusal_text(int8_t code);

// A shop search refused a visit (71).
class OwlMessageHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
