/*
 * Reads the text before the sender but prints the sender first; the two ints before and two shorts
 * after them are read past.
 */
#include "net/handlers/events/spawn_kite_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

#include <string>

namespace pq {

void SpawnKiteHandler::handle(PacketReader& reader) {
    reader.skip_int();
    reader.skip_int();
    const std::string text = reader.read_string();
    const std::string sender = reader.read_string();
    reader.skip_short();
    reader.skip_short();
    show_chat_line("[Kite] " + sender + ": " + text, ChatLineType::NOTICE);
}

}  // namespace pq
