// The storage window's two grids with the requests they send: cells and
// their memory, selections, take-outs and stores with their prompts, the
// give-back of partial take-outs, icon drops, and prompts answered after
// the storage closed.
#include "storage_window_fixture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace pq::test {
namespace {

using StorageGrids = StorageTest;
using Packets = std::vector<std::vector<uint8_t>>;

constexpr uint8_t GRIDS_USE = 2;

TEST_F(StorageGrids, AMovedStackReappearsInItsCellAfterARebuild) {
    add_item(InventoryType::USE, 1, storage_items::TONIC, 4);
    add_item(InventoryType::USE, 2, storage_items::BLUE_TONIC, 4);
    open_with({{storage_items::TONIC, 10}, {storage_items::BLUE_TONIC, 20}});
    ASSERT_EQ(storage().storage_cells()[0], 0);
    ASSERT_EQ(storage().storage_cells()[1], 1);

    // Onto an empty cell, then onto its own cell (nothing changes).
    click(storage_cell(0));
    storage().send_icon(storage().storage_icons()[0], storage().get_position() + storage_cell(9));
    click(storage_cell(9));
    storage().send_icon(storage().storage_icons()[0], storage().get_position() + storage_cell(9));
    // Two player stacks swap their cells.
    click(player_cell(0));
    storage().send_icon(storage().player_icons()[0], storage().get_position() + player_cell(1));
    EXPECT_TRUE(take_packets().empty());

    storage().set_items_of(GRIDS_USE, {{storage_items::BLUE_TONIC, 20}, {storage_items::TONIC, 10}});
    storage().refresh_inventory(GRIDS_USE);
    EXPECT_EQ(storage().storage_cells()[9], 1);  // the tonics, now second in the list
    EXPECT_EQ(storage().storage_cells()[1], 0);
    EXPECT_EQ(storage().player_cells()[1], 0);  // slot 1's tonics
    EXPECT_EQ(storage().player_cells()[0], 1);
}

TEST_F(StorageGrids, TheEquipTabHasNoCountsPromptsOrGiveBacks) {
    add_equip(3, storage_items::CAP);
    open_with({}, 1, {{storage_items::SWORD, 1}, {storage_items::CAP, 1}});
    EXPECT_EQ(storage().storage_icons()[0].get_count(), -1);
    EXPECT_EQ(storage().player_icons()[0].get_count(), -1);

    double_click(storage_cell(1));
    double_click(player_cell(0));
    storage().take_out_count(0, 1);
    EXPECT_EQ(notice(), nullptr);
    EXPECT_TRUE(storage().give_backs().empty());
    EXPECT_EQ(take_packets(), (Packets{storage_take_out_request(1, 1), storage_store_request(3, storage_items::CAP, 1),
                                       storage_take_out_request(1, 0)}));
}

TEST_F(StorageGrids, GetTakesTheStackUnderTheLastCursorOrEverySelectedOne) {
    open_with({{storage_items::TONIC, 1}, {storage_items::BLUE_TONIC, 1}, {storage_items::TONIC, 1},
               {storage_items::BLUE_TONIC, 1}});
    // Nothing selected: the press on Get is the last cursor, over no stack.
    click_button(UIStorage::BT_GET);
    EXPECT_TRUE(take_packets().empty());
    // The stack under the cursor last seen, as when Get is pressed by key.
    move(storage_cell(2));
    storage().button_pressed(UIStorage::BT_GET);
    EXPECT_EQ(take_packets(), (Packets{storage_take_out_request(GRIDS_USE, 2)}));

    for (int16_t cell : {3, 0, 1})
        right_click(storage_cell(cell));
    right_click(storage_cell(2));
    right_click(storage_cell(2));  // selected and unselected again
    click_button(UIStorage::BT_GET);
    EXPECT_EQ(take_packets(), (Packets{storage_take_out_request(GRIDS_USE, 0), storage_take_out_request(GRIDS_USE, 1),
                                       storage_take_out_request(GRIDS_USE, 3)}));
    EXPECT_TRUE(storage().storage_selection().empty());
    EXPECT_EQ(notice(), nullptr);
}

TEST_F(StorageGrids, PutStoresTheSelectedItemsAndCountsAsk) {
    add_item(InventoryType::USE, 2, storage_items::TONIC, 1);
    add_item(InventoryType::USE, 5, storage_items::BLUE_TONIC, 40);
    open_with({});
    right_click(player_cell(0));
    right_click(player_cell(1));
    click_button(UIStorage::BT_PUT);
    EXPECT_EQ(take_packets(), (Packets{storage_store_request(2, storage_items::TONIC, 1)}));
    EXPECT_EQ(notice_text(), "How many would you like to store?");
    enter("15");
    EXPECT_EQ(take_packets(), (Packets{storage_store_request(5, storage_items::BLUE_TONIC, 15)}));
    EXPECT_TRUE(storage().player_selection().empty());
}

TEST_F(StorageGrids, APromptAnsweredWithTheWholeStackRecordsNoGiveBack) {
    open_with({{storage_items::TONIC, 100}});
    double_click(storage_cell(0));
    EXPECT_EQ(notice_text(), "How many would you like to take out?");
    enter("100");
    EXPECT_TRUE(storage().give_backs().empty());
    EXPECT_EQ(take_packets(), (Packets{storage_take_out_request(GRIDS_USE, 0)}));
}

TEST_F(StorageGrids, ThirtyOfAHundredGivesSeventyBackWhateverWasHeld) {
    for (int16_t held : {0, 50}) {
        SCOPED_TRACE(held);
        inventory = Inventory();
        inventory.set_slotmax(InventoryType::USE, 96);
        if (held > 0)
            add_item(InventoryType::USE, 4, storage_items::TONIC, held);
        open_with({{storage_items::BLUE_TONIC, 7}, {storage_items::TONIC, 100}});
        double_click(storage_cell(1));
        enter("30");
        EXPECT_EQ(take_packets(), (Packets{storage_take_out_request(GRIDS_USE, 1)}));
        ASSERT_EQ(storage().give_backs().size(), 1u);

        // Another tab's change settles nothing; then the stack arrives,
        // merged with the one held or in a slot of its own.
        storage().refresh_inventory(4);
        EXPECT_TRUE(take_packets().empty());
        const int16_t slot = held > 0 ? int16_t{4} : int16_t{1};
        inventory.add_item(InventoryType::USE, slot, storage_items::TONIC, false, 0,
                           static_cast<int16_t>(held + 100), "", 0);
        storage().refresh_inventory(GRIDS_USE);
        EXPECT_EQ(take_packets(), (Packets{storage_store_request(slot, storage_items::TONIC, 70)}));
        EXPECT_TRUE(storage().give_backs().empty());
        EXPECT_EQ(storage().player_items().size(), 1u);
    }
}

TEST_F(StorageGrids, AGiveBackWaitsUntilTheStackArrives) {
    open_with({{storage_items::TONIC, 100}});
    double_click(storage_cell(0));
    enter("30");
    take_packets();
    // One tonic picked up meanwhile is not the stack.
    add_item(InventoryType::USE, 1, storage_items::TONIC, 1);
    storage().refresh_inventory(GRIDS_USE);
    EXPECT_TRUE(take_packets().empty());
    EXPECT_EQ(storage().give_backs().size(), 1u);
}

TEST_F(StorageGrids, CloseResetAndARefusalDropPendingGiveBacks) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        inventory = Inventory();
        inventory.set_slotmax(InventoryType::USE, 96);
        open_with({{storage_items::TONIC, 100}});
        double_click(storage_cell(0));
        enter("30");
        ASSERT_EQ(storage().give_backs().size(), 1u);
        if (way == 0)
            storage().close();
        else if (way == 1)
            storage().reset(storage_npcs::KEEPER, 24, 0);
        else
            storage().drop_give_backs();
        EXPECT_TRUE(storage().give_backs().empty());
        take_packets();
        // A later gain of the item is the player's to keep.
        add_item(InventoryType::USE, 1, storage_items::TONIC, 100);
        storage().refresh_inventory(GRIDS_USE);
        EXPECT_TRUE(take_packets().empty());
    }
}

