#pragma once

#include <cstdint>
#include <string_view>

namespace pq {

class PacketWriter;
class Player;
struct ZoneMark;

// What the player's use of a custom skill tells the server (opcode 91).
enum class CustomSkillUseMode : int8_t {
    CHARGE_STARTED = 0,
    CHARGE_RELEASED = 1,
    USED = 2,  // a zone skill used, or twins recalled
};

// The body of opcode 91 for the player's own custom skill: time, skill,
// level, mode and whether the player faces left.
PacketWriter build_skill_use_packet(int32_t skill, int32_t level, CustomSkillUseMode mode, bool facing_left);

// A custom skill that is held to charge: "chargeMax" (the full charge in
// milliseconds) at level 1 is 1 or more.
bool is_charge_skill(int32_t skill);

// The sum of a Skill.nx value over the player's learned passive custom
// skills whose base skills ("quillBase", "quillBase2") are learned too.
int32_t passive_skill_sum(const Player& player, std::string_view key);

// The mark was set by the player or by a member of the player's party.
bool is_own_mark(const ZoneMark& mark, const Player& player);

}  // namespace pq
