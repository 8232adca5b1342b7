#include "net/handlers/players/damage_monster_handler.h"

#include "gameplay/combat/damage_number.h"
#include "gameplay/stage/stage.h"

namespace pq {

void DamageMonsterHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    reader.skip_byte();
    const int32_t damage = reader.read_int();
    // Another player's damage always shows as the second number kind,
    // whatever the kind byte says.
    if (damage > 0)
        Stage::get().get_combat().show_mob_damage(oid, damage, DamageNumber::CRITICAL);
}

}  // namespace pq