TEST_F(StorageGrids, APromptAnsweredAfterItsStorageClosedSendsNothing) {
    struct Prompt {
        const char* asked;
        const char* answer;
    };
    const Prompt prompts[] = {
        {"How many would you like to take out?", "30"},
        {"How many would you like to store?", "15"},
        {"How much gold would you like to store?", "500"},
        {"How much gold would you like to take out?", "1"},
    };
    const auto ask = [this](size_t prompt) {
        switch (prompt) {
            case 0:
                double_click(storage_cell(0));
                break;
            case 1:
                right_click(player_cell(0));
                click_button(UIStorage::BT_PUT);
                break;
            default:
                click_button(prompt == 2 ? UIStorage::BT_IN_COIN : UIStorage::BT_OUT_COIN);
                break;
        }
    };
    for (size_t prompt = 0; prompt < std::size(prompts); ++prompt) {
        // Closed, or closed and opened again: either way another visit's.
        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(std::string(prompts[prompt].asked) + (reopened ? " reopened" : " closed"));
            inventory = Inventory();
            inventory.set_slotmax(InventoryType::USE, 96);
            inventory.set_gold(5000);
            add_item(InventoryType::USE, 5, storage_items::BLUE_TONIC, 40);
            open_with({{storage_items::TONIC, 100}}, GRIDS_USE, {}, 700);
            ask(prompt);
            ASSERT_EQ(notice_text(), prompts[prompt].asked);
            click_button(UIStorage::BT_EXIT);
            if (reopened)
                open_with({{storage_items::TONIC, 100}}, GRIDS_USE, {}, 700);
            take_packets();
            enter(prompts[prompt].answer);
            EXPECT_TRUE(take_packets().empty());
            EXPECT_TRUE(storage().give_backs().empty());
        }
    }
}

