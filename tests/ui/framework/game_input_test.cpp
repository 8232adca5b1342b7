/*
 * Sends keys, cursor moves, presses and scrolls into the real game UI state and checks who
 * receives them: a window, the menu actions or the map. Each test builds on a GameFixture, whose
 * host logs what leaves the UI (stage keys, sounds, packets, fades) instead of doing it. Tests
 * open only the windows they need, act through the key helper or the mouse calls, then compare the
 * logs exactly, so an extra event fails as well as a missing one. The logs keep growing during a
 * test, which is why many steps clear or take them just before the action under test. Stage keys
 * read as "type:action:down" or "type:action:up", and window events start with "w" and the number
 * of the window type.
 */
#include "game_state_fixture.h"

#include "render/graphics_gl.h"
#include "ui/framework/ui_state_login.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/character/ui_char_info.h"
#include "ui/windows/character/ui_stats_info.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using test::EventLog;
using test::GameFixture;
using test::TypedWindow;

// Each test gets a fresh game state with no start windows, as fx is built with an empty list.
// Windows that a test emplaces belong to that state, so the raw pointers in the tests are valid
// only as long as the state keeps them.
class GameInput : public ::testing::Test {
protected:
    UIStateGame& state() { return fx.state(); }
    // Calls the state directly and so skips UI::send_key and the keyboard mapping: type and action
    // are given as already mapped. Tests that need the whole route use fx.ui().send_key with a
    // GLFW key. The escape flag is separate from the action, so Escape tests have to pass both.
    void key(KeyType type, int32_t action, bool pressed, bool escape = false) {
        state().send_key(type, action, pressed, escape);
    }

    GameFixture fx;
};

// The shop takes the focus when it is built and keeps it after being hidden. The first key must
// find the hidden window, clear the focus to NONE and still reach the map; the second takes the
// ordinary way.
TEST_F(GameInput, TheHiddenShopOfTheStartLetsTheFirstKeyThrough) {
    // A second fixture beside the member fx. It replaces the host and the state of the one UI
    // singleton, so from here on the logs to look at are those of start, not of fx.
    GameFixture start(test::test_start_windows());
    UIStateGame& game = start.state();
    ASSERT_EQ(game.get_focused(), UIElement::SHOP);
    game.send_key(KeyType::ACTION, KeyAction::JUMP, true, false);
    EXPECT_EQ(game.get_focused(), UIElement::NONE);
    EXPECT_EQ(start.host.stage_keys, std::vector<std::string>{"5:53:down"});
    game.send_key(KeyType::ACTION, KeyAction::JUMP, true, false);
    EXPECT_EQ(start.host.stage_keys, (std::vector<std::string>{"5:53:down", "5:53:down"}));
}

// With no window open, the type alone decides. Skill, item, face, macro and action keys go to the
// map, releases included, while NONE, TEXT and the type numbers 3 and 7 are dropped. RETURN also
// goes to the map here because there is no chat bar to take it.
TEST_F(GameInput, KeysOnNoWindowReachTheMapByType) {
    struct Case {
        KeyType type;
        int32_t action;
        bool pressed;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {KeyType::SKILL, 1001004, true, {"1:1001004:down"}},
        {KeyType::ITEM, 2000000, false, {"2:2000000:up"}},
        {KeyType::FACE, 100, true, {"6:100:down"}},
        {KeyType::MACRO, 1, true, {"8:1:down"}},
        {KeyType::ACTION, KeyAction::ATTACK, false, {"5:52:up"}},
        {KeyType::ACTION, KeyAction::RETURN, true, {"5:206:down"}},  // no chat bar
        {KeyType::NONE, 3, true, {}},
        {KeyType::TEXT, 65, true, {}},
        {static_cast<KeyType>(3), 1, true, {}},
        {static_cast<KeyType>(7), 1, true, {}},
    };
    for (const Case& c : cases) {
        // Emptied per case, so that the rows expecting nothing are not satisfied or spoiled by an
        // earlier key.
        fx.host.stage_keys.clear();
        key(c.type, c.action, c.pressed);
        EXPECT_EQ(fx.host.stage_keys, c.expected) << static_cast<int32_t>(c.type) << " " << c.action;
    }
}

