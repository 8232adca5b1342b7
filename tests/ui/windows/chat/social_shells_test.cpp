// The social chat entry window, the rank tab and the chat room, and the
// farm chat window: how they open one another, their buttons, the rank
// tab's keys and the places that last one run.
#include "ui/windows/chat/ui_chat.h"
#include "ui/windows/chat/ui_farm_chat.h"
#include "ui/windows/chat/ui_rank.h"
#include "ui/windows/chat/ui_social_chat.h"

#include "app/core/configuration.h"

#include "../../../support/app_temp_dir.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

// Builds the chat windows over a small generated UI archive and drives them through emplace,
// button_pressed, send_key and send_cursor. SetUp writes pictures whose sizes and origins are the
// numbers the tests later expect, then opens the archive as nx_ui. The fixture behind fx records
// event lines and packets, so a test can tell which windows were added and whether anything was
// sent. The windows' places and the rank-pending flag live in the global Configuration and outlast
// a window, so they are reset before and after each test.
class SocialShells : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        fx = std::make_unique<test::UIFixture>();
        reset_shell_places();

        NxWriter ui;
        auto& window2 = ui.root()["UIWindow2.img"];
        // Entry window and rank tab: the lower backgrounds' origins place
        // the counters.
        for (const char* art : {"socialChatEnter", "socialRank"}) {
            auto& node = window2[art];
            test::put_picture(node["ribbon"], 250, 22);
            test::put_picture(node["backgrnd"], 250, 230);
            test::put_picture(node["backgrnd2"], 238, 200, -6, -24);
            test::put_picture(node["backgrnd3"], 100, 12, -8, -6);
            // This origin is negative and the next one positive, yet the counters are expected at
            // (10, 30) and (130, 30): the windows must use the size of an origin and ignore its
            // sign.
            test::put_picture(node["backgrnd4"], 110, 150, -10, -30);
            test::put_picture(node["backgrnd5"], 110, 150, 130, 30);
            test::put_picture(node["number"]["0"], 8, 12);
            test::put_button_states(node["btX"], 16, 16);
        }
        for (const char* button : {"duoChat", "groupChatFrd", "groupChatRnd"})
            test::put_button_states(window2["socialChatEnter"][button], 70, 24);
        auto& room = window2["socialChat"];
        test::put_picture(room["backgrnd"], 300, 360);
        for (const char* part : {"backgrnd2", "backgrnd3", "backgrnd4"})
            test::put_picture(room[part], 200, 100);
        test::put_picture(room["cover"], 300, 361);
        for (const char* button : {"btX", "BtAddFriends", "BtEnter", "BtImoticon", "BtInfo", "BtInvite", "BtMax",
                                   "BtMin", "BtMiniGame", "BtSocialPoint", "BtWisper", "BtClame", "BtBig"})
            test::put_button_states(room[button], 16, 16);
        auto& farm = window2["farmChat"];
        test::put_picture(farm["backgrnd"], 260, 300);
        for (const char* button : {"btClose", "btWrite", "btAddFriend", "btVisitFarm", "btNext", "btPrev"})
            test::put_button_states(farm[button], 16, 16);
        nx_ui = open(ui, "UI.nx");
        // Names are given to the opened nodes, not to the writer's, so that drawn pictures can be
        // told apart by name in the tests.
        name(nx_ui["UIWindow2.img"]["socialChat"]["cover"], "cover");
        name(nx_ui["UIWindow2.img"]["socialChatEnter"]["number"]["0"], "digit");
    }

    // The fixture goes before the places are reset, so a window that ends with it cannot leave its
    // place to the next test.
    void TearDown() override {
        fx.reset();
        reset_shell_places();
        WidgetTest::TearDown();
    }

    static void reset_shell_places() {
        Configuration::get<PosPELKOCHAT>().set_point({50, 46});
        Configuration::get<PosSOCIALCHAT>().set_point({200, 100});
        Configuration::get<PosFARMCHAT>().set_point({200, 100});
        // While this is true, the next entry window also opens the rank tab and clears the flag.
        // Tests that want the entry window alone set it to false first.
        Configuration::get().set_rank_pending(true);
    }

    test::RecordingState& state() { return fx->state(); }
    std::vector<std::string> pre_adds() {
        std::vector<std::string> out;
        // rfind with position 0 can match at the very start alone, so this is a prefix test. The
        // lines keep the order in which the windows were added.
        for (const std::string& line : fx->events)
            if (line.rfind("pre_add", 0) == 0)
                out.push_back(line);
        return out;
    }

    std::unique_ptr<test::UIFixture> fx;
};

