// The modify-inventory packet applied onto the Stage's Player through the dispatcher.
#include "../../../support/stage_handler_fixture.h"

#include "testserver/field_wire.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::inventory_add;
using testserver::inventory_op;
using testserver::WireInventoryOp;

// Sends modify-inventory packets through the dispatcher and checks what they leave on the Player:
// the inventory, the weapon in the look, the attack total and whether the UI is enabled again.
// Most tests run a table of packets, and each case starts from a fresh, newly stocked Player, so
// no case sees the moves of another. A packet is a flag, a record count, the records and an
// optional trailing byte that says how moves are meant. The last test cuts one long packet short
// and expects nothing to be applied. Tab byte 255 stands for the worn equipment, whose slots are
// sent as negative numbers.
constexpr uint8_t WORN_TAB = 255;

// The Player holds potions in use slots 3 (5 of them) and 6 (7) and wears a
// sword in slot 11; the UI waits for the server.
class ModifyInventoryTest : public test::StageHandlerTest {
protected:
    ModifyInventoryTest() { stock(); }

    // Called by the constructor for tests that use the Player as it is, and again after
    // fresh_player, which leaves the items to be put back. Disabling the UI here gives the later
    // is_enabled check its meaning: only the packet can have enabled it.
    void stock() {
        Inventory& inventory = player().get_inventory();
        inventory.add_item(InventoryType::USE, 3, 2000000, false, 0, 5, "", 0);
        inventory.add_item(InventoryType::USE, 6, 2000001, false, 0, 7, "", 0);
        inventory.add_equip(InventoryType::EQUIPPED, 11, 1302000, false, 0, 7, 0, EquipStats{}, "", 0, 0, 0, 0, 0);
        ui.ui().disable();
    }

    // Asks for the Player on each call, so a check made after fresh_player reads the new Player's
    // inventory.
    const Inventory& inventory() { return player().get_inventory(); }
};

