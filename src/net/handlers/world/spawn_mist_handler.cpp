#include "net/handlers/world/spawn_mist_handler.h"

#include "gameplay/stage/stage.h"

#include <algorithm>
#include <limits>

namespace pq {

namespace {

// The corners come as 32-bit values; the map works in 16 bits.
int16_t read_coordinate(PacketReader& reader) {
    return static_cast<int16_t>(std::clamp<int32_t>(reader.read_int(), std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

}  // namespace

void SpawnMistHandler::handle(PacketReader& reader) {
    MistSpawn spawn;
    spawn.oid = reader.read_int();
    // The kind is the low byte of the first id.
    spawn.kind = static_cast<int8_t>(reader.read_int());
    spawn.owner = reader.read_int();
    spawn.skill = reader.read_int();
    spawn.level = reader.read_byte();
    reader.skip_short();
    const int16_t left = read_coordinate(reader);
    const int16_t top = read_coordinate(reader);
    const int16_t right = read_coordinate(reader);
    const int16_t bottom = read_coordinate(reader);
    spawn.lt = {left, top};
    spawn.rb = {right, bottom};
    reader.skip_int();
    Stage::get().get_mists().send_spawn(std::move(spawn));
}

}  // namespace pq
