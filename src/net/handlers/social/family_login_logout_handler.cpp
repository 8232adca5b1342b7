/*
 * Reads the online flag, then the name, and shows one notice such as "[Family] Kim has logged in."
 */
#include "net/handlers/social/family_login_logout_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void FamilyLoginLogoutHandler::handle(PacketReader& reader) {
    const bool online = reader.read_bool();
    const std::string name = reader.read_string();
    show_chat_line("[Family] " + name + (online ? " has logged in." : " has logged out."), ChatLineType::NOTICE);
}

}  // namespace pq
