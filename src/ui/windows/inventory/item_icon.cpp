/*
 * Turns an item's drop into a request, a prompt or another window, depending on where it lands and
 * what it is. make reads the inventory once and stores the slot, id, count and flags in the icon,
 * and the drop handlers work from that snapshot. Worn items are looked up again through the parent
 * window's inventory. Prompts answer later, so their callbacks carry copies of what they need
 * instead of the icon itself. Nothing here changes the inventory; the handlers only send requests.
 */
#include "ui/windows/inventory/item_icon.h"

#include "character/inventory/inventory.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "features/flask/flask_fill.h"
#include "features/flask/flask_state.h"
#include "ui/framework/ui.h"
#include "ui/widgets/button_sound.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/commerce/ui_stone_upgrade.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/inventory/inventory_requests.h"
#include "ui/windows/inventory/ui_flask_fill.h"
#include "ui/windows/keys/ui_key_config.h"
#include "ui/windows/notice/ui_enter_number.h"
#include "ui/windows/notice/ui_ok.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <algorithm>
#include <string>
#include <utility>

namespace pq {

namespace {

// Stones raise an item step by step up to +10; a reforge scroll takes a +10
// item back to +0.
constexpr int32_t FULL_LEVEL = 10;
constexpr int32_t DEFAULT_REFORGE_CHANCE = 60;

bool in_id_range(int32_t id, int32_t first, int32_t last) {
    return id >= first && id <= last;
}

bool is_reforge_scroll(int32_t id) {
    return in_id_range(id, 2460000, 2469999);
}

// Items of this range show their raw icon.
bool uses_raw_icon(int32_t id) {
    return in_id_range(id, 2380000, 2399999);
}

void show_ok(std::string text) {
    UI::get().emplace<UIOk>(std::move(text), [](bool) {});
}

// A count of 1 or less is dropped at once as a single item. That includes the -1 which make gives
// to equipment and flasks, so they never bring up the number prompt. A stack of 40 asks first,
// with 40 passed to the prompt.
void drop_on_ground(InventoryType tab, int16_t slot, int16_t count) {
    if (count <= 1) {
        send_request(move_item_packet(tab, slot, 0, 1));
        return;
    }
    UI::get().emplace<UIEnterNumber>(
        "How many will you drop?",
        [tab, slot](int32_t amount) { send_request(move_item_packet(tab, slot, 0, static_cast<int16_t>(amount))); },
        count, count);
}

}  // namespace

int32_t reforge_success_chance() {
    const NxNode node = nx_etc["QuillBalance.img"]["reforgeSuccess"];
    // A node that is missing or holds another type than an integer falls back to 60. An integer is
    // clamped while still 64 bits wide, so 150 becomes 100 and -5 becomes 0 before the narrowing.
    if (node.data_type() != NxNode::INTEGER)
        return DEFAULT_REFORGE_CHANCE;
    return static_cast<int32_t>(std::clamp<int64_t>(node.get_integer(), 0, 100));
}

UIItemInventory::ItemIcon::ItemIcon(UIItemInventory& parent, InventoryType source_tab, int16_t equip_slot,
                                    int16_t slot, int32_t item_id, int16_t count, bool untradable, bool cash)
    : parent_(&parent),
      source_tab_(source_tab),
      equip_slot_(equip_slot),
      slot_(slot),
      item_id_(item_id),
      count_(count),
      untradable_(untradable),
      cash_(cash) {}

std::unique_ptr<Icon> UIItemInventory::ItemIcon::make(UIItemInventory& parent, const Inventory& inventory,
                                                      InventoryType tab, int16_t slot) {
    const int32_t item_id = inventory.get_item_id(tab, slot);
    // Equipment, and flasks in the use tab, have no stack count to show; -1 marks them for both
    // the behaviour and the icon.
    const bool counted = tab != InventoryType::EQUIP && !(tab == InventoryType::USE && is_flask(item_id));
    const int16_t count = counted ? inventory.get_item_count(tab, slot) : int16_t{-1};
    const ItemData& data = ItemData::get(item_id);
    auto behaviour = std::make_unique<ItemIcon>(parent, tab, static_cast<int16_t>(Inventory::get_equip_slot(item_id)),
                                                slot, item_id, count, data.is_untradable(), data.is_cashitem());
    return std::make_unique<Icon>(std::move(behaviour), data.get_icon(uses_raw_icon(item_id)), count);
}

void UIItemInventory::ItemIcon::drop_on_bindings(Point<int16_t> cursor, bool remove) {
    if (source_tab_ != InventoryType::USE && source_tab_ != InventoryType::SETUP)
        return;
    auto* keys = UI::get().get_element<UIKeyConfig>();
    if (keys == nullptr)
        return;
    // The mapping holds the item id and not the slot, so a bound key does not depend on where the
    // item lies in the tab.
    const KeyMapping mapping(KeyType::ITEM, item_id_);
    if (remove)
        keys->unbind(mapping, -1);
    else
        keys->bind(cursor, mapping);
}

void UIItemInventory::ItemIcon::drop_on_stage() {
    // This check comes before the untradable one, so a cash item that is also untradable is
    // refused outright and no question is asked.
    if (cash_) {
        show_ok("You can't drop this item.");
        return;
    }
    // The prompts keep what the icon held when they opened: an inventory
    // change rebuilds the icons while a prompt is open.
    const InventoryType tab = source_tab_;
    const int16_t slot = slot_;
    const int16_t count = count_;
    // After a yes the drop goes on through drop_on_ground, so an untradable stack brings up a
    // second prompt for the number.
    if (untradable_) {
        UI::get().emplace<UIYesNo>("This item can't be taken back once thrown away.\\nWill you still drop it?",
                                   [tab, slot, count](bool yes) {
                                       if (yes)
                                           drop_on_ground(tab, slot, count);
                                   });
        return;
    }
    drop_on_ground(tab, slot, count);
}

void UIItemInventory::ItemIcon::drop_on_equips(int16_t equip_slot) {
    switch (source_tab_) {
    case InventoryType::EQUIP:
        // The slot is compared first because can_wear may open a notice about the level; a drop on
        // the wrong slot must not trigger it. The sound follows whether or not a request was sent.
        if (equip_slot == equip_slot_ && parent_->can_wear(slot_))
            send_request(move_item_packet(InventoryType::EQUIP, slot_, static_cast<int16_t>(-equip_slot), 1));
        play_widget_sound(WidgetSound::DRAG_END);
        break;
    case InventoryType::USE:
        // Stones and reforge scrolls are picked out by id before the general case, since both need
        // local checks and a window or question first. The remaining use items go out directly as
        // a scroll request.
        if (is_upgrade_stone(item_id_))
            drop_stone(equip_slot);
        else if (is_reforge_scroll(item_id_))
            drop_reforge_scroll(equip_slot);
        else
            send_request(scroll_equip_packet(slot_, equip_slot));
        break;
    default:
        break;
    }
}

// Does nothing when the slot is empty. The item's level then decides: +9 leads to the upgrade
// window, +10 only to a notice.
void UIItemInventory::ItemIcon::drop_stone(int16_t worn_slot) const {
    const Equip* worn = parent_->get_inventory().get_equip(InventoryType::EQUIPPED, worn_slot);
    if (!worn)
        return;
    // Below +10 the stone upgrade window takes over, unless a run is going on.
    if (worn->get_level() < FULL_LEVEL) {
        // Opening the window anew would disturb a run in progress, so a busy one is left alone and
        // the player is told in the chat.
        if (const auto* upgrade = UI::get().get_element<UIStoneUpgrade>(); upgrade && upgrade->is_busy()) {
            show_chat_line("Stop the upgrade first.", ChatLineType::NOTICE);
            return;
        }
        UI::get().emplace<UIStoneUpgrade>(item_id_, worn_slot);
        return;
    }
    std::string text = ItemData::get(worn->get_item_id()).get_name() + " is at +" + std::to_string(FULL_LEVEL) +
                       " already.";
    // The hint appears only while resets remain: with a maximum of 3 it is shown after 2 reforges
    // and left out after 3.
    if (worn->get_reforge_count() < worn->get_reforge_max())
        text += " A Reforge Scroll can take it back to +0.";
    show_ok(std::move(text));
}

// The checks run from the item's level to its used resets, and each refusal names its reason. Only
// an item that passes both leads to the question, and only a yes leads to a request.
void UIItemInventory::ItemIcon::drop_reforge_scroll(int16_t worn_slot) const {
    const Inventory& inventory = parent_->get_inventory();
    const Equip* worn = inventory.get_equip(InventoryType::EQUIPPED, worn_slot);
    if (!worn)
        return;
    const std::string name = ItemData::get(worn->get_item_id()).get_name();
    const int32_t level = worn->get_level();
    const int32_t used = worn->get_reforge_count();
    const int32_t most = worn->get_reforge_max();
    const std::string full = std::to_string(FULL_LEVEL);
    if (level < FULL_LEVEL) {
        show_ok(name + " is +" + std::to_string(level) + ". Only a full item (+" + full + ") can be reforged.");
        return;
    }
    if (most >= 1 && used >= most) {
        show_ok(name + " was reforged " + std::to_string(most) + " times already. That is the most.");
        return;
    }
    // The chance is read for each question and its complement is worked out from it, so the two
    // lines add up to 100: 60 to succeed leaves 40 to destroy the item.
    const int32_t chance = reforge_success_chance();
    const std::string question = "Reforge " + name + " (+" + full + ")?\\n" + std::to_string(chance) +
                                 "%: back to +0, keeps all stats.\\n" + std::to_string(100 - chance) +
                                 "%: the item is destroyed.\\n" + "Resets left: " + std::to_string(most - used) +
                                 " of " + std::to_string(most) + ".";
    // The answer looks again: the item or the scroll may have moved while
    // the question was open.
    const Inventory* owner = &inventory;
    // The callback must not touch this icon, which may be gone by the time of the answer. It takes
    // ids and slots by value and keeps only a pointer to the inventory, which has to outlive the
    // prompt.
    const int32_t worn_id = worn->get_item_id();
    const int16_t scroll_slot = slot_;
    const int32_t scroll_id = item_id_;
    UI::get().emplace<UIYesNo>(question, [owner, worn_slot, worn_id, scroll_slot, scroll_id](bool yes) {
        if (!yes || owner->get_item_id(InventoryType::EQUIPPED, worn_slot) != worn_id)
            return;
        int16_t slot = scroll_slot;
        // The remembered slot is tried first; only if the scroll is no longer there is the tab
        // searched for the same id. A slot of 0 means none was found, and the answer is then
        // dropped without a request.
        if (owner->get_item_id(InventoryType::USE, slot) != scroll_id)
            slot = owner->find_item(InventoryType::USE, scroll_id);
        if (slot == 0)
            return;
        send_request(scroll_equip_packet(slot, worn_slot));
    });
}

// Returns true on every path, even when nothing is sent. A drop on another tab or on the item's
// own slot is ignored. In the use tab the flask case must be tried before the move, or a potion
// would change places instead of filling.
bool UIItemInventory::ItemIcon::drop_on_items(uint8_t tab, uint16_t, int16_t slot, bool) {
    if (tab != static_cast<uint8_t>(source_tab_) || slot == slot_)
        return true;
    if (source_tab_ == InventoryType::USE && drop_on_flask(slot))
        return true;
    send_request(move_item_packet(source_tab_, slot_, slot, 1));
    return true;
}

bool UIItemInventory::ItemIcon::drop_on_flask(int16_t slot) const {
    const int32_t flask = parent_->get_inventory().get_item_id(InventoryType::USE, slot);
    // A flask dropped on a flask is an ordinary move, as is an item with no positive amount for
    // either value of the flag; false lets the caller send that move.
    if (!is_flask(flask) || is_flask(item_id_))
        return false;
    if (UIFlaskFill::potion_amount(item_id_, false) <= 0 && UIFlaskFill::potion_amount(item_id_, true) <= 0)
        return false;
    // A potion of the wrong kind also counts as handled: it gets the red line, and the true below
    // keeps the caller from moving it onto the flask's slot.
    if (can_fill_flask(flask, item_id_)) {
        UI::get().emplace<UIFlaskFill>(flask, item_id_, slot_);
    } else {
        show_status_line(Text::RED, is_hp_flask(flask) ? "HP Flask takes HP potions only."
                                                       : "MP Flask takes MP potions only.");
    }
    // The window's drop plays DragEnd once more for this taken drop.
    play_widget_sound(WidgetSound::DRAG_END);
    return true;
}

}  // namespace pq
