/*
 * Sets up a personal shop's room on top of UIShopRoom: its buttons, the switch between owner and
 * visitor, and the packet or local notice that each handled button leads to. The base class gets
 * the window's saved position and the shared room behaviour, while this class adds only what
 * differs for a shop run in person. Call set_mode once the player's role is known, since it
 * decides which role's buttons are active.
 */
#include "ui/windows/commerce/ui_personal_shop.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

namespace {

// Passed to the base class as a function, so that the shared room code can reach this window's own
// position setting.
SettingEntry& personal_shop_position() {
    return Configuration::get<PosPERSONALSHOP>();
}

}  // namespace

UIPersonalShop::UIPersonalShop() : UIShopRoom(&personal_shop_position, Text::WHITE) {
    add_button(BT_CLOSE, "BtClose", true);
    add_button(BT_BUY, "BtBuy", false);
    add_button(BT_START, "BtStart", false);
    add_button(BT_ENTER, "BtEnter", true);
    add_button(BT_EXIT, "BtExit", true);
    add_button(BT_ITEM, "BtItem", true);
    add_button(BT_INFO, "BtInfo", true);
    add_button(BT_COIN, "BtCoin", true);
    add_button(BT_BAN, "BtBan", false);
    add_button(BT_BLACKLIST, "BtBlackList", false);
}

UIPersonalShop::~UIPersonalShop() = default;

// Keeps a copy besides handing the text to the base class, because the BT_INFO notice builds its
// line from owner_name_.
void UIPersonalShop::set_owner_name(const std::string& text) {
    owner_name_ = text;
    UIShopRoom::set_owner_name(text);
}

// The owner gets close, start, item and blacklist; a visitor gets buy, exit and info. BT_ENTER,
// BT_COIN and BT_BAN are not touched here and keep the state they had.
void UIPersonalShop::set_mode(bool owner) {
    set_owner(owner);
    set_button_active(BT_CLOSE, owner);
    set_button_active(BT_BUY, !owner);
    set_button_active(BT_START, owner);
    set_button_active(BT_EXIT, !owner);
    set_button_active(BT_ITEM, owner);
    set_button_active(BT_INFO, !owner);
    set_button_active(BT_BLACKLIST, owner);
}

// Slot 0 is the owner's place; while it is empty neither figure nor name is drawn.
void UIPersonalShop::draw_owner(Point<int16_t> at, float alpha) const {
    if (!is_occupied(0))
        return;
    draw_owner_look(at, alpha);
    draw_owner_name(at);
}

Button::State UIPersonalShop::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
        case BT_CLOSE:
        case BT_EXIT:
            send_and_hide(ShopRoomAction::LEAVE);
            break;
        case BT_START:
            UI::get().host().send_packet(shop_room_start_packet());
            break;
        case BT_BUY:
            buy_selected();
            break;
        case BT_ENTER:
            send_chat(get_chat_field().get_text());
            break;
        case BT_ITEM:
            show_chat_line("Use the inventory to add items.", ChatLineType::NOTICE);
            break;
        case BT_INFO:
            show_chat_line(owner_name_ + "'s Shop - " + std::to_string(get_item_count()) + " item(s)",
                           ChatLineType::NOTICE);
            break;
        case BT_COIN:
            UI::get().host().send_packet(shop_room_action_packet(ShopRoomAction::COIN));
            break;
        case BT_BLACKLIST:
            UI::get().host().send_packet(shop_room_action_packet(ShopRoomAction::BLACKLIST));
            break;
        default:
            break;
    }
    return Button::NORMAL;
}

}  // namespace pq
