/*
 * Reads past a byte and an int, then prints a fixed chat notice without naming the kite.
 */
#include "net/handlers/events/remove_kite_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void RemoveKiteHandler::handle(PacketReader& reader) {
    reader.skip_byte();
    reader.skip_int();
    show_chat_line("[Kite] A kite has been removed.", ChatLineType::NOTICE);
}

}  // namespace pq
