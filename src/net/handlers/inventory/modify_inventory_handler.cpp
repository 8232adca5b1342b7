/*
 * Turns one modify-inventory packet into changes of the inventory, the windows and the player's
 * look. The handler parses the whole body into InventoryChanges, applies it to the inventory, and
 * passes the resulting operation list on to the windows and the look, so those steps see the
 * inventory in its final state. The packet's single move value governs how every operation's slots
 * are interpreted there. Slots below zero stand for worn equipment, and each window is looked up
 * first because it may not exist.
 */
#include "net/handlers/inventory/modify_inventory_handler.h"

#include "character/player/player.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/commerce/ui_shop.h"
#include "ui/windows/commerce/ui_stone_upgrade.h"
#include "ui/windows/commerce/ui_storage.h"
#include "ui/windows/inventory/ui_equip_inventory.h"
#include "ui/windows/inventory/ui_item_inventory.h"
#include "ui/windows/keys/ui_key_config.h"
#include "ui/windows/quest/ui_quest_helper.h"

#include <array>

namespace pq {

InventoryChanges parse_modify_inventory(PacketReader& reader) {
    InventoryChanges changes;
    reader.skip_bool();
    changes.count = reader.read_byte();
    for (int32_t i = 0; i < changes.count; ++i) {
        InventoryOperation op;
        op.mode = static_cast<uint8_t>(reader.read_byte());
        op.type = wire_to_inventory_type(reader.read_byte());
        op.slot = reader.read_short();
        // The number of bytes per operation depends on its mode: 0 carries an item record, 1 and 2
        // a short, 3 and unknown modes nothing more. A mode handled wrongly here would misalign
        // all operations after it.
        switch (op.mode) {
            case 0:
                // An add for no tab would be filed nowhere: walk over it.
                if (op.type == InventoryType::NONE)
                    read_item_summary(reader);
                else
                    op.item = read_item_record(reader, op.type, op.slot);
                break;
            case 1:
            case 2:
                op.value = reader.read_short();
                break;
            default:
                break;
        }
        changes.operations.push_back(std::move(op));
    }
    // The move byte is optional: without it the move stays WITHIN_TAB, the struct's default.
    if (reader.available())
        changes.move = wire_to_move(reader.read_byte());
    return changes;
}

std::vector<InventoryOperation> apply_inventory_changes(const InventoryChanges& changes, Inventory& inventory) {
    // The key configuration shows the count of every bound item.
    UIKeyConfig* keys = UI::get().get_element<UIKeyConfig>();
    const auto count_change = [keys](InventoryType type, int16_t slot, int32_t delta) {
        if (keys != nullptr)
            keys->update_item_count(type, slot, static_cast<int16_t>(delta));
    };
    // A copy, so a mode rewritten below never touches the parsed changes.
    std::vector<InventoryOperation> applied = changes.operations;
    for (InventoryOperation& op : applied) {
        switch (op.mode) {
            case 0:
                if (op.item) {
                    store_item_record(*op.item, inventory);
                    count_change(op.type, op.slot, inventory.get_item_count(op.type, op.slot));
                }
                break;
            case 1: {
                // The old count must be taken before modify overwrites it. Going from 5 to 8
                // reports a change of 3 and turns the mode into 4; going from 8 to 5 reports -3
                // and stays mode 1.
                const int16_t old_count = inventory.get_item_count(op.type, op.slot);
                inventory.modify(op.type, op.slot, 1, op.value, InventoryMove::NONE);
                count_change(op.type, op.slot, int32_t{op.value} - old_count);
                if (old_count < op.value)
                    op.mode = 4;
                break;
            }
            case 3:
                // The lost amount is taken from the slot while it still holds the item: a stack of
                // 7 reports -7.
                count_change(op.type, op.slot, -int32_t{inventory.get_item_count(op.type, op.slot)});
                inventory.modify(op.type, op.slot, 3, 0, InventoryMove::WITHIN_TAB);
                break;
            default:
                break;
        }
    }
    // Moves run in a second pass: one listed before a removal is still carried out after it, so
    // its source and target slots already reflect the packet's adds, counts and removals.
    for (const InventoryOperation& op : applied) {
        if (op.mode == 2)
            inventory.modify(op.type, op.slot, 2, op.value, changes.move);
    }
    return applied;
}

namespace {

// Turns a worn slot's wire form into its positive number, -5 into 5. Only -32768 has no positive
// counterpart in 16 bits.
int16_t negated_slot(int16_t slot) {
    return static_cast<int16_t>(-int32_t{slot});
}

}  // namespace

void refresh_inventory_windows(const std::vector<InventoryOperation>& applied, InventoryMove move) {
    auto* items = UI::get().get_element<UIItemInventory>();
    auto* equips = UI::get().get_element<UIEquipInventory>();
    for (const InventoryOperation& op : applied) {
        const auto mode = static_cast<int8_t>(op.mode);
        switch (move) {
            case InventoryMove::UNEQUIP:
            case InventoryMove::EQUIP:
                // The negative member is the worn slot and the other one the equip tab's slot:
                // slot 3 with value -5 refreshes tab slot 3 and worn slot 5. A record with neither
                // negative is ignored.
                if (op.slot < 0) {
                    if (equips)
                        equips->modify(negated_slot(op.slot), 0, 0);
                    if (items)
                        items->modify(InventoryType::EQUIP, op.value, mode, 0);
                } else if (op.value < 0) {
                    if (equips)
                        equips->modify(negated_slot(op.value), 3, 0);
                    if (items)
                        items->modify(InventoryType::EQUIP, op.slot, 3, 0);
                }
                break;
            case InventoryMove::WITHIN_TAB:
                if (op.type == InventoryType::EQUIPPED) {
                    if (equips)
                        equips->modify(negated_slot(op.slot), mode, negated_slot(op.value));
                } else if (op.type != InventoryType::NONE && items) {
                    items->modify(op.type, op.slot, mode, op.value);
                }
                break;
            case InventoryMove::NONE:
                break;
        }
    }
}

void change_worn_look(const std::vector<InventoryOperation>& applied, InventoryMove move, Player& player) {
    for (const InventoryOperation& op : applied) {
        switch (move) {
            case InventoryMove::UNEQUIP:
            case InventoryMove::EQUIP:
                // Only one worn slot is changed per record, and slot is tested before value: slot
                // -5 with value 3 gives worn slot 5.
                if (op.slot < 0)
                    player.change_equip(static_cast<int16_t>(-int32_t{op.slot}));
                else if (op.value < 0)
                    player.change_equip(static_cast<int16_t>(-int32_t{op.value}));
                break;
            case InventoryMove::WITHIN_TAB:
                if (op.type == InventoryType::EQUIPPED) {
                    player.change_equip(static_cast<int16_t>(-int32_t{op.slot}));
                    // Only a move names a second slot; the value of a count change is no slot.
                    if (op.mode == 2 && op.value != 0)
                        player.change_equip(static_cast<int16_t>(-int32_t{op.value}));
                }
                break;
            case InventoryMove::NONE:
                break;
        }
    }
}

void ModifyInventoryHandler::handle(PacketReader& reader) {
    InventoryChanges changes;
    try {
        changes = parse_modify_inventory(reader);
    } catch (const PacketError&) {
        // Clicks come back even when the body is cut, which then changes nothing.
        UI::get().enable();
        // Rethrown so the caller still learns of the cut body; nothing below runs.
        throw;
    }
    Player& player = Stage::get().get_player();
    const std::vector<InventoryOperation> applied = apply_inventory_changes(changes, player.get_inventory());
    refresh_inventory_windows(applied, changes.move);
    // The shop's sell tab and the storage's player side (shown or hidden,
    // its pending give-backs settle either way) follow the records; a tab
    // that several records change is reloaded once, after all of them.
    auto* shop = UI::get().get_element<UIShop>();
    auto* storage = UI::get().get_element<UIStorage>();
    // Indexed by inventory type; a type beyond the array is skipped by the size test, and three
    // records of one tab cause a single reload.
    std::array<bool, INVENTORY_TYPE_COUNT> changed{};
    for (const InventoryOperation& op : applied)
        if (const auto type = static_cast<size_t>(op.type); type < changed.size() && !changed[type]) {
            changed[type] = true;
            if (shop)
                shop->refresh_sell_tab(static_cast<uint8_t>(type));
            if (storage)
                storage->refresh_inventory(static_cast<uint8_t>(type));
        }
    change_worn_look(applied, changes.move, player);
    // Runs once per packet, after the inventory and the look have both changed.
    player.recalc_stats(true);
    // With no record, the stone upgrade window learns that no stone was used.
    if (changes.count == 0)
        if (auto* upgrade = UI::get().get_element<UIStoneUpgrade>())
            upgrade->handle_no_result();
    // Item counts change the quest helper's item lines.
    if (auto* helper = UI::get().get_element<UIQuestHelper>())
        helper->refresh();
    UI::get().enable();
}

}  // namespace pq
