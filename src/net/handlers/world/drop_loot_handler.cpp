/*
 * Builds a DropSpawn and hands it to the stage's drops; which fields follow depends on the mode
 * and the gold flag read earlier.
 */
#include "net/handlers/world/drop_loot_handler.h"

#include "audio/sound.h"
#include "gameplay/stage/stage.h"

namespace pq {

void DropLootHandler::handle(PacketReader& reader) {
    DropSpawn spawn;
    spawn.mode = reader.read_byte();
    spawn.oid = reader.read_int();
    spawn.gold = reader.read_bool();
    spawn.id = reader.read_int();
    spawn.owner = reader.read_int();
    spawn.pickup_type = reader.read_byte();
    spawn.dest = reader.read_point();
    reader.skip_int();
    // A drop already lying there shows in place, without the drop sound.
    const bool lying = spawn.mode == DropSpawn::LYING;
    // A lying drop carries no start point, so it starts where it ends.
    spawn.start = spawn.dest;
    if (!lying) {
        spawn.start = reader.read_point();
        reader.skip_short();
    }
    if (!spawn.gold)
        reader.skip_long();
    // The flag is inverted: zero means a player's drop.
    spawn.player_drop = !reader.read_bool();

    // Must come before the spawn is moved away below.
    if (!lying)
        Sound(Sound::DropItem).play_at(spawn.dest);
    Stage::get().get_drops().send_spawn(std::move(spawn));
}

}  // namespace pq
