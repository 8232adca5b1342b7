/*
 * Prints a fixed chat notice when the packet arrives; nothing is read from the body.
 */
#include "net/handlers/events/gm_event_instructions_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void GmEventInstructionsHandler::handle(PacketReader& reader) {
    static_cast<void>(reader);
    show_chat_line("[Event] A GM event is starting - follow the instructions.", ChatLineType::NOTICE);
}

}  // namespace pq
