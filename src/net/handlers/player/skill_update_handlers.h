#pragma once

#include "net/packet_handler.h"

namespace pq {

// Skill levels from the server (opcode 36). Every record is read before any
// is applied, so a cut body changes no skill; the UI takes clicks again in
// every case, also after a cut.
class UpdateSkillHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// A skill's cooldown in seconds from now (opcode 234); 0 or less removes it.
class AddCooldownHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// The skill macros (opcode 124). They belong to the skill book window, which
// is not written yet, so each macro is read whole and dropped.
class SkillMacrosHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