TEST_F(SocialShells, TheFirstEntryWindowOpensTheRankTabBesideItsPlace) {
    UIChat* entry = UI::get().emplace<UIChat>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->get_position(), Point<int16_t>(50, 46));
    EXPECT_EQ(entry->get_dimension(), Point<int16_t>(250, 230));
    auto* rank = dynamic_cast<UIRank*>(state().get(UIElement::CHATRANK));
    ASSERT_NE(rank, nullptr);
    EXPECT_TRUE(rank->is_active());
    // The tab's place follows the entry window's: (50 + 211, 46 + 124).
    EXPECT_EQ(rank->get_position(), Point<int16_t>(261, 170));
    // 32 is the entry window and 33 the rank tab; the entry window is announced first although it
    // opens the other.
    EXPECT_EQ(pre_adds(), (std::vector<std::string>{"pre_add 32 toggled", "pre_add 33 toggled"}));
    // The cleared flag is what keeps the second entry window below from opening another tab.
    EXPECT_FALSE(Configuration::get().get_rank_pending());
    // The counters sit on the lower backgrounds, whatever the sign of
    // their origins; the rank tab's first one a pixel to the left.
    EXPECT_EQ(entry->get_counters().get_first_offset(), Point<int16_t>(10, 30));
    EXPECT_EQ(entry->get_counters().get_second_offset(), Point<int16_t>(130, 30));
    EXPECT_EQ(rank->get_counters().get_first_offset(), Point<int16_t>(9, 30));

    new_frame();
    entry->draw(1.0f);
    // The right edge is collected because the numbers are right-aligned. The first digit ends at x
    // 50 + 86 + 10 = 146 and the second at 50 + 86 + 130 = 266, both with their top at 46 + 130 +
    // 30 = 206. Comparing the whole list also proves that each counter draws a single digit.
    std::vector<Point<int16_t>> digits;
    for (const test::DrawnQuad& q : drawn_pictures())
        if (q.name == "digit")
            digits.push_back({q.right, q.top});
    // Right-aligned: each "0" ends at its place.
    EXPECT_EQ(digits, (std::vector<Point<int16_t>>{{50 + 86 + 10, 46 + 130 + 30}, {50 + 86 + 130, 46 + 130 + 30}}));

    // Closed and built again in the same run: no second rank tab.
    UI::get().remove(UIElement::CHATRANK);
    UI::get().remove(UIElement::CHAT);
    // Drops the lines of the first build, so pre_adds below shows the second one alone.
    fx->events.clear();
    ASSERT_NE(UI::get().emplace<UIChat>(), nullptr);
    EXPECT_EQ(state().get(UIElement::CHATRANK), nullptr);
    EXPECT_EQ(pre_adds(), std::vector<std::string>{"pre_add 32 toggled"});
}

