// What the item window does on a double-click, on a right-click and on its
// gold, gather and sort buttons.
#include "ui/windows/inventory/ui_item_inventory.h"

#include "character/inventory/inventory.h"
#include "character/player/player_packets.h"
#include "character/stats/char_stats.h"
#include "data/cache/equip_data.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "features/flask/flask_state.h"
#include "ui/framework/ui.h"
#include "ui/widgets/button_sound.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/inventory/inventory_requests.h"
#include "ui/windows/inventory/ui_equip_inventory.h"
#include "ui/windows/inventory/ui_flask_fill.h"
#include "ui/windows/notice/ui_enter_number.h"
#include "ui/windows/notice/ui_ok.h"

#include <algorithm>
#include <string>

namespace pq {

namespace {

bool id_between(int32_t id, int32_t first, int32_t last) {
    return id >= first && id <= last;
}

// The first two ranges adjoin, so every id from 2060000 to 2079999 counts as ammunition, and
// 2330000 to 2339999 besides.
bool is_ammunition(int32_t id) {
    return id_between(id, 2060000, 2069999) || id_between(id, 2070000, 2079999) ||
           id_between(id, 2330000, 2339999);
}

// The first two are values of an item's gender, the third of the player's. Any other item gender
// passes the check in can_wear for everyone.
constexpr uint8_t MALE_ONLY = 0;
constexpr uint8_t FEMALE_ONLY = 1;
constexpr uint8_t FEMALE = 1;

}  // namespace

// The cursor is made relative to the window before the lookup, and slot 0 means that no slot was
// hit. The open tab then decides what happens; the setup tab hands the id to the host instead of
// building a packet here.
void UIItemInventory::doubleclick(Point<int16_t> cursor) {
    const int16_t slot = slot_at(cursor - get_position());
    if (slot == 0 || icons_.find(slot) == icons_.end())
        return;
    const int32_t item_id = inventory_.get_item_id(tab_, slot);
    if (item_id == 0)
        return;
    switch (tab_) {
    case InventoryType::EQUIP:
        // can_wear explains a level refusal itself, so nothing more is shown here. The target is
        // the negated equipment slot: an item for slot 11 is moved to -11.
        if (can_wear(slot))
            send_request(move_item_packet(InventoryType::EQUIP, slot,
                                          static_cast<int16_t>(-int32_t{Inventory::get_equip_slot(item_id)}), 1));
        break;
    case InventoryType::USE:
        use_item_at(slot, item_id);
        break;
    case InventoryType::SETUP:
        UI::get().host().use_item(item_id);
        break;
    case InventoryType::CASH:
        use_cash_item(slot, item_id);
        break;
    default:
        break;
    }
}

void UIItemInventory::rightclick(Point<int16_t> cursor) {
    if (tab_ != InventoryType::USE)
        return;
    const int16_t slot = slot_at(cursor - get_position());
    if (slot == 0 || icons_.find(slot) == icons_.end() || !is_shown(slot))
        return;
    const int32_t item_id = inventory_.get_item_id(InventoryType::USE, slot);
    if (!is_flask(item_id))
        return;
    clear_tooltip();
    // No potion has been chosen yet, so its id and slot are passed as 0; a potion dropped on a
    // flask passes its own.
    UI::get().emplace<UIFlaskFill>(item_id, 0, 0);
    play_widget_sound(WidgetSound::BT_MOUSE_CLICK);
}

// The cases are tried in order and each returns when it applies. Stones and reforge scrolls need a
// target, so they only bring up the equipment window and a hint. Ammunition is selected through
// the host, and only what is left reaches the packets at the end.
void UIItemInventory::use_item_at(int16_t slot, int32_t item_id) {
    UIHost& host = UI::get().host();
    const bool stone = id_between(item_id, 2040000, 2049999);
    const bool reforge = id_between(item_id, 2460000, 2469999);
    if (stone || reforge) {
        // An equipment window that is already active stays as it is; a closed or inactive one is
        // opened so that there is something to drag onto.
        const UIElement* equips = UI::get().get_state().get(EQUIPINVENTORY);
        if (!equips || !equips->is_active())
            UI::get().emplace<UIEquipInventory>(inventory_);
        show_status_line(Text::WHITE,
                         reforge ? "Drag the scroll onto a worn item at +10." : "Drag the stone onto a worn item.");
        return;
    }
    if (is_ammunition(item_id)) {
        if (host.select_bullet(item_id))
            show_status_line(Text::WHITE, "Using " + ItemData::get(item_id).get_name());
        else
            show_status_line(Text::RED, "That ammo does not fit this weapon.");
        return;
    }
    // This stands before the food branch, so food with an effect node shows it too. Food returns
    // before the item sound, which only the general case plays.
    if (nx_effect["ItemEff.img"][std::to_string(item_id)].exists())
        host.show_item_use_effect(item_id);
    if (id_between(item_id, 2120000, 2129999)) {
        send_request(use_food_item_packet(slot, item_id));
        return;
    }
    host.play_item_sound(item_id);
    send_request(use_item_packet(slot, item_id));
}

// More than a plain query: a level that is too low opens a notice, so call it only when the player
// really tries to wear the item. An empty slot, missing stats or the wrong gender give false
// without a word.
bool UIItemInventory::can_wear(int16_t slot) const {
    const int32_t item_id = inventory_.get_item_id(InventoryType::EQUIP, slot);
    const CharStats* stats = UI::get().host().player_stats();
    if (item_id == 0 || !stats)
        return false;
    const uint8_t item_gender = ItemData::get(item_id).get_gender();
    const bool female = stats->get_gender() == FEMALE;
    if ((item_gender == MALE_ONLY && female) || (item_gender == FEMALE_ONLY && !female))
        return false;
    const std::string& job = stats->get_job_name();
    // These two jobs skip the level check but not the gender check above it. The names must match
    // exactly, including case.
    if (job == "GM" || job == "SuperGM")
        return true;
    // Reaching the required level is enough: with 30 required, level 29 is refused and level 30
    // passes.
    if (stats->get_stat(BasicStat::LEVEL) < EquipData::get(item_id).get_reqstat(BasicStat::LEVEL)) {
        UI::get().emplace<UIOk>("You need a higher level to equip this item.", [](bool) {});
        return false;
    }
    return true;
}

void UIItemInventory::show_gold_drop() {
    const UIElement* notice = UI::get().get_state().get(NOTICE);
    if (notice && notice->is_active())
        return;
    const int64_t gold = inventory_.get_gold();
    if (gold < GOLD_DROP_MIN) {
        UI::get().emplace<UIOk>("You need at least 10 gold to drop.", [](bool) {});
        return;
    }
    // The smaller value is taken in 64 bits before the cast, so gold beyond the range of int32_t
    // is capped at GOLD_DROP_MAX instead of being cut off.
    const auto most = static_cast<int32_t>(std::min<int64_t>(gold, GOLD_DROP_MAX));
    UI::get().emplace<UIEnterNumber>(
        "How much gold will you drop?",
        [](int32_t amount) {
            // The amount comes from the player, so the minimum is tested once more; a smaller
            // number closes the matter without a request or a notice.
            if (amount >= GOLD_DROP_MIN)
                send_request(drop_gold_packet(amount));
        },
        most, most);
}

// Sends the tab that is open at the moment of the call and leaves the local inventory as it is;
// send_sort works the same way.
void UIItemInventory::send_gather() const {
    send_request(gather_items_packet(tab_));
}

void UIItemInventory::send_sort() const {
    send_request(sort_items_packet(tab_));
}

}  // namespace pq
