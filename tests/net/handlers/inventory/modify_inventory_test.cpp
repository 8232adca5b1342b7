// The modify-inventory body read whole, then applied onto an inventory.
#include "net/handlers/inventory/modify_inventory_handler.h"
#include "testserver/field_wire.h"

#include <gtest/gtest.h>

#include <vector>

namespace pq {
namespace {

using testserver::inventory_add;
using testserver::inventory_op;
using testserver::WireInventoryOp;

// Tests the two halves of the modify-inventory packet without a dispatcher, Stage or UI. The bytes
// of a built packet first go through parse_modify_inventory, which yields the record count, the
// list of operations and the kind of move. apply_inventory_changes then carries these out on a
// stocked inventory and returns the operations as they were applied. Bad input has to fail in the
// first half, before any inventory is involved. Tab byte 255 stands for the worn equipment.
constexpr uint8_t WORN = 255;

// Drops the two opcode bytes, since the parser starts at the body proper.
std::vector<int8_t> body_of(const testserver::Packet& packet) {
    return std::vector<int8_t>(packet.body().begin() + 2, packet.body().end());
}

// Also checks that the parser used up all the bytes, so a record read too short fails here even
// when its values look right. A cut body must not go through this helper, as the exception would
// leave it.
InventoryChanges parse(const std::vector<int8_t>& bytes) {
    PacketReader reader(bytes.data(), bytes.size());
    InventoryChanges changes = parse_modify_inventory(reader);
    EXPECT_FALSE(reader.available());
    return changes;
}

// An inventory with potions in use slots 3 (5 of them) and 6 (7) and a worn
// sword in slot 11.
Inventory stocked() {
    // Returned by value, so each caller changes an inventory of its own.
    Inventory inventory;
    inventory.add_item(InventoryType::USE, 3, 2000000, false, 0, 5, "", 0);
    inventory.add_item(InventoryType::USE, 6, 2000001, false, 0, 7, "", 0);
    EquipStats stats{};
    inventory.add_equip(InventoryType::EQUIPPED, 11, 1302000, false, 0, 7, 0, stats, "", 0, 0, 0, 0, 0);
    return inventory;
}

TEST(ModifyInventory, EmptyAndNegativeCountsReadNoRecords) {
    const InventoryChanges none = parse(body_of(testserver::modify_inventory({})));
    EXPECT_EQ(none.count, 0);
    EXPECT_TRUE(none.operations.empty());
    EXPECT_EQ(none.move, InventoryMove::WITHIN_TAB);

    // With a count of -3 the next byte is not taken for a record but for the move kind, and 1
    // means UNEQUIP. The count itself is kept as it was sent.
    testserver::Packet negative(29);
    negative.boolean(false).i8(-3).i8(1);
    const InventoryChanges skipped = parse(body_of(negative));
    EXPECT_EQ(skipped.count, -3);
    EXPECT_TRUE(skipped.operations.empty());
    EXPECT_EQ(skipped.move, InventoryMove::UNEQUIP);
}

TEST(ModifyInventory, AddsCountsAndRemovals) {
    const InventoryChanges changes = parse(body_of(testserver::modify_inventory(
        {
            inventory_add(2, 9, testserver::wire_stack(2070000, 800)),
            inventory_op(1, 2, 3, 7),  // 5 -> 7: a gain
            inventory_op(1, 2, 6, 5),  // 7 -> 5
            inventory_op(3, WORN, -11),
            inventory_add(9, 4, testserver::wire_equip(1302000)),  // no tab: read and dropped
            inventory_op(5, 2, 3),     // unknown mode, no extra bytes
        })));
    // The add without a tab and the unknown mode keep their places in the list, so its indexes
    // match the order of the records.
    ASSERT_EQ(changes.operations.size(), 6u);
    EXPECT_TRUE(changes.operations[0].item.has_value());
    EXPECT_EQ(changes.operations[3].type, InventoryType::EQUIPPED);
    // The equip's bytes were read to reach the next record, but the item is not kept, and tab 9
    // becomes NONE.
    EXPECT_FALSE(changes.operations[4].item.has_value());
    EXPECT_EQ(changes.operations[4].type, InventoryType::NONE);

    Inventory inventory = stocked();
    // The returned copy tells a gain from a loss, which needs the old count: 5 to 7 comes back as
    // mode 4, while 7 to 5 stays mode 1. The value remains the new count, 7, and not the
    // difference of 2.
    const std::vector<InventoryOperation> applied = apply_inventory_changes(changes, inventory);
    EXPECT_EQ(inventory.get_item_count(InventoryType::USE, 9), 800);
    EXPECT_EQ(inventory.get_item_count(InventoryType::USE, 3), 7);
    EXPECT_EQ(inventory.get_item_count(InventoryType::USE, 6), 5);
    EXPECT_FALSE(inventory.has_equipped(11));
    // Three stocked records, plus the new stack in slot 9, minus the sword.
    EXPECT_EQ(inventory.record_count(), 3u);
    EXPECT_EQ(applied[1].mode, 4);
    EXPECT_EQ(applied[2].mode, 1);
    EXPECT_EQ(applied[1].value, 7);
}

TEST(ModifyInventory, MovesRunAfterTheOtherOperationsWithTheTrailingKind) {
    // Type and slot say where the item must be found afterwards. For kind 7 that is slot 3, where
    // it started. A move_kind of -1000 has the builder leave the trailing byte out.
    const struct {
        const char* name;
        std::vector<WireInventoryOp> ops;
        int move_kind;
        InventoryMove move;
        InventoryType type;
        int16_t slot;
        int32_t item_id;
    } cases[] = {
        {"within a tab", {inventory_op(2, 2, 3, 5)}, 0, InventoryMove::WITHIN_TAB, InventoryType::USE, 5, 2000000},
        {"kind absent means within a tab", {inventory_op(2, 2, 3, 5)}, -1000, InventoryMove::WITHIN_TAB,
         InventoryType::USE, 5, 2000000},
        {"kind 7 moves nothing", {inventory_op(2, 2, 3, 5)}, 7, InventoryMove::NONE, InventoryType::USE, 3,
         2000000},
        {"unequip", {inventory_op(2, 1, -11, 4)}, 1, InventoryMove::UNEQUIP, InventoryType::EQUIP, 4, 1302000},
    };
    for (const auto& c : cases) {
        const InventoryChanges changes = parse(body_of(testserver::modify_inventory(c.ops, c.move_kind)));
        EXPECT_EQ(changes.move, c.move) << c.name;
        // Stocked anew for each case, since a move changes the slots the next one starts from.
        Inventory inventory = stocked();
        apply_inventory_changes(changes, inventory);
        EXPECT_EQ(inventory.get_item_id(c.type, c.slot), c.item_id) << c.name;
    }
}

TEST(ModifyInventory, CutBodiesRaiseAndLeaveTheInventoryAlone) {
    const std::vector<int8_t> bytes = body_of(testserver::modify_inventory(
        {inventory_add(2, 9, testserver::wire_stack(2070000, 800)), inventory_op(1, 2, 3, 7), inventory_op(3, 2, 6),
         inventory_add(9, 4, testserver::wire_pet(5000000, "Rex")), inventory_op(2, 2, 3, 5)},
        0));
    // The last byte is the optional move kind.
    for (size_t length = 0; length + 1 < bytes.size(); ++length) {
        // Stops one byte before the full length less one, because a body that lacks just the final
        // kind is valid. The reader gets the shorter length over the same bytes, so a read past
        // the cut has to be noticed by the reader.
        PacketReader cut(bytes.data(), length);
        // The parser is given no inventory, so when it throws there is nothing half applied to
        // undo.
        EXPECT_THROW(parse_modify_inventory(cut), PacketError) << "cut at " << length;
    }
}

}  // namespace
}  // namespace pq
