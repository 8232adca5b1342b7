/*
 * Applies buddy messages to the player's own list and tells the player about requests, refusals
 * and logins. The operation byte is first looked up among the refusals, which only show a text,
 * and then in a switch that reads the rest of the body. List, channel and capacity messages go to
 * the list of the player on the stage, while a request sends an answer only once it is accepted.
 */
#include "net/handlers/social/buddy_list_handler.h"

#include "character/social/buddy_list.h"
#include "gameplay/stage/stage.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"
#include "ui/framework/notifications.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/notice/ui_alarm_invite.h"

#include <cstddef>
#include <map>
#include <utility>

namespace pq {

namespace {

constexpr uint16_t BUDDY_NAME_WIDTH = 13;
// Operations marked so are skipped unless this much follows the operation byte.
constexpr size_t BUDDY_NEEDS = 4;

enum BuddyOp : int8_t {
    BUDDY_LIST = 7,
    BUDDY_REQUEST = 9,
    BUDDY_CHANNEL = 20,
    BUDDY_CAPACITY = 21,
};

enum BuddyAnswerMode : int8_t { BUDDY_ACCEPT_REQUEST = 2 };

struct BuddyRefusal {
    int8_t op;
    const char* text;
};

constexpr BuddyRefusal BUDDY_REFUSALS[] = {
    {11, "Your buddy list is full."},
    {12, "That player is already on your buddy list."},
    {13, "That player's buddy list is full."},
    {15, "That character does not exist."},
};

// Null means the operation is no refusal, and handle goes on to its switch.
const char* buddy_refusal_text(int8_t op) {
    for (const BuddyRefusal& refusal : BUDDY_REFUSALS)
        if (refusal.op == op)
            return refusal.text;
    return nullptr;
}

BuddyList& own_buddy_list() { return Stage::get().get_player().get_buddylist(); }

// The reads must keep this order and these widths. With both padded fields at 13 bytes an entry
// takes 39: 4 + 13 + 1 + 4 + 13 + 4.
BuddyEntry read_buddy_entry(PacketReader& reader) {
    BuddyEntry entry;
    entry.id = reader.read_int();
    entry.name = reader.read_padded_string(BUDDY_NAME_WIDTH);
    entry.status = static_cast<uint8_t>(reader.read_byte());
    entry.channel = reader.read_int();
    entry.group = reader.read_padded_string(BUDDY_NAME_WIDTH);
    reader.skip_int();
    return entry;
}

// The whole list is read before it replaces the old one; the count only
// bounds what is read, so a list cut short keeps the entries present.
void read_buddy_list(PacketReader& reader) {
    if (!reader.available())
        return;
    // An empty body returned above and leaves the old list alone, whereas a count of zero replaces
    // it with an empty one.
    const int8_t count = reader.read_byte();
    std::map<int32_t, BuddyEntry> entries;
    for (int8_t i = 0; i < count && reader.remaining() >= 4; ++i) {
        BuddyEntry entry = read_buddy_entry(reader);
        // Entries are keyed by id, so a repeated id keeps the last one read.
        entries[entry.id] = std::move(entry);
    }
    // One more int per entry follows the list; it is dropped, and may be missing.
    for (int8_t i = 0; i < count; ++i)
        if (reader.remaining() >= 4)
            reader.skip_int();
    own_buddy_list().set_entries(entries);
}

void buddy_request(PacketReader& reader) {
    const int32_t requester_id = reader.read_int();
    const std::string requester = reader.read_string();
    const std::string message = buddy_request_message(requester);
    // The card and the notification answer apart, each with its own copy.
    UI::get().emplace<UIAlarmInvite>(message, BuddyRequestAnswer(requester_id), 0, "");
    Notifications::notify("Buddy Invite", message, BuddyRequestAnswer(requester_id));
}

void buddy_channel_change(PacketReader& reader) {
    const int32_t id = reader.read_int();
    reader.skip_byte();
    const int32_t channel = reader.read_int();
    // Channel 0 and up count as online, a negative one such as -1 as offline.
    const bool online = channel >= 0;
    BuddyList& buddies = own_buddy_list();
    // The channel is stored either way; a chat line follows only when the returned value differs
    // from the new online state.
    if (buddies.set_channel(id, channel) == online)
        return;
    // The packet carries only the id, so the name comes from the list; an id not on it gets no
    // line.
    const auto found = buddies.get_entries().find(id);
    if (found == buddies.get_entries().end())
        return;
    show_chat_line("[Buddy] " + found->second.name + (online ? " has logged in." : " has logged out."),
                   ChatLineType::NOTICE);
}

}  // namespace

void BuddyRequestAnswer::operator()(bool accepted) const {
    if (!accepted)
        return;
    PacketWriter packet(BUDDYLIST_MODIFY);
    // Accepting requester 12 sends mode 2, then 12; declining sends nothing.
    packet.write_byte(BUDDY_ACCEPT_REQUEST);
    packet.write_int(requester_id_);
    packet.dispatch();
}

std::string buddy_request_message(const std::string& requester) { return requester + " wants to be your buddy."; }

void BuddyListHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int8_t op = reader.read_byte();
    // Checked before the switch because a refusal needs nothing beyond its operation byte; its
    // text goes to both the status line and the chat.
    if (const char* refusal = buddy_refusal_text(op)) {
        show_status_line(Text::RED, refusal);
        show_chat_line(refusal, ChatLineType::ERROR);
        return;
    }
    switch (op) {
        case BUDDY_LIST:
            read_buddy_list(reader);
            return;
        case BUDDY_REQUEST:
            if (reader.remaining() >= BUDDY_NEEDS)
                buddy_request(reader);
            return;
        case BUDDY_CHANNEL:
            if (reader.remaining() >= BUDDY_NEEDS)
                buddy_channel_change(reader);
            return;
        case BUDDY_CAPACITY:
            // Taken as unsigned, so a capacity of 200 does not turn into -56.
            if (reader.available())
                own_buddy_list().set_capacity(static_cast<uint8_t>(reader.read_byte()));
            return;
        default:
            return;
    }
}

}  // namespace pq
