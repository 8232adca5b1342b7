// The item window: tabs, the small view's rows and scrolling, the gather and
// sort buttons, the gold and flask figures, modify and the newest-item
// marker, and which slots the mouse finds.
#include "inventory_window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq::test {
namespace {

using ItemInventory = InventoryWindowTest;

// Walks the tabs with the TAB key and checks after each step that the button of the shown tab is
// the one pressed button. The walk ends on the equip tab again, which the checks after the loop
// rely on.
TEST_F(ItemInventory, TabWalksTheTabButtonsAndThePressedTabStaysPressed) {
    enter_game();
    UIItemInventory& window = items_window();
    ASSERT_EQ(window.get_tab(), InventoryType::EQUIP);
    EXPECT_EQ(window.get_button(UIItemInventory::BT_TAB_EQUIP)->get_state(), Button::PRESSED);

    // Buttons run equip, use, etc, setup, cash, then back to equip.
    const InventoryType walk[] = {InventoryType::USE, InventoryType::ETC, InventoryType::SETUP, InventoryType::CASH,
                                  InventoryType::EQUIP};
    // The expected order is that of the buttons, with etc before setup. The inner loop steps
    // through the button ids from equip to cash, so it needs those five ids to be consecutive.
    for (InventoryType expected : walk) {
        window.send_key(KeyAction::TAB, true, false);
        EXPECT_EQ(window.get_tab(), expected);
        const uint16_t button = UIItemInventory::button_of_tab(expected);
        for (uint16_t id = UIItemInventory::BT_TAB_EQUIP; id <= UIItemInventory::BT_TAB_CASH; ++id)
            EXPECT_EQ(window.get_button(id)->get_state(), id == button ? Button::PRESSED : Button::NORMAL)
                << "button " << id << " on tab " << static_cast<int>(expected);
    }
    // A released key does nothing.
    window.send_key(KeyAction::TAB, false, false);
    EXPECT_EQ(window.get_tab(), InventoryType::EQUIP);

    // Clicking the shown tab keeps it pressed and changes nothing.
    Button* equip = window.get_button(UIItemInventory::BT_TAB_EQUIP);
    // The bounds are taken at the window's position, which makes them screen coordinates. The
    // click then lands three pixels inside the button's top left corner.
    const Rectangle<int16_t> box = equip->bounds(window.get_position());
    click(box.get_left_top() + Point<int16_t>(3, 3));
    EXPECT_EQ(window.get_tab(), InventoryType::EQUIP);
    EXPECT_EQ(equip->get_state(), Button::PRESSED);
}

// A row holds four slots and the small view shows six rows. The row count comes from the last
// occupied slot, rounded up to whole rows: slot 30 gives 8 rows, and an empty tab keeps the
// minimum of 6.
TEST_F(ItemInventory, RowsFollowTheLastOccupiedSlot) {
    enter_game();
    UIItemInventory& window = items_window();
    window.change_tab(InventoryType::ETC);
    // An empty tab still has six rows: slots 1 to 24, no scrolling.
    EXPECT_EQ(window.get_rows(), 6);
    EXPECT_EQ(window.get_shown_range(), Range(1, 24));
    EXPECT_FALSE(window.get_slider().is_enabled());

    // The inventory is filled behind the window's back, and the window learns of it through the
    // modify call that follows. One call for slot 30 is enough to bring the row count up to date.
    add_item(InventoryType::ETC, 3, items::PELT, 5);
    add_item(InventoryType::ETC, 30, items::PELT, 2);
    window.modify(InventoryType::ETC, 30, 0, 0);
    EXPECT_EQ(window.get_rows(), 8);
    EXPECT_TRUE(window.get_slider().is_enabled());

    // Each step of -1.0 moves the view down one row of four slots: 1 to 24, then 5 to 28, then 9
    // to 32. With 8 rows and 6 shown, two steps are the whole way.
    window.send_scroll(-1.0);
    window.send_scroll(-1.0);
    ASSERT_EQ(window.get_shown_range(), Range(9, 32));
    // A third step would pass the last row.
    window.send_scroll(-1.0);
    EXPECT_EQ(window.get_shown_range(), Range(9, 32));
    EXPECT_NE(window.get_icon(30), nullptr);

    // The view is still scrolled down by two rows when the last item goes. Once six rows are left
    // it has to return to the top, or it would show slots 25 to 32, which no longer have rows.
    host->inventory.remove(InventoryType::ETC, 30);
    window.modify(InventoryType::ETC, 30, 3, 0);
    EXPECT_EQ(window.get_rows(), 6);
    EXPECT_EQ(window.get_shown_range(), Range(1, 24));
    EXPECT_FALSE(window.get_slider().is_enabled());
    EXPECT_EQ(window.get_icon(30), nullptr);
}

// Gather and sort share a place in each view, and a finished gather swaps the first for the
// second. The state belongs to the window, so it carries over to the full view, and a change of
// tab resets it.
TEST_F(ItemInventory, AGatherResultOffersSortUntilTheTabChanges) {
    enter_game();
    UIItemInventory& window = items_window();
    const auto shown = [&window](uint16_t id) { return window.get_button(id)->is_active(); };
    EXPECT_TRUE(shown(UIItemInventory::BT_GATHER_SM));
    EXPECT_FALSE(shown(UIItemInventory::BT_SORT_SM));

    // Puts the window into the state after a gather result without any request going out.
    window.set_sort(true);
    EXPECT_FALSE(shown(UIItemInventory::BT_GATHER_SM));
    EXPECT_TRUE(shown(UIItemInventory::BT_SORT_SM));

    // The full view offers its own sort button.
    window.button_pressed(UIItemInventory::BT_FULL_SM);
    EXPECT_TRUE(shown(UIItemInventory::BT_SORT));
    EXPECT_FALSE(shown(UIItemInventory::BT_GATHER));
    EXPECT_FALSE(shown(UIItemInventory::BT_SORT_SM));

    // The full view is still open here, so its gather button returns while the small view's one
    // stays hidden.
    window.change_tab(InventoryType::USE);
    EXPECT_FALSE(window.is_gather_done());
    EXPECT_TRUE(shown(UIItemInventory::BT_GATHER));
    EXPECT_FALSE(shown(UIItemInventory::BT_SORT));
    EXPECT_FALSE(shown(UIItemInventory::BT_GATHER_SM));
}

TEST_F(ItemInventory, GoldAndFlaskFigures) {
    struct Case {
        int64_t gold;
        const char* text;
    };
    // The grouping has to leave no leading comma at 999 and to keep the sign out of the groups.
    // INT64_MIN is the edge case because its positive counterpart does not fit an int64_t, so it
    // can't be formatted by plain negation.
    const Case cases[] = {{0, "0"},
                          {999, "999"},
                          {1000, "1,000"},
                          {1234567, "1,234,567"},
                          {-1234, "-1,234"},
                          {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const Case& c : cases)
        EXPECT_EQ(UIItemInventory::format_gold(c.gold), c.text) << c.gold;

    // Up to 9999 the fill is written in full. From 10000 on it is cut to whole thousands, not
    // rounded up: 12345 becomes 12k. A negative fill reads as 0.
    EXPECT_EQ(UIItemInventory::format_flask_fill(12345), "12k");
    EXPECT_EQ(UIItemInventory::format_flask_fill(9999), "9999");
    EXPECT_EQ(UIItemInventory::format_flask_fill(10000), "10k");
    EXPECT_EQ(UIItemInventory::format_flask_fill(0), "0");
    EXPECT_EQ(UIItemInventory::format_flask_fill(-5), "0");

    // The label follows the inventory at every step.
    host->inventory.set_gold(1234567);
    enter_game();
    UIItemInventory& window = items_window();
    UI::get().update();
    EXPECT_EQ(window.get_gold_label().get_text(), "1,234,567");
}

// Each case changes the inventory, then reports the change to the window with a mode: 0 new item,
// 1 count down, 2 move to the slot in the value, 3 removal, 4 count up. A new item and a count up
// set the marker; the other modes listed leave it unset.
TEST_F(ItemInventory, ModifyRefreshesTheShownTabAndMovesTheMarker) {
    struct Case {
        const char* name;
        InventoryType type;
        int16_t slot;
        int8_t mode;
        int16_t value;
        // The inventory after the change, as the handler leaves it.
        std::function<void(Inventory&)> change;
        // Expected: icons at slots 2 and 7 (their counts, -2 for no icon) and the marker.
        int16_t count2;
        int16_t count7;
        InventoryType marker_tab;
        int16_t marker_slot;
    };
    // Cases with this change leave ten potions in the inventory. The 6 and 12 they expect can
    // therefore only come from the value given to modify, whereas the new item's count of 4 comes
    // from the inventory.
    const auto none = [](Inventory&) {};
    const Case cases[] = {
        {"new item", InventoryType::USE, 7, 0, 0,
         [](Inventory& inv) { inv.add_item(InventoryType::USE, 7, items::POTION, false, 0, 4, "", 0); }, 10, 4,
         InventoryType::USE, 7},
        {"count down", InventoryType::USE, 2, 1, 6, none, 6, -2, InventoryType::NONE, 0},
        {"moved", InventoryType::USE, 2, 2, 7,
         [](Inventory& inv) { inv.swap(InventoryType::USE, 2, InventoryType::USE, 7); }, -2, 10, InventoryType::NONE,
         0},
        {"removed", InventoryType::USE, 2, 3, 0, [](Inventory& inv) { inv.remove(InventoryType::USE, 2); }, -2, -2,
         InventoryType::NONE, 0},
        {"count up", InventoryType::USE, 2, 4, 12, none, 12, -2, InventoryType::USE, 2},
        {"another tab", InventoryType::ETC, 2, 0, 0, none, 10, -2, InventoryType::ETC, 2},
        {"slot 0", InventoryType::USE, 0, 0, 0, none, 10, -2, InventoryType::NONE, 0},
        {"unknown mode", InventoryType::USE, 2, 9, 0, none, 10, -2, InventoryType::NONE, 0},
    };
    enter_game();
    UIItemInventory& window = items_window();
    window.change_tab(InventoryType::USE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with ten potions in slot 2 alone, as the case before may have moved,
        // removed or recounted them.
        host->inventory = Inventory();
        host->inventory.set_slotmax(InventoryType::USE, 24);
        add_item(InventoryType::USE, 2, items::POTION, 10);
        // Going to another tab and back makes the window take up the icons of the replaced
        // inventory. The marker is then cleared so that one set by the previous case can't pass
        // for this one's.
        window.change_tab(InventoryType::ETC);
        window.change_tab(InventoryType::USE);
        window.clear_new();
        c.change(host->inventory);
        window.modify(c.type, c.slot, c.mode, c.value);
        const auto count_at = [&window](int16_t slot) {
            const Icon* icon = window.get_icon(slot);
            return icon ? icon->get_count() : int16_t{-2};
        };
        EXPECT_EQ(count_at(2), c.count2);
        EXPECT_EQ(count_at(7), c.count7);
        EXPECT_EQ(window.get_new_tab(), c.marker_tab);
        EXPECT_EQ(window.get_new_slot(), c.marker_slot);
    }

    // A count change, move or removal of the marked slot clears the marker;
    // of another slot it stays.
    window.modify(InventoryType::USE, 2, 4, 11);
    // The marker sits on slot 2 after the count up, so a removal at slot 5 must not touch it. The
    // count down at slot 2 that follows does clear it, and 0 stands for no marked slot.
    window.modify(InventoryType::USE, 5, 3, 0);
    EXPECT_EQ(window.get_new_slot(), 2);
    window.modify(InventoryType::USE, 2, 1, 10);
    EXPECT_EQ(window.get_new_slot(), 0);
}

// The menu key hides the window while the mouse rests on an item and a marker is set, so both have
// something to lose. The same key shows the window again on the tab it was left on.
TEST_F(ItemInventory, HidingClearsTheMarkerAndTheTooltip) {
    add_item(InventoryType::USE, 1, items::POTION, 3);
    enter_game();
    UIItemInventory& window = items_window();
    window.change_tab(InventoryType::USE);
    window.modify(InventoryType::USE, 1, 0, 0);
    move(item_slot(1));
    ASSERT_EQ(state().get_tooltip_parent(), Tooltip::ITEMINVENTORY);
    ASSERT_EQ(window.get_new_slot(), 1);

    state().send_key(KeyType::MENU, 1, true, false);
    EXPECT_FALSE(window.is_active());
    EXPECT_EQ(state().get_tooltip_parent(), Tooltip::NONE);
    EXPECT_EQ(window.get_new_slot(), 0);
    EXPECT_EQ(window.get_new_tab(), InventoryType::NONE);
    // The tab survives hiding.
    state().send_key(KeyType::MENU, 1, true, false);
    EXPECT_TRUE(window.is_active());
    EXPECT_EQ(window.get_tab(), InventoryType::USE);
}

// The full view sets four blocks side by side, each 4 columns by 8 rows, or 32 slots. Columns are
// 36 pixels apart and rows 35, starting at (10, 51). Slot 33 opens the second block, so it is in
// column 4 of the top row.
TEST_F(ItemInventory, TheFullViewFindsEverySlotWhereItIsDrawn) {
    add_item(InventoryType::ETC, 1, items::PELT, 1);
    add_item(InventoryType::ETC, 25, items::PELT, 2);
    add_item(InventoryType::ETC, 128, items::PELT, 3);
    host->inventory.set_slotmax(InventoryType::ETC, 128);
    enter_game();
    UIItemInventory& window = items_window();
    window.change_tab(InventoryType::ETC);
    window.button_pressed(UIItemInventory::BT_FULL_SM);
    ASSERT_TRUE(window.is_full());
    EXPECT_EQ(window.get_dimension(), Point<int16_t>(600, 372));

    // Slot 128 is the last of the fourth block: bottom right.
    EXPECT_EQ(window.slot_position(128), Point<int16_t>(10 + 15 * 36, 51 + 7 * 35));
    EXPECT_EQ(window.slot_position(33), Point<int16_t>(10 + 4 * 36, 51));
    for (int16_t slot : {1, 24, 25, 33, 100, 128})
        EXPECT_EQ(window.slot_at(window.slot_position(slot) + Point<int16_t>(16, 16)), slot) << slot;
    // Between the grid's edges nothing.
    EXPECT_EQ(window.slot_at({11, 60}), 0);
    // The sixteenth column ends at 10 + 16 * 36 = 586, so x 590 is past it. The next check is two
    // pixels below the eighth row.
    EXPECT_EQ(window.slot_at({590, 60}), 0);
    EXPECT_EQ(window.slot_at({100, 51 + 8 * 35 + 2}), 0);

    // Slot 128 takes the tooltip and the double-click's drag.
    move(item_slot(128));
    EXPECT_EQ(state().get_tooltip_parent(), Tooltip::ITEMINVENTORY);
    press();
    EXPECT_EQ(state().get_dragged_icon(), window.get_icon(128));

    // Back in the small view, the same point is no slot at all.
    state().cancel_drag();
    release();
    window.button_pressed(UIItemInventory::BT_SMALL);
    EXPECT_FALSE(window.is_full());
    EXPECT_EQ(window.slot_at({10 + 15 * 36 + 16, 51 + 7 * 35 + 16}), 0);
}

TEST_F(ItemInventory, DrawsTheShownSlotsAndLocksThoseBeyondTheLimit) {
    add_item(InventoryType::USE, 1, items::POTION, 3);
    // The small view shows slots 1 to 24, so a limit of 20 leaves four of them locked.
    host->inventory.set_slotmax(InventoryType::USE, 20);
    enter_game();
    UIItemInventory& window = items_window();
    window.change_tab(InventoryType::USE);
    const Texture locked(nx_ui["UIWindow2.img"]["Item"]["disabled"]);
    const Texture potion(nx_item["Consume"]["0200.img"]["02000000"]["info"]["icon"]);
    // Naming the two pictures lets the drawn quads be counted by name. The new frame keeps what
    // was drawn earlier out of the count.
    name(locked, "locked");
    name(potion, "potion");
    new_frame();
    window.draw(1.0f);
    int32_t locks = 0;
    int32_t potions = 0;
    for (const DrawnQuad& quad : drawn_pictures()) {
        locks += quad.name == "locked";
        potions += quad.name == "potion";
    }
    EXPECT_EQ(locks, 4);  // slots 21 to 24
    EXPECT_EQ(potions, 1);
}

}  // namespace
}  // namespace pq::test
