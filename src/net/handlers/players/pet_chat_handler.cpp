/*
 * Finds a pet by its owner's oid and slot and makes it say the text in the packet.
 */
#include "net/handlers/players/pet_chat_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void PetChatHandler::handle(PacketReader& reader) {
    const int32_t owner = reader.read_int();
    const auto slot = static_cast<uint8_t>(reader.read_byte());
    reader.skip(2);
    const std::string text = reader.read_string();
    // The owner is looked up only after the last field, so an unknown owner just drops the text.
    reader.skip_byte();
    // Slots above the last give the first.
    if (Char* character = Stage::get().get_character(owner))
        character->get_pet(slot).say(text);
}

}  // namespace pq
