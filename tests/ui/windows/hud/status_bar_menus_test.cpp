// The status bar's buttons and pop-up menus: toggling and fading the menus,
// the keys and clicks that close them, and the one launcher table behind
// every button and entry.
#include "status_bar_fixture.h"

#include "character/inventory/inventory.h"
#include "character/social/skill_book.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/system/ui_option_menu.h"
#include "ui/windows/system/ui_quit.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <span>
#include <string>

namespace pq {
namespace {

using B = UIStatusBar::Buttons;

// Where the test art puts a button: its corner relative to the bar's
// position, through the picture's origin.
struct ButtonArt {
    const char* path;  // under StatusBar2.img/mainBar
    uint16_t width;
    // Subtracted from the bar's x, so a negative value moves the button right: -100 puts its left
    // edge 100 px to the right.
    int32_t origin_x;
    // Subtracted from the bar's y, so a positive value moves the button up: 40 puts its top 40 px
    // above the bar's position.
    int32_t origin_y;
};

// The origins lie at least 40 px apart and the buttons are 30 px wide, so their pictures do not
// overlap. BtMTS and BtMenu are the one pair that shares an origin.
constexpr ButtonArt ROW_ART[] = {
    {"BtMTS", 30, 0, 40},        {"BtMenu", 30, 0, 40},     {"BtSystem", 30, -40, 40},
    {"BtStat", 30, -100, 40},    {"BtQuest", 30, -140, 40}, {"BtInven", 30, -180, 40},
    {"BtEquip", 30, -220, 40},   {"BtSkill", 30, -260, 40}, {"BtChannel", 30, -300, 40},
    {"BtKeysetting", 30, -340, 40}, {"BtNotice", 30, -420, 40},
};

constexpr const char* MAIN_ENTRIES[] = {"BtStat",      "BtSkill", "BtQuest",      "BtItem",
                                        "BtEquip",     "BtCommunity", "BtEvent",  "BtRank",
                                        "BtEpisodBook", "BtMSN",   "BtMonsterBattle", "BtMonsterLife"};
constexpr const char* SYSTEM_ENTRIES[] = {"BtChannel", "BtJoyPad", "BtKeySetting", "BtOption", "BtGameQuit"};

// The same size and origin go into all four states, so a button's bounds do not change when it is
// hovered, pressed or disabled.
void put_button(NxWriter::Node& node, uint16_t width, uint16_t height, int32_t origin_x, int32_t origin_y) {
    for (const char* state : {"normal", "mouseOver", "pressed", "disabled"})
        test::put_picture(node[state]["0"], width, height, origin_x, origin_y);
}

// Drives the bar inside a real game state. Tests about the mouse go through click, which sends
// events to the UI singleton; tests about what an id launches call button_pressed directly and so
// need neither a cursor nor a finished fade.
class StatusBarMenus : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // A failed ASSERT leaves just the function it stands in. The wrapper ends this SetUp too,
        // and no test body then runs with a null bar_.
        ASSERT_NO_FATAL_FAILURE(start_game_with_bar());
    }

    void write_art(NxWriter::Node& root) override {
        NxWriter::Node& main = root["StatusBar2.img"]["mainBar"];
        for (const ButtonArt& art : ROW_ART)
            put_button(main[art.path], art.width, 20, art.origin_x, art.origin_y);
        // The entries have no origin of their own, so their places in the menu come from the bar's
        // layout and tests have to ask for them through inside.
        for (const char* entry : MAIN_ENTRIES)
            put_button(main["Menu"][entry], 61, 19, 0, 0);
        for (const char* entry : SYSTEM_ENTRIES)
            put_button(main["System"][entry], 62, 19, 0, 0);
        test::put_picture(main["Menu"]["backgrnd"]["0"], 63, 9);
        test::put_picture(main["Menu"]["backgrnd"]["1"], 63, 1);
        test::put_picture(main["Menu"]["backgrnd"]["2"], 63, 7);
    }
    void name_art() override {
        const NxNode main = nx_ui["StatusBar2.img"]["mainBar"];
        // One entry in one state gets a name, so an open main menu counts as exactly one "menu
        // entry".
        name(main["Menu"]["BtItem"]["normal"]["0"], "menu entry");
        name(main["Menu"]["backgrnd"]["0"], "panel top");
    }

