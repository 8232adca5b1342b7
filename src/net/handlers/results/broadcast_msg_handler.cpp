/*
 * Drops one leading byte, then shows the string after it as a chat notice.
 */
#include "net/handlers/results/broadcast_msg_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void BroadcastMsgHandler::handle(PacketReader& reader) {
    reader.skip_byte();
    show_chat_line(reader.read_string(), ChatLineType::NOTICE);
}

}  // namespace pq