TEST_F(StorageGrids, ANewListClearsTheSelection) {
    add_item(InventoryType::USE, 1, storage_items::TONIC, 3);
    open_with({{storage_items::TONIC, 10}, {storage_items::BLUE_TONIC, 20}});
    right_click(storage_cell(1));
    right_click(player_cell(0));
    // The same list keeps it; another one clears it, so Get never takes
    // the stack that moved into the selected index.
    storage().set_items_of(GRIDS_USE, {{storage_items::TONIC, 10}, {storage_items::BLUE_TONIC, 20}});
    storage().refresh_inventory(GRIDS_USE);
    EXPECT_EQ(storage().storage_selection().size(), 1u);
    EXPECT_EQ(storage().player_selection().size(), 1u);
    storage().set_items_of(GRIDS_USE, {{storage_items::BLUE_TONIC, 20}, {storage_items::TONIC, 10}});
    EXPECT_TRUE(storage().storage_selection().empty());
    inventory.add_item(InventoryType::USE, 1, storage_items::TONIC, false, 0, 2, "", 0);
    storage().refresh_inventory(GRIDS_USE);
    EXPECT_TRUE(storage().player_selection().empty());
    click_button(UIStorage::BT_GET);
    click_button(UIStorage::BT_PUT);
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(StorageGrids, TheWheelReachesEveryStack) {
    std::vector<UIStorage::StorageItem> stacks;
    for (int16_t i = 0; i < 26; ++i)
        stacks.push_back({i % 2 == 0 ? storage_items::TONIC : storage_items::BLUE_TONIC, 1});
    open_with(stacks);
    ASSERT_EQ(storage().storage_cells().size(), 28u);
    EXPECT_EQ(storage().storage_cells()[25], 25);
    EXPECT_EQ(storage().storage_cell_at(storage_cell(0)), 0);

    move(storage_cell(0));
    storage().send_scroll(-1.0);
    storage().send_scroll(-1.0);  // one row is all there is to scroll
    EXPECT_EQ(storage().scroll_row(), 1);
    // The last row on screen holds stacks 24 and 25.
    double_click(storage_cell(20));
    double_click(storage_cell(21));
    EXPECT_EQ(take_packets(), (Packets{storage_take_out_request(GRIDS_USE, 24), storage_take_out_request(GRIDS_USE, 25)}));
    storage().send_scroll(1.0);
    EXPECT_EQ(storage().scroll_row(), 0);
}

TEST_F(StorageGrids, IconDropsTakeOutAndStoreWholeStacks) {
    add_item(InventoryType::USE, 6, storage_items::BLUE_TONIC, 40);
    open_with({{storage_items::TONIC, 100}});
    const Point<int16_t> at = storage().get_position();

    // A stored stack onto the player side, then onto a slot of the item
    // window (which hands every dropped icon to drop_on_items).
    click(storage_cell(0));
    storage().send_icon(storage().storage_icons()[0], at + player_cell(20));
    storage().storage_icons()[0].drop_on_items(GRIDS_USE, 0, 7, false);
    // The player's stack onto the storage side: whole, without a prompt.
    click(player_cell(0));
    storage().send_icon(storage().player_icons()[0], at + storage_cell(5));
    EXPECT_EQ(notice(), nullptr);
    // An icon of another window changes nothing here.
    storage().send_icon(Icon(), at + storage_cell(5));
    EXPECT_EQ(take_packets(), (Packets{storage_take_out_request(GRIDS_USE, 0), storage_take_out_request(GRIDS_USE, 0),
                                       storage_store_request(6, storage_items::BLUE_TONIC, 40)}));
    EXPECT_TRUE(storage().give_backs().empty());
}

TEST_F(StorageGrids, ClicksOutsideTheListsAreIgnored) {
    open_with({{storage_items::TONIC, 5}});
    double_click(storage_cell(3));
    right_click(storage_cell(3));
    storage().take_out(1);
    storage().take_out(-1);
    storage().take_out_count(4, 2);
    storage().take_out_count(0, 0);
    EXPECT_TRUE(storage().storage_selection().empty());
    EXPECT_TRUE(take_packets().empty());
    EXPECT_EQ(notice(), nullptr);
}

}  // namespace
}  // namespace pq::test
