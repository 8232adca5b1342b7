// The equipment window: tooltips of worn items and empty slots, picking a
// item up and dropping it on the map, the item window or its own slot,
// taking it off by double-click, modify and the Escape key.
#include "inventory_window_fixture.h"

#include "ui/framework/text_tooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq::test {
namespace {

class EquipInventory : public InventoryWindowTest {
protected:
    void SetUp() override {
        InventoryWindowTest::SetUp();
        add_equip(InventoryType::EQUIPPED, 11, items::SWORD);
        add_equip(InventoryType::EQUIP, 2, items::CAP);
        add_equip(InventoryType::EQUIP, 4, items::GREAT_SWORD);
        add_item(InventoryType::USE, 1, items::POTION, 3);
        enter_game();
    }

    // Picks the worn weapon up.
    void pick_weapon() {
        move(equip_slot(11));
        press();
        release();
    }
    void drop_at(Point<int16_t> p) {
        move(p);
        press();
        release();
    }
};

TEST_F(EquipInventory, HoverShowsTheSlotNameOrThePiece) {
    UIEquipInventory& window = equips_window();
    EXPECT_EQ(window.send_cursor(false, equip_slot(12)), Cursor::IDLE);
    ASSERT_EQ(state().get_tooltip_parent(), Tooltip::EQUIPINVENTORY);
    const auto* text = dynamic_cast<const TextTooltip*>(state().get_tooltip());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->get_text(), "#cRing\\nEmpty");

    // Between the slots: no tooltip, the idle cursor.
    const Point<int16_t> gap = window.get_position() + Point<int16_t>(56, 45);
    EXPECT_EQ(window.slot_at(gap), 0);
    EXPECT_EQ(window.send_cursor(false, gap), Cursor::IDLE);
    EXPECT_EQ(state().get_tooltip(), nullptr);

    EXPECT_EQ(window.send_cursor(false, equip_slot(11)), Cursor::CANGRAB);
    EXPECT_EQ(state().get_tooltip(), &state().get_equip_tooltip());
    EXPECT_EQ(state().get_tooltip_parent(), Tooltip::EQUIPINVENTORY);

    // Square edges count; one pixel past the edge is outside.
    const Point<int16_t> corner = window.get_position() + window.slot_position(11);
    EXPECT_EQ(window.slot_at(corner + Point<int16_t>(32, 32)), 11);
    EXPECT_EQ(window.slot_at(corner + Point<int16_t>(33, 16)), 0);
    EXPECT_EQ(UIEquipInventory::slot_name(0), "");
    EXPECT_EQ(UIEquipInventory::slot_name(17), "Amulet");
}