TEST_F(SocialShells, EachChatButtonOpensTheOneRoomAndClosesTheEntryWindow) {
    // Keeps the rank tab out of this test.
    Configuration::get().set_rank_pending(false);
    UIChat* entry = UI::get().emplace<UIChat>();
    UISocialChat* room = nullptr;
    for (uint16_t id : {UIChat::BT_DUO_CHAT, UIChat::BT_GROUP_FRIENDS, UIChat::BT_GROUP_RANDOM}) {
        // The press before closed the entry window, so it is made active again for each button.
        entry->make_active();
        // A press toggles the room, so it has to be closed here for the next press to open it.
        if (room != nullptr)
            room->deactivate();
        EXPECT_EQ(entry->button_pressed(id), Button::NORMAL);
        EXPECT_FALSE(entry->is_active()) << id;
        auto* now = dynamic_cast<UISocialChat*>(state().get(UIElement::SOCIALCHAT));
        ASSERT_NE(now, nullptr);
        if (room != nullptr) {
            // The same pointer means a closed room is shown again and not rebuilt, whichever
            // button asks for it.
            EXPECT_EQ(now, room) << "the same room";
        }
        room = now;
        EXPECT_TRUE(room->is_active()) << id;
        EXPECT_EQ(room->get_position(), Point<int16_t>(200, 100));

        // Pressed again with the room open, it closes the room.
        entry->make_active();
        entry->button_pressed(id);
        EXPECT_FALSE(room->is_active()) << id;
        EXPECT_FALSE(entry->is_active()) << id;
    }
    entry->make_active();
    entry->button_pressed(UIChat::BT_CLOSE);
    EXPECT_FALSE(entry->is_active());
}

TEST_F(SocialShells, OnlyTheCloseButtonsCloseTheRoomAndTheFarmChat) {
    // The ids run from 0 to buttons - 1, and closing lists those that must close the window. The
    // counts, 13 and 6, match the button pictures SetUp writes for the room and the farm chat.
    struct Case {
        std::function<UIElement*()> build;
        std::vector<uint16_t> closing;
        uint16_t buttons;
    };
    const Case cases[] = {
        {[] { return UI::get().emplace<UISocialChat>(); }, {UISocialChat::BT_CLOSE, UISocialChat::BT_MIN}, 13},
        {[] { return UI::get().emplace<UIFarmChat>(); }, {UIFarmChat::BT_CLOSE}, 6},
    };
    for (const Case& c : cases) {
        UIElement* window = c.build();
        ASSERT_NE(window, nullptr);
        for (uint16_t id = 0; id < c.buttons; ++id) {
            // A closing id leaves the window inactive, so without this the ids after it would be
            // tested on a closed window.
            window->make_active();
            fx->events.clear();
            EXPECT_EQ(window->button_pressed(id), Button::NORMAL);
            const bool closes = std::find(c.closing.begin(), c.closing.end(), id) != c.closing.end();
            EXPECT_EQ(window->is_active(), !closes) << window->get_type() << " " << id;
            // Neither kind of button may open another window or send a packet.
            EXPECT_TRUE(pre_adds().empty());
            EXPECT_TRUE(fx->host.packets.empty());
        }
    }
    // Closing just deactivates the room: it is still registered in the state and can be fetched
    // and shown again.
    auto* room = dynamic_cast<UISocialChat*>(state().get(UIElement::SOCIALCHAT));
    ASSERT_NE(room, nullptr);
    room->make_active();
    new_frame();
    room->draw(1.0f);
    ASSERT_FALSE(drawn_pictures().empty());
    // Pictures are listed in drawing order, so the last one lies on top.
    EXPECT_EQ(drawn_pictures().back().name, "cover") << "over the buttons";
}