TEST_F(ModifyInventoryTest, RecordsLandInThePlayersInventory) {
    // In the negative case the count is -2, so no record is read, the 1 after it is taken as the
    // move kind and the final 2 stays unread without raising an error.
    const struct {
        const char* name;
        Packet packet;
        std::function<void(const Inventory&)> check;
    } cases[] = {
        {"no records", testserver::modify_inventory({}),
         [](const Inventory& i) { EXPECT_EQ(i.get_item_count(InventoryType::USE, 3), 5); }},
        {"a negative count reads no records", std::move(Packet(29).boolean(false).i8(-2).i8(1).i8(2)),
         [](const Inventory& i) { EXPECT_EQ(i.get_item_count(InventoryType::USE, 3), 5); }},
        {"add, count and remove",
         testserver::modify_inventory({inventory_add(2, 9, testserver::wire_stack(2070000, 800)),
                                       inventory_op(1, 2, 3, 7), inventory_op(3, 2, 6)}),
         [](const Inventory& i) {
             // One packet mixes three modes: 0 adds 800 to slot 9, 1 sets slot 3 from 5 to 7, and
             // 3 empties slot 6, which then reads as id 0.
             EXPECT_EQ(i.get_item_count(InventoryType::USE, 9), 800);
             EXPECT_EQ(i.get_item_count(InventoryType::USE, 3), 7);
             EXPECT_EQ(i.get_item_id(InventoryType::USE, 6), 0);
         }},
        {"an add for no tab is read and skipped",
         testserver::modify_inventory({inventory_add(9, 4, testserver::wire_equip(1302001)), inventory_op(1, 2, 3, 2)}),
         [](const Inventory& i) {
             // Three records are the two potions and the sword, so the equip for tab 9 was stored
             // nowhere. The count of 2 in slot 3 shows that its bytes were still consumed, since
             // the next record would be misread otherwise.
             EXPECT_EQ(i.record_count(), 3u);
             EXPECT_EQ(i.get_item_count(InventoryType::USE, 3), 2);
         }},
        {"a move within a tab", testserver::modify_inventory({inventory_op(2, 2, 3, 5)}, 0),
         [](const Inventory& i) { EXPECT_EQ(i.get_item_id(InventoryType::USE, 5), 2000000); }},
        {"a trailing kind 7 moves nothing",
         testserver::modify_inventory({inventory_op(2, 2, 3, 5), inventory_op(2, 2, 3, 5)}, 7),
         [](const Inventory& i) {
             // Slot 3 keeps its potion and slot 5 stays empty, so neither of the two moves ran.
             EXPECT_EQ(i.get_item_id(InventoryType::USE, 3), 2000000);
             EXPECT_EQ(i.get_item_id(InventoryType::USE, 5), 0);
         }},
        {"unequip", testserver::modify_inventory({inventory_op(2, 1, -11, 4)}, 1),
         [](const Inventory& i) {
             // Slot -11 on the wire is worn slot 11; the sword must leave it and turn up in slot 4
             // of the equip tab.
             EXPECT_FALSE(i.has_equipped(11));
             EXPECT_EQ(i.get_item_id(InventoryType::EQUIP, 4), 1302000);
         }},
        {"a worn piece removed", testserver::modify_inventory({inventory_op(3, WORN_TAB, -11)}),
         [](const Inventory& i) { EXPECT_FALSE(i.has_equipped(11)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The Player is replaced before it is stocked; the other way round the items would go to
        // the Player being dropped.
        fresh_player();
        stock();
        EXPECT_EQ(dispatch(c.packet), "");
        c.check(inventory());
        // Holds for each case, also for the packet without records and for the moves that are not
        // carried out: the client was waiting for an answer and has one.
        EXPECT_TRUE(ui.ui().is_enabled());
    }
}

// The weapon slot is known from the id alone, so the look follows without archives.
TEST_F(ModifyInventoryTest, WornPiecesFollowTheLook) {
    // The weapon column is the item id the look must show after the packet, with 0 for an empty
    // hand. Kind 7 is the control: the sword stays worn, so the look keeps 1302000.
    const struct {
        const char* name;
        Packet packet;
        int32_t weapon;
    } cases[] = {
        {"unequip drops slot 11", testserver::modify_inventory({inventory_op(2, 1, -11, 4)}, 1), 0},
        {"equip puts on the new piece", testserver::modify_inventory({inventory_op(2, 1, 5, -11)}, 2), 1302001},
        {"a worn piece removed", testserver::modify_inventory({inventory_op(3, WORN_TAB, -11)}), 0},
        {"a worn piece added",
         testserver::modify_inventory({inventory_add(WORN_TAB, -11, testserver::wire_equip(1302001))}),
         1302001},
        {"a move of kind 7 changes nothing", testserver::modify_inventory({inventory_op(2, 1, -11, 4)}, 7), 1302000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_player();
        stock();
        // A second sword in slot 5 of the equip tab, the piece that the equip case moves to -11.
        player().get_inventory().add_equip(InventoryType::EQUIP, 5, 1302001, false, 0, 7, 0, EquipStats{}, "", 0, 0,
                                           0, 0, 0);
        // Brings the look in line with the stocked inventory before the packet. The assertion
        // after it makes sure that a final 0 or 1302001 was caused by the packet and not there
        // from the start.
        player().change_equip(11);
        ASSERT_EQ(player().get_look().get_equips().get_equip(EquipSlot::WEAPON), 1302000);
        EXPECT_EQ(dispatch(c.packet), "");
        EXPECT_EQ(player().get_look().get_equips().get_equip(EquipSlot::WEAPON), c.weapon);
    }
}

// The two kinds name the two directions the other way round in different
// servers: a move of either kind goes by the negative slot. The Player also
// wears a top (attack 100) in slot 5, which no move of the weapon touches.
TEST_F(ModifyInventoryTest, EitherEquipKindMovesByTheNegativeSlot) {
    // Stats that are zero except for attack, so each piece can be told apart by its share of the
    // total.
    const auto attack = [](int32_t value) {
        EquipStats stats{};
        stats[static_cast<std::size_t>(EquipStat::ATTACK)] = value;
        return stats;
    };
    // Attack starts at 108, the top's 100 plus the old sword's 8. Taking the sword off leaves 100,
    // and the new sword with 15 makes 115. Each direction is sent with both kinds and must give
    // the same result.
    const struct {
        const char* name;
        WireInventoryOp op;
        int move_kind;
        int32_t worn_weapon;
        // Where the old sword ends up: the target slot 4 when it is taken off, or slot 5 when the
        // new sword leaves that slot and the two trade places.
        int16_t equip_tab_slot;
        int32_t attack;
    } cases[] = {
        {"unequip with kind 2", inventory_op(2, 1, -11, 4), 2, 0, 4, 100},
        {"unequip with kind 1", inventory_op(2, 1, -11, 4), 1, 0, 4, 100},
        {"equip with kind 1", inventory_op(2, 1, 5, -11), 1, 1302001, 5, 115},
        {"equip with kind 2", inventory_op(2, 1, 5, -11), 2, 1302001, 5, 115},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_player();
        Inventory& inventory = player().get_inventory();
        inventory.add_equip(InventoryType::EQUIPPED, 11, 1302000, false, 0, 7, 0, attack(8), "", 0, 0, 0, 0, 0);
        // The top's worn slot has the same number as the spare sword's slot in the equip tab, so a
        // move that confused the two tabs would show up in the checks below.
        inventory.add_equip(InventoryType::EQUIPPED, 5, 1040002, false, 0, 7, 0, attack(100), "", 0, 0, 0, 0, 0);
        inventory.add_equip(InventoryType::EQUIP, 5, 1302001, false, 0, 7, 0, attack(15), "", 0, 0, 0, 0, 0);
        player().change_equip(11);
        // Run after the pieces are in place, so the total starts from the stocked equipment; the
        // assertion pins it at 108 before the packet arrives.
        player().recalc_stats(true);
        ASSERT_EQ(player().get_stats().get_total(EquipStat::ATTACK), 108);

        EXPECT_EQ(dispatch(testserver::modify_inventory({c.op}, c.move_kind)), "");
        EXPECT_EQ(inventory.get_item_id(InventoryType::EQUIPPED, 11), c.worn_weapon);
        // The piece that came off, or the one the new piece replaced.
        EXPECT_EQ(inventory.get_item_id(InventoryType::EQUIP, c.equip_tab_slot), 1302000);
        EXPECT_EQ(inventory.get_item_id(InventoryType::EQUIPPED, 5), 1040002);
        EXPECT_EQ(player().get_look().get_equips().get_equip(EquipSlot::WEAPON), c.worn_weapon);
        // Nothing in the test recalculates after the packet, so the new total has to come from
        // handling it.
        EXPECT_EQ(player().get_stats().get_total(EquipStat::ATTACK), c.attack);
    }
}

TEST_F(ModifyInventoryTest, CutBodyChangesNothingAndEnablesTheUi) {
    // Holds a count change, two adds, a removal and two moves, one of the adds being a pet for a
    // tab that does not exist, so the cuts fall inside records of different lengths.
    const Packet packet = testserver::modify_inventory(
        {inventory_op(1, 2, 3, 7), inventory_add(2, 9, testserver::wire_stack(2070000, 800)), inventory_op(3, 2, 6),
         inventory_add(9, 4, testserver::wire_pet(5000000, "Rex")), inventory_op(2, WORN_TAB, -11, -1),
         inventory_op(2, 2, 3, 5)},
        0);
    // One snapshot serves for the whole loop, because no cut packet may change anything; the first
    // that did would fail its own pass and the later ones too.
    const std::string before = snapshot();
    // The last byte is the optional move kind.
    for (size_t length = 0; length + 3 < packet.body().size(); ++length) {
        // The body counts two opcode bytes that the length leaves out. The longest cut tried is
        // therefore two bytes short of the full content; one byte short would only drop the
        // optional kind and be a valid packet.
        SCOPED_TRACE("cut at " + std::to_string(length));
        // Repeated on each pass, since the failed packet before has enabled the UI again.
        ui.ui().disable();
        EXPECT_NE(dispatch(packet, length).find("Opcode [29] Error:"), std::string::npos);
        // Records ahead of the cut arrive complete, yet must not be applied: a cut after the first
        // one would otherwise leave 7 potions in slot 3 in place of 5.
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(ui.ui().is_enabled());
    }
}

}  // namespace
}  // namespace pq
