/*
 * Turns the outcome of feeding or commanding a pet into a reaction and a sound. The owner must be
 * on the stage and the slot must hold a pet, or nothing happens. The pet tries its own reaction
 * first, with a plain stance as the fallback.
 */
#include "net/handlers/players/pet_command_handler.h"

#include "audio/sound.h"
#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"

namespace pq {

namespace {
constexpr uint8_t PET_FOOD_KIND = 1;
}

const char* PetCommandHandler::sound_name(bool food, bool success) {
    if (food)
        return "eat";
    return success ? "alert" : "chat";
}

void PetCommandHandler::handle(PacketReader& reader) {
    const int32_t owner = reader.read_int();
    const auto slot = static_cast<uint8_t>(reader.read_byte());
    const bool food = static_cast<uint8_t>(reader.read_byte()) == PET_FOOD_KIND;
    const auto command = static_cast<uint8_t>(reader.read_byte());
    const bool success = reader.read_bool();

    Char* character = Stage::get().get_character(owner);
    if (character == nullptr)
        return;
    PetLook& pet = character->get_pet(slot);
    // Item id 0 marks a slot with no pet.
    if (pet.get_item_id() == 0)
        return;
    // When react returns false, any nonzero command gives JUMP and command 0 gives ALERT, whatever
    // success says.
    if (!pet.react(food, command, success))
        pet.show_stance(command != 0 ? PetStance::JUMP : PetStance::ALERT);

    // The node tests false when the pet has no such sound, and the pet then stays silent.
    const NxNode node = nx_sound["Pet.img"][std::to_string(pet.get_item_id())][sound_name(food, success)];
    if (node)
        Sound(node).play();
}

}  // namespace pq
