// The bot page of the character information window: its tabs, counts and
// icons, the scrolled grid as drawn and as hit, and the take and give
// requests of the items dragged out of it or dropped on it.
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/icon.h"
#include "ui/windows/character/ui_char_info.h"

#include "../../../support/look_tables.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

// Small enough for one byte, so the expected packets can spell the four-byte id as BOT, 0, 0, 0.
constexpr int32_t BOT = 7;
// Items drawn by the grid test; no other test builds their records.
constexpr int32_t DRAWN_FIRST = 2000600;
// Thirty items in four columns fill seven lines and half of an eighth, which gives the grid test
// both lines to scroll and empty cells at the end.
constexpr int32_t DRAWN_COUNT = 30;
// This item and PLAIN_ITEM both get an icon of 24 pixels and a raw icon of 28, so the texture size
// tells which of the two pictures the page chose.
constexpr int32_t RAW_ICON_ITEM = 2385000;
constexpr int32_t PLAIN_ITEM = 2000550;

// An item of the player's inventory as another window's icon carries it.
class PlayerItem : public Icon::NullType {
public:
    // Overrides just the getters that identify an item; everything else keeps the behaviour of
    // NullType.
    PlayerItem(uint8_t type, int16_t slot) : type_(type), slot_(slot) {}
    Icon::IconType get_type() const override { return Icon::ITEM; }
    int16_t get_slot() const override { return slot_; }
    uint8_t get_inventory_type() const override { return type_; }

private:
    uint8_t type_;
    int16_t slot_;
};

class BotInventory : public test::WidgetTest {
protected:
    // The order matters: the base fixture and clean look tables first, then the UI, then the
    // picture files behind nx_ui and nx_item, and last the window that uses them.
    void SetUp() override {
        WidgetTest::SetUp();
        test::reset_look_tables();
        fx = std::make_unique<test::UIFixture>();

        NxWriter ui;
        auto& character = ui.root()["UIWindow2.img"]["UserInfo"]["character"];
        test::put_picture(character["backgrnd"], 530, 250);
        for (const char* name : {"BtParty", "BtSpotted", "BtReport"})
            test::put_button_states(character[name], 60, 20);
        test::put_button_states(ui.root()["Basic.img"]["BtClose3"], 12, 12);
        auto& item = ui.root()["UIWindow2.img"]["Item"];
        // The three backgrounds differ by one pixel in height, so the page's size reveals which
        // one it took: a height of 300 means the first.
        test::put_picture(item["productionBackgrnd"], 176, 300);
        test::put_picture(item["productionBackgrnd2"], 176, 301);
        test::put_picture(item["productionBackgrnd3"], 176, 302);
        test::put_picture(item["disabled"], 33, 33, 0, 32);
        for (int tab = 0; tab < 5; ++tab) {
            test::put_picture(item["Tab"]["disabled"][std::to_string(tab)], 30, static_cast<uint16_t>(10 + tab));
            test::put_picture(item["Tab"]["enabled"][std::to_string(tab)], 30, static_cast<uint16_t>(20 + tab));
        }
        nx_ui = open(ui, "UI.nx");
        // Gives the picture a name under which the drawn quads can be found again.
        name(nx_ui["UIWindow2.img"]["Item"]["disabled"], "empty cell");

        NxWriter items;
        auto& consume = items.root()["Consume"];
        // Drawn items: icons 2..31 pixels tall, each told by its size.
        for (int32_t i = 0; i < DRAWN_COUNT; ++i) {
            // Item nodes have eight digits, hence the added zero: 2000600 is stored as 02000600 in
            // 0200.img, the image named by the first four digits.
            const int32_t id = DRAWN_FIRST + i;
            test::put_picture(consume["0200.img"]["0" + std::to_string(id)]["info"]["icon"], 10,
                              static_cast<uint16_t>(2 + i), 0, 32);
        }
        auto& raw = consume["0238.img"]["0" + std::to_string(RAW_ICON_ITEM)]["info"];
        test::put_picture(raw["icon"], 24, 24, 0, 32);
        test::put_picture(raw["iconRaw"], 28, 28, 0, 32);
        auto& plain = consume["0200.img"]["0" + std::to_string(PLAIN_ITEM)]["info"];
        test::put_picture(plain["icon"], 24, 24, 0, 32);
        test::put_picture(plain["iconRaw"], 28, 28, 0, 32);
        nx_item = open(items, "Item.nx");
        for (int32_t i = 0; i < DRAWN_COUNT; ++i)
            name(nx_item["Consume"]["0200.img"]["0" + std::to_string(DRAWN_FIRST + i)]["info"]["icon"],
                 "item " + std::to_string(i));

        // The window is handed to the UI state, and the test keeps a plain pointer that is good
        // until TearDown resets fx.
        window = fx->state().put<UICharInfo>(BOT);
        // Drops whatever was sent while the window opened, so each test counts its own requests
        // only.
        fx->host.packets.clear();
    }