// Only the press is taken by the chat bar. Its release still arrives at the map although the input
// line is active by then.
TEST_F(GameInput, EnterGoesToTheChatBarAndItsReleaseToTheMap) {
    auto* chatbar = state().emplace<UIChatBar>(Point<int16_t>(512, 700));
    key(KeyType::ACTION, KeyAction::RETURN, true);
    EXPECT_TRUE(chatbar->is_input_active());
    EXPECT_TRUE(fx.host.stage_keys.empty());
    key(KeyType::ACTION, KeyAction::RETURN, false);
    EXPECT_EQ(fx.host.stage_keys, std::vector<std::string>{"5:206:up"});
}

// Goes in at UI::send_key, so the default mapping of Z (action 50) is part of the test. Exactly
// one "up" must follow the "down"; a release handled by two layers would show as a second entry.
TEST_F(GameInput, AReleaseReachesTheMapOnceThroughTheWholeRoute) {
    fx.ui().send_key(GLFW_KEY_Z, true);
    fx.ui().send_key(GLFW_KEY_Z, false);
    EXPECT_EQ(fx.host.stage_keys, (std::vector<std::string>{"5:50:down", "5:50:up"}));
}

TEST_F(GameInput, MenuKeysOfTheWindowsThatExist) {
    auto* statusbar = state().emplace<UIStatusBar>();
    auto* chatbar = state().emplace<UIChatBar>(Point<int16_t>(512, 700));
    state().emplace<TypedWindow<UIElement::MINIMAP, true>>(&fx.events);
    // The log is compared as a whole further down, so it has to start empty. The minimap must not
    // see any of the keys before its own.
    fx.events.clear();

    key(KeyType::MENU, 14, true);
    EXPECT_TRUE(statusbar->is_menu_open());
    // If releases toggled too, this one would close the menu again.
    key(KeyType::MENU, 14, false);
    EXPECT_TRUE(statusbar->is_menu_open());
    // The quick slots start shown; their key hides them.
    EXPECT_TRUE(statusbar->quickslots_shown());
    key(KeyType::MENU, 15, true);
    EXPECT_FALSE(statusbar->quickslots_shown());

    const bool open = chatbar->is_open();
    key(KeyType::MENU, 16, true);
    EXPECT_NE(chatbar->is_open(), open);
    for (int32_t action : {10, 12, 13, 18, 24}) {
        // Switched off before each action, so that every one of the five has to activate the input
        // by itself. The last one leaves it active, and the check of 16 while typing depends on
        // that.
        chatbar->set_input_active(false);
        key(KeyType::MENU, action, true);
        EXPECT_TRUE(chatbar->is_input_active()) << action;
    }
    // While typing, 16 leaves the box as it is.
    const bool typing_open = chatbar->is_open();
    key(KeyType::MENU, 16, true);
    EXPECT_EQ(chatbar->is_open(), typing_open);

    key(KeyType::MENU, 7, true);
    // The minimap window handles the key itself: the state passes on the action number instead of
    // opening or closing the window.
    EXPECT_EQ(fx.events, EventLog{"w30 key 7 down"});
    key(KeyType::MENU, 29, true);
    key(KeyType::MENU, 29, false);
    // One press and one release give one screenshot.
    EXPECT_EQ(fx.game.screenshots, 1);

    // The stats key opens the statistics window, then toggles it.
    key(KeyType::MENU, 2, true);
    auto* stats = fx.ui().get_element<UIStatsInfo>();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->is_active());
    key(KeyType::MENU, 2, false);
    key(KeyType::MENU, 2, true);
    EXPECT_FALSE(stats->is_active());
}

// The window is built on the first press only. Later presses hide and show the same object, as the
// unchanged pointer proves.
TEST_F(GameInput, TheCharacterInfoKeyOpensTheOwnWindowThenTogglesIt) {
    key(KeyType::MENU, 21, true);
    auto* info = fx.ui().get_element<UICharInfo>();
    ASSERT_NE(info, nullptr);
    // The key passes no character, so the window has to be opened for the player's own object id,
    // as the host reports it.
    EXPECT_EQ(info->get_cid(), fx.fixture.ui().host().player_oid());
    EXPECT_TRUE(info->is_active());
    key(KeyType::MENU, 21, false);
    key(KeyType::MENU, 21, true);
    EXPECT_FALSE(info->is_active());
    key(KeyType::MENU, 21, true);
    EXPECT_EQ(fx.ui().get_element<UICharInfo>(), info);
    EXPECT_TRUE(info->is_active());
}

