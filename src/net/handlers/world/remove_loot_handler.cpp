#include "net/handlers/world/remove_loot_handler.h"

#include "audio/sound.h"
#include "gameplay/mapobjects/drop.h"
#include "gameplay/stage/stage.h"

namespace pq {

namespace {

// Blown up by a skill: a hit effect where the drop lay, then it goes at once.
constexpr int8_t EXPLODED = Drop::EXPIRE_HIDE_TOO;
// Another looting: it ends as one.
constexpr int8_t LOOTED_TOO = 5;

}  // namespace

void RemoveLootHandler::handle(PacketReader& reader) {
    const int8_t mode = reader.read_byte();
    const int32_t oid = reader.read_int();
    Stage& stage = Stage::get();
    MapDrops& drops = stage.get_drops();

    if (mode == EXPLODED) {
        reader.skip_short();
        if (const MapObject* drop = drops.get_drops().get(oid))
            stage.get_effect_list().add_skill_loot_hit(drop->get_position(), oid, 0);
        drops.remove_drop(oid, mode);
        return;
    }
    // Modes from 2 on name a looter.
    if (mode < Drop::EXPIRE_LOOTED) {
        drops.remove_drop(oid, mode);
        return;
    }

    Drop::Looter looter;
    looter.oid = reader.read_int();
    if (reader.available())
        looter.pet = reader.read_byte();
    if (const Char* character = stage.get_character(looter.oid))
        Sound(Sound::PickUpItem).play_at(character->get_position());
    else
        Sound(Sound::PickUpItem).play();
    // The container finds the looter (or its pet) each step while the drop
    // flies; one that is gone leaves the drop fading on its last course.
    drops.remove_drop(oid, mode == LOOTED_TOO ? Drop::EXPIRE_LOOTED : mode, looter);
}

}  // namespace pq
