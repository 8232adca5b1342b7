/*
 * Filters group chat by the player's settings and passes it, with its kind, to the chat bar. The
 * packet is read in full even when the line is then dropped, and without a chat bar the line is
 * lost.
 */
#include "net/handlers/messaging/multichat_handler.h"

#include "app/core/settings.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

namespace {

// Names only the kinds that have a setting; kind 1, for example, takes the default of is_allowed
// and passes.
enum GroupKind : uint8_t { BUDDIES = 0, GUILD = 2, ALLIANCE = 3 };

// Buddy, guild and alliance chat can be switched off; the others cannot.
bool is_allowed(uint8_t kind) {
    switch (kind) {
        case BUDDIES:
            return Configuration::get<AllowFriendChat>().get_bool();
        case GUILD:
            return Configuration::get<AllowGuildChat>().get_bool();
        case ALLIANCE:
            return Configuration::get<AllowAllianceChat>().get_bool();
        default:
            return true;
    }
}

}  // namespace

void MultichatHandler::handle(PacketReader& reader) {
    const auto kind = static_cast<uint8_t>(reader.read_byte());
    const std::string sender = reader.read_string();
    const std::string text = reader.read_string();
    if (!is_allowed(kind))
        return;
    if (auto* chatbar = UI::get().get_element<UIChatBar>())
        chatbar->receive_group_chat(kind, sender, text);
}

}  // namespace pq
