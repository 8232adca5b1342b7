#pragma once

#include "net/packet_handler.h"

#include <cstdint>
#include <string>

namespace pq {

// A character throws a grenade (204).
class ThrowGrenadeHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;

    // The Skill.nx image that holds the skill: its id / 10000 as three digits.
    static std::string skill_image(int32_t skill);
};

}  // namespace pq
