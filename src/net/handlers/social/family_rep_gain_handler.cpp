/*
 * Shows one gain as a chat notice, with the amount read before the name, such as "[Family] +5 rep
 * from Kim".
 */
#include "net/handlers/social/family_rep_gain_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void FamilyRepGainHandler::handle(PacketReader& reader) {
    const int32_t amount = reader.read_int();
    const std::string name = reader.read_string();
    show_chat_line("[Family] +" + std::to_string(amount) + " rep from " + name, ChatLineType::NOTICE);
}

}  // namespace pq
