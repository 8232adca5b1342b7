// The storage window's frame on the recording backend with the generated
// Trunk art: its two layouts, tabs, gold prompts, closing and keeper art.
#include "storage_window_fixture.h"

#include "data/nx/nx_files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pq::test {
namespace {

using StorageWindow = StorageTest;
using Item = UIStorage::StorageItem;

// Pictures drawn with their top-left corner at the window-relative point.
size_t storage_drawn_at(const std::vector<DrawnQuad>& quads, const UIStorage& window, Point<int16_t> relative) {
    // Counts exact corner matches, so a picture drawn twice fails a check for one. Glyphs are left
    // out because text may start at the same point as a picture.
    const Point<int16_t> at = window.get_position() + relative;
    return static_cast<size_t>(std::count_if(quads.begin(), quads.end(), [at](const DrawnQuad& quad) {
        return quad.left_top() == at && quad.name != "glyph";
    }));
}

// Runs the same stacks and gold through both layouts, so what differs between the two halves comes
// from the background art alone.
TEST_F(StorageWindow, TheWideLayoutHasThePlayerSideAndTheNarrowOneNone) {
    add_item(InventoryType::USE, 4, storage_items::TONIC, 10);
    inventory.set_gold(1234);

    UIStorage& wide = make_storage();
    // Constructing the window does not show it; it becomes active once open_with resets it.
    EXPECT_FALSE(wide.is_active());
    EXPECT_EQ(wide.get_dimension(), Point<int16_t>(772, 345));
    EXPECT_TRUE(wide.has_player_side());
    open_with({{storage_items::BLUE_TONIC, 3}}, 2, {}, 5000);
    wide.update();
    EXPECT_EQ(wide.player_cells().size(), 96u);
    ASSERT_EQ(wide.player_items().size(), 1u);
    // Cells hold an index into player_items, not an inventory slot: the tonics in slot 4 are entry
    // 0 and take the first cell.
    EXPECT_EQ(wide.player_cells()[0], 0);
    EXPECT_EQ(wide.player_cell_at(player_cell(0)), 0);
    EXPECT_EQ(wide.stored_gold_text(), "5,000");
    EXPECT_EQ(wide.player_gold_text(), "1,234");
    // Starts a fresh record, so only the quads of the following draw are counted.
    new_frame();
    wide.draw(1.0f);
    // The coins beside the stored and the player's gold.
    EXPECT_EQ(storage_drawn_at(drawn(), wide, {52, 318}), 1u);
    EXPECT_EQ(storage_drawn_at(drawn(), wide, {186 + 49, 320}), 1u);

    // The wide window leaves the state before another of its type is put there; the wide reference
    // is not used after this.
    ui->state().remove(UIElement::STORAGE);
    UIStorage& narrow = make_storage(true);
    EXPECT_EQ(narrow.get_dimension(), Point<int16_t>(186, 345));
    EXPECT_FALSE(narrow.has_player_side());
    open_with({{storage_items::BLUE_TONIC, 3}}, 2, {}, 5000);
    narrow.update();
    EXPECT_TRUE(narrow.player_cells().empty());
    // The point is (204, 118), right of the narrow window's edge at 186, so no cell is found. An
    // origin asked for anyway comes back as (0, 0).
    EXPECT_EQ(narrow.player_cell_at(player_cell(0)), -1);
    EXPECT_EQ(narrow.player_cell_origin(3), Point<int16_t>(0, 0));
    new_frame();
    narrow.draw(1.0f);
    // One coin, the storage's.
    EXPECT_EQ(storage_drawn_at(drawn(), narrow, {52, 318}), 1u);
    EXPECT_EQ(storage_drawn_at(drawn(), narrow, {186 + 49, 320}), 0u);
    // Beside the storage grid nothing is hit.
    double_click({170, 150});
    // The grid ends at 11 + 4 * 36 = 155, so x = 170 is still inside the window but past the last
    // column.
    right_click({170, 150});
    click_button(UIStorage::BT_PUT);
    EXPECT_TRUE(take_packets().empty());
}

// The buttons stand in another order than the tab numbers: etc (4) comes before setup (3). Equip
// is clicked last because it is shown at the start, so each click changes the tab.
TEST_F(StorageWindow, TabsInTheirArtOrder) {
    open_with({}, 1);
    EXPECT_EQ(storage().shown_tab(), 1);
    EXPECT_EQ(storage().get_button(UIStorage::TAB_EQUIP)->get_state(), Button::PRESSED);
    EXPECT_EQ(storage().get_button(UIStorage::BT_SORT)->get_state(), Button::DISABLED);
    const struct {
        uint16_t button;
        uint8_t tab;
    } cases[] = {{UIStorage::TAB_USE, 2}, {UIStorage::TAB_ETC, 4}, {UIStorage::TAB_SETUP, 3},
                 {UIStorage::TAB_CASH, 5}, {UIStorage::TAB_EQUIP, 1}};
    for (const auto& c : cases) {
        click_button(c.button);
        EXPECT_EQ(storage().shown_tab(), c.tab) << c.button;
        EXPECT_EQ(UIStorage::tab_button(c.tab), c.button);
        EXPECT_EQ(storage().get_button(c.button)->get_state(), Button::PRESSED) << c.button;
    }
    // Numbers outside 1 to 5 fall back to the equip button.
    EXPECT_EQ(UIStorage::tab_button(0), UIStorage::TAB_EQUIP);
    EXPECT_EQ(UIStorage::tab_button(9), UIStorage::TAB_EQUIP);
    // The cursor left: the shown tab stays lit as pressed.
    move({400, 200});
    EXPECT_EQ(storage().get_button(UIStorage::TAB_EQUIP)->get_state(), Button::PRESSED);
    EXPECT_EQ(storage().get_button(UIStorage::TAB_USE)->get_state(), Button::NORMAL);
}

// Pressing the shown tab again differs from a plain refresh, which keeps the selections while the
// lists are unchanged: here both are cleared, yet the moved stack keeps its cell.
TEST_F(StorageWindow, TheShownTabPressedAgainStaysPressedAndRebuilds) {
    add_item(InventoryType::USE, 2, storage_items::TONIC, 5);
    open_with({{storage_items::TONIC, 10}, {storage_items::BLUE_TONIC, 20}});
    right_click(storage_cell(1));
    right_click(player_cell(0));
    ASSERT_EQ(storage().storage_selection().size(), 1u);
    ASSERT_EQ(storage().player_selection().size(), 1u);
    // A stack moved aside comes back to its first cell with the rebuild only
    // through the cell memory, which the rebuild keeps.
    click(storage_cell(0));
    storage().send_icon(storage().storage_icons()[0], storage().get_position() + storage_cell(7));
    ASSERT_EQ(storage().storage_cells()[7], 0);

    click_button(UIStorage::TAB_USE);
    EXPECT_EQ(storage().get_button(UIStorage::TAB_USE)->get_state(), Button::PRESSED);
    EXPECT_TRUE(storage().storage_selection().empty());
    EXPECT_TRUE(storage().player_selection().empty());
    EXPECT_EQ(storage().storage_cells()[7], 0);
    // The rebuild replaces the icons; had it appended them, there would be four and two.
    EXPECT_EQ(storage().storage_icons().size(), 2u);
    EXPECT_EQ(storage().player_icons().size(), 1u);
}

TEST_F(StorageWindow, GoldPrompts) {
    inventory.set_gold(5000);
    open_with({}, 1, {}, 700);

    click_button(UIStorage::BT_IN_COIN);
    EXPECT_EQ(notice_text(), "How much gold would you like to store?");
    // One more than the 5000 held. No request goes out, and the prompt is opened anew for the
    // valid answer.
    enter("5001");  // more than held: the prompt refuses
    EXPECT_TRUE(take_packets().empty());
    click_button(UIStorage::BT_IN_COIN);
    enter("500");
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{storage_gold_request(-500)}));

    click_button(UIStorage::BT_OUT_COIN);
    EXPECT_EQ(notice_text(), "How much gold would you like to take out?");
    enter("1");
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{storage_gold_request(1)}));

    // More gold than a count holds: the prompt offers the largest one.
    inventory.set_gold(3000000000LL);
    // The offer is capped at 2147483647, whose negative still fits the request's four bytes.
    // Cutting 3000000000 down to 32 bits would instead give -1294967296.
    storage().ask_gold(true);
    enter("2147483647");
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{storage_gold_request(-2147483647)}));
}

