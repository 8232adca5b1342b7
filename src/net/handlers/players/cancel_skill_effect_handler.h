#pragma once

#include "net/packet_handler.h"

namespace pq {

// A character's skill effect ends; read and ignored (191).
class CancelSkillEffectHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