    void TearDown() override {
        // The UI goes before the look tables are reset and before the base fixture cleans up,
        // since the window may still use both.
        fx.reset();
        test::reset_look_tables();
        WidgetTest::TearDown();
    }

    // A bot with one item of each kind per tab: tab 0 equips, 1 use (two),
    // 2 setup, 3 etc, 4 worn.
    static UICharInfo::BotInventory bot() {
        // Each entry is an item id, a count and a slot. Worn items have negative slots, and the
        // slots differ from the list positions so that a request carrying the wrong one of the two
        // would show.
        UICharInfo::BotInventory inventory;
        inventory.bot_id = BOT;
        inventory.name = "Bot 7";
        inventory.level = 0;
        inventory.gold = 1234567;
        inventory.items[0] = {{1302000, 1, 3}};
        inventory.items[1] = {{PLAIN_ITEM, 12, 4}, {RAW_ICON_ITEM, 3, 6}};
        inventory.items[2] = {{3010000, 1, 2}};
        inventory.items[3] = {{4000000, 40, 9}};
        inventory.items[4] = {{1040000, 1, -5}, {1060000, 1, -6}};
        return inventory;
    }

    // Returns a copy, so a result kept by a test does not follow packets sent later.
    std::vector<std::vector<int8_t>> sent() const { return fx->host.packets; }

    std::unique_ptr<test::UIFixture> fx;
    UICharInfo* window = nullptr;
};

TEST_F(BotInventory, ThePageOpensOnItsLastTabWithTheBotsNameLevelAndGold) {
    EXPECT_FALSE(window->is_bot_page_shown());
    // Taken before the page opens, to check that leaving the page restores the size.
    const Point<int16_t> main_size = window->get_dimension();
    window->set_bot_inventory(bot());
    EXPECT_TRUE(window->is_bot_page_shown());
    EXPECT_EQ(window->get_tab(), 4);
    EXPECT_EQ(window->get_dimension(), Point<int16_t>(176, 300));
    EXPECT_EQ(window->get_bot_name().get_text(), "Bot 7");
    EXPECT_EQ(window->get_bot_level().get_text(), "Lv. 0");
    EXPECT_EQ(window->get_bot_gold().get_text(), "Gold: 1,234,567");
    EXPECT_EQ(window->bot_icon_count(), 2u);
    // The close button moves into the narrower page's corner, and back.
    EXPECT_EQ(window->get_button(UICharInfo::BT_CLOSE)->get_position(), Point<int16_t>(176 - 22, 6));

    UICharInfo::BotInventory poor = bot();
    // The sign stays in front and does not count as a digit when the thousands are grouped.
    poor.gold = -4500;
    window->set_bot_inventory(poor);
    EXPECT_EQ(window->get_bot_gold().get_text(), "Gold: -4,500");

    // Escape, then the close button, go back to the character.
    window->send_key(0, true, true);
    EXPECT_FALSE(window->is_bot_page_shown());
    // Leaving the page must not close the window itself; the character view is shown again.
    EXPECT_TRUE(window->is_active());
    EXPECT_EQ(window->get_dimension(), main_size);
    EXPECT_EQ(window->get_button(UICharInfo::BT_CLOSE)->get_position(), Point<int16_t>(main_size.x() - 22, 6));
    window->set_bot_inventory(bot());
    // While the page is open the close button works like Escape: it goes back one view and leaves
    // the window active.
    EXPECT_EQ(window->button_pressed(UICharInfo::BT_CLOSE), Button::NORMAL);
    EXPECT_FALSE(window->is_bot_page_shown());
    EXPECT_TRUE(window->is_active());
}

