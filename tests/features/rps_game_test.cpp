// The rock-paper-scissors window: its phases and buttons, the hand
// requests, the results the server sends through 312, and its art on a
// screen larger than the centred frame.
#include "monster_windows_fixture.h"

#include "app/core/constants.h"
#include "features/minigames/ui_rps_game.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pq::test {
namespace {

using testserver::Packet;

// Each test drives the window from both ends: server() feeds packets through the real handlers,
// and button_pressed() stands in for the player. The window lives in the UI, so game() looks it up
// afresh on every call and gives null before the server opens it and after it is removed.
class RpsWindow : public MonsterWindowTest {
protected:
    // The handlers are registered on this fixture's own dispatcher, after the base class has set
    // up. Without this step server() would have no handler to reach the window through.
    void SetUp() override {
        MonsterWindowTest::SetUp();
        register_handlers(dispatcher);
    }
    // Constants is shared by the whole process, so a test that enlarges the view must not leave
    // that size to the next one. The size goes back before the base class tears down, and also
    // when a test stops early at a failed ASSERT.
    void TearDown() override {
        Constants::get().set_viewwidth(saved_width);
        Constants::get().set_viewheight(saved_height);
        MonsterWindowTest::TearDown();
    }
    // The body is copied into signed bytes because the dispatcher takes int8_t data, while the
    // packet builder keeps its own type. The copy has to live until dispatch returns.
    void server(const Packet& packet) {
        const std::vector<int8_t> bytes(packet.body().begin(), packet.body().end());
        dispatcher.dispatch(bytes.data(), bytes.size());
    }
    UIRPSGame* game() { return UI::get().get_element<UIRPSGame>(); }
    // Which of the seven buttons can be pressed, as "0123456" with "-" for
    // the others.
    std::string active_buttons() {
        // The position in the string is the button's id, so "---3--6" means that buttons 3 and 6
        // can be pressed. One digit per button works as long as the ids stay below 10. The window
        // must be open, because game() is used without a null check.
        std::string out;
        for (uint16_t id = 0; id < UIRPSGame::NUM_BUTTONS; ++id)
            out += game()->button_active(id) ? static_cast<char>('0' + id) : '-';
        return out;
    }

    PacketDispatcher dispatcher;
    // These initialisers run when the fixture is constructed, before SetUp and the test body, so
    // they hold the size from before the test changed anything.
    int16_t saved_width = Constants::get().get_viewwidth();
    int16_t saved_height = Constants::get().get_viewheight();
};

TEST_F(RpsWindow, TheServerOpensItReadyToStart) {
    // Mode 8 opens the window. The number after it is sent as zero throughout these tests.
    server(Packet(312).i8(8).i32(0));
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->get_phase(), UIRPSGame::READY);
    EXPECT_EQ(active_buttons(), "---3--6");
    EXPECT_EQ(game()->get_wins_text().get_text(), "Wins: 0");
    EXPECT_EQ(game()->get_message_text().get_text(), "");

    game()->button_pressed(UIRPSGame::BT_START);
    EXPECT_EQ(active_buttons(), "012----");
    // Two hands in a row both reach the server, as 136 with hand 0 and then hand 2. Sending a hand
    // does not end the choosing phase; the window waits for the server's result to do that.
    game()->button_pressed(UIRPSGame::BT_ROCK);
    game()->button_pressed(UIRPSGame::BT_SCISSOR);
    EXPECT_EQ(sent(), (std::vector<MonsterBytes>{monster_wire(Packet(136).i8(0)), monster_wire(Packet(136).i8(2))}));
    EXPECT_EQ(game()->get_phase(), UIRPSGame::CHOOSING);
}

