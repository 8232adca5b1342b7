#pragma once

#include "character/inventory/inventory.h"
#include "character/inventory/inventory_move.h"
#include "net/handlers/inventory/item_record.h"
#include "net/packet_handler.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pq {

// One slot operation of the modify-inventory packet. Mode 0 adds the item
// record, 1 sets a count, 2 moves to a target slot, 3 removes; 4 is a count
// change that raised the count (made by the apply step, never on the wire).
struct InventoryOperation {
    uint8_t mode = 0;
    InventoryType type = InventoryType::NONE;
    int16_t slot = 0;
    int16_t value = 0;              // new count for modes 1 and 4, target slot for 2, else 0
    std::optional<ItemRecord> item;  // mode 0 for a real tab; an add for no tab is read and dropped
};

struct InventoryChanges {
    int8_t count = 0;  // the wire count; 0 tells the stone upgrade that no scroll was used
    std::vector<InventoryOperation> operations;
    InventoryMove move = InventoryMove::WITHIN_TAB;
};

// The whole body; a negative count reads no operations.
InventoryChanges parse_modify_inventory(PacketReader& reader);

// Applies the changes to the inventory: adds, counts and removals in wire
// order, then the moves. Returns the operations with gains marked as mode 4,
// for the windows that show the slots.
std::vector<InventoryOperation> apply_inventory_changes(const InventoryChanges& changes, Inventory& inventory);

class Player;

// Hands each applied operation to the item and equipment windows that exist:
// an equip or unequip refreshes the worn slot and the item slot involved, a
// move within a tab the slots of that tab.
void refresh_inventory_windows(const std::vector<InventoryOperation>& applied, InventoryMove move);

// Puts on or takes off the look's pieces that the applied operations moved:
// with an equip or unequip move, the worn slot of each record; with a move
// within a tab, the worn slots that records of the worn set name.
void change_worn_look(const std::vector<InventoryOperation>& applied, InventoryMove move, Player& player);

// Gains, count changes, moves and losses of the player's items. The body is
// read whole before anything changes; the UI takes clicks again afterwards,
// also when the body was cut.
class ModifyInventoryHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
