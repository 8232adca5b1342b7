/*
 * Offers a summons as a card and a notification and reports it in chat. The family name travels
 * from the packet into each answer and back to the server unchanged.
 */
#include "net/handlers/social/family_summon_request_handler.h"

#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"
#include "ui/framework/notifications.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/notice/ui_alarm_invite.h"

namespace pq {

void FamilySummonAnswer::operator()(bool accepted) const {
    PacketWriter packet(FAMILY_SUMMON_ANSWER);
    packet.write_string(family_name_);
    // Unlike a join request, a refusal is sent as well, as byte 0.
    packet.write_byte(accepted ? 1 : 0);
    packet.dispatch();
}

void FamilySummonRequestHandler::handle(PacketReader& reader) {
    // Summoner Kim and family Oak give "Kim from the Oak family is summoning you."; the card adds
    // its question to that text.
    const std::string summoner = reader.read_string();
    const std::string family_name = reader.read_string();
    // The card asks; the notification only tells. Each answers apart with
    // its own copy of the family name.
    const std::string summons = summoner + " from the " + family_name + " family is summoning you.";
    UI::get().emplace<UIAlarmInvite>(summons + " Accept?", FamilySummonAnswer(family_name), 0, "");
    Notifications::notify("Family Summon", summons, FamilySummonAnswer(family_name));
    show_chat_line("[Family] " + summoner + " is summoning you!", ChatLineType::NOTICE);
}

}  // namespace pq
