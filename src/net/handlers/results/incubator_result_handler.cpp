/*
 * Writes a fixed chat notice without reading anything from the packet.
 */
#include "net/handlers/results/incubator_result_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void IncubatorResultHandler::handle(PacketReader&) {
    show_chat_line("[Incubator] The incubator finished.", ChatLineType::NOTICE);
}

}  // namespace pq