// All rows share one window, so the wins column is a running total and the order of the rows
// matters. The first row makes it 1, the next three keep it there, (2, 1) makes it 2 and the last
// row leaves it at 2. Hand 3 in the fourth row is no valid hand and loses.
TEST_F(RpsWindow, ResultsShowTheOutcomeAndCountWins) {
    const struct {
        int8_t first;
        int8_t second;
        const char* message;
        const char* wins;
        const char* buttons;
    } cases[] = {
        {0, 2, "You win!", "Wins: 1", "----456"},
        {2, 0, "You lose!", "Wins: 1", "-----56"},
        {1, 1, "Draw!", "Wins: 1", "-----56"},
        {3, 0, "You lose!", "Wins: 1", "-----56"},
        {2, 1, "You win!", "Wins: 2", "----456"},
        {1, 2, "You lose!", "Wins: 2", "-----56"},
    };
    server(Packet(312).i8(8).i32(0));
    game()->button_pressed(UIRPSGame::BT_START);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second));
        server(Packet(312).i8(11).i8(c.first).i8(c.second));
        EXPECT_EQ(game()->get_message_text().get_text(), c.message);
        EXPECT_EQ(game()->get_wins_text().get_text(), c.wins);
        EXPECT_EQ(active_buttons(), c.buttons);
        EXPECT_EQ(game()->get_phase(), UIRPSGame::RESULT);
        // Continue is pressed after every row, even after a loss or a draw when active_buttons()
        // shows it as not available. The call goes straight to the window, and the count still
        // carries into the next row.
        game()->button_pressed(UIRPSGame::BT_CONTINUE);
    }
}

TEST_F(RpsWindow, RetryStartsOverFromNoWins) {
    server(Packet(312).i8(8).i32(0));
    game()->button_pressed(UIRPSGame::BT_START);
    server(Packet(312).i8(11).i8(0).i8(2));
    // Continue keeps the count, so the second win shows 2. Retry, pressed below, is the button
    // that sets it back to 0 and clears the message.
    game()->button_pressed(UIRPSGame::BT_CONTINUE);
    server(Packet(312).i8(11).i8(0).i8(2));
    EXPECT_EQ(game()->get_wins_text().get_text(), "Wins: 2");
    game()->button_pressed(UIRPSGame::BT_RETRY);
    EXPECT_EQ(game()->get_wins_text().get_text(), "Wins: 0");
    EXPECT_EQ(game()->get_message_text().get_text(), "");
    EXPECT_EQ(active_buttons(), "012----");

    // A new window starts from no wins too.
    server(Packet(312).i8(11).i8(0).i8(2));
    // The window still holds one win from the line above when mode 8 arrives again, so the 0
    // expected next comes from reopening and not from a window that had won nothing.
    server(Packet(312).i8(8).i32(0));
    EXPECT_EQ(game()->get_wins_text().get_text(), "Wins: 0");
}

TEST_F(RpsWindow, AHiddenWindowStillTakesResultsAndTheServerRemovesIt) {
    server(Packet(312).i8(11).i8(0).i8(1));
    EXPECT_EQ(game(), nullptr) << "a result without a window is dropped";

    server(Packet(312).i8(8).i32(0));
    game()->button_pressed(UIRPSGame::BT_START);
    // The key press hides the window but does not remove it: game() still finds it, and the draw
    // sent next changes its message and phase while it is inactive.
    game()->send_key(0, true, true);
    EXPECT_FALSE(game()->is_active());
    server(Packet(312).i8(11).i8(2).i8(2));
    EXPECT_EQ(game()->get_message_text().get_text(), "Draw!");
    EXPECT_EQ(game()->get_phase(), UIRPSGame::RESULT);

    // Not enough gold leaves the window as it is.
    game()->make_active();
    // Retry has already moved the window to choosing when mode 6 arrives, so the three hand
    // buttons must still be the active ones afterwards.
    game()->button_pressed(UIRPSGame::BT_RETRY);
    server(Packet(312).i8(6));
    EXPECT_EQ(active_buttons(), "012----");

    // The phase is set directly so that Exit is pressed from the ready state. Exit only hides the
    // window.
    game()->set_phase(UIRPSGame::READY);
    game()->button_pressed(UIRPSGame::BT_EXIT);
    EXPECT_FALSE(game()->is_active());

    // Mode 13 is what takes the window away. The lookup is checked after one UI update, so this
    // test does not demand that the window vanish inside the handler.
    server(Packet(312).i8(13));
    ui->ui().update();
    EXPECT_EQ(game(), nullptr);
}

