/*
 * Checks how Inventory keeps its numbered slots in step with the records behind them while items
 * are added, changed, moved and removed, and how it turns worn pieces and ammunition into totals.
 * A slot entry carries the item id, count, cash flag and a unique key, while record_count tells
 * whether removed or replaced items left a record behind. Changes go through the add calls,
 * modify, swap or remove. Totals and the chosen ammunition are read after recalc_totals, which is
 * given the weapon type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/inventory/inventory.h"
#include "item_archives.h"

namespace pq {
namespace {

using namespace test;  // the fixture's item ids

// GoogleTest builds a new fixture object for each test, so keys start from 1 and no record is left
// over from another test.
class InventoryTest : public test::ItemArchives {
protected:
    void add_stack(InventoryType type, int16_t slot, int32_t id, int16_t count) {
        inventory.add_item(type, slot, id, false, -1, count, "", 0);
    }
    void add_piece(InventoryType type, int16_t slot, int32_t id, const EquipStats& stats = {}) {
        inventory.add_equip(type, slot, id, false, -1, 7, 0, stats, "", 0, 0, 0, 0, 0);
    }

    Inventory inventory;
};

TEST(InventoryTypeTest, Conversions) {
    struct IdCase { int32_t id; InventoryType type; };
    // The millions part of the id picks the tab: 5999999 / 1000000 is 5, so CASH, while 999999
    // gives 0 and 6000000 gives 6, which both map to NONE. Negative ids map to NONE as well.
    const IdCase ids[] = {
        {1002000, InventoryType::EQUIP}, {2000000, InventoryType::USE},  {3010000, InventoryType::SETUP},
        {4000000, InventoryType::ETC},   {5000000, InventoryType::CASH}, {5999999, InventoryType::CASH},
        {999999, InventoryType::NONE},   {6000000, InventoryType::NONE}, {0, InventoryType::NONE},
        {-2000000, InventoryType::NONE},
    };
    for (const auto& c : ids) {
        EXPECT_EQ(get_inventory_type(c.id), c.type) << c.id;
    }
    struct WireCase { int8_t value; InventoryType type; };
    // Only -1 and the values from 1 to 5 name a tab. 0 and numbers past either end become NONE
    // rather than an out-of-range enum value.
    const WireCase wire[] = {
        {-1, InventoryType::EQUIPPED}, {0, InventoryType::NONE},  {1, InventoryType::EQUIP},
        {5, InventoryType::CASH},      {6, InventoryType::NONE},  {-2, InventoryType::NONE},
        {static_cast<int8_t>(127), InventoryType::NONE},
    };
    for (const auto& c : wire) {
        EXPECT_EQ(wire_to_inventory_type(c.value), c.type) << int{c.value};
    }
    EXPECT_EQ(wire_to_move(0), InventoryMove::WITHIN_TAB);
    EXPECT_EQ(wire_to_move(1), InventoryMove::UNEQUIP);
    EXPECT_EQ(wire_to_move(2), InventoryMove::EQUIP);
    EXPECT_EQ(wire_to_move(3), InventoryMove::NONE);
    EXPECT_EQ(wire_to_move(-1), InventoryMove::NONE);
}

TEST_F(InventoryTest, FreshInventoryIsEmpty) {
    EXPECT_EQ(inventory.get_gold(), 0);
    EXPECT_EQ(inventory.get_slotmax(InventoryType::EQUIPPED), 60);
    // Slots count from 1, so a result of 0 means that no slot is free. The worn tab differs from
    // these five in having its limit of 60 from the start.
    for (auto type : {InventoryType::EQUIP, InventoryType::USE, InventoryType::SETUP, InventoryType::ETC,
                      InventoryType::CASH}) {
        EXPECT_EQ(inventory.get_slotmax(type), 0);
        // No limit from the server yet: even an empty tab has no room.
        EXPECT_EQ(inventory.find_free_slot(type), 0);
    }
    EXPECT_EQ(inventory.find_free_slot(InventoryType::EQUIPPED), 1);
    EXPECT_EQ(inventory.get_item_id(InventoryType::USE, 1), 0);
    EXPECT_EQ(inventory.get_item_count(InventoryType::USE, 1), 0);
    EXPECT_FALSE(inventory.has_bullet());
    EXPECT_EQ(inventory.get_bullet_id(), 0);
    EXPECT_EQ(inventory.get_bullet_count(), 0);
}

TEST_F(InventoryTest, FreeSlotSearch) {
    const auto up_to = [](int16_t last) {
        std::vector<int16_t> slots;
        for (int16_t s = 1; s <= last; ++s) slots.push_back(s);
        return slots;
    };
    struct Case { const char* what; std::vector<int16_t> taken; uint8_t limit; int16_t expected; };
    // The limit itself is a usable slot: with 1 to 23 taken and a limit of 24 the answer is 24,
    // and with 24 taken as well it is 0. Gaps come first, so {1, 2, 4} gives 3 rather than 5.
    const Case cases[] = {
        {"gap in the middle", {1, 2, 4}, 24, 3},
        {"gap at the start", {2, 3}, 24, 1},
        {"after the last", {1, 2, 3}, 24, 4},
        {"full tab", up_to(24), 24, 0},
        {"last slot free", up_to(23), 24, 24},
        {"limit reached", {1, 2, 3}, 3, 0},
    };
    for (const auto& c : cases) {
        // A new inventory for each case keeps the stacks of one row from filling slots in the
        // next.
        Inventory inv;
        inv.set_slotmax(InventoryType::ETC, c.limit);
        for (int16_t s : c.taken) inv.add_item(InventoryType::ETC, s, 4000000, false, 0, 1, "", 0);
        EXPECT_EQ(inv.find_free_slot(InventoryType::ETC), c.expected) << c.what;
    }
}

TEST_F(InventoryTest, AddsFillSlotsAndRecords) {
    // This amount does not fit in 32 bits, so it also shows that gold is stored in a wider type.
    inventory.set_gold(123456789012);
    inventory.set_slotmax(InventoryType::USE, 24);
    // The order of these three adds fixes the keys checked at the end: the potion gets 1, the hat
    // 2 and the pet 3. The tabs share one counter.
    add_stack(InventoryType::USE, 3, kPotion, 50);
    add_piece(InventoryType::EQUIPPED, 1, kHat, {5});
    inventory.add_pet(InventoryType::CASH, 1, 5000000, true, 99, "Biscuit", 1, 2, 3);

    EXPECT_EQ(inventory.get_gold(), 123456789012);
    EXPECT_EQ(inventory.get_slotmax(InventoryType::USE), 24);
    EXPECT_EQ(inventory.get_item_id(InventoryType::USE, 3), kPotion);
    EXPECT_EQ(inventory.get_item_count(InventoryType::USE, 3), 50);
    EXPECT_EQ(inventory.get_item_count(InventoryType::EQUIPPED, 1), 1);
    EXPECT_TRUE(inventory.has_equipped(1));
    EXPECT_FALSE(inventory.has_equipped(2));
    // ASSERT ends the test on a null pointer, so the next line never dereferences one.
    ASSERT_NE(inventory.get_equip(InventoryType::EQUIPPED, 1), nullptr);
    EXPECT_EQ(inventory.get_equip(InventoryType::EQUIPPED, 1)->get_stat(EquipStat::STR), 5);
    ASSERT_NE(inventory.get_pet(InventoryType::CASH, 1), nullptr);
    EXPECT_EQ(inventory.get_pet(InventoryType::CASH, 1)->get_name(), "Biscuit");
    EXPECT_TRUE(inventory.get_tab(InventoryType::CASH).at(1).cash);
    // Keys are handed out from 1 and never reused.
    EXPECT_EQ(inventory.get_tab(InventoryType::USE).at(3).unique_key, 1);
    EXPECT_EQ(inventory.get_tab(InventoryType::CASH).at(1).unique_key, 3);
}

TEST_F(InventoryTest, GetEquipOnlyForEquipmentTabs) {
    add_stack(InventoryType::USE, 1, kPotion, 1);
    add_piece(InventoryType::EQUIP, 1, kHat);
    // The slot is filled, but its tab does not hold equipment, so the result is null instead of a
    // record of another kind.
    EXPECT_EQ(inventory.get_equip(InventoryType::USE, 1), nullptr);
    EXPECT_NE(inventory.get_equip(InventoryType::EQUIP, 1), nullptr);
    EXPECT_EQ(inventory.get_equip(InventoryType::EQUIP, 2), nullptr);
    // EQUIP and EQUIPPED number their slots separately: the hat in bag slot 1 is not found in worn
    // slot 1.
    EXPECT_EQ(inventory.get_equip(InventoryType::EQUIPPED, 1), nullptr);
}

TEST_F(InventoryTest, AddOntoOccupiedSlotDiscardsTheOldRecord) {
    add_piece(InventoryType::EQUIP, 4, kHat, {1});
    add_piece(InventoryType::EQUIP, 4, kHat, {9});
    // One record after two adds shows that the first hat's record was erased with its entry. The
    // second hat has key 2, so the replaced key is not taken over.
    EXPECT_EQ(inventory.record_count(), 1u);
    EXPECT_EQ(inventory.get_equip(InventoryType::EQUIP, 4)->get_stat(EquipStat::STR), 9);
    EXPECT_EQ(inventory.get_tab(InventoryType::EQUIP).at(4).unique_key, 2);

    // Pets and plain items share the cash tab but are read through different getters. Putting an
    // item over a pet has to erase the pet's record too, which leaves two: the hat and the new
    // item.
    inventory.add_pet(InventoryType::CASH, 1, 5000000, true, 0, "Old", 0, 0, 0);
    inventory.add_item(InventoryType::CASH, 1, 5010000, true, 0, 1, "", 0);
    EXPECT_EQ(inventory.record_count(), 2u);
    EXPECT_EQ(inventory.get_pet(InventoryType::CASH, 1), nullptr);
    EXPECT_NE(inventory.get_item(InventoryType::CASH, 1), nullptr);
}

TEST_F(InventoryTest, SlotZeroIsRefused) {
    // The capture has to start before the first refused call, or its message would go to the real
    // error stream and be missing from the log.
    testing::internal::CaptureStderr();
    add_stack(InventoryType::USE, 0, kPotion, 5);
    add_piece(InventoryType::EQUIP, 0, kHat);
    inventory.add_pet(InventoryType::CASH, 0, 5000000, true, 0, "Zero", 0, 0, 0);
    EXPECT_TRUE(inventory.get_tab(InventoryType::USE).empty());
    EXPECT_EQ(inventory.record_count(), 0u);

    add_stack(InventoryType::USE, 3, kPotion, 5);
    // Slot 0 is tried as the target of a move, then as its source, then as the other side of a
    // swap. The potion has to stay in slot 3 each time.
    inventory.modify(InventoryType::USE, 3, 2, 0, InventoryMove::WITHIN_TAB);
    inventory.modify(InventoryType::USE, 0, 2, 3, InventoryMove::WITHIN_TAB);
    inventory.swap(InventoryType::USE, 3, InventoryType::USE, 0);
    // Reading the captured text also ends the capture. The check below needs only one refusal in
    // it, so it does not prove that every call above logged something.
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("[Inventory] Refused"), std::string::npos);
    EXPECT_EQ(inventory.find_item(InventoryType::USE, kPotion), 3);
    EXPECT_EQ(inventory.get_tab(InventoryType::USE).size(), 1u);
}

// The third argument of modify is the mode: 1 sets the count, 2 moves and 3 removes. Other values,
// such as 4 here, change nothing.
TEST_F(InventoryTest, ModifyCountAndRemove) {
    add_stack(InventoryType::USE, 2, kPotion, 10);
    inventory.modify(InventoryType::USE, 2, 1, -7, InventoryMove::NONE);  // the count's sign is dropped
    EXPECT_EQ(inventory.get_item_count(InventoryType::USE, 2), 7);
    // Setting a count must not create an entry for a slot that holds nothing.
    inventory.modify(InventoryType::USE, 5, 1, 3, InventoryMove::NONE);   // absent slot
    EXPECT_TRUE(inventory.get_tab(InventoryType::USE).count(5) == 0);
    inventory.modify(InventoryType::USE, 2, 4, 3, InventoryMove::NONE);   // unknown mode
    EXPECT_EQ(inventory.get_item_count(InventoryType::USE, 2), 7);

    add_piece(InventoryType::EQUIPPED, 11, kHat);
    // A negative slot addresses the worn tab whatever tab is passed: USE with -11 removes the
    // piece in EQUIPPED slot 11.
    inventory.modify(InventoryType::USE, -11, 3, 0, InventoryMove::NONE);
    EXPECT_FALSE(inventory.has_equipped(11));
    EXPECT_EQ(inventory.record_count(), 1u);  // the worn piece's record is gone, the potion stays
    inventory.modify(InventoryType::USE, 2, 3, 0, InventoryMove::NONE);
    EXPECT_EQ(inventory.record_count(), 0u);
    inventory.modify(InventoryType::USE, 2, 3, 0, InventoryMove::NONE);   // absent: nothing
    // -32768 has no positive counterpart in 16 bits, so it is the edge case for turning a negative
    // slot into a worn one. Nothing is checked afterwards; the call only has to return.
    inventory.modify(InventoryType::USE, -32768, 3, 0, InventoryMove::NONE);
}

TEST_F(InventoryTest, MovesRelocateEntriesWithTheirKeys) {
    inventory.add_item(InventoryType::USE, 3, kPotion, true, 0, 40, "", 0);
    // This is a copy, because the move below takes the entry out of slot 3. In contrast, tab is a
    // reference and shows the result of each later call.
    const InventorySlot before = inventory.get_tab(InventoryType::USE).at(3);
    inventory.modify(InventoryType::USE, 3, 2, 7, InventoryMove::WITHIN_TAB);
    const auto& tab = inventory.get_tab(InventoryType::USE);
    EXPECT_EQ(tab.count(3), 0u);
    ASSERT_EQ(tab.count(7), 1u);
    EXPECT_EQ(tab.at(7).unique_key, before.unique_key);
    EXPECT_EQ(tab.at(7).count, 40);
    EXPECT_TRUE(tab.at(7).cash);
    EXPECT_NE(inventory.get_item(InventoryType::USE, 7), nullptr);

    add_stack(InventoryType::USE, 1, kArrowA, 500);
    const int32_t key_arrows = tab.at(1).unique_key;
    // The target is occupied, so the two entries trade places: the arrows go to slot 7 and the
    // potion to slot 1, each with its own key and count. Nothing is merged or erased, so both
    // records remain.
    inventory.modify(InventoryType::USE, 1, 2, 7, InventoryMove::WITHIN_TAB);
    EXPECT_EQ(tab.at(1).unique_key, before.unique_key);
    EXPECT_EQ(tab.at(1).item_id, kPotion);
    EXPECT_EQ(tab.at(7).unique_key, key_arrows);
    EXPECT_EQ(tab.at(7).count, 500);
    EXPECT_EQ(inventory.record_count(), 2u);

    // A move of kind NONE is ignored, even with a filled source and a free target.
    inventory.modify(InventoryType::USE, 1, 2, 9, InventoryMove::NONE);
    EXPECT_EQ(tab.at(1).item_id, kPotion);
}

// Servers send either kind for either direction: the negative slot decides.
TEST_F(InventoryTest, EquipAndUnequipMoveBetweenTabsWhicheverKind) {
    for (const InventoryMove kind : {InventoryMove::EQUIP, InventoryMove::UNEQUIP}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Starting again drops the hat left by the first kind, so the record count at the end is 1
        // in both passes.
        inventory = Inventory();
        add_piece(InventoryType::EQUIP, 5, kHat, {4});
        // The ETC argument plays no part. The target -1 means worn slot 1, and the source 5 is
        // then looked up in the EQUIP tab.
        inventory.modify(InventoryType::ETC, 5, 2, -1, kind);
        EXPECT_TRUE(inventory.get_tab(InventoryType::EQUIP).empty());
        ASSERT_NE(inventory.get_equip(InventoryType::EQUIPPED, 1), nullptr);
        EXPECT_EQ(inventory.get_equip(InventoryType::EQUIPPED, 1)->get_stat(EquipStat::STR), 4);

        // Now the source is the negative slot, so the hat goes from worn slot 1 to bag slot 2
        // under the same kind value as before.
        inventory.modify(InventoryType::EQUIP, -1, 2, 2, kind);
        EXPECT_FALSE(inventory.has_equipped(1));
        ASSERT_NE(inventory.get_equip(InventoryType::EQUIP, 2), nullptr);
        EXPECT_EQ(inventory.get_equip(InventoryType::EQUIP, 2)->get_stat(EquipStat::STR), 4);
        EXPECT_EQ(inventory.record_count(), 1u);
    }
}

TEST_F(InventoryTest, CashRemovalErasesItemAndPetRecords) {
    inventory.add_item(InventoryType::CASH, 1, 5010000, true, 0, 1, "", 0);
    inventory.add_pet(InventoryType::CASH, 2, 5000000, true, 0, "Biscuit", 0, 0, 0);
    // The pet goes first, so the drop from 2 to 1 belongs to its record and the later drop to 0
    // belongs to the item's.
    inventory.remove(InventoryType::CASH, 2);
    EXPECT_EQ(inventory.record_count(), 1u);
    inventory.remove(InventoryType::CASH, 1);
    EXPECT_EQ(inventory.record_count(), 0u);
    EXPECT_TRUE(inventory.get_tab(InventoryType::CASH).empty());
}

TEST_F(InventoryTest, FindAndCountItems) {
    // The stacks are added out of order, so finding slot 2 shows that the lowest matching slot
    // wins, not the first one added.
    add_stack(InventoryType::USE, 4, kPotion, 0);
    add_stack(InventoryType::USE, 2, kPotion, 30000);
    add_stack(InventoryType::USE, 9, kPotion, 30000);
    add_stack(InventoryType::USE, 1, kArrowA, 10);
    add_stack(InventoryType::ETC, 1, kPotion, 5);  // another tab is not counted
    EXPECT_EQ(inventory.find_item(InventoryType::USE, kPotion), 2);
    EXPECT_EQ(inventory.find_item(InventoryType::SETUP, kPotion), 0);
    EXPECT_EQ(inventory.count_item(kPotion), 60000);
    add_stack(InventoryType::USE, 10, kPotion, 30000);
    EXPECT_EQ(inventory.count_item(kPotion), 90000);  // past 16 bits
    add_stack(InventoryType::USE, 11, kPotion, -5);   // a garbled stack holds nothing
    EXPECT_EQ(inventory.count_item(kPotion), 90000);
    // An id of 7000000 belongs to no tab, and the count is 0.
    EXPECT_EQ(inventory.count_item(7000000), 0);

    // With no other stack present, a negative count taken at face value would give -5; the total
    // has to be 0.
    Inventory only_garbled;
    only_garbled.add_item(InventoryType::USE, 1, kPotion, false, -1, -5, "", 0);
    EXPECT_EQ(only_garbled.count_item(kPotion), 0);
}

TEST_F(InventoryTest, TotalsSumWornPiecesOnly) {
    // Index 6 of the list is ATTACK, 13 is SPEED and 14 is JUMP. The two worn hats give 10 + 20 =
    // 30 attack and 1 + 1 = 2 STR, and the bag piece with 100 STR and 100 DEX adds nothing.
    add_piece(InventoryType::EQUIPPED, 1, kHat, {1, 2, 0, 0, 50, 0, 10});
    add_piece(InventoryType::EQUIPPED, 11, kHat, {1, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 5, 6});
    add_piece(InventoryType::EQUIP, 1, kHat, {100, 100});
    inventory.recalc_totals(130);
    EXPECT_EQ(inventory.get_stat(EquipStat::STR), 2);
    EXPECT_EQ(inventory.get_stat(EquipStat::DEX), 2);
    EXPECT_EQ(inventory.get_stat(EquipStat::MAXHP), 50);
    EXPECT_EQ(inventory.get_stat(EquipStat::ATTACK), 30);
    EXPECT_EQ(inventory.get_stat(EquipStat::SPEED), 5);
    EXPECT_EQ(inventory.get_stat(EquipStat::JUMP), 6);

    // Totals are rebuilt, not added to the previous ones: after the second hat is gone, attack is
    // 10 and not 30 + 10.
    inventory.remove(InventoryType::EQUIPPED, 11);
    inventory.recalc_totals(130);
    EXPECT_EQ(inventory.get_stat(EquipStat::ATTACK), 10);
    EXPECT_EQ(inventory.get_stat(EquipStat::SPEED), 0);
}

TEST_F(InventoryTest, AmmunitionChoice) {
    struct Stack { int16_t slot; int32_t id; int16_t count; };
    // A preferred id of 0 means no preference, and an expected slot of 0 means that no ammunition
    // is chosen. The gain is the attack of the chosen stack's item.
    struct Case {
        const char* what;
        int32_t weapon;
        std::vector<Stack> stacks;
        int32_t preferred;
        int16_t slot;
        int32_t attack_gain;
    };
    // The arrows in slot 2 add 5 attack, and those in slots 4 and 6 add 7. Two equal stacks are
    // needed to tell the lowest slot from the last one.
    const std::vector<Stack> arrows = {{2, kArrowA, 100}, {4, kArrowB, 100}, {6, kArrowB, 100}};
    // Without a preference the strongest fitting stack wins, and the lowest slot breaks a tie: 4
    // over 6. A preferred id wins even when weaker, and takes its last slot, 6. A preference that
    // is not held or has a count of 0 falls back to the first rule, so an empty kArrowB stack
    // leaves kArrowA in slot 2.
    const Case cases[] = {
        {"strongest arrows, lowest slot", 145, arrows, 0, 4, 7},
        {"preferred arrows, last slot", 145, arrows, kArrowB, 6, 7},
        {"preferred weaker arrows", 145, arrows, kArrowA, 2, 5},
        {"preferred ammunition not held", 145, arrows, kStar, 4, 7},
        {"empty stack never chosen", 145, {{2, kArrowA, 100}, {4, kArrowB, 0}}, kArrowB, 2, 5},
        {"claw without stars", 147, arrows, 0, 0, 0},
        {"claw with stars", 147, {{1, kArrowB, 1}, {8, kStar, 300}}, 0, 8, 15},
        {"crossbow takes bolts only", 146, {{1, kArrowB, 1}, {3, kBolt, 10}}, 0, 3, 3},
        {"gun takes bullets", 149, {{5, kGunBullet, 10}}, 0, 5, 10},
        {"a sword fires nothing", 130, arrows, kArrowA, 0, 0},
        {"potions are not arrows", 145, {{1, kPotion, 10}}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Inventory inv;
        // The worn piece supplies a base of 40 attack from an item without default statistics, so
        // the total shows what the ammunition adds: 40 + 7 = 47 for kArrowB.
        inv.add_equip(InventoryType::EQUIPPED, 11, kBareHat, false, 0, 0, 0, EquipStats{0, 0, 0, 0, 0, 0, 40}, "",
                      0, 0, 0, 0, 0);
        for (const auto& s : c.stacks) inv.add_item(InventoryType::USE, s.slot, s.id, false, 0, s.count, "", 0);
        // The preference has to be set before recalc_totals, since that call receives the weapon
        // type on which the choice depends.
        inv.set_preferred_bullet(c.preferred);
        inv.recalc_totals(c.weapon);
        EXPECT_EQ(inv.get_bullet_slot(), c.slot) << c.what;
        EXPECT_EQ(inv.has_bullet(), c.slot != 0) << c.what;
        EXPECT_EQ(inv.get_stat(EquipStat::ATTACK), 40 + c.attack_gain) << c.what;
        // With no ammunition chosen there is no USE slot to compare with, so id and count are
        // checked only for a real slot.
        if (c.slot != 0) {
            EXPECT_EQ(inv.get_bullet_id(), inv.get_item_id(InventoryType::USE, c.slot)) << c.what;
            EXPECT_EQ(inv.get_bullet_count(), inv.get_item_count(InventoryType::USE, c.slot)) << c.what;
        }
    }
}

TEST_F(InventoryTest, EquipSlotOfAnItem) {
    EXPECT_EQ(Inventory::get_equip_slot(kHat), 1);
    // An item without mounted data gives 0, which is not a valid slot.
    EXPECT_EQ(Inventory::get_equip_slot(kMissingEquip), 0);
}

}  // namespace
}  // namespace pq