TEST_F(BotInventory, CountsShowOnTheMiddleTabsAndSomeItemsUseTheirRawIcon) {
    window->set_bot_inventory(bot());
    struct Case {
        uint16_t button;
        uint8_t type;
        int16_t count;  // -1: hidden
    };
    // Buttons 12 to 16 select tabs 0 to 4, and the inventory type is the tab plus one. Button 13
    // is tab 1, type 2, and its first item shows 12. The equip and worn tabs hide the count, while
    // the setup tab shows even a count of 1.
    const Case cases[] = {{12, 1, -1}, {13, 2, 12}, {14, 3, 1}, {15, 4, 40}, {16, 5, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(window->button_pressed(c.button), Button::NORMAL);
        EXPECT_EQ(window->get_tab(), c.button - 12);
        EXPECT_EQ(UICharInfo::tab_inventory_type(window->get_tab()), c.type);
        ASSERT_NE(window->bot_icon_at(0), nullptr) << c.button;
        EXPECT_EQ(window->bot_icon_at(0)->get_count(), c.count) << c.button;
    }
    window->button_pressed(13);
    EXPECT_EQ(window->bot_icon_at(0)->get_texture().get_dimensions(), Point<int16_t>(24, 24));
    EXPECT_EQ(window->bot_icon_at(1)->get_texture().get_dimensions(), Point<int16_t>(28, 28));
    // The tab holds two items, so an index past the end gives null instead of an icon.
    EXPECT_EQ(window->bot_icon_at(2), nullptr);
    // Tabs beyond the last show the first list.
    EXPECT_EQ(&window->tab_items(9), &window->tab_items(0));
}

TEST_F(BotInventory, FourItemsOnATallWindowNeverScroll) {
    UICharInfo::BotInventory four = bot();
    // Four items fill exactly one line of the grid.
    four.items[4] = {{1040000, 1, -5}, {1060000, 1, -6}, {1072000, 1, -7}, {1082000, 1, -8}};
    window->set_bot_inventory(four);
    // With a limit of 0, the wheel must leave the position alone in both directions.
    EXPECT_EQ(window->bot_scroll_limit(), 0);
    for (double wheel : {-1.0, -3.0, 1.0})
        window->send_scroll(wheel);
    EXPECT_EQ(window->get_scroll(), 0);
}

TEST_F(BotInventory, TheScrolledGridDrawsItsItemsWhereTheHitTestFindsThem) {
    UICharInfo::BotInventory many = bot();
    many.items[4].clear();
    for (int32_t i = 0; i < DRAWN_COUNT; ++i)
        many.items[4].push_back({DRAWN_FIRST + i, 1, static_cast<int16_t>(-i - 1)});
    window->set_bot_inventory(many);
    // Eight lines, six shown: two lines to scroll.
    EXPECT_EQ(window->bot_scroll_limit(), 70);
    // A negative wheel step moves down one line of 35 pixels. Five steps would be 175, so the
    // position stops at the limit of 70; one step back then gives 35.
    window->send_scroll(-5.0);
    EXPECT_EQ(window->get_scroll(), 70);
    window->send_scroll(1.0);
    EXPECT_EQ(window->get_scroll(), 35);
    window->send_scroll(-1.0);
    ASSERT_EQ(window->get_scroll(), 70);

    // Starts a fresh frame, so that the quads examined below come from this one draw.
    new_frame();
    window->draw(1.0f);
    const Point<int16_t> at = window->get_position();
    std::vector<int32_t> shown;
    for (const test::DrawnQuad& quad : drawn_pictures()) {
        // Other pictures of the window are skipped. The names were given in SetUp, and the number
        // after "item " is the item's index in the list.
        if (quad.name.rfind("item ", 0) != 0)
            continue;
        const int32_t index = std::stoi(quad.name.substr(5));
        shown.push_back(index);
        // The quad is made relative to the window and compared with the position the window
        // reports for that index. A point 5 pixels inside the same cell must then lead back to the
        // index, so drawing and hit test agree while scrolled.
        const Point<int16_t> cell = quad.left_top() - at;
        EXPECT_EQ(cell, window->bot_slot_position(static_cast<int16_t>(index))) << index;
        EXPECT_EQ(window->bot_slot_at(cell + Point<int16_t>(5, 5)), index) << index;
    }
    std::vector<int32_t> expected;
    // Two lines of four are scrolled away, which hides 0 to 7. The remaining 22 items fill the 24
    // visible cells except for two.
    for (int32_t i = 8; i < DRAWN_COUNT; ++i)
        expected.push_back(i);
    EXPECT_EQ(shown, expected);
    // The two cells left in the last line are empty.
    size_t empty_cells = 0;
    for (const test::DrawnQuad& quad : drawn_pictures())
        if (quad.name == "empty cell")
            ++empty_cells;
    EXPECT_EQ(empty_cells, 2u);
    // Below the grid no item is hit.
    EXPECT_EQ(window->bot_slot_at({20, 51 + 6 * 35}), -1);
    // The cells start at x 10 and are 36 wide. So 9 is one pixel left of the grid, and 10 + 4 * 36
    // = 154 is the first pixel right of the fourth column.
    EXPECT_EQ(window->bot_slot_at({9, 60}), -1);
    EXPECT_EQ(window->bot_slot_at({10 + 4 * 36, 60}), -1);
}

TEST_F(BotInventory, APlayersItemDroppedOnThePageIsGiven) {
    // Type 2, slot 5. The count of 3 belongs to the icon and does not appear in the request.
    const Icon use_item(std::make_unique<PlayerItem>(2, 5), Texture(), 3);
    // On the main view nothing is sent.
    EXPECT_TRUE(window->send_icon(use_item, window->get_position() + Point<int16_t>(50, 100)));
    EXPECT_TRUE(sent().empty());

    window->set_bot_inventory(bot());
    EXPECT_TRUE(window->send_icon(use_item, window->get_position() + Point<int16_t>(50, 100)));
    ASSERT_EQ(sent().size(), 1u);
    // Two opcode bytes, mode 1 for giving, the bot's id in four bytes, the inventory type 2, and
    // slot 5 in two bytes.
    EXPECT_EQ(sent()[0], (std::vector<int8_t>{104, 1, 1, BOT, 0, 0, 0, 2, 5, 0}));

    // Icons without an inventory type, or without a slot, are refused.
    const Icon skill(std::make_unique<PlayerItem>(0, 5), Texture(), -1);
    const Icon slotless(std::make_unique<PlayerItem>(2, -1), Texture(), -1);
    EXPECT_FALSE(window->send_icon(skill, window->get_position()));
    EXPECT_FALSE(window->send_icon(slotless, window->get_position()));
    // The page's own icons are refused as well, so dropping a bot's item back on its page sends
    // nothing.
    EXPECT_FALSE(window->send_icon(*window->bot_icon_at(0), window->get_position()));
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(BotInventory, AnItemTakenFromTheBotAsksForItsSlot) {
    window->set_bot_inventory(bot());
    window->button_pressed(13);
    // Index 1 on the use tab is the item in slot 6. bot_icon_at looks at the tab shown, so the tab
    // button has to be pressed first.
    window->bot_icon_at(1)->drop_on_stage();
    window->button_pressed(16);
    // The tab and slot it is dropped on, 2 and 3, do not appear in the request; the item's own
    // slot does.
    window->bot_icon_at(1)->drop_on_items(2, 0, 3, false);
    window->button_pressed(15);
    window->bot_icon_at(0)->drop_on_equips(1);
    // Three drops but two requests: dropping on the equipment window asks for nothing.
    ASSERT_EQ(sent().size(), 2u);
    // Tab 1 (use): mode 0, the use type and the item's slot.
    EXPECT_EQ(sent()[0], (std::vector<int8_t>{104, 1, 0, BOT, 0, 0, 0, 2, 6, 0}));
    // Tab 4 (worn): mode 2, the slot and its negation.
    EXPECT_EQ(sent()[1], (std::vector<int8_t>{104, 1, 2, BOT, 0, 0, 0, -6, -1, 6, 0}));
}

TEST_F(BotInventory, APressOnAnItemPicksItUpAndHoverShowsIt) {
    window->set_bot_inventory(bot());
    // bot_slot_position is relative to the window, while send_cursor takes a screen point, so the
    // window's position is added. The extra 4 pixels move the point inside the cell.
    const Point<int16_t> first_cell = window->get_position() + window->bot_slot_position(0) + Point<int16_t>(4, 4);
    EXPECT_EQ(window->send_cursor(false, first_cell), Cursor::CANGRAB);
    EXPECT_EQ(window->send_cursor(true, first_cell), Cursor::CARRYING);
    EXPECT_TRUE(window->bot_icon_at(0)->get_drag());
    // The worn tab holds two items, so cell 9 is within the grid but has nothing to grab.
    const Point<int16_t> empty_cell = window->get_position() + window->bot_slot_position(9) + Point<int16_t>(4, 4);
    EXPECT_EQ(window->send_cursor(false, empty_cell), Cursor::IDLE);
}

TEST_F(BotInventory, OnlyTheButtonsOfTheViewShownAnswerAPress) {
    // The bot stands on the map: its party button is offered.
    fx->host.packets.clear();
    // The host's list of characters is what puts the bot on the map, and the update further down
    // lets the window take notice of it.
    dynamic_cast<test::RecordingHost&>(UI::get().host()).characters[BOT] = {"Bot 7", CharLook()};
    // A full click, press and release at the same place, given relative to the window.
    const auto press = [&](Point<int16_t> relative) {
        const Point<int16_t> at = window->get_position() + relative;
        window->send_cursor(true, at);
        window->send_cursor(false, at);
    };
    // Counts the packets that begin with 124, 0. The size is checked first because p[1] must exist
    // before it is read; each match adds 1 to the sum.
    const auto invitations = [&] {
        size_t n = 0;
        for (const auto& p : sent())
            n += p.size() > 1 && p[0] == 124 && p[1] == 0;
        return n;
    };
    window->update();
    window->set_bot_inventory(bot());
    window->update();
    // The party button's place lies over the page's grid.
    press({20, 228});
    // The point 20, 228 lies in the first column of the sixth line, since (228 - 51) / 35 is just
    // over 5. The hidden party button under it must not react.
    EXPECT_EQ(invitations(), 0u);
    EXPECT_TRUE(window->get_button(UICharInfo::BT_TAB_FIRST)->is_active());

    window->leave_bot_page();
    window->update();
    EXPECT_FALSE(window->get_button(UICharInfo::BT_TAB_FIRST)->is_active());
    press({20, 228});
    // The same press now reaches the party button. Without this half, the zero above could also
    // come from pressing the wrong place.
    EXPECT_EQ(invitations(), 1u);
}

TEST_F(BotInventory, TheSameInventoryTwiceKeepsOneSetOfTabs) {
    window->set_bot_inventory(bot());
    // Taken after the first call, when the tab buttons exist, so any that a second call added
    // would show in the count.
    const size_t buttons = window->button_count();
    window->button_pressed(14);
    window->send_scroll(-1.0);
    window->set_bot_inventory(bot());
    EXPECT_EQ(window->button_count(), buttons);
    // A new inventory brings the page back to its last tab, whichever tab was chosen before.
    EXPECT_EQ(window->get_tab(), 4);
    EXPECT_EQ(window->get_scroll(), 0);
    EXPECT_EQ(window->bot_icon_count(), 2u);
}

TEST_F(BotInventory, WithoutBotDataThePageHandlesNothing) {
    UICharInfo::BotInventory none = bot();
    // A bot id of 0 means no bot, even though the name, gold and items are still filled in.
    none.bot_id = 0;
    window->set_bot_inventory(none);
    const Icon use_item(std::make_unique<PlayerItem>(2, 5), Texture(), 3);
    // The drop is refused with false here, unlike on the main view, where it is accepted with true
    // and nothing is sent.
    EXPECT_FALSE(window->send_icon(use_item, window->get_position()));
    window->send_scroll(-1.0);
    EXPECT_EQ(window->get_scroll(), 0);
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace pq