TEST_F(SocialShells, TheRankTabTakesEveryKeyPressAndClosesOnEscapeOnly) {
    // The flag is still set from SetUp, so this also opens the rank tab.
    UI::get().emplace<UIChat>();
    auto* rank = dynamic_cast<UIRank*>(state().get(UIElement::CHATRANK));
    ASSERT_NE(rank, nullptr);
    auto* entry = state().get(UIElement::CHAT);
    // Opening the windows may have left lines of its own; the loop below must find key lines from
    // the presses alone.
    fx->events.clear();
    for (int key : {GLFW_KEY_ENTER, GLFW_KEY_TAB, GLFW_KEY_UP, GLFW_KEY_A, GLFW_KEY_F1, GLFW_KEY_SPACE}) {
        UI::get().send_key(key, true);
        UI::get().send_key(key, false);
        EXPECT_TRUE(rank->is_active()) << key;
    }
    // A "state key" line would mean that a key got past the rank tab to the game state behind it.
    for (const std::string& line : fx->events)
        EXPECT_EQ(line.rfind("state key", 0), std::string::npos) << line;
    EXPECT_TRUE(entry->is_active());

    // Escape acts on the press, with no release needed. One press may close one window, so the
    // entry window stays.
    UI::get().send_key(GLFW_KEY_ESCAPE, true);
    EXPECT_FALSE(rank->is_active());
    EXPECT_TRUE(entry->is_active()) << "the rank tab took the Escape";

    // The other three close on a pressed Escape as their focused window.
    for (UIElement* window : {static_cast<UIElement*>(entry), static_cast<UIElement*>(UI::get().emplace<UISocialChat>()),
                              static_cast<UIElement*>(UI::get().emplace<UIFarmChat>())}) {
        ASSERT_NE(window, nullptr);
        window->make_active();
        // Three calls separate the conditions: Escape released and Return pressed both leave the
        // window open, and Escape pressed closes it.
        window->send_key(KeyAction::ESCAPE, false, true);
        EXPECT_TRUE(window->is_active());
        window->send_key(KeyAction::RETURN, true, false);
        EXPECT_TRUE(window->is_active());
        window->send_key(KeyAction::ESCAPE, true, true);
        EXPECT_FALSE(window->is_active());
    }
}

TEST_F(SocialShells, ADraggedRoomOrFarmChatKeepsItsPlaceForTheRunOnly) {
    struct Case {
        std::function<UIElement*()> build;
        UIElement::Type type;
        // Returns the live entry by reference, so the test reads what the window stored, while
        // fresh builds a new entry and shows the default.
        std::function<SettingEntry&()> setting;
        std::function<Point<int16_t>()> fresh;  // the place a new run starts with
        const char* key;
    };
    const Case cases[] = {
        {[] { return UI::get().emplace<UISocialChat>(); }, UIElement::SOCIALCHAT,
         []() -> SettingEntry& { return Configuration::get<PosSOCIALCHAT>(); },
         [] { return PosSOCIALCHAT().get_point(); }, "PosSOCIALCHAT"},
        {[] { return UI::get().emplace<UIFarmChat>(); }, UIElement::FARMCHAT,
         []() -> SettingEntry& { return Configuration::get<PosFARMCHAT>(); },
         [] { return PosFARMCHAT().get_point(); }, "PosFARMCHAT"},
    };
    // Has to outlive the loop: the settings are saved to and read from this folder while it
    // exists.
    test::AppTempDir folder;
    for (const Case& c : cases) {
        UIElement* window = c.build();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->get_position(), Point<int16_t>(200, 100));
        // The press grabs the window 5 pixels right of and below its corner (200, 100). The cursor
        // then moves by (40, 20), and the window by the same amount, to (240, 120). The last call
        // lets go.
        window->send_cursor(true, {205, 105});
        window->send_cursor(true, {245, 125});
        window->send_cursor(false, {245, 125});
        EXPECT_EQ(window->get_position(), Point<int16_t>(240, 120)) << c.key;

        // The new window has no link to the old one, so the place it opens at must come from the
        // configuration.
        UI::get().remove(c.type);
        UIElement* again = c.build();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->get_position(), Point<int16_t>(240, 120)) << c.key;

        // An assertion, because after a failed save the search for the key below would prove
        // nothing.
        ASSERT_TRUE(Configuration::get().save());
        EXPECT_EQ(test::read_file("Settings").find(c.key), std::string::npos) << c.key;
        // Loading a file without the key must leave the dragged place as it is and not put the
        // default back.
        Configuration::get().load();
        EXPECT_EQ(c.setting().get_point(), Point<int16_t>(240, 120)) << "kept for the run";
        EXPECT_EQ(c.fresh(), Point<int16_t>(200, 100)) << "where the next run starts";
    }
}

}  // namespace
}  // namespace pq
