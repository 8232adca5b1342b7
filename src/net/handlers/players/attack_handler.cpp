/*
 * Turns another character's attack into an AttackResult and hands it to the stage's combat. The
 * attack kind is not in the body: each subclass fixes it in its constructor, and handle() passes
 * it on to parse(). Parsing touches nothing but the reader, so a body that fails to read never
 * reaches combat.
 */
#include "net/handlers/players/attack_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

namespace {
// This skill states each target's line count in the body.
constexpr int32_t ATTACK_COUNTED_LINES_SKILL = 4211006;
// The top bit of a damage value marks a critical line; the other 31 bits are the damage.
constexpr uint32_t ATTACK_CRITICAL_BIT = 0x80000000u;
}  // namespace

AttackResult AttackHandler::parse(PacketReader& reader, int32_t kind) {
    AttackResult result;
    result.type = kind;
    result.attacker = reader.read_int();
    const auto counts = static_cast<uint8_t>(reader.read_byte());
    // One byte holds both counts: 0x36 means 3 targets with 6 lines each.
    result.mob_count = static_cast<uint8_t>(counts >> 4);
    result.hit_count = static_cast<uint8_t>(counts & 0x0F);
    reader.skip_byte();
    result.level = static_cast<uint8_t>(reader.read_byte());
    // At level 0 the body has no skill id. Reading one anyway would shift every later field by
    // four bytes.
    result.skill = result.level != 0 ? reader.read_int() : 0;
    result.extra = static_cast<uint8_t>(reader.read_byte());
    result.to_left = reader.read_bool();
    result.stance = static_cast<uint8_t>(reader.read_byte());
    result.speed = static_cast<uint8_t>(reader.read_byte());
    reader.skip_byte();
    result.bullet = reader.read_int();

    // The counts are nibbles, so at most 15 targets of 15 lines (255 lines
    // for the counted skill); every line is read before it is kept.
    for (uint8_t target = 0; target < result.mob_count; ++target) {
        const int32_t oid = reader.read_int();
        reader.skip_byte();
        const uint8_t lines = result.skill == ATTACK_COUNTED_LINES_SKILL ? static_cast<uint8_t>(reader.read_byte())
                                                                          : result.hit_count;
        // A target named twice gets all its lines in one list.
        std::vector<DamageLine>& list = result.targets[oid];
        for (uint8_t line = 0; line < lines; ++line) {
            // 0x800003E8 becomes a critical 1000, and 0x000003E8 a plain 1000.
            const auto value = static_cast<uint32_t>(reader.read_int());
            const bool critical = (value & ATTACK_CRITICAL_BIT) != 0;
            list.push_back({static_cast<int32_t>(value & ~ATTACK_CRITICAL_BIT), critical});
        }
    }
    return result;
}

void AttackHandler::handle(PacketReader& reader) {
    Stage::get().get_combat().push_attack_result(parse(reader, kind_));
}

}  // namespace pq
