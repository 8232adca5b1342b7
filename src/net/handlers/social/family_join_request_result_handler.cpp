/*
 * Reports the outcome as one chat line: a zero byte gives an error line, and any other value
 * counts as accepted and gives a notice.
 */
#include "net/handlers/social/family_join_request_result_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void FamilyJoinRequestResultHandler::handle(PacketReader& reader) {
    const bool accepted = reader.read_byte() != 0;
    const std::string name = reader.read_string();
    if (accepted)
        show_chat_line("[Family] " + name + " accepted your request.", ChatLineType::NOTICE);
    else
        show_chat_line("[Family] " + name + " declined your request.", ChatLineType::ERROR);
}

}  // namespace pq
