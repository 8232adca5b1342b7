/*
 * Brings a character's pet out or sends it back, as the mode byte says. The owner is looked up
 * before the rest is read, so an unknown one ends the handling early. Modes other than 0 and 1
 * change nothing.
 */
#include "net/handlers/players/spawn_pet_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

namespace {
enum PetSpawnMode : int8_t { PET_GOES_BACK = 0, PET_COMES_OUT = 1 };
}

void SpawnPetHandler::handle(PacketReader& reader) {
    const int32_t owner = reader.read_int();
    Char* character = Stage::get().get_character(owner);
    if (character == nullptr)
        return;
    const auto slot = static_cast<uint8_t>(reader.read_byte());
    const int8_t mode = reader.read_byte();
    if (mode == PET_COMES_OUT) {
        reader.skip_byte();
        const int32_t item_id = reader.read_int();
        const std::string name = reader.read_string();
        const int32_t unique_id = reader.read_int();
        reader.skip(4);
        const Point<int16_t> position = reader.read_point();
        const auto stance = static_cast<uint8_t>(reader.read_byte());
        const int32_t foothold = reader.read_int();
        // The slot comes straight from the packet, so it is checked before use. The check sits
        // after the reads, so a slot out of range still has its fields consumed.
        if (slot < Char::PET_SLOTS)
            character->set_pet(slot, item_id, name, unique_id, position, stance, foothold);
    } else if (mode == PET_GOES_BACK) {
        reader.skip_bool();
        if (slot < Char::PET_SLOTS)
            character->remove_pet(slot);
    }
}

}  // namespace pq
