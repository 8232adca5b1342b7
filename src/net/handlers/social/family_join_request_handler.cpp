/*
 * Offers a join request as a card and a notification, adds a chat line, and sends the acceptance
 * when either one is answered with yes.
 */
#include "net/handlers/social/family_join_request_handler.h"

#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"
#include "ui/framework/notifications.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/notice/ui_alarm_invite.h"

#include <string>

namespace pq {

// Works from the stored id alone, so it does not depend on the reader that delivered the request.
// The copies share no state: each one accepted sends its own packet.
void FamilyJoinAnswer::operator()(bool accepted) const {
    if (!accepted)
        return;
    PacketWriter packet(ACCEPT_FAMILY);
    packet.write_int(requester_id_);
    packet.write_string("");
    packet.write_byte(1);
    packet.dispatch();
}

void FamilyJoinRequestHandler::handle(PacketReader& reader) {
    const int32_t requester_id = reader.read_int();
    const std::string name = reader.read_string();
    const std::string message = name + " wants to join your family.";
    // The card and the notification answer apart, each with its own copy.
    UI::get().emplace<UIAlarmInvite>(message, FamilyJoinAnswer(requester_id), 0, "");
    Notifications::notify("Family Join Request", message, FamilyJoinAnswer(requester_id));
    show_chat_line("[Family] " + name + " wants to join your family!", ChatLineType::NOTICE);
}

}  // namespace pq
