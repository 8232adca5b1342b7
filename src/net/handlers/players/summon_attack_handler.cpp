#include "net/handlers/players/summon_attack_handler.h"

#include "gameplay/stage/stage.h"

#include <vector>

namespace pq {

namespace {

struct SummonAttackEntry {
    int32_t mob = 0;
    int32_t damage = 0;
    uint8_t kind = 0;
};

}  // namespace

void SummonAttackHandler::handle(PacketReader& reader) {
    const int32_t owner = reader.read_int();
    const int32_t oid = reader.read_int();
    reader.skip_byte();
    const auto direction = static_cast<uint8_t>(reader.read_byte());
    const int8_t count = reader.read_byte();
    // The whole body first: a cut packet shows nothing. The list grows only
    // by entries actually read.
    std::vector<SummonAttackEntry> entries;
    for (int8_t i = 0; i < count; ++i) {
        SummonAttackEntry entry;
        entry.mob = reader.read_int();
        entry.kind = static_cast<uint8_t>((static_cast<uint8_t>(reader.read_byte()) >> 7) & 1);
        entry.damage = reader.read_int();
        entries.push_back(entry);
    }
    Stage& stage = Stage::get();
    // The player's own summons play their attacks by themselves.
    if (!stage.is_player(owner))
        stage.get_summons().attack(oid, (direction & 0x80) != 0);
    for (const SummonAttackEntry& entry : entries) stage.get_combat().show_mob_damage(entry.mob, entry.damage, entry.kind);
}

}  // namespace pq
