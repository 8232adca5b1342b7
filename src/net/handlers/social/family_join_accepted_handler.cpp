/*
 * Shows one chat notice built from the leading name; the int after it is read past and unused.
 */
#include "net/handlers/social/family_join_accepted_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void FamilyJoinAcceptedHandler::handle(PacketReader& reader) {
    const std::string name = reader.read_string();
    reader.skip_int();
    show_chat_line("[Family] " + name + " has joined your family!", ChatLineType::NOTICE);
}

}  // namespace pq