TEST_F(RpsWindow, OnALargeScreenTheArtStaysOnTheCentredWindow) {
    // The view is enlarged before the window opens, and the expected place is worked out from
    // ui_screen_size() rather than from these two numbers. A UI size of 1920 by 1080 would give x
    // = 560 + 400 = 960 and y = 240 + 250 = 490.
    Constants::get().set_viewwidth(1920);
    Constants::get().set_viewheight(1080);
    const Point<int16_t> screen = ui_screen_size();
    server(Packet(312).i8(8).i32(0));
    UIRPSGame& window = *game();
    const Point<int16_t> at = window.get_position();
    EXPECT_EQ(at, Point<int16_t>(static_cast<int16_t>((screen.x() - 800) / 2 + 400),
                                 static_cast<int16_t>((screen.y() - 600) / 2 + 250)));

    window.button_pressed(UIRPSGame::BT_START);
    server(Packet(312).i8(11).i8(0).i8(2));
    new_frame();
    window.draw(1.0f);
    std::vector<std::string> placed;
    for (const DrawnQuad& quad : drawn_pictures()) {
        // Places are compared relative to the window, so art that is positioned from the screen's
        // corner instead would show up as a wrong offset. Pictures other than the four named are
        // passed over.
        const Point<int16_t> rel = quad.left_top() - at;
        if (quad.name == "rps rock" || quad.name == "rps Fscissor" || quad.name == "rps win" ||
            quad.name == "rps charWin")
            placed.push_back(quad.name + " " + std::to_string(rel.x()) + "," + std::to_string(rel.y()));
    }
    EXPECT_EQ(placed, (std::vector<std::string>{"rps rock 50,80", "rps Fscissor " + std::to_string(RPS_WIDTH - 110) +
                                                    ",80",
                                                "rps win " + std::to_string(RPS_WIDTH / 2) + ",50",
                                                "rps charWin 50,40"}));
}

// The server's result (312 mode 11, the player's hand first) through the
// handler into the window: what the player reads, what is counted, the art
// on each side and whether Continue is offered.
class RpsResult : public RpsWindow {
protected:
    // The names of the hand, banner and character pictures drawn, each with
    // its place in the window.
    std::vector<std::string> result_art() {
        // A new frame is begun first so that the list reflects this draw. The names come back in
        // drawing order, which the tests compare too, and the background is left out.
        new_frame();
        game()->draw(1.0f);
        const Point<int16_t> at = game()->get_position();
        std::vector<std::string> placed;
        for (const DrawnQuad& quad : drawn_pictures()) {
            if (quad.name.rfind("rps ", 0) != 0 || quad.name == "rps backgrnd")
                continue;
            const Point<int16_t> rel = quad.left_top() - at;
            placed.push_back(quad.name + " " + std::to_string(rel.x()) + "," + std::to_string(rel.y()));
        }
        return placed;
    }
};

