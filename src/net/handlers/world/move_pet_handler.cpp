#include "net/handlers/world/move_pet_handler.h"

#include "character/player/movement.h"
#include "gameplay/stage/stage.h"

namespace pq {

void MovePetHandler::handle(PacketReader& reader) {
    const int32_t owner = reader.read_int();
    const auto slot = static_cast<uint8_t>(reader.read_byte());
    reader.skip_int();
    const std::vector<Movement> movements = parse_movements(reader);

    Char* character = Stage::get().get_character(owner);
    if (character == nullptr || movements.empty())
        return;
    // Slots above the last give the first.
    PetLook& pet = character->get_pet(slot);
    if (pet.get_item_id() == 0)
        return;
    // Fragments without a position (a trailing command 10, 14 or 21) must
    // not send the pet to (0, 0): it takes the last one that has one.
    const MovementTarget target = movement_target(movements);
    if (target.position)
        pet.set_position(*target.position);
    if (target.stance)
        pet.set_stance_byte(*target.stance);
}

}  // namespace pq
