#include "net/handlers/inventory/modify_inventory_handler.h"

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
    if (reader.available())
        changes.move = wire_to_move(reader.read_byte());
    return changes;
}

std::vector<InventoryOperation> apply_inventory_changes(const InventoryChanges& changes, Inventory& inventory) {
    std::vector<InventoryOperation> applied = changes.operations;
    for (InventoryOperation& op : applied) {
        switch (op.mode) {
            case 0:
                if (op.item)
                    store_item_record(*op.item, inventory);
                break;
            case 1: {
                const int16_t old_count = inventory.get_item_count(op.type, op.slot);
                inventory.modify(op.type, op.slot, 1, op.value, InventoryMove::NONE);
                if (old_count < op.value)
                    op.mode = 4;
                break;
            }
            case 3:
                inventory.modify(op.type, op.slot, 3, 0, InventoryMove::WITHIN_TAB);
                break;
            default:
                break;
        }
    }
    for (const InventoryOperation& op : applied) {
        if (op.mode == 2)
            inventory.modify(op.type, op.slot, 2, op.value, changes.move);
    }
    return applied;
}

void ModifyInventoryHandler::handle(PacketReader& reader) {
    const InventoryChanges changes = parse_modify_inventory(reader);
    // Applying onto the Player's inventory (apply_inventory_changes), the key
    // configuration counts, the shop, storage, item and equip windows, the
    // worn look, the stat rebuild, the quest helper and UI::enable wait for
    // the Player in the Stage; UI::enable must run even for a cut body.
    static_cast<void>(changes);
}

}  // namespace pq