TEST_F(RpsResult, AHandThatBeatsTheOtherWinsTheReverseLosesEqualHandsDraw) {
    const std::string player_side = " 50,80";
    const std::string other_side = " " + std::to_string(RPS_WIDTH - 110) + ",80";
    const std::string banner = " " + std::to_string(RPS_WIDTH / 2) + ",50";
    // Both tables are indexed by the hand number in the packet: 0 rock, 1 paper, 2 scissors. The
    // two sides use different pictures for the same hand.
    const char* const own_art[] = {"rps rock", "rps paper", "rps scissor"};
    const char* const other_art[] = {"rps Frock", "rps Fpaper", "rps Fscissor"};
    const struct {
        int8_t own;
        int8_t other;
        const char* message;
        const char* banner;
        const char* character;  // "" for none
    } cases[] = {
        {0, 2, "You win!", "rps win", "rps charWin"},    // rock against scissors
        {1, 0, "You win!", "rps win", "rps charWin"},    // paper against rock
        {2, 1, "You win!", "rps win", "rps charWin"},    // scissors against paper
        {2, 0, "You lose!", "rps lose", "rps charLose"}, // scissors against rock
        {0, 1, "You lose!", "rps lose", "rps charLose"}, // rock against paper
        {1, 2, "You lose!", "rps lose", "rps charLose"}, // paper against scissors
        {0, 0, "Draw!", "rps draw", ""},
        {1, 1, "Draw!", "rps draw", ""},
        {2, 2, "Draw!", "rps draw", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " against " + std::to_string(c.other));
        // Each case reopens the window, which resets the count, so a win always reads 1 here
        // instead of adding up over the rows.
        server(Packet(312).i8(8).i32(0));
        game()->button_pressed(UIRPSGame::BT_START);
        // The hand number doubles as the id of its button, so row (2, 1) presses button 2 and then
        // receives 2 as the player's hand.
        game()->button_pressed(static_cast<uint16_t>(c.own));
        server(Packet(312).i8(11).i8(c.own).i8(c.other));
        const bool win = std::string(c.message) == "You win!";
        EXPECT_EQ(game()->get_message_text().get_text(), c.message);
        EXPECT_EQ(game()->get_wins(), win ? 1 : 0);
        EXPECT_EQ(game()->get_wins_text().get_text(), win ? "Wins: 1" : "Wins: 0");
        EXPECT_EQ(game()->button_active(UIRPSGame::BT_CONTINUE), win) << "Continue only after a win";
        EXPECT_TRUE(game()->button_active(UIRPSGame::BT_RETRY));
        EXPECT_TRUE(game()->button_active(UIRPSGame::BT_EXIT));

        std::vector<std::string> expected = {std::string(own_art[c.own]) + player_side,
                                             std::string(other_art[c.other]) + other_side,
                                             std::string(c.banner) + banner};
        // A draw has no character picture, so three pictures are expected instead of four.
        if (c.character[0] != '\0')
            expected.push_back(std::string(c.character) + " 50,40");
        EXPECT_EQ(result_art(), expected) << "the player's hand beside the character picture";
    }
}

// The count goes 1, 2, stays 2 on the loss, and Retry brings it back to 0 before the stray hand is
// sent.
TEST_F(RpsResult, WinsAddUpThroughContinueAndAStrayHandIsNoWin) {
    server(Packet(312).i8(8).i32(0));
    game()->button_pressed(UIRPSGame::BT_START);
    server(Packet(312).i8(11).i8(0).i8(2));
    ASSERT_TRUE(game()->button_active(UIRPSGame::BT_CONTINUE));
    game()->button_pressed(UIRPSGame::BT_CONTINUE);
    server(Packet(312).i8(11).i8(1).i8(0));
    EXPECT_EQ(game()->get_wins_text().get_text(), "Wins: 2");
    game()->button_pressed(UIRPSGame::BT_CONTINUE);
    server(Packet(312).i8(11).i8(0).i8(1));
    EXPECT_EQ(game()->get_message_text().get_text(), "You lose!");
    EXPECT_EQ(game()->get_wins_text().get_text(), "Wins: 2") << "a loss keeps the count shown";
    EXPECT_FALSE(game()->button_active(UIRPSGame::BT_CONTINUE));

    game()->button_pressed(UIRPSGame::BT_RETRY);
    // A hand outside rock, paper and scissors beats nothing.
    server(Packet(312).i8(11).i8(3).i8(1));
    EXPECT_EQ(game()->get_message_text().get_text(), "You lose!");
    EXPECT_EQ(game()->get_wins_text().get_text(), "Wins: 0");
    EXPECT_FALSE(game()->button_active(UIRPSGame::BT_CONTINUE));
    // Hand 3 has no picture of its own, so the list starts with the other side's paper. The banner
    // and character are those of an ordinary loss.
    EXPECT_EQ(result_art(), (std::vector<std::string>{"rps Fpaper " + std::to_string(RPS_WIDTH - 110) + ",80",
                                                      "rps lose " + std::to_string(RPS_WIDTH / 2) + ",50",
                                                      "rps charLose 50,40"}));
}

}  // namespace
}  // namespace pq::test