    UIStatusBar& bar() { return *bar_; }
    UIStateGame& game() { return *game_; }
    // Updates the whole UI, which reaches the bar through the game state. A bar that is not in
    // that state has to be updated by hand.
    void steps(int count) {
        for (int i = 0; i < count; ++i)
            UI::get().update();
    }
    // The bar's position, at the bottom edge of the screen; button bounds are worked out from it.
    Point<int16_t> origin() const { return {512, ui_screen_size().y()}; }
    // A press and release through the UI, as the mouse gives them.
    void click(Point<int16_t> at) {
        // A press carries no position and counts at the last one sent, so the move comes first.
        UI::get().send_cursor(at);
        UI::get().send_cursor(true);
        UI::get().send_cursor(false);
    }
    // A point inside a button of the bar.
    Point<int16_t> inside(uint16_t id) const {
        // A button whose art is missing is null. ASSERT cannot be used in a function that returns
        // a value, so this records the failure and falls back to an empty point.
        const Button* button = bar_->get_button(id);
        EXPECT_NE(button, nullptr) << id;
        if (button == nullptr)
            return {};
        const Rectangle<int16_t> box = button->bounds(origin());
        return box.get_left_top() + Point<int16_t>(2, 2);
    }
    // Expects closed menus: BT_MENU toggles, so a call with the main menu open would close it. The
    // eight steps complete the fade, without which the entries take no clicks.
    void open_main_menu() {
        click(inside(B::BT_MENU));
        steps(8);
        ASSERT_GE(bar().get_menu_alpha(), 1.0f);
    }

    // The host gets a pointer to this. As a member it is still alive when TearDown drops the UI.
    Inventory inventory_;
};

// No steps run between the clicks: open and closed change at the click itself, whatever the fade
// has reached.
TEST_F(StatusBarMenus, BtMenuTwiceOpensAndClosesAndBtSystemSwapsMenus) {
    click(inside(B::BT_MENU));
    EXPECT_TRUE(bar().is_main_menu_open());
    click(inside(B::BT_MENU));
    EXPECT_FALSE(bar().is_menu_open());

    // The main menu is still open when BT_SYSTEM is pressed, so this shows that one menu replaces
    // the other.
    click(inside(B::BT_MENU));
    click(inside(B::BT_SYSTEM));
    EXPECT_FALSE(bar().is_main_menu_open());
    EXPECT_TRUE(bar().is_system_menu_open());
}

TEST_F(StatusBarMenus, AFadingMenuIsDrawnButTakesNoClicks) {
    click(inside(B::BT_MENU));
    // One step short of the eight that complete the fade.
    steps(7);
    EXPECT_LT(bar().get_menu_alpha(), 1.0f);
    new_frame();
    bar().draw(1.0f);
    EXPECT_EQ(count_named("menu entry"), 1u);
    EXPECT_EQ(count_named("panel top"), 1u);

    // The entry is already on screen but the click opens nothing. The menu stays open as well, so
    // the click is not taken for a press on the map, which would close it.
    click(inside(B::MENU_STATS));
    EXPECT_EQ(game().get(UIElement::STATSINFO), nullptr);
    EXPECT_TRUE(bar().is_main_menu_open());

    // The eighth step makes the menu opaque, and the same click now works.
    steps(1);
    click(inside(B::MENU_STATS));
    ASSERT_NE(game().get(UIElement::STATSINFO), nullptr);
    EXPECT_TRUE(game().get(UIElement::STATSINFO)->is_active());
    EXPECT_FALSE(bar().is_menu_open());
}

TEST_F(StatusBarMenus, EscapeAndAPressOnTheMapCloseTheMenus) {
    open_main_menu();
    UI::get().send_key(GLFW_KEY_ESCAPE, true);
    EXPECT_FALSE(bar().is_menu_open());

    open_main_menu();
    // Well above the bar and the menu: the map.
    click({5, 5});
    EXPECT_FALSE(bar().is_menu_open());
}

TEST_F(StatusBarMenus, TheStatsEntryClosesAnOpenStatsWindowAndTheMenus) {
    // A test window takes the place of the stats window under the same type, which is what the
    // launcher looks for.
    auto* stats_window = game().emplace<test::TypedWindow<UIElement::STATSINFO, true>>(&ui->events);
    ASSERT_TRUE(stats_window->is_active());
    open_main_menu();
    click(inside(B::MENU_STATS));
    // The window is hidden and not destroyed, so the pointer can still be read.
    EXPECT_FALSE(stats_window->is_active());
    EXPECT_FALSE(bar().is_menu_open());
}

