/*
 * Prints the team number from the first byte as a chat notice; the int after it is not shown.
 */
#include "net/handlers/events/snowball_message_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void SnowballMessageHandler::handle(PacketReader& reader) {
    const int8_t team = reader.read_byte();
    reader.skip_int();
    show_chat_line("[Snowball] Team " + std::to_string(team) + " event update!", ChatLineType::NOTICE);
}

}  // namespace pq
