/*
 * Reads both fields before the timer is touched, then sets them in one call.
 */
#include "net/handlers/quill/quill_pet_handler.h"

#include "gameplay/mapobjects/pet_loot.h"

namespace pq {

void QuillPetHandler::handle(PacketReader& reader) {
    const int32_t seconds = reader.read_int();
    const bool running = reader.read_bool();
    pet_loot_set_timer(seconds, running);
}

}  // namespace pq
