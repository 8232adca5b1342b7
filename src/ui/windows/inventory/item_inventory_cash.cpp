// What a double-click on an item of the item window's cash tab does: most
// cash items open a window or a prompt of their own, the rest are used.
#include "ui/windows/inventory/ui_item_inventory.h"

#include "character/player/player_packets.h"
#include "net/handlers/world/entrusted_shop_check_handler.h"
#include "ui/framework/ui.h"
#include "ui/windows/cash/ui_appearance.h"
#include "ui/windows/chat/ui_avatar_megaphone.h"
#include "ui/windows/commerce/ui_owl.h"
#include "ui/windows/cash/ui_item_megaphone.h"
#include "ui/windows/cash/ui_megaphone.h"
#include "ui/windows/inventory/cash_item_requests.h"
#include "ui/windows/inventory/inventory_requests.h"
#include "ui/windows/notice/ui_enter_text.h"

#include <optional>
#include <string>
#include <utility>

namespace pq {

namespace {

constexpr int32_t APPEARANCE_TICKET = 5150001;
constexpr int32_t SHOP_NAME_LIMIT = 30;
constexpr int32_t PET_NAME_LIMIT = 12;

// Both ends belong to the range, so 5140000 and 5149999 both open the shop name prompt while
// 5150000 does not.
bool cash_id_between(int32_t id, int32_t first, int32_t last) {
    return id >= first && id <= last;
}

// A dialog built anew for the item, replacing the one open before.
template <typename Dialog>
void open_megaphone_dialog(int16_t slot, int32_t item_id) {
    // The old dialog goes first so that the new one starts without the text or item left from an
    // earlier megaphone. The lookup afterwards can yield null, and then no item is set.
    UI::get().remove(Dialog::TYPE);
    UI::get().emplace<Dialog>();
    if (Dialog* dialog = UI::get().get_element<Dialog>())
        dialog->set_item(slot, item_id);
}

}  // namespace

void UIItemInventory::use_cash_item(int16_t slot, int32_t item_id) {
    // One exact id rather than a range: 5150002 matches none of the branches and ends in the plain
    // use request at the bottom.
    if (item_id == APPEARANCE_TICKET) {
        UI::get().remove(UIAppearance::TYPE);
        UI::get().emplace<UIAppearance>();
    } else if (cash_id_between(item_id, 5030000, 5039999)) {
        // The check packet carries no item id, so the permit is remembered here before the request
        // goes out.
        pending_permit_item = item_id;
        send_request(merchant_permit_check_packet());
    } else if (cash_id_between(item_id, 5140000, 5149999)) {
        // The callback runs after this method has returned. It therefore holds the item id by
        // value and does not capture the window, which may be gone by then.
        UI::get().emplace<UIEnterText>(
            "Shop name:",
            [item_id](std::string name) {
                // Without a packet from personal_shop_request nothing is sent.
                if (std::optional<CreatePersonalShopPacket> packet = personal_shop_request(name, item_id))
                    send_request(std::move(*packet));
            },
            SHOP_NAME_LIMIT);
    } else if (cash_id_between(item_id, 5230000, 5239999)) {
        // Every use starts a fresh search.
        UI::get().remove(UIOwl::TYPE);
        UI::get().emplace<UIOwl>(slot, item_id);
    } else if (cash_id_between(item_id, 5000000, 5009999)) {
        send_request(pet_item_packet(slot));
    } else if (cash_id_between(item_id, 5170000, 5179999)) {
        UI::get().emplace<UIEnterText>(
            "New pet name:",
            [slot, item_id](std::string name) {
                // An empty name sends nothing, so the item is not used up by a blank prompt.
                if (!name.empty())
                    send_request(pet_name_packet(slot, item_id, name));
            },
            PET_NAME_LIMIT);
    } else if (cash_id_between(item_id, 5390000, 5399999)) {
        // A fresh composer for this megaphone, whatever one was open.
        UI::get().remove(UIElement::AVATARMEGAPHONE);
        UI::get().emplace<UIAvatarMegaphone>();
        if (auto* composer = UI::get().get_element<UIAvatarMegaphone>())
            composer->set_item(slot, item_id);
    } else if (cash_id_between(item_id, 5070000, 5079999)) {
        const int32_t kind = megaphone_kind(item_id);
        // Four kinds share one dialog and kind 6 has its own. For another kind no dialog opens and
        // no request is sent.
        if (kind == 0 || kind == 1 || kind == UIMegaphone::SUPER_KIND || kind == UIMegaphone::THREE_LINE_KIND)
            open_megaphone_dialog<UIMegaphone>(slot, item_id);
        else if (kind == 6)
            open_megaphone_dialog<UIItemMegaphone>(slot, item_id);
    } else {
        // The fallback for ids outside the ranges above: the sound plays at once, without waiting
        // for the server.
        UI::get().host().play_item_sound(item_id);
        send_request(use_item_packet(slot, item_id));
    }
}

}  // namespace pq
