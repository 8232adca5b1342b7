/*
 * Builds a short column of buttons for one party member and turns the pressed one into a packet, a
 * whisper window, a notice or a yes/no prompt. The constructor decides from two flags which
 * entries exist, and the number of buttons made sets the menu's height and is passed to the frame
 * on each draw. The leadership and kick requests go out only from a prompt's answer, through
 * static functions that take the member's id and need no menu.
 */
#include "ui/windows/party/ui_party_member_menu.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_whisper.h"
#include "ui/windows/notice/ui_ok.h"
#include "ui/windows/notice/ui_yes_no.h"
#include "ui/windows/party/party_requests.h"
#include "ui/windows/social/buddy_requests.h"

#include <memory>
#include <utility>

namespace pq {

namespace {

constexpr const char* MEMBER_MENU_NOT_SERVED = "Not implemented on this server.";
constexpr int16_t MEMBER_MENU_BUTTON_STEP = 14;

void tell_member_menu_not_served() {
    UI::get().emplace<UIOk>(MEMBER_MENU_NOT_SERVED, [](bool) {});
}

}  // namespace

UIPartyMemberMenu::UIPartyMemberMenu(int32_t member_id, std::string member_name, Point<int16_t> at,
                                     bool player_leads, bool member_is_player)
    : UIElement(at, {WIDTH, 0}),
      member_id_(member_id),
      member_name_(std::move(member_name)),
      frame_(nx_ui["UIWindow2.img"]["UserList"]["Main"]["Party"]["SideMenu"]) {
    const NxNode art = nx_ui["UIWindow2.img"]["UserList"]["Main"]["Party"]["SideMenu"];
    // The order here is the order on screen. An entry that is not shown gets no button at all, so
    // get_button returns null for it rather than an inactive button.
    const struct {
        uint16_t id;
        const char* node;
        bool shown;
    } entries[] = {
        {BT_WHISPER, "BtWhisper", !member_is_player},
        {BT_FRIEND, "BtFriend", !member_is_player},
        {BT_CHAT, "BtChat", true},
        {BT_MESSAGE, "BtMessage", true},
        {BT_FOLLOW, "BtFollow", !member_is_player},
        {BT_MASTER, "BtMaster", player_leads && !member_is_player},
        {BT_KICK_OUT, "BtKickOut", player_leads && !member_is_player},
    };
    for (const auto& entry : entries) {
        if (!entry.shown)
            continue;
        // Counts only the buttons made so far, so skipped entries leave no gap. A leader's menu
        // for another member has seven, at y 22 to 106, and is 142 high; on the player's own row
        // only chat and message remain, at 22 and 36, and it is 72 high.
        const auto y = static_cast<int16_t>(22 + MEMBER_MENU_BUTTON_STEP * static_cast<int16_t>(button_count_));
        buttons[entry.id] = std::make_unique<PelkoButton>(art[entry.node], Point<int16_t>(4, y));
        ++button_count_;
    }
    dimension = {WIDTH, static_cast<int16_t>(MEMBER_MENU_BUTTON_STEP * static_cast<int16_t>(button_count_) + 44)};
}

void UIPartyMemberMenu::draw(float alpha) const {
    frame_.draw(position, button_count_);
    UIElement::draw(alpha);
}

Button::State UIPartyMemberMenu::button_pressed(uint16_t id) {
    // A local copy for the prompts' callbacks: they run once this menu is already hidden, so they
    // capture the id by value and not the menu.
    const int32_t member = member_id_;
    switch (id) {
    case BT_WHISPER:
        // Toggles a whisper window that exists; otherwise one addressed to
        // this member.
        UI::get().emplace<UIWhisper>(member_name_);
        break;
    case BT_FRIEND:
        UI::get().host().send_packet(BuddyAddPacket(member_name_, DEFAULT_BUDDY_GROUP));
        break;
    case BT_CHAT:
    case BT_MESSAGE:
    case BT_FOLLOW:
        tell_member_menu_not_served();
        break;
    case BT_MASTER:
        UI::get().emplace<UIYesNo>("Pass party leader to " + member_name_ + "?",
                                   [member](bool yes) { send_pass_leader(member, yes); });
        break;
    case BT_KICK_OUT:
        UI::get().emplace<UIYesNo>("Kick " + member_name_ + " from the party?",
                                   [member](bool yes) { send_kick(member, yes); });
        break;
    default:
        break;
    }
    deactivate();
    return Button::NORMAL;
}

void UIPartyMemberMenu::send_pass_leader(int32_t member_id, bool yes) {
    if (yes)
        UI::get().host().send_packet(PartyChangeLeaderPacket(member_id));
}

void UIPartyMemberMenu::send_kick(int32_t member_id, bool yes) {
    if (yes)
        UI::get().host().send_packet(PartyExpelPacket(member_id));
}

Cursor::State UIPartyMemberMenu::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Point<int16_t> at = position;
    const bool inside = cursor.x() >= at.x() && cursor.x() <= at.x() + dimension.x() && cursor.y() >= at.y() &&
                        cursor.y() <= at.y() + dimension.y();
    // The click that closes the menu stops here and is not passed to UIElement. Merely moving the
    // cursor outside keeps the menu open.
    if (clicked && !inside) {
        deactivate();
        return Cursor::IDLE;
    }
    return UIElement::send_cursor(clicked, cursor);
}

void UIPartyMemberMenu::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
