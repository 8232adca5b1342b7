/*
 * Builds the two packets the skill book sends: one spends a skill point, the other stores the
 * macros.
 */
#include "ui/windows/character/skill_book_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

PacketWriter spend_sp_packet(int32_t skill_id) {
    PacketWriter packet(SPEND_SP);
    packet.write_time();
    packet.write_int(skill_id);
    return packet;
}

// Empty cells are written as 0 and not skipped, so the cells need no count of their own.
PacketWriter skill_macro_packet(const SkillMacros& macros) {
    PacketWriter packet(SKILL_MACRO);
    packet.write_byte(static_cast<int8_t>(SkillMacros::COUNT));
    for (int32_t i = 0; i < SkillMacros::COUNT; ++i) {
        const SkillMacro& macro = *macros.get(i);
        packet.write_string(macro.name);
        packet.write_byte(macro.shout ? 1 : 0);
        for (int32_t skill : macro.skills)
            packet.write_int(skill);
    }
    return packet;
}

}  // namespace pq
