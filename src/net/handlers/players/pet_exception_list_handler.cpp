#include "net/handlers/players/pet_exception_list_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void PetExceptionListHandler::handle(PacketReader& reader) {
    reader.skip_int();
    reader.skip_byte();
    reader.skip_long();
    const int8_t count = reader.read_byte();
    // Each id is read past; nothing is reserved from the count.
    for (int8_t i = 0; i < count; ++i)
        reader.skip_int();
    show_chat_line("[Pet] Exception list updated: " + std::to_string(count) + " items excluded.",
                   ChatLineType::NOTICE);
}

}  // namespace pq
