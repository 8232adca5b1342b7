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

class RpsWindow : public MonsterWindowTest {
protected:
    void SetUp() override {
        MonsterWindowTest::SetUp();
        register_handlers(dispatcher);
    }
    void TearDown() override {
        Constants::get().set_viewwidth(saved_width);
        Constants::get().set_viewheight(saved_height);
        MonsterWindowTest::TearDown();
    }
    void server(const Packet& packet) {
        const std::vector<int8_t> bytes(packet.body().begin(), packet.body().end());
        dispatcher.dispatch(bytes.data(), bytes.size());
    }
    UIRPSGame* game() { return UI::get().get_element<UIRPSGame>(); }
    // Which of the seven buttons can be pressed, as "0123456" with "-" for
    // the others.
    std::string active_buttons() {
        std::string out;
        for (uint16_t id = 0; id < UIRPSGame::NUM_BUTTONS; ++id)
            out += game()->button_active(id) ? static_cast<char>('0' + id) : '-';
        return out;
    }

    PacketDispatcher dispatcher;
    int16_t saved_width = Constants::get().get_viewwidth();
    int16_t saved_height = Constants::get().get_viewheight();
};

TEST_F(RpsWindow, TheServerOpensItReadyToStart) {
    server(Packet(312).i8(8).i32(0));
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->get_phase(), UIRPSGame::READY);
    EXPECT_EQ(active_buttons(), "---3--6");
    EXPECT_EQ(game()->get_wins_text().get_text(), "Wins: 0");
    EXPECT_EQ(game()->get_message_text().get_text(), "");

    game()->button_pressed(UIRPSGame::BT_START);
    EXPECT_EQ(active_buttons(), "012----");
    game()->button_pressed(UIRPSGame::BT_ROCK);
    game()->button_pressed(UIRPSGame::BT_SCISSOR);
    EXPECT_EQ(sent(), (std::vector<MonsterBytes>{monster_wire(Packet(136).i8(0)), monster_wire(Packet(136).i8(2))}));
    EXPECT_EQ(game()->get_phase(), UIRPSGame::CHOOSING);
}

TEST_F(RpsWindow, ResultsShowTheOutcomeAndCountWins) {
    const struct {
        int8_t first;
        int8_t second;
        const char* message;
        const char* wins;
        const char* buttons;
    } cases[] = {
        {0, 1, "You win!", "Wins: 1", "----456"},
        {2, 1, "You lose!", "Wins: 1", "-----56"},
        {1, 1, "Draw!", "Wins: 1", "-----56"},
        {3, 0, "You win!", "Wins: 2", "----456"},
        {1, 2, "You win!", "Wins: 3", "----456"},
        {1, 0, "You lose!", "Wins: 3", "-----56"},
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
        game()->button_pressed(UIRPSGame::BT_CONTINUE);
    }
}

TEST_F(RpsWindow, RetryStartsOverFromNoWins) {
    server(Packet(312).i8(8).i32(0));
    game()->button_pressed(UIRPSGame::BT_START);
    server(Packet(312).i8(11).i8(0).i8(1));
    game()->button_pressed(UIRPSGame::BT_CONTINUE);
    server(Packet(312).i8(11).i8(0).i8(1));
    EXPECT_EQ(game()->get_wins_text().get_text(), "Wins: 2");
    game()->button_pressed(UIRPSGame::BT_RETRY);
    EXPECT_EQ(game()->get_wins_text().get_text(), "Wins: 0");
    EXPECT_EQ(game()->get_message_text().get_text(), "");
    EXPECT_EQ(active_buttons(), "012----");

    // A new window starts from no wins too.
    server(Packet(312).i8(11).i8(0).i8(1));
    server(Packet(312).i8(8).i32(0));
    EXPECT_EQ(game()->get_wins_text().get_text(), "Wins: 0");
}

TEST_F(RpsWindow, AHiddenWindowStillTakesResultsAndTheServerRemovesIt) {
    server(Packet(312).i8(11).i8(0).i8(1));
    EXPECT_EQ(game(), nullptr) << "a result without a window is dropped";

    server(Packet(312).i8(8).i32(0));
    game()->button_pressed(UIRPSGame::BT_START);
    game()->send_key(0, true, true);
    EXPECT_FALSE(game()->is_active());
    server(Packet(312).i8(11).i8(2).i8(2));
    EXPECT_EQ(game()->get_message_text().get_text(), "Draw!");
    EXPECT_EQ(game()->get_phase(), UIRPSGame::RESULT);

    // Not enough gold leaves the window as it is.
    game()->make_active();
    game()->button_pressed(UIRPSGame::BT_RETRY);
    server(Packet(312).i8(6));
    EXPECT_EQ(active_buttons(), "012----");

    game()->set_phase(UIRPSGame::READY);
    game()->button_pressed(UIRPSGame::BT_EXIT);
    EXPECT_FALSE(game()->is_active());

    server(Packet(312).i8(13));
    ui->ui().update();
    EXPECT_EQ(game(), nullptr);
}

TEST_F(RpsWindow, OnALargeScreenTheArtStaysOnTheCentredWindow) {
    Constants::get().set_viewwidth(1920);
    Constants::get().set_viewheight(1080);
    const Point<int16_t> screen = ui_screen_size();
    server(Packet(312).i8(8).i32(0));
    UIRPSGame& window = *game();
    const Point<int16_t> at = window.get_position();
    EXPECT_EQ(at, Point<int16_t>(static_cast<int16_t>((screen.x() - 800) / 2 + 400),
                                 static_cast<int16_t>((screen.y() - 600) / 2 + 250)));

    window.button_pressed(UIRPSGame::BT_START);
    server(Packet(312).i8(11).i8(0).i8(1));
    new_frame();
    window.draw(1.0f);
    std::vector<std::string> placed;
    for (const DrawnQuad& quad : drawn_pictures()) {
        const Point<int16_t> rel = quad.left_top() - at;
        if (quad.name == "rps rock" || quad.name == "rps Fpaper" || quad.name == "rps win" || quad.name == "rps charWin")
            placed.push_back(quad.name + " " + std::to_string(rel.x()) + "," + std::to_string(rel.y()));
    }
    EXPECT_EQ(placed, (std::vector<std::string>{"rps rock 50,80", "rps Fpaper " + std::to_string(RPS_WIDTH - 110) +
                                                    ",80",
                                                "rps win " + std::to_string(RPS_WIDTH / 2) + ",50",
                                                "rps charWin 50,40"}));
}

}  // namespace
}  // namespace pq::test