// An action without effect must open no window, play no sound and not fall through to the map. The
// z-order holding nothing but the status bar shows that no window was built.
TEST_F(GameInput, IgnoredAndUnwrittenMenuActionsDoNothing) {
    state().emplace<UIStatusBar>();
    fx.game.take_sounds();
    // The list includes a negative number and one far above the others, so the lookup has to cope
    // with both. Actions 0 and 1 do open windows in the GamepadKeys tests, whose SetUp gives the
    // host an inventory; nothing here sets one.
    const int32_t actions[] = {0, 1, 4, 6, 8, 9, 11, 20, 22,
                               23, 27, 30, 31, 33, 41, 43, 200, -1};
    for (int32_t action : actions) {
        key(KeyType::MENU, action, true);
        key(KeyType::MENU, action, false);
    }
    EXPECT_EQ(state().get_zorder(), std::vector<UIElement::Type>{UIElement::STATUSBAR});
    EXPECT_TRUE(fx.game.take_sounds().empty());
    EXPECT_TRUE(fx.host.stage_keys.empty());
    EXPECT_EQ(UIStateGame::menu_entry(2).effect, UIStateGame::MenuEffect::TOGGLE);
    EXPECT_EQ(UIStateGame::menu_entry(2).window, UIElement::STATSINFO);
    EXPECT_EQ(UIStateGame::menu_entry(28).effect, UIStateGame::MenuEffect::OPTIONS);
}

// Each row goes through press, release, press. The first press builds and shows the window, the
// release changes nothing, and the second press hides the same object.
TEST_F(GameInput, MenuKeysToggleTheWorldMapChannelAndEventWindows) {
    struct Case {
        int32_t action;
        UIElement::Type type;
        Sound::Name open;
        Sound::Name close;
    };
    const Case cases[] = {
        {5, UIElement::WORLDMAP, Sound::WorldmapOpen, Sound::WorldmapClose},
        {25, UIElement::CHANNEL, Sound::MenuUp, Sound::MenuDown},
        {32, UIElement::EVENT, Sound::MenuUp, Sound::MenuDown},
        {19, UIElement::PARTYSETTINGS, Sound::MenuUp, Sound::MenuDown},
        {17, UIElement::GUILD, Sound::MenuUp, Sound::MenuDown},
    };
    for (const Case& c : cases) {
        fx.game.take_sounds();
        key(KeyType::MENU, c.action, true);
        key(KeyType::MENU, c.action, false);
        UIElement* window = state().get(c.type);
        ASSERT_NE(window, nullptr) << c.action;
        EXPECT_TRUE(window->is_active()) << c.action;
        key(KeyType::MENU, c.action, true);
        EXPECT_EQ(state().get(c.type), window) << c.action;
        EXPECT_FALSE(window->is_active()) << c.action;
        // Exactly two sounds in this order: a release that acted, or a window that was rebuilt,
        // would add to the list.
        EXPECT_EQ(fx.game.take_sounds(), (std::vector<Sound::Name>{c.open, c.close})) << c.action;
    }
}

// Leaving the game takes two steps. OK locks drawing, clears the stage and starts the fade at
// once; the reconnect and the change to the login state wait for the fade callback. GameHost only
// stores that callback, so the test can look at the state between the two steps and then run it by
// hand.
TEST_F(GameInput, EscapeAsksAndOkGoesBackToTheLoginScreen) {
    key(KeyType::ACTION, KeyAction::ESCAPE, true, true);
    auto* prompt = fx.ui().get_element<UIYesNo>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->get_message(), "Do you want to quit?");
    EXPECT_EQ(state().get_focused(), UIElement::NOTICE);
    EXPECT_EQ(fx.game.take_sounds(), std::vector<Sound::Name>{Sound::DlgNotice});

    // Enter on the prompt: fade out, drawing locked, the map left.
    key(KeyType::ACTION, KeyAction::RETURN, true);
    EXPECT_FALSE(prompt->is_active());
    EXPECT_FLOAT_EQ(fx.game.fade_step, 0.025f);
    EXPECT_TRUE(GraphicsGL::get().is_locked());
    EXPECT_EQ(fx.game.clears, 1);
    // Still zero: the connection is renewed only once the callback has run.
    EXPECT_EQ(fx.game.reconnects, 0);

    // Disables the UI and sets a notice beforehand, so that the checks after the callback can show
    // both being reset.
    fx.ui().disable();
    fx.ui().set_scrolling_notice("Server notice");
    ASSERT_TRUE(fx.game.fade_callback);
    fx.game.fade_callback();  // the screen is dark
    // The pointer form of dynamic_cast gives null for a state of another type, so this checks
    // which state is current.
    EXPECT_NE(dynamic_cast<UIStateLogin*>(&fx.ui().get_state()), nullptr);
    EXPECT_EQ(fx.game.reconnects, 1);
    EXPECT_TRUE(fx.ui().is_enabled());
    EXPECT_FALSE(GraphicsGL::get().is_locked());
    EXPECT_TRUE(fx.ui().get_scrolling_notice().get_text().empty());
}

