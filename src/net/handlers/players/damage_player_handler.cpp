/*
 * Shows a hit on a character and pushes it back. The kind byte decides the layout of the rest, so
 * the damage and the optional direction are read first, and the character is looked up afterwards.
 * A push needs a direction in the body and damage above zero.
 */
#include "net/handlers/players/damage_player_handler.h"

#include "gameplay/custom_skills/skill_zone_manager.h"
#include "gameplay/stage/stage.h"

namespace pq {

namespace {
// The oid, the kind byte and one int of damage.
constexpr size_t DAMAGE_PLAYER_MIN_LENGTH = 9;
constexpr uint8_t HIT_FIRST_KIND = 251;
constexpr uint8_t HIT_NO_DIRECTION = 252;
constexpr uint8_t HIT_WITH_PREFIX = 253;
constexpr uint8_t HIT_SHIELDED = 254;
constexpr double HIT_PUSH_SPEED = 1.5;
}  // namespace

void DamagePlayerHandler::handle(PacketReader& reader) {
    if (reader.remaining() < DAMAGE_PLAYER_MIN_LENGTH)
        return;
    const int32_t oid = reader.read_int();
    const auto kind = static_cast<uint8_t>(reader.read_byte());
    int32_t damage = 0;
    bool can_push = false;
    int8_t direction = 0;
    // This kind puts another int ahead of the damage.
    if (kind == HIT_WITH_PREFIX && reader.remaining() > 3) {
        reader.skip_int();
        damage = reader.read_int();
        if (reader.remaining() >= 5) {
            reader.skip_int();
            direction = reader.read_byte();
            can_push = true;
        }
    } else {
        damage = reader.read_int();
        // The five bytes are a skipped int and the direction. A kind without direction never
        // pushes, even if more bytes follow.
        if (kind != HIT_NO_DIRECTION && reader.remaining() >= 5) {
            reader.skip_int();
            direction = reader.read_byte();
            can_push = true;
        }
    }

    Stage& stage = Stage::get();
    Char* character = stage.get_character(oid);
    if (character == nullptr)
        return;
    // A shielded hit shows its text in place of the number and never pushes.
    if (kind == HIT_SHIELDED) {
        character->show_shield_text();
        return;
    }
    character->show_damage(damage, kind == HIT_FIRST_KIND);
    const bool is_player = stage.is_player(oid);
    // The number is already shown by now; a charging zone skill spares only the player's own
    // character the push.
    if (!can_push || damage <= 0 || (is_player && SkillZoneManager::get().is_charging()))
        return;
    // A non-zero direction pushes with positive speed, zero with negative. A climbing character is
    // not pushed: the player gets a ladder check instead, and others stay as they are.
    if (!character->is_climbing())
        character->get_physics_object().hspeed = direction != 0 ? HIT_PUSH_SPEED : -HIT_PUSH_SPEED;
    else if (is_player)
        stage.get_player().check_ladder_knockback(direction == 0);
}

}  // namespace pq
