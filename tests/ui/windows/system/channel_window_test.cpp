// The channel window: moving the selection by keys and clicks, confirming a
// change (the request, the closed window and the wait for the answer) and
// its marks, in a real game state with the recording host.
#include "ui/widgets/key_mapping.h"
#include "ui/windows/hud/channel_load_data.h"
#include "ui/windows/system/ui_channel.h"

#include "system_window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pq {
namespace {

// Drives the channel window with keys, clicks and buttons and checks its selection, its drawn
// marks and what a confirmed change does to the rest of the client. The fixture writes a small UI
// file, configures a test world and hands out new windows for a given channel count and current
// channel. Results are read from the window, the sent packets, the UI's enabled state, the
// configured channel and the game state's pending change. Channel data and configuration are
// shared singletons, so they are reset before and after each test.
constexpr int8_t WORLD = 1;

class ChannelWindow : public test::SystemWindowTest {
protected:
    void SetUp() override {
        SystemWindowTest::SetUp();
        reset_world();
        Configuration::get().set_world(WORLD);

        NxWriter ui;
        auto& art = ui.root()["UIWindow2.img"]["Channel"];
        test::put_picture(art["backgrnd"], 370, 168);
        test::put_picture(art["backgrnd2"], 3, 3);
        test::put_picture(art["backgrnd3"], 4, 4);
        test::put_picture(art["world"]["1"], 20, 20);
        // The buttons place themselves by their origins, below the grid.
        for (const char* state : {"normal", "mouseOver", "pressed", "disabled"}) {
            test::put_picture(art["BtCancel"][state]["0"], 50, 18, -300, -142);
            test::put_picture(art["BtChange"][state]["0"], 50, 18, -240, -142);
        }
        test::put_picture(art["channel0"], 70, 20);
        test::put_picture(art["channel1"], 70, 21);
        for (int i = 0; i < 20; ++i)
            test::put_picture(art["ch"][std::to_string(i)], 30, static_cast<uint16_t>(5 + i % 10));
        nx_ui = open(ui, "UI.nx");
    }
    void TearDown() override {
        reset_world();
        SystemWindowTest::TearDown();
    }

    // Runs on both sides of a test, since the singletons outlive the fixture and a leftover world,
    // channel or window position could change the next result.
    static void reset_world() {
        ChannelLoadData::get().clear();
        Configuration::get().set_world(0);
        Configuration::get().set_channel(0);
        Configuration::get<PosCHANNEL>().set_string("(215, 100)");
    }