// Escape on the prompt means no: it closes without clearing the stage or starting a fade.
TEST_F(GameInput, EscapeOnThePromptOnlyClosesIt) {
    key(KeyType::ACTION, KeyAction::ESCAPE, true, true);
    UIElement* first = state().get(UIElement::NOTICE);
    key(KeyType::ACTION, KeyAction::ESCAPE, true, true);
    EXPECT_FALSE(first->is_active());
    EXPECT_EQ(fx.game.clears, 0);
    EXPECT_FALSE(fx.game.fade_callback);
    // The next Escape finds the prompt closed and builds a new one.
    key(KeyType::ACTION, KeyAction::ESCAPE, true, true);
    // Unlike the menu windows, which come back as the same object, a closed prompt is replaced by
    // a new one.
    EXPECT_NE(state().get(UIElement::NOTICE), first);

    // The program window's close request asks the same question.
    state().update();
    state().send_close();
    auto* prompt = fx.ui().get_element<UIYesNo>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->get_message(), "Do you want to quit?");
    key(KeyType::ACTION, KeyAction::ESCAPE, true, true);
    // Declining the close request leaves the program running.
    EXPECT_TRUE(fx.ui().not_quitted());
}

// Three windows stand side by side at x 0, 200 and 400, opened in that order, so the last one
// starts on top. The back of the z-order is the topmost window.
TEST_F(GameInput, APressGrabsAndRaisesExceptForTheBars) {
    auto* bar = state().emplace<TypedWindow<UIElement::STATUSBAR, true>>(&fx.events, Point<int16_t>(0, 0));
    state().emplace<TypedWindow<UIElement::ITEMINVENTORY>>(&fx.events, Point<int16_t>(200, 0));
    state().emplace<TypedWindow<UIElement::STATSINFO>>(&fx.events, Point<int16_t>(400, 0));
    fx.move(10, 10);
    fx.press();
    EXPECT_EQ(state().get_grabbed(), bar);
    // The status bar was grabbed by the press but not raised: the stats window is still on top.
    EXPECT_EQ(state().get_zorder().back(), UIElement::STATSINFO);
    fx.release();
    EXPECT_EQ(state().get_grabbed(), nullptr);

    fx.move(210, 10);
    fx.press();
    EXPECT_EQ(state().get_zorder().back(), UIElement::ITEMINVENTORY);

    // Held and moved off: the grabbed window keeps getting the cursor; the
    // release goes to the window under it.
    fx.events.clear();
    fx.move(410, 10);
    fx.release();
    // A move with the button held reaches the grabbed item inventory (w24) as a press at 410,10,
    // although the cursor is over the stats window (w23). The release then arrives at w23 as a
    // plain move. The exact lists also show that neither window received the other's event.
    EXPECT_EQ(fx.events_with(" press "), std::vector<std::string>{"w24 press 410,10"});
    EXPECT_EQ(fx.events_with(" move "), std::vector<std::string>{"w23 move 410,10"});
}

// The point 500,300 lies off the only window. The stage is asked for each event, and the cursor
// state it answers with becomes the visible cursor.
TEST_F(GameInput, ClicksAndMovesOnNoWindowReachTheMap) {
    state().emplace<TypedWindow<UIElement::ITEMINVENTORY>>(&fx.events, Point<int16_t>(0, 0));
    fx.game.stage_answer = Cursor::CANCLICK;
    fx.game.stage_cursor.clear();
    fx.move(500, 300);
    fx.press();
    fx.release();
    // The second "move" is the release: the host is told only whether the button is pressed, so a
    // release looks like a move.
    EXPECT_EQ(fx.game.stage_cursor, (std::vector<std::string>{"move 500,300", "press 500,300", "move 500,300"}));
    EXPECT_EQ(fx.ui().get_cursor().get_state(), Cursor::CANCLICK);
}

