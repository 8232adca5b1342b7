/*
 * Reads past one byte, then prints the int after it as damage in a chat notice.
 */
#include "net/handlers/events/hit_snowball_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void HitSnowballHandler::handle(PacketReader& reader) {
    reader.skip_byte();
    const int32_t damage = reader.read_int();
    show_chat_line("[Snowball] Hit! Damage: " + std::to_string(damage), ChatLineType::NOTICE);
}

}  // namespace pq
