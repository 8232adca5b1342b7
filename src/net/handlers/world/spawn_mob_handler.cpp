#include "net/handlers/world/spawn_mob_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

namespace {

// The spawn effect that marks a monster born now rather than one already there.
constexpr int8_t NEW_SPAWN_EFFECT = -2;
// The one effect that carries a byte more.
constexpr int8_t LONG_EFFECT = 15;

}  // namespace

MobSpawn read_mob_spawn(PacketReader& reader, int32_t oid, int32_t id, int8_t mode) {
    MobSpawn spawn;
    spawn.oid = oid;
    spawn.id = id;
    spawn.mode = mode;
    reader.skip(16);
    spawn.position = reader.read_point();
    spawn.stance = reader.read_byte();
    reader.skip(2);
    spawn.foothold = reader.read_short();
    const int8_t effect = reader.read_byte();
    if (effect > 0) {
        reader.skip_byte();
        reader.skip_short();
        if (effect == LONG_EFFECT)
            reader.skip_byte();
    }
    spawn.new_spawn = effect == NEW_SPAWN_EFFECT;
    spawn.team = reader.read_byte();
    reader.skip_int();
    return spawn;
}

void SpawnMobHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    reader.skip_byte();
    const int32_t id = reader.read_int();
    Stage::get().get_mobs().send_spawn(read_mob_spawn(reader, oid, id, 0));
}

}  // namespace pq
