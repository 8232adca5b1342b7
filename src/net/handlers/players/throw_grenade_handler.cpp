/*
 * Shows a grenade throw in two parts: the thrower's skill display, and the skill's own effect
 * placed at the point in the packet.
 */
#include "net/handlers/players/throw_grenade_handler.h"

#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"

#include <cstdio>

namespace pq {

namespace {
constexpr int8_t GRENADE_EFFECT_Z = 7;
}

// Skill 5001003 gives 500 and "500.img"; skill 1003 gives 0, padded to "000.img".
std::string ThrowGrenadeHandler::skill_image(int32_t skill) {
    // Even the lowest int32_t leaves only a sign and six digits after the division, so ".img" and
    // the terminator fit too.
    char name[24];
    std::snprintf(name, sizeof(name), "%03d.img", skill / 10000);
    return name;
}

void ThrowGrenadeHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const int32_t x = reader.read_int();
    const int32_t y = reader.read_int();
    reader.skip_int();
    const int32_t skill = reader.read_int();
    const int32_t level = reader.read_int();

    Stage& stage = Stage::get();
    // The packet fields read above hold no speed or direction, so 0 and -1 go in for them.
    stage.get_combat().show_char_skill(oid, skill, level, 0, -1);
    const NxNode effect = nx_skill[skill_image(skill)]["skill"][std::to_string(skill)]["effect"];
    const Point<int16_t> at(static_cast<int16_t>(x), static_cast<int16_t>(y));
    stage.get_effect_list().add(effect, at, GRENADE_EFFECT_Z, false, 0);
}

}  // namespace pq
