/*
 * Builds a small popup of action buttons for one buddy and turns a press into a packet, a notice
 * or another window. The constructor picks the entries and derives the menu's height from their
 * number; drawing and the outside-click test then depend on that result. A press is handled in one
 * place, which acts for the stored buddy and then closes the menu.
 */
#include "ui/windows/social/ui_buddy_context_menu.h"

#include "app/core/rectangle.h"
#include "character/social/buddy_list.h"
#include "character/social/party.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_whisper.h"
#include "ui/windows/notice/ui_ok.h"
#include "ui/windows/notice/ui_yes_no.h"
#include "ui/windows/social/buddy_requests.h"
#include "ui/windows/social/ui_add_buddy.h"
#include "ui/windows/social/ui_buddy_nickname.h"

#include <array>
#include <memory>
#include <utility>

namespace pq {

namespace {

// Indexed by the Entry value, so the order must follow that enum: DELETE is 2 and picks
// "BtDelete".
constexpr std::array<const char*, UIBuddyContextMenu::NUM_ENTRIES> ENTRY_ART = {
    "BtMemo", "BtConvert", "BtDelete", "BtWhisper", "BtChat", "BtMessage", "BtParty", "BtBlock", "BtUnBlock"};

NxNode side_menu_art() { return nx_ui["UIWindow2.img"]["UserList"]["Main"]["Friend"]["SideMenu"]; }

}  // namespace

UIBuddyContextMenu::UIBuddyContextMenu(int32_t buddy_id, std::string name, Point<int16_t> at, bool full)
    : UIElement(at, {WIDTH, 0}, true), buddy_id_(buddy_id), name_(std::move(name)), frame_(side_menu_art()) {
    const NxNode art = side_menu_art();
    // Counts the buttons placed, while id counts the entries, so a short menu has no gaps: MEMO
    // lands at y 22 and DELETE at 36, not at 50.
    std::size_t k = 0;
    for (uint16_t id = 0; id < NUM_ENTRIES; ++id) {
        if (!full && id != MEMO && id != DELETE)
            continue;
        buttons[id] = std::make_unique<PelkoButton>(art[ENTRY_ART[id]],
                                                    Point<int16_t>(4, static_cast<int16_t>(22 + 14 * k)));
        ++k;
    }
    entry_count_ = k;
    // The height is known only after the loop: 14 * 9 + 44 = 170 for the full menu, 14 * 2 + 44 =
    // 72 for the short one.
    dimension = {WIDTH, static_cast<int16_t>(14 * entry_count_ + 44)};
}

void UIBuddyContextMenu::draw(float alpha) const {
    frame_.draw(get_position(), entry_count_);
    draw_buttons(alpha);
}

Cursor::State UIBuddyContextMenu::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Point<int16_t> p = get_position();
    // A click outside closes the menu and goes no further; a mere move outside still reaches the
    // base class.
    if (clicked && !Rectangle<int16_t>(p, p + dimension).contains(cursor)) {
        deactivate();
        return Cursor::IDLE;
    }
    return UIElement::send_cursor(clicked, cursor);
}

Button::State UIBuddyContextMenu::button_pressed(uint16_t buttonid) {
    // The callbacks keep their own copies: the menu may be replaced before
    // they run.
    const int32_t id = buddy_id_;
    const std::string name = name_;
    switch (buttonid) {
    case MEMO:
        UI::get().emplace<UIBuddyNickname>(id, name);
        break;
    case CONVERT: {
        // Stays empty when there is no list, the buddy has left it or she has no group; the
        // default group stands in for all three.
        std::string group;
        if (const BuddyList* list = UI::get().host().player_buddylist()) {
            const auto entry = list->get_entries().find(id);
            if (entry != list->get_entries().end())
                group = entry->second.group;
        }
        UI::get().emplace<UIAddBuddy>(name, group.empty() ? std::string(DEFAULT_BUDDY_GROUP) : group);
        break;
    }
    case DELETE:
        // The packet leaves only from the answer, when this menu has already been closed, so the
        // callback holds the id and not the menu.
        UI::get().emplace<UIYesNo>("Delete " + name + " from your buddy list?", [id](bool yes) {
            if (yes)
                UI::get().host().send_packet(BuddyRemovePacket(id));
        });
        break;
    case WHISPER:
        // Toggles a whisper window that exists; otherwise one to this buddy.
        UI::get().emplace<UIWhisper>(name);
        break;
    case CHAT:
    case MESSAGE:
        UI::get().emplace<UIOk>("Group chat is not yet implemented.", [](bool) {});
        break;
    case PARTY:
        // The invitation remembers the name, as every sender does, so that
        // the server's "already in a party" answer can name her.
        UI::get().host().send_packet(PartyInvitePacket(name));
        break;
    case BLOCK:
    case UNBLOCK:
        UI::get().emplace<UIOk>("Block list is not yet implemented.", [](bool) {});
        break;
    default:
        break;
    }
    deactivate();
    return Button::NORMAL;
}

}  // namespace pq