TEST_F(EquipInventory, APickedPieceDroppedOnTheMapOnlyPlaysDragEnd) {
    UIEquipInventory& window = equips_window();
    move(equip_slot(11));
    EXPECT_EQ(window.send_cursor(true, equip_slot(11)), Cursor::CARRYING);
    EXPECT_EQ(state().get_dragged_icon(), window.get_icon(11));
    EXPECT_EQ(state().get_tooltip(), nullptr);
    EXPECT_EQ(log.drag_sounds, std::vector<WidgetSound>{WidgetSound::DRAG_START});
    release();

    drop_at({1000, 650});
    EXPECT_EQ(state().get_dragged_icon(), nullptr);
    EXPECT_EQ(log.drag_sounds, (std::vector<WidgetSound>{WidgetSound::DRAG_START, WidgetSound::DRAG_END}));
    EXPECT_TRUE(take_packets().empty());

    // Back onto its own slot: DragEnd again, nothing sent.
    pick_weapon();
    drop_at(equip_slot(11));
    EXPECT_EQ(log.drag_sounds.back(), WidgetSound::DRAG_END);
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(EquipInventory, AWornPieceDroppedOnTheItemWindow) {
    equips_window();
    UIItemInventory& items = items_window();

    // Onto an empty slot of the equip tab: taken off into that slot.
    pick_weapon();
    drop_at(item_slot(7));
    EXPECT_EQ(state().get_dragged_icon(), nullptr);
    std::vector<std::vector<uint8_t>> sent = take_packets();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(without_time(sent[0]), std::vector<uint8_t>(Wire(71).i8(6).i16(-11).i16(7).i16(1)));

    // Onto a hat: nothing.
    pick_weapon();
    drop_at(item_slot(2));
    EXPECT_TRUE(take_packets().empty());

    // Onto another weapon: that weapon is put on.
    pick_weapon();
    drop_at(item_slot(4));
    sent = take_packets();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(without_time(sent[0]), std::vector<uint8_t>(Wire(71).i8(1).i16(4).i16(-11).i16(1)));

    // Onto the use tab: the window shows its equip tab, the item stays carried.
    items.change_tab(InventoryType::USE);
    pick_weapon();
    drop_at(item_slot(1));
    EXPECT_EQ(items.get_tab(), InventoryType::EQUIP);
    EXPECT_NE(state().get_dragged_icon(), nullptr);
    EXPECT_TRUE(take_packets().empty());
    // The next press puts it into the slot of the equip tab.
    drop_at(item_slot(9));
    sent = take_packets();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(without_time(sent[0]), std::vector<uint8_t>(Wire(71).i8(6).i16(-11).i16(9).i16(1)));
}

TEST_F(EquipInventory, DoubleClickTakesThePieceOffIntoTheFirstFreeSlot) {
    equips_window();
    double_click(equip_slot(11));
    std::vector<std::vector<uint8_t>> sent = take_packets();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(without_time(sent[0]), std::vector<uint8_t>(Wire(71).i8(6).i16(-11).i16(1).i16(1)));

    // An empty slot, and a full equip tab: nothing.
    double_click(equip_slot(1));
    host->inventory.set_slotmax(InventoryType::EQUIP, 4);
    add_equip(InventoryType::EQUIP, 1, items::CAP);
    add_equip(InventoryType::EQUIP, 3, items::CAP);
    double_click(equip_slot(11));
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(EquipInventory, ModifyRefreshesTheNamedSlots) {
    struct Case {
        int8_t mode;
        bool slot_refreshed;
        bool arg_refreshed;
    };
    UIEquipInventory& window = equips_window();
    const Case cases[] = {{2, true, true},  {1, false, false}, {0, true, false},
                          {3, true, false}, {4, false, false}, {7, false, false}};
    for (const Case c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        host->inventory = Inventory();
        add_equip(InventoryType::EQUIPPED, 11, items::SWORD);
        add_equip(InventoryType::EQUIPPED, 5, items::TUNIC);
        window.modify(11, 0, 0);
        window.modify(5, 0, 0);
        // The server takes both off: only a refresh of a slot shows it
        // empty.
        host->inventory.remove(InventoryType::EQUIPPED, 11);
        host->inventory.remove(InventoryType::EQUIPPED, 5);
        window.modify(5, c.mode, 11);
        EXPECT_EQ(window.get_icon(5) == nullptr, c.slot_refreshed);
        EXPECT_EQ(window.get_icon(11) == nullptr, c.arg_refreshed);
    }
    add_equip(InventoryType::EQUIPPED, 5, items::TUNIC);
    window.modify(5, 0, 0);
    // Numbers outside 0..59 count as 0.
    window.modify(-11, 0, 0);
    window.modify(600, 0, 0);
    EXPECT_NE(window.get_icon(5), nullptr);
}

TEST_F(EquipInventory, EscapeClosesOnlyWhenPressed) {
    UIEquipInventory& window = equips_window();
    window.send_key(0, false, true);
    EXPECT_TRUE(window.is_active());
    window.send_key(0, true, false);
    EXPECT_TRUE(window.is_active());
    window.send_key(0, true, true);
    EXPECT_FALSE(window.is_active());
}

TEST_F(EquipInventory, ARebuiltIconBeingDraggedEndsTheDrag) {
    UIEquipInventory& window = equips_window();
    pick_weapon();
    ASSERT_NE(state().get_dragged_icon(), nullptr);
    window.modify(11, 0, 0);
    EXPECT_EQ(state().get_dragged_icon(), nullptr);
    drop_at({1000, 650});
    UI::get().draw(1.0f);

    // The same for the item window's icons.
    UIItemInventory& items = items_window();
    move(item_slot(2));
    press();
    release();
    ASSERT_EQ(state().get_dragged_icon(), items.get_icon(2));
    items.modify(InventoryType::EQUIP, 2, 0, 0);
    EXPECT_EQ(state().get_dragged_icon(), nullptr);
    drop_at({1000, 650});
    UI::get().draw(1.0f);
    EXPECT_TRUE(take_packets().empty());
}

}  // namespace
}  // namespace pq::test