// A refused drop keeps the drag going, an accepted one ends it, and a drop on the map ends it as
// well.
TEST_F(GameInput, DroppingAnIconBetweenWindows) {
    int32_t stage_drops = 0;
    auto* refuses = state().emplace<test::IconWindow<UIElement::ITEMINVENTORY>>(&fx.events, Point<int16_t>(0, 0));
    auto* takes = state().emplace<test::IconWindow<UIElement::STORAGE>>(&fx.events, Point<int16_t>(200, 0));
    refuses->accept = false;
    // The icon is local to the test while the state holds its address and outlives it through fx.
    // The drag therefore has to be over before the test ends.
    Icon icon(std::make_unique<test::TestIconType>(Icon::ITEM, &stage_drops), Texture(), 1);

    // Two separate steps: start_drag marks the icon as dragged, and drag_icon hands it to the
    // state. An accepted drop must undo both.
    icon.start_drag({0, 0});
    fx.ui().drag_icon(&icon);
    fx.move(10, 10);
    EXPECT_EQ(fx.ui().get_cursor().get_state(), Cursor::CARRYING);
    fx.press();
    EXPECT_EQ(fx.ui().get_cursor().get_state(), Cursor::CLICKING);
    fx.release();
    EXPECT_EQ(refuses->drops, 1);
    // The refusing window was asked once, yet the icon still hangs on the cursor and can be
    // carried to the next window.
    EXPECT_EQ(state().get_dragged_icon(), &icon);
    fx.move(210, 10);
    EXPECT_EQ(fx.ui().get_cursor().get_state(), Cursor::CARRYING);
    fx.press();
    fx.release();
    EXPECT_EQ(takes->drops, 1);
    EXPECT_EQ(state().get_dragged_icon(), nullptr);
    EXPECT_FALSE(icon.get_drag());

    // On no window: dropped on the map and always ended.
    icon.start_drag({0, 0});
    fx.ui().drag_icon(&icon);
    fx.click(600, 400);
    EXPECT_EQ(stage_drops, 1);
    EXPECT_EQ(state().get_dragged_icon(), nullptr);

    // A window that forgets the icon ends the drag without a drop.
    fx.ui().drag_icon(&icon);
    fx.ui().clear_dragged_icon(&icon);
    EXPECT_EQ(state().get_dragged_icon(), nullptr);
}

// A tooltip shown by the item inventory survives a move to 10,10 over that window, but not one to
// 210,10 over the equipment window or to 700,500 over none.
TEST_F(GameInput, HoverKeepsTheTooltipOnlyOverItsOwner) {
    state().emplace<TypedWindow<UIElement::ITEMINVENTORY>>(&fx.events, Point<int16_t>(0, 0));
    state().emplace<TypedWindow<UIElement::EQUIPINVENTORY>>(&fx.events, Point<int16_t>(200, 0));
    state().emplace<TypedWindow<UIElement::FLASKFILL>>(&fx.events, Point<int16_t>(400, 0));
    struct Case {
        Tooltip::Parent parent;
        Point<int16_t> cursor;
        bool kept;
    };
    const Case cases[] = {
        {Tooltip::ITEMINVENTORY, {10, 10}, true},   {Tooltip::ITEMINVENTORY, {210, 10}, false},
        {Tooltip::ITEMINVENTORY, {700, 500}, false}, {Tooltip::FLASKFILL, {410, 10}, true},
        {Tooltip::FLASKFILL, {10, 10}, false},
    };
    for (const Case& c : cases) {
        state().show_text(c.parent, "hint");
        fx.move(c.cursor.x(), c.cursor.y());
        EXPECT_EQ(state().get_tooltip() != nullptr, c.kept) << c.parent << " " << c.cursor.x();
        // Removes a tooltip that was kept, so that the next case starts without one.
        state().clear_tooltip(c.parent);
    }
}