    // A fresh window in the game state for a world of that many channels
    // (0: the world has no entry) with the player on the current channel.
    UIChannel& open_window(uint8_t count, uint8_t current) {
        // Clearing first makes a count of 0 work: the entry of an earlier call would otherwise
        // remain and hide the fallback.
        ChannelLoadData::get().clear();
        if (count > 0)
            ChannelLoadData::get().set_channels(WORLD, count, std::vector<int32_t>(count, 10));
        Configuration::get().set_channel(current);
        // The channel is configured before the window is built, so the window starts on it. The
        // old window is removed here, so do not use a reference from an earlier call after this.
        UI::get().remove(UIElement::CHANNEL);
        UIChannel* window = UI::get().emplace<UIChannel>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Sends both halves of a key press, yet the selection moves once: 21 presses to the right take
    // channel 3 to 24.
    static void press(UIChannel& window, int32_t action) {
        window.send_key(action, true, false);
        window.send_key(action, false, false);
    }

    // Selects a cell by clicking it.
    static void select(UIChannel& window, uint8_t index) {
        // Points are relative to the window. Cells are 70 by 20, five to a row from (12, 56), and
        // 5 more pixels land inside: index 7 is column 2, row 1, clicked at (157, 81). Indexes
        // from 20 up lie below the grid and cannot be selected this way.
        click(window, {static_cast<int16_t>(12 + 70 * (index % 5) + 5), static_cast<int16_t>(56 + 20 * (index / 5) + 5)});
        EXPECT_EQ(window.get_selected_channel(), index);
    }

    void name_art() {
        const NxNode art = nx_ui["UIWindow2.img"]["Channel"];
        name(art["channel0"], "current");
        name(art["channel1"], "selected");
        for (int i = 0; i < 20; ++i)
            name(art["ch"][std::to_string(i)], "label");
    }

    // Draws one frame and keeps the pictures that name_art knows; the background and the buttons
    // stay "?" and are dropped, so tests can count marks and labels directly.
    std::vector<test::DrawnQuad> frame(const UIChannel& window) {
        new_frame();
        window.draw(1.0f);
        name_art();
        std::vector<test::DrawnQuad> named;
        for (const test::DrawnQuad& quad : drawn_pictures())
            if (quad.name != "?")
                named.push_back(quad);
        return named;
    }
};

// Right and left wrap over the whole channel count, past the 20 cells too: 0 left is 24 of 25. Up
// and down wrap within a column, 3 up to 18 and 17 down to 2. In a world of 7 a column can lack
// the target cell: 4 down stays on 4, and 2 up is expected on 5, the current channel of that case.
TEST_F(ChannelWindow, KeysMoveTheSelectionAroundTheGrid) {
    struct Case {
        uint8_t count;
        uint8_t current;
        uint8_t from;
        int32_t action;
        uint8_t to;
    };
    const Case cases[] = {
        {7, 3, 6, KeyAction::RIGHT, 0}, {7, 3, 0, KeyAction::LEFT, 6},  {7, 5, 2, KeyAction::UP, 5},
        {7, 0, 4, KeyAction::DOWN, 4},  {7, 0, 1, KeyAction::DOWN, 6},  {20, 0, 3, KeyAction::UP, 18},
        {20, 0, 17, KeyAction::DOWN, 2}, {20, 0, 12, KeyAction::UP, 7}, {20, 0, 19, KeyAction::RIGHT, 0},
        {25, 0, 0, KeyAction::LEFT, 24},
    };
    for (const Case& c : cases) {
        UIChannel& window = open_window(c.count, c.current);
        // A new window already has the current channel selected, so a case starting there needs no
        // move.
        if (c.from != c.current) {
            if (c.from < 20) {
                select(window, c.from);
            } else {
                for (int i = 0; i < c.from; ++i)
                    press(window, KeyAction::RIGHT);
            }
        }
        press(window, c.action);
        EXPECT_EQ(window.get_selected_channel(), c.to)
            << int{c.count} << " channels, from " << int{c.from} << " by " << c.action;
        EXPECT_TRUE(packets().empty());
    }
}

TEST_F(ChannelWindow, ClicksSelectCellsInsideTheGridOnly) {
    struct Case {
        uint8_t count;
        uint8_t current;
        Point<int16_t> at;
        uint8_t selected;
    };
    // The grid covers x 12 to 361 and y 56 to 135, ends included; one pixel further keeps the old
    // selection. So does a cell without a channel: (361, 135) is cell 19, absent in a world of 7.
    // (82, 76) is the first pixel of cell 6.
    const Case cases[] = {
        {20, 5, {12, 56}, 0},  {20, 5, {361, 135}, 19}, {20, 5, {362, 56}, 5}, {20, 5, {12, 136}, 5},
        {20, 5, {11, 56}, 5},  {20, 5, {12, 55}, 5},    {7, 0, {361, 135}, 0}, {7, 0, {82, 76}, 6},
        {20, 0, {12, 56}, 0},
    };
    for (const Case& c : cases) {
        UIChannel& window = open_window(c.count, c.current);
        click(window, c.at);
        EXPECT_EQ(window.get_selected_channel(), c.selected) << c.at.x() << ", " << c.at.y();
        EXPECT_EQ(window.get_current_channel(), c.current);
    }
    // A click never changes channel by itself.
    EXPECT_TRUE(packets().empty());
}

TEST_F(ChannelWindow, AWorldWithoutACountHasTwentyChannels) {
    struct Case {
        uint8_t count;
        uint8_t channels;
        size_t labels;
    };
    // With 25 channels the count stays 25, but the labels stop at the 20 cells of the grid.
    for (const Case& c : {Case{0, 20, 20}, Case{7, 7, 7}, Case{25, 25, 20}}) {
        const UIChannel& window = open_window(c.count, 0);
        EXPECT_EQ(window.get_channel_count(), c.channels);
        const auto quads = frame(window);
        EXPECT_EQ(std::count_if(quads.begin(), quads.end(), [](const auto& q) { return q.name == "label"; }),
                  static_cast<std::ptrdiff_t>(c.labels));
    }
}

TEST_F(ChannelWindow, MarksShowTheCurrentAndTheChosenChannel) {
    UIChannel& window = open_window(25, 3);
    const Point<int16_t> origin = window.get_position();
    auto quads = frame(window);
    ASSERT_EQ(std::count_if(quads.begin(), quads.end(), [](const auto& q) { return q.name == "selected"; }), 0);
    const auto current = std::find_if(quads.begin(), quads.end(), [](const auto& q) { return q.name == "current"; });
    ASSERT_NE(current, quads.end());
    EXPECT_EQ(current->left_top(), origin + Point<int16_t>(222, 56));

    // A channel past the grid is marked below it.
    for (int i = 0; i < 21; ++i)
        press(window, KeyAction::RIGHT);
    ASSERT_EQ(window.get_selected_channel(), 24);
    // Replacing the vector invalidates the iterator current, so it must not be read from here on.
    quads = frame(window);
    const auto chosen = std::find_if(quads.begin(), quads.end(), [](const auto& q) { return q.name == "selected"; });
    ASSERT_NE(chosen, quads.end());
    // Index 24 gives column 4 and row 4: 12 + 4 * 70 = 292 and 56 + 4 * 20 = 136.
    EXPECT_EQ(chosen->left_top(), origin + Point<int16_t>(292, 136));
}

TEST_F(ChannelWindow, ConfirmingSendsTheChangeAndClosesTheWindow) {
    UIChannel& window = open_window(20, 0);
    select(window, 2);
    window.button_pressed(UIChannel::BT_CHANGE);
    ASSERT_EQ(packets().size(), 1u);
    EXPECT_EQ(packets()[0], (std::vector<int8_t>{39, 0, 2, 0, 0, 0, 0}));
    EXPECT_FALSE(window.is_active());
    EXPECT_FALSE(UI::get().is_enabled());
    // The new channel is taken over at once, while the answer is still awaited; the last test
    // shows it being taken back.
    EXPECT_EQ(Configuration::get().get_channel(), 2);
    EXPECT_EQ(window.get_current_channel(), 2);
    EXPECT_TRUE(game->is_channel_change_pending());

    // Enter confirms too; on the current channel it only closes.
    UI::get().enable();
    // The first change is still waiting; unless it is ended here, the checks below would see its
    // pending state.
    game->end_channel_change();
    UIChannel& again = open_window(20, 4);
    press(again, KeyAction::RIGHT);
    press(again, KeyAction::LEFT);
    press(again, KeyAction::RETURN);
    EXPECT_FALSE(again.is_active());
    EXPECT_EQ(packets().size(), 1u);
    EXPECT_TRUE(UI::get().is_enabled());
    EXPECT_FALSE(game->is_channel_change_pending());

    // Cancel and Escape close without a change.
    UIChannel& third = open_window(20, 4);
    select(third, 9);
    third.button_pressed(UIChannel::BT_CANCEL);
    EXPECT_FALSE(third.is_active());
    UIChannel& fourth = open_window(20, 4);
    fourth.send_key(0, true, true);
    EXPECT_FALSE(fourth.is_active());
    EXPECT_EQ(packets().size(), 1u);
    EXPECT_EQ(Configuration::get().get_channel(), 4);
}

TEST_F(ChannelWindow, WithoutAnAnswerClicksAndThePreviousChannelComeBack) {
    UIChannel& window = open_window(20, 1);
    select(window, 6);
    window.change_channel();
    ASSERT_FALSE(UI::get().is_enabled());

    steps(UIStateGame::CHANNEL_CHANGE_STEPS - 1);
    EXPECT_FALSE(UI::get().is_enabled());
    EXPECT_EQ(Configuration::get().get_channel(), 6);
    steps(1);
    EXPECT_TRUE(UI::get().is_enabled());
    EXPECT_EQ(Configuration::get().get_channel(), 1);
    EXPECT_FALSE(game->is_channel_change_pending());
    // The window, shown again, is back on the old channel.
    EXPECT_EQ(window.get_current_channel(), 1);
    EXPECT_EQ(window.get_selected_channel(), 1);

    // An answer within the time ends the wait: clicks stay off until the
    // new map's entry.
    select(window, 3);
    window.change_channel();
    steps(10);
    game->end_channel_change();
    // With the 10 steps before, this runs past the limit, so a wait still going would have turned
    // clicks back on and restored channel 1.
    steps(UIStateGame::CHANNEL_CHANGE_STEPS);
    EXPECT_FALSE(UI::get().is_enabled());
    EXPECT_EQ(Configuration::get().get_channel(), 3);
}

}  // namespace
}  // namespace pq