struct LaunchCase {
    uint16_t id;
    // NONE stands for an id without a window to look at; the test then checks just the menus.
    UIElement::Type type;
};

// Every id that opens a window toggles the one that is open; each id
// whose window's class is not written yet only closes the menus and
// leaves a window of that type alone.
TEST_F(StatusBarMenus, EachIdTogglesItsWindowAndClosesTheMenus) {
    host().inventory = &inventory_;
    const SkillBook skill_book;
    host().skills = &skill_book;
    const LaunchCase toggled[] = {
        {B::BT_STATS, UIElement::STATSINFO},        {B::MENU_STATS, UIElement::STATSINFO},
        {B::BT_INVENTORY, UIElement::ITEMINVENTORY}, {B::MENU_ITEMS, UIElement::ITEMINVENTORY},
        {B::BT_EQUIPS, UIElement::EQUIPINVENTORY},   {B::MENU_EQUIPS, UIElement::EQUIPINVENTORY},
        {B::MENU_RANKING, UIElement::RANKING},      {B::BT_SKILLS, UIElement::SKILLBOOK},
        {B::BT_CHANNEL, UIElement::CHANNEL},        {B::MENU_COMMUNITY, UIElement::BUDDYLIST},
        {B::MENU_EVENT, UIElement::EVENT},          {B::SYSTEM_JOYPAD, UIElement::JOYPAD},
        {B::BT_GUILD, UIElement::GUILD},
        {B::BT_QUEST, UIElement::QUESTLOG},         {B::MENU_QUESTS, UIElement::QUESTLOG},
        {B::MENU_MONSTER_BATTLE, UIElement::MONSTERBATTLE}, {B::MENU_MONSTER_LIFE, UIElement::MONSTERLIFE},
    };
    for (const LaunchCase& c : toggled) {
        SCOPED_TRACE(c.id);
        // Two cases in a row can name the same type, so the window of the case before has to go
        // first.
        game().remove(c.type);
        steps(1);
        // The slot of the case's type holds a test window that the
        // toggled request hides.
        UIState::Slot slot = game().pre_add(c.type, false, false);
        // The type is known only at run time here, while emplace takes the window's class as a
        // template argument, so the test fills the slot itself. Without a slot there is nothing to
        // fill and the test stops.
        ASSERT_NE(slot.elements, nullptr);
        (*slot.elements)[slot.index] = std::make_unique<test::TestWindow>(c.type, &ui->events);
        // Relies on closed menus, which the case before has checked at its end. A menu is opened
        // here so that closing it can be seen.
        bar().toggle_menu();
        bar().button_pressed(c.id);
        ASSERT_NE(game().get(c.type), nullptr);
        EXPECT_FALSE(game().get(c.type)->is_active());
        EXPECT_FALSE(bar().is_menu_open());
    }

    const LaunchCase later[] = {
        {B::MENU_EPISODES, UIElement::NONE},
        {B::MENU_MESSENGER, UIElement::NONE},
    };
    for (const LaunchCase& c : later) {
        SCOPED_TRACE(c.id);
        UIElement* window = nullptr;
        if (c.type != UIElement::NONE) {
            UIState::Slot slot = game().pre_add(c.type, false, false);
            ASSERT_NE(slot.elements, nullptr);
            (*slot.elements)[slot.index] = std::make_unique<test::TestWindow>(c.type, &ui->events);
            window = game().get(c.type);
        }
        bar().toggle_menu();
        bar().button_pressed(c.id);
        if (window != nullptr) {
            EXPECT_TRUE(window->is_active());
        }
        EXPECT_FALSE(bar().is_menu_open());
    }
}