// A click inside leaves the card open. One outside deactivates it without destroying it, so the
// pointer can still be read.
TEST_F(GameInput, APressOutsideTheMonsterCardClosesIt) {
    auto* card = state().emplace<TypedWindow<UIElement::MONSTERCARD>>(&fx.events, Point<int16_t>(0, 0));
    fx.click(50, 50);
    EXPECT_TRUE(card->is_active());
    fx.click(500, 500);
    EXPECT_FALSE(card->is_active());
}

// Over the skill book (w26) the scroll goes to that window alone. Over empty space it goes to the
// item inventory (w24) and the skill book, while the deactivated stats window (w23) gets nothing.
TEST_F(GameInput, ScrollOverNoWindowGoesToEveryActiveWindow) {
    state().emplace<TypedWindow<UIElement::ITEMINVENTORY>>(&fx.events, Point<int16_t>(0, 0));
    state().emplace<TypedWindow<UIElement::SKILLBOOK>>(&fx.events, Point<int16_t>(200, 0));
    state().emplace<TypedWindow<UIElement::STATSINFO>>(&fx.events, Point<int16_t>(400, 0))->deactivate();
    fx.move(210, 10);
    // The move itself is logged by the windows, so the log is emptied after it and before the
    // scroll.
    fx.events.clear();
    fx.ui().send_scroll(1.0);
    EXPECT_EQ(fx.events, EventLog{"w26 scroll"});
    fx.move(700, 500);
    fx.events.clear();
    fx.ui().send_scroll(-1.0);
    EXPECT_EQ(fx.events, (EventLog{"w24 scroll", "w26 scroll"}));
}

TEST_F(GameInput, TalkToTheNearestNpcIsPaced) {
    fx.game.player = {1000, 500};
    fx.game.npcs = {{11, 9000, {1040, 520}, true}, {12, 9001, {970, 430}, true}, {13, 9002, {1010, 500}, false}};
    const auto talk = [&] { key(KeyType::ACTION, KeyAction::NPC_CHAT, true); };

    talk();
    ASSERT_EQ(fx.game.packets.size(), 1u);
    // The bytes 58 and 0 are followed by the NPC's number 12 as four bytes, low byte first.
    EXPECT_EQ(fx.game.packets[0], (std::vector<int8_t>{58, 0, 12, 0, 0, 0}));
    // Talking does not use up the key; the map gets it too.
    EXPECT_EQ(fx.host.stage_keys.back(), "5:54:down");
    GameFixture::now_ns += 500000000;
    talk();
    EXPECT_EQ(fx.game.packets.size(), 1u);
    // Now 700 ms after the talk that was sent, but only 200 ms after the refused one at 500 ms.
    // That this talk goes out shows that a refused try does not restart the wait.
    GameFixture::now_ns += 200000000;
    talk();
    EXPECT_EQ(fx.game.packets.size(), 2u);
    key(KeyType::ACTION, KeyAction::NPC_CHAT, false);
    EXPECT_EQ(fx.game.packets.size(), 2u);
}

TEST_F(GameInput, TalkReachAndOpenDialogs) {
    struct Case {
        Point<int16_t> npc;
        bool sent;
    };
    // The player stands at the default position 0,0. The limits are inclusive: 120 in x and 80 in
    // y are still in reach, 121 and 81 are not.
    const Case cases[] = {{{120, 0}, true}, {{-121, 0}, false}, {{0, -81}, false}, {{0, 80}, true}};
    for (const Case& c : cases) {
        fx.game.packets.clear();
        // A full second is longer than the talk pacing, so only the distance decides each case.
        GameFixture::now_ns += 1000000000;
        fx.game.npcs = {{5, 9100, c.npc, true}};
        key(KeyType::ACTION, KeyAction::NPC_CHAT, true);
        EXPECT_EQ(fx.game.packets.size(), c.sent ? 1u : 0u) << c.npc.x() << "," << c.npc.y();
    }
    fx.game.packets.clear();
    // The NPC is at the player's position and the pacing has run out, which leaves the open talk
    // window as the one reason not to send.
    GameFixture::now_ns += 1000000000;
    fx.game.npcs = {{5, 9100, {0, 0}, true}};
    state().emplace<TypedWindow<UIElement::NPCTALK>>(&fx.events, Point<int16_t>(600, 600));
    key(KeyType::ACTION, KeyAction::NPC_CHAT, true);
    EXPECT_TRUE(fx.game.packets.empty());
}

}  // namespace
}  // namespace pq
