#pragma once

#include "net/packet_handler.h"

namespace pq {

// A level-up or skill effect on a character (198).
class ShowForeignEffectHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
