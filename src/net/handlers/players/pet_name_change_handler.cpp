/*
 * Renames the pet in the owner's slot 0 and reports the new name in the chat.
 */
#include "net/handlers/players/pet_name_change_handler.h"

#include "gameplay/stage/stage.h"
#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void PetNameChangeHandler::handle(PacketReader& reader) {
    const int32_t owner = reader.read_int();
    reader.skip_byte();
    const std::string name = reader.read_string();
    reader.skip_byte();
    if (Char* character = Stage::get().get_character(owner)) {
        PetLook& pet = character->get_pet(0);
        if (pet.get_item_id() != 0)
            pet.set_name(name);
    }
    // This line does not depend on the lookup: it shows even when the owner is not on the stage or
    // slot 0 is empty.
    show_chat_line("[Pet] Name changed to: " + name, ChatLineType::NOTICE);
}

}  // namespace pq
