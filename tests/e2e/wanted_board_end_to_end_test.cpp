// The wanted board under X at 800 x 600: a click on the board NPC the server
// placed asks to talk (58); the bounty list the server then sends (427 with
// the open flag) opens the board at its default place, pulled into the
// view, and fills both posters over the NPC, which show once Escape hid the
// board; a list without the flag keeps it hidden; the next list with the flag shows it again; dragged by its
// title strip, it comes back at its new place, which the next save of the
// settings writes. On the open board, a claim picked, gold typed and Open
// pressed send the bounty action; the answering list selects the new row;
// paying the debt asks first and its answer clears the debt panel.
#include "game_fixture.h"
#include "map_view.h"

#include "data/nx/nx_file.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace pq {
namespace {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t WANTED_BOARD_NPC = 9010300;
constexpr int32_t WANTED_BOARD_OID = 4360;
constexpr int WANTED_BOARD_NPC_HEIGHT = 92;
// The board's place: the default (340, 90) pulled into the 800-pixel view,
// and the demo art's title strip and poster paper.
constexpr int WANTED_BOARD_X = 0;
constexpr int WANTED_BOARD_Y = 90;
constexpr uint32_t WANTED_BOARD_STRIP = 0x3A2614;
constexpr uint32_t WANTED_POSTER_PAPER = 0xF3E6C4;
// The status bar's system button, its menu's Options entry and the options
// window with its OK button (which saves the settings).
constexpr int WANTED_SYSTEM_BUTTON_X = 648;
constexpr int WANTED_ROW_BUTTON_Y = 530;
constexpr int WANTED_SYSTEM_ENTRY_X = 785;
constexpr int WANTED_OPTIONS_ENTRY_Y = 600 - 98 + 10;
constexpr int WANTED_OPTIONS_X = 258;
constexpr int WANTED_OPTIONS_Y = 55;

// A list of two open bounties, both on the posters, and a caught one.
Packet wanted_board_list(bool open_flag) {
    Packet p(427);
    p.i8(0).boolean(open_flag).i32(0).i32(201).i32(202).i16(3);
    const auto entry = [&p](int32_t id, const char* name, uint8_t state, const char* stamp) {
        p.i32(id).str(name).i32(40).i32(130).i8(1).i8(0).i32(20000).i32(30000).i64(250000).i32(100000000).i32(60);
        p.boolean(true).i8(static_cast<int8_t>(state)).str(stamp);
    };
    entry(201, "Garrick", 0, "");
    entry(202, "Ysolde", 0, "");
    entry(203, "Bram", 1, "CAUGHT");
    return p;
}

// The list of the actions case: Garrick's open bounty, Kestrel's too once
// opened, a debt and Kestrel's claim.
Packet wanted_board_action_list(bool kestrel_open, int64_t debt) {
    Packet p(427);
    p.i8(0).boolean(!kestrel_open).i32(0).i32(201).i32(0).i16(kestrel_open ? 2 : 1);
    const auto entry = [&p](int32_t id, const char* name, int64_t gold) {
        p.i32(id).str(name).i32(40).i32(130).i8(1).i8(0).i32(20000).i32(30000).i64(gold).i32(0).i32(-1);
        p.boolean(true).i8(0).str("");
    };
    entry(201, "Garrick", 250000);
    if (kestrel_open)
        entry(301, "Kestrel", 5000);
    // No gold of the player's own, no posts listed, the debt, one claim.
    p.i16(0).i16(0).i64(debt).i16(1);
    p.i32(301).str("Kestrel").i32(35).i64(200000).i32(432000).boolean(kestrel_open).i32(0);
    return p;
}

class WantedBoardEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void SetUp() override {
        GameEndToEndFixture::SetUp();
        if (IsSkipped())
            return;
        npc_nx.open((dir.path() / "Npc.nx").string());
    }

    std::optional<Point<int16_t>> find_board_npc(const e2e::Picture& shot, int floor) const {
        const e2e::ArtSpot spot = e2e::find_art(shot, npc_nx.root().resolve("9010300.img/stand/0"), 0, floor - 30,
                                                shot.width, 60, 0.8);
        if (spot.match.ratio() < 0.8)
            return std::nullopt;
        return Point<int16_t>(static_cast<int16_t>(spot.x), static_cast<int16_t>(spot.y));
    }