TEST_F(StatusBarMenus, QuitAndOptionsAreBuiltAnewEveryTimeAndQuitTakesTheFocus) {
    bar().toggle_system_menu();
    bar().button_pressed(B::SYSTEM_QUIT);
    // Kept to compare addresses; after the second press it must not be read, because the window
    // may have been replaced.
    const UIElement* first_quit = game().get(UIElement::QUIT);
    ASSERT_NE(dynamic_cast<const UIQuit*>(first_quit), nullptr);
    EXPECT_EQ(game().get_focused(), UIElement::QUIT);
    EXPECT_FALSE(bar().is_menu_open());
    // The first press has already closed the menus; the id works without an open menu.
    bar().button_pressed(B::SYSTEM_QUIT);
    EXPECT_NE(game().get(UIElement::QUIT), first_quit);
    EXPECT_TRUE(game().get(UIElement::QUIT)->is_active());

    bar().toggle_system_menu();
    bar().button_pressed(B::SYSTEM_OPTIONS);
    const UIElement* first_options = game().get(UIElement::OPTIONMENU);
    ASSERT_NE(dynamic_cast<const UIOptionMenu*>(first_options), nullptr);
    EXPECT_FALSE(bar().is_menu_open());
    bar().button_pressed(B::SYSTEM_OPTIONS);
    EXPECT_NE(game().get(UIElement::OPTIONMENU), first_options);
    EXPECT_TRUE(game().get(UIElement::OPTIONMENU)->is_active());
    // The option menu was opened last, yet the focus stays with the quit window.
    EXPECT_EQ(game().get_focused(), UIElement::QUIT);
}

// The two exceptions to the rule that a button closes the menus. One menu stays open through both
// presses.
TEST_F(StatusBarMenus, TheNoticeButtonKeepsTheMenusAndBtMtsDoesNothing) {
    bar().toggle_menu();
    bar().button_pressed(B::BT_NOTICE);
    EXPECT_TRUE(bar().is_main_menu_open());
    bar().button_pressed(B::BT_MTS);
    EXPECT_TRUE(bar().is_main_menu_open());
    EXPECT_EQ(game().get(UIElement::TRADECENTER), nullptr);
}

// With art for BtNotice the anchor follows the button. The StatusBar suite writes no such art and
// gets a place near the screen's corner instead.
TEST_F(StatusBarMenus, TheToastCardStandsAtTheNoticeButtonsCorner) {
    // BtNotice: 420 px right of the bar's position, 40 px above it.
    EXPECT_EQ(bar().get_notice_anchor(), origin() + Point<int16_t>(420, -40));
}

// Of the two buttons one is active at a time. The slots start out shown, so at first it is the one
// that closes them.
TEST_F(StatusBarMenus, QuickSlotButtonsFollowTheSlots) {
    EXPECT_FALSE(bar().get_button(B::BT_SLOTS_OPEN)->is_active());
    EXPECT_TRUE(bar().get_button(B::BT_SLOTS_CLOSE)->is_active());
    bar().button_pressed(B::BT_SLOTS_CLOSE);
    EXPECT_FALSE(bar().quickslots_shown());
    EXPECT_TRUE(bar().get_button(B::BT_SLOTS_OPEN)->is_active());
    EXPECT_FALSE(bar().get_button(B::BT_SLOTS_CLOSE)->is_active());
}

TEST_F(StatusBarMenus, AMenuWithoutItsFirstEntryDrawsNoPanel) {
    // The same bar from an archive whose main menu has a panel but no entries.
    NxWriter writer;
    // The background is still there, so this bar takes the same skin as the others and differs
    // just in its menu.
    test::put_picture(writer.root()["StatusBar2.img"]["mainBar"]["backgrnd"], 40, 84);
    NxWriter::Node& menu = writer.root()["StatusBar2.img"]["mainBar"]["Menu"];
    test::put_picture(menu["backgrnd"]["0"], 63, 9);
    test::put_picture(menu["backgrnd"]["1"], 63, 1);
    test::put_picture(menu["backgrnd"]["2"], 63, 7);
    nx_ui = open(writer, "UI-no-entries.nx");
    name(nx_ui["StatusBar2.img"]["mainBar"]["Menu"]["backgrnd"]["0"], "panel top");
    // Stands outside the game state, so steps and clicks would reach the fixture's bar and not
    // this one.
    UIStatusBar without_entries(stats);
    // No art means no button, and the menu has no first entry to place its panel by.
    EXPECT_EQ(without_entries.get_button(B::MENU_STATS), nullptr);
    without_entries.toggle_menu();
    // The eight steps of a full fade, so a panel that is not drawn cannot be put down to a menu
    // that is still transparent.
    for (int i = 0; i < 8; ++i)
        without_entries.update();
    new_frame();
    without_entries.draw(1.0f);
    EXPECT_EQ(count_named("panel top"), 0u);
}

}  // namespace
}  // namespace pq
