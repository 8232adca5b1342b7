/*
 * Shows the packet's string as a chat notice and ignores an empty packet.
 */
#include "net/handlers/results/yellow_tip_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void YellowTipHandler::handle(PacketReader& reader) {
    if (reader.available())
        show_chat_line(reader.read_string(), ChatLineType::NOTICE);
}

}  // namespace pq
