/*
 * Turns a level-up notice into one chat line, read as kind, level, name; kind 2 gives the alliance
 * prefix, other values the family one.
 */
#include "net/handlers/social/notify_level_up_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void NotifyLevelUpHandler::handle(PacketReader& reader) {
    const int8_t kind = reader.read_byte();
    const int32_t level = reader.read_int();
    const std::string name = reader.read_string();
    const char* prefix = kind == 2 ? "[Alliance] " : "[Family] ";
    show_chat_line(prefix + name + " has reached level " + std::to_string(level) + "!", ChatLineType::NOTICE);
}

}  // namespace pq
