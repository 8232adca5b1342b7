/*
 * Runs the hired merchant's room on top of the shared shop room: it adds the buttons, draws the
 * employee and the gold line, and turns button presses into shop room packets. set_mode decides
 * which buttons are active and records whether the player is the owner, which the exit button
 * reads later, so it has to run before the room is used. set_employee and set_gold fill what
 * draw_owner shows.
 */
#include "ui/windows/commerce/ui_hired_merchant.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"

#include <string>

namespace pq {

namespace {

SettingEntry& hired_merchant_position() {
    return Configuration::get<PosHIREDMERCHANT>();
}

}  // namespace

UIHiredMerchant::UIHiredMerchant() : UIShopRoom(&hired_merchant_position, Text::BLACK) {
    add_button(BT_CLOSE, "BtClose", false);
    add_button(BT_BUY, "BtBuy", false);
    add_button(BT_ARRANGE, "BtArrange", false);
    add_button(BT_ENTER, "BtEnter", true);
    add_button(BT_EXIT, "BtExit", true);
    add_button(BT_COIN, "BtCoin", true);
    add_button(BT_START, "BtStart", false);
    gold_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK);
}

UIHiredMerchant::~UIHiredMerchant() = default;

void UIHiredMerchant::set_mode(bool owner, bool setup) {
    set_owner(owner);
    // A visitor gets Buy and Exit, whatever setup says; an owner setting up gets Arrange and
    // Start; the owner of a running shop gets Arrange, Close and Exit.
    const bool running = owner && !setup;
    set_button_active(BT_BUY, !owner);
    set_button_active(BT_ARRANGE, owner);
    set_button_active(BT_START, owner && setup);
    set_button_active(BT_CLOSE, running);
    set_button_active(BT_EXIT, !owner || running);
}

void UIHiredMerchant::set_employee(int32_t item_id) {
    // Item nodes are named with eight digits, so a seven-digit id needs the leading zero: 5030000
    // is looked up as 05030000.
    employee_ = Animation(nx_item["Cash"]["0503.img"]["0" + std::to_string(item_id)]["employee"]["say"]);
}

void UIHiredMerchant::set_gold(int64_t gold) {
    gold_text_.change_text(std::to_string(gold) + " gold");
}

void UIHiredMerchant::draw_owner(Point<int16_t> at, float alpha) const {
    gold_text_.draw(DrawParams(at + Point<int16_t>(126, 130)));
    employee_.draw(DrawParams(at + Point<int16_t>(52, 127)), alpha);
    // The employee stands in the owner's place; the owner's name is shown
    // under it whether or not the owner is in the room.
    draw_owner_name(at);
}

void UIHiredMerchant::update_owner() {
    employee_.update();
}

Button::State UIHiredMerchant::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
        case BT_START:
            UI::get().host().send_packet(shop_room_start_packet());
            hide();
            break;
        case BT_CLOSE:
            send_and_hide(ShopRoomAction::CLOSE_MERCHANT);
            break;
        case BT_ARRANGE:
            UI::get().host().send_packet(shop_room_action_packet(ShopRoomAction::ARRANGE));
            break;
        case BT_EXIT:
            // The owner and a visitor leave with different actions, chosen by the flag set_mode
            // stored.
            send_and_hide(is_owner() ? ShopRoomAction::OWNER_EXIT : ShopRoomAction::LEAVE);
            break;
        case BT_BUY:
            buy_selected();
            break;
        case BT_ENTER:
            send_chat(get_chat_field().get_text());
            break;
        default:
            // The coin button is shown in every mode but asks nothing.
            break;
    }
    return Button::NORMAL;
}

}  // namespace pq
