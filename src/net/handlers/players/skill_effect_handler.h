#pragma once

#include "net/packet_handler.h"

namespace pq {

// A character uses a skill (190).
class SkillEffectHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
