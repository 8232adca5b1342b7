#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 116. A notice a game master pushes as a dialog.
class FakeGMNoticeHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
