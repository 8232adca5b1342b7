/*
 * Prints the hit's id and type as one chat notice; the short between them is read past.
 */
#include "net/handlers/events/coconut_hit_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void CoconutHitHandler::handle(PacketReader& reader) {
    const int16_t id = reader.read_short();
    reader.skip_short();
    const int8_t type = reader.read_byte();
    show_chat_line("[Coconut] Hit id=" + std::to_string(id) + " type=" + std::to_string(type), ChatLineType::NOTICE);
}

}  // namespace pq