// Each direction looks at its own source: 700 stored does not help when nothing is held, nor 5000
// held when nothing is stored. Negative amounts count as nothing.
TEST_F(StorageWindow, NoGoldPromptWithNothingToMove) {
    const struct {
        int64_t held;
        int32_t stored;
        bool store;
    } cases[] = {{0, 700, true}, {-5, 700, true}, {5000, 0, false}, {5000, -20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store ? "store" : "take out");
        inventory.set_gold(c.held);
        open_with({}, 1, {}, c.stored);
        storage().ask_gold(c.store);
        EXPECT_EQ(notice(), nullptr);
        EXPECT_TRUE(take_packets().empty());
    }
}

TEST_F(StorageWindow, EscapeDoesWhatExitDoesWithOneCloseRequest) {
    add_item(InventoryType::USE, 1, storage_items::TONIC, 5);
    // Both rounds use the same window, so the second also shows that it opens again after Escape
    // closed it.
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "escape" : "exit");
        open_with({{storage_items::TONIC, 10}});
        right_click(storage_cell(0));
        if (escape) {
            storage().send_key(0, false, true);  // a release does nothing
            EXPECT_TRUE(storage().is_active());
            storage().send_key(0, true, true);
        } else {
            click_button(UIStorage::BT_EXIT);
        }
        EXPECT_FALSE(storage().is_active());
        // Comparing the whole record also catches a second close request, not just a missing one.
        EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{storage_close_request()}));
        EXPECT_TRUE(storage().storage_selection().empty());
        EXPECT_TRUE(storage().storage_cells().empty());
        EXPECT_TRUE(storage().storage_icons().empty());
        // The lists stay for the server's later answers.
        EXPECT_EQ(storage().items_of(2).size(), 1u);
    }
}

// The keeper has both "stand" and "say" pictures, and "say" wins.
TEST_F(StorageWindow, KeeperArt) {
    UIStorage& window = make_storage();
    const struct {
        int32_t npc;
        const char* art;
    } cases[] = {
        {storage_npcs::KEEPER, "9100000.img/say"},
        {storage_npcs::LINKED, "9100000.img/say"},        // the link is followed
        {storage_npcs::STAND_ONLY, "9100004.img/stand"},  // no pictures anywhere: "stand"
        {storage_npcs::BARE, "9100004.img/stand"},        // nothing at all: the old art stays
    };
    // The order of the cases matters: the last NPC has no art, so it keeps the path left by the
    // one before it, while npc_id still changes.
    for (const auto& c : cases) {
        window.reset(c.npc, 24, 0);
        EXPECT_EQ(window.npc_art(), c.art) << c.npc;
        EXPECT_EQ(window.npc_id(), c.npc);
    }
    // No lists were set here; reset alone makes the window active.
    EXPECT_TRUE(window.is_active());
}

}  // namespace
}  // namespace pq::test
