#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 429. The answer to a sign-up request.
class QuillSignupResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