    // Pixels of the board's title strip, right of the title, with the board
    // at (x, y).
    size_t strip(int x, int y) {
        return e2e::find_colour(window.capture(), WANTED_BOARD_STRIP, x + 200, y + 3, 300, 16, 8).count;
    }
    bool shown_at(int x, int y) {
        return eventually([&] { return strip(x, y) >= 2000; }, 15s);
    }
    bool hidden_at(int x, int y) {
        return eventually([&] { return strip(x, y) < 100; }, 15s);
    }

    NxFile npc_nx;
};

TEST_F(WantedBoardEndToEnd, TalkOpensTheBoardEscapeHidesItDragSavesItsPlace) {
    testserver::Scenario scenario = entering();
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();

    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    const Point<int16_t> at(static_cast<int16_t>(feet.x() + 160), feet.y());
    const int floor = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, at).y();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 30s));
    line.post(Packet(257).i32(WANTED_BOARD_OID).i32(WANTED_BOARD_NPC).point(at.x(), at.y()).boolean(true).i16(0)
                  .i16(0).i16(0).i8(1));

    const Body talk = {58, 0, static_cast<uint8_t>(WANTED_BOARD_OID & 0xFF),
                       static_cast<uint8_t>((WANTED_BOARD_OID >> 8) & 0xFF), 0, 0};
    std::optional<Point<int16_t>> npc;
    bool talked = false;
    for (int attempt = 0; attempt < 10 && !talked; ++attempt) {
        npc = find_board_npc(window.capture(), floor);
        if (npc)
            window.click(npc->x(), npc->y() - WANTED_BOARD_NPC_HEIGHT / 2);
        talked = line.wait_for(
            [&](const std::vector<Body>& bodies) {
                for (const Body& b : bodies)
                    if (b == talk)
                        return true;
                return false;
            },
            2s);
    }
    ASSERT_TRUE(talked) << "no talk request for the clicked board";
    ASSERT_TRUE(npc.has_value());

    line.post(wanted_board_list(true));
    ASSERT_TRUE(shown_at(WANTED_BOARD_X, WANTED_BOARD_Y)) << "no board at its default place";
    const std::string kept = std::string(PQ_BINARY_DIR) + "/e2e_wanted_board.ppm";
    EXPECT_TRUE(window.capture().save_ppm(kept)) << kept;

    window.press(XK_Escape);
    ASSERT_TRUE(hidden_at(WANTED_BOARD_X, WANTED_BOARD_Y)) << "Escape left the board";
    // Both posters over the NPC: 68 left of it and 12 right, 240 above its
    // feet, their paper around the portrait.
    const auto paper = [&](int left) {
        return e2e::find_colour(window.capture(), WANTED_POSTER_PAPER, npc->x() + left + 13, npc->y() - 222, 38, 41, 6)
            .count;
    };
    EXPECT_TRUE(eventually([&] { return paper(-68) >= 200 && paper(12) >= 200; }, 15s))
        << "posters: " << paper(-68) << " and " << paper(12);
    line.post(wanted_board_list(false));
    ASSERT_TRUE(handled_so_far()) << "no answer to the ping";
    std::this_thread::sleep_for(1s);
    EXPECT_LT(strip(WANTED_BOARD_X, WANTED_BOARD_Y), 100u) << "a list without the flag showed the board";
    line.post(wanted_board_list(true));
    ASSERT_TRUE(shown_at(WANTED_BOARD_X, WANTED_BOARD_Y)) << "the flag did not show the board again";

    // Dragged by its title strip 100 right and 50 down; hidden and shown
    // again, it comes back where it was put.
    window.drag(WANTED_BOARD_X + 600, WANTED_BOARD_Y + 10, WANTED_BOARD_X + 700, WANTED_BOARD_Y + 60);
    ASSERT_TRUE(shown_at(WANTED_BOARD_X + 100, WANTED_BOARD_Y + 50)) << "the board did not move";
    window.press(XK_Escape);
    ASSERT_TRUE(hidden_at(WANTED_BOARD_X + 100, WANTED_BOARD_Y + 50));
    line.post(wanted_board_list(true));
    ASSERT_TRUE(shown_at(WANTED_BOARD_X + 100, WANTED_BOARD_Y + 50)) << "the board forgot its new place";
    window.press(XK_Escape);
    ASSERT_TRUE(hidden_at(WANTED_BOARD_X + 100, WANTED_BOARD_Y + 50));

    // The settings reach the disk when the options window's OK saves them:
    // the system button, its Options entry, then OK, each once it shows.
    // The menu's entries take clicks once its fade is over.
    window.click(WANTED_SYSTEM_BUTTON_X, WANTED_ROW_BUTTON_Y);
    ASSERT_TRUE(eventually(
        [&] { return menu_entry_ready("System/BtOption", WANTED_SYSTEM_ENTRY_X, WANTED_OPTIONS_ENTRY_Y); }, 20s))
        << "no system menu";
    const e2e::Picture before_options = window.capture();
    window.click(WANTED_SYSTEM_ENTRY_X, WANTED_OPTIONS_ENTRY_Y);
    ASSERT_TRUE(eventually(
        [&] {
            return e2e::changed_share(before_options, window.capture(), WANTED_OPTIONS_X + 20,
                                      WANTED_OPTIONS_Y + 20, 200, 100) > 0.5;
        },
        15s))
        << "no options window";
    window.click(WANTED_OPTIONS_X + 185, WANTED_OPTIONS_Y + 470);
    EXPECT_TRUE(eventually(
        [&] {
            return std::regex_search(test::read_file("Settings"), std::regex("PosQUILLBOUNTY = \\(100, ?140\\)"));
        },
        15s))
        << test::read_file("Settings");
    end_and_check();
}

