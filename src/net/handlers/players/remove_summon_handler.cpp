#include "net/handlers/players/remove_summon_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

namespace {

// The removal mode that plays the summon's die animation.
constexpr int8_t REMOVE_SUMMON_ANIMATED = 4;

}  // namespace

void RemoveSummonHandler::handle(PacketReader& reader) {
    reader.skip_int();  // the owner
    const int32_t oid = reader.read_int();
    const int8_t mode = reader.read_byte();
    Stage::get().get_summons().remove(oid, mode == REMOVE_SUMMON_ANIMATED);
}

}  // namespace pq