TEST_F(WantedBoardEndToEnd, OpeningABountyAndPayingTheDebtSendTheActions) {
    testserver::WireCharBlock rowan = character();
    rowan.gold = 100000;
    testserver::Scenario scenario = entering(rowan);
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 30s));

    line.post(wanted_board_action_list(false, 2500));
    ASSERT_TRUE(shown_at(WANTED_BOARD_X, WANTED_BOARD_Y)) << "no board";
    const int bx = WANTED_BOARD_X;
    const int by = WANTED_BOARD_Y;
    // The picked row's fill in list row r.
    const auto picked = [&](int r) {
        return e2e::find_colour(window.capture(), 0xFFE08A, bx + 14, by + 30 + 54 * r + 2, 340, 46, 6).count;
    };
    ASSERT_TRUE(eventually([&] { return picked(0) >= 1000; }, 15s)) << "Garrick's row is not picked";

    // Kestrel's claim (row 0 of the claims), 5000 typed into the focused
    // open field, then Open.
    window.click(bx + 598 + 80, by + 56 + 17);
    std::this_thread::sleep_for(300ms);
    window.type("5000");
    std::this_thread::sleep_for(300ms);
    const Body open = Packet(268).i8(1).str("Kestrel").i32(5000).i32(0).body();
    size_t from = line.received().size();
    window.click(bx + 598 + 93, by + 256 + 12);
    ASSERT_TRUE(line.wait_for(
        [&](const std::vector<Body>& bodies) {
            for (size_t i = from; i < bodies.size(); ++i)
                if (bodies[i] == open)
                    return true;
            return false;
        },
        10s))
        << "no bounty opened";

    line.post(wanted_board_action_list(true, 2500));
    EXPECT_TRUE(eventually([&] { return picked(1) >= 1000 && picked(0) < 100; }, 15s))
        << "the new row is not picked: " << picked(0) << " and " << picked(1);

    // Pay with an empty field: the question, then OK (Enter) pays all the
    // debt the gold covers.
    const auto debt_field = [&] {
        return e2e::find_colour(window.capture(), 0xFFF4F0, bx + 601, by + 369, 80, 14, 4).count;
    };
    ASSERT_GE(debt_field(), 500u) << "no debt field";
    window.click(bx + 698 + 45, by + 366 + 12);
    ASSERT_TRUE(eventually([&] { return notice(window.capture()).ratio() >= 0.8; }, 10s)) << "no question";
    const Body pay = Packet(268).i8(6).i32(2500).body();
    from = line.received().size();
    window.press(XK_Return);
    ASSERT_TRUE(line.wait_for(
        [&](const std::vector<Body>& bodies) {
            for (size_t i = from; i < bodies.size(); ++i)
                if (bodies[i] == pay)
                    return true;
            return false;
        },
        10s))
        << "no debt payment";
    line.post(wanted_board_action_list(true, 0));
    EXPECT_TRUE(eventually([&] { return debt_field() < 50; }, 15s)) << "the debt panel stayed";
    end_and_check();
}

}  // namespace
}  // namespace pq
