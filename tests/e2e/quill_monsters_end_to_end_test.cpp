// The monster windows under X at 800 x 600 with the demo art: a double
// click on the demo slime opens its card (kept as e2e_monster_card.png in
// the build folder); the server opens rock-paper-scissors (312 mode 8),
// Start and rock send 136 {0} and the server's answer shows the win banner;
// the status bar's battle entry opens the battle window, which asks for the
// collection (1025 {0}), and a unit set as the team sends the wanted team
// (1025 {1, ...}), whose answer frames the unit's slot.
#include "game_fixture.h"
#include "map_view.h"

#include "data/nx/nx_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::quill_monsters_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t SLIME = 100100;
constexpr int32_t SLIME_OID = 7171;
// The rock-paper-scissors window in the centred 800 x 600 frame.
constexpr int RPS_X = 400;
constexpr int RPS_Y = 250;
// The battle window at its default place, and the slot of the unit set
// (slot 10: a unit without card art, so its frame shows whole).
constexpr int BATTLE_X = 120;
constexpr int BATTLE_Y = 60;
constexpr int TEAM_SLOT_X = BATTLE_X + 360 + 34 * 4;
constexpr int TEAM_SLOT_Y = BATTLE_Y + 90 + 46 * 1;
constexpr int32_t FIRST_UNIT = 9300000;
// The status bar's menu button and its battle entry (row 10 of the main menu).
constexpr int MENU_BUTTON_X = 600;
constexpr int MENU_BUTTON_Y = 530;
constexpr int BATTLE_ENTRY_X = 740;
constexpr int BATTLE_ENTRY_Y = 240 + 10 * 26 + 10;

Packet spawn_mob(int32_t oid, int32_t id, Point<int16_t> at) {
    return Packet(236).i32(oid).i8(1).i32(id).zeros(16).point(at.x(), at.y()).i8(4).zeros(2).i16(0).i8(0).i8(-1).zeros(
        4);
}

bool has_body(const std::vector<Body>& received, const Body& wanted) {
    return std::find(received.begin(), received.end(), wanted) != received.end();
}

class QuillMonstersEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::Scenario scenario = entering();
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
    }
    NxNode art(const std::string& path) { return ui.root().resolve(path); }
    // The picture shows whole at its place (thin frames: every pixel).
    bool shown(const std::string& path, int x, int y, bool interior = true) {
        return e2e::match_art(window.capture(), art(path), x, y, interior).ratio() >= 0.9;
    }
};

TEST_F(QuillMonstersEndToEnd, ADoubleClickOnTheSlimeOpensItsCard) {
    NxFile mob_nx((dir.path() / "Mob.nx").string());
    enter();
    ASSERT_FALSE(HasFailure());
    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    const Point<int16_t> place(static_cast<int16_t>(feet.x() + 120), feet.y());
    const Point<int16_t> seen = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, place);
    line.post(spawn_mob(SLIME_OID, SLIME, place));

    const NxNode slime = mob_nx.root().resolve("0100100.img/stand/0");
    // The card's top is the only part of that colour on the demo map.
    constexpr uint32_t CARD_TOP = 0x3D3350;
    e2e::ColourSpot card;
    int clicked_x = 0;
    // The slime may wander: it is looked for before every try.
    const bool opened = eventually(
        [&] {
            const e2e::ArtSpot spot = e2e::find_art(window.capture(), slime, 0, seen.y() - 80, 800, 100, 0.8);
            if (spot.match.ratio() < 0.8)
                return false;
            clicked_x = spot.x;
            window.double_click(spot.x, spot.y - 12);
            return eventually(
                [&] {
                    card = e2e::find_colour(window.capture(), CARD_TOP, 0, 0, 800, 600);
                    return card.count > 200 * 20;
                },
                6s);
        },
        60s);
    ASSERT_TRUE(opened) << "no card";
    // Opened beside the cursor (28 px right of it, or left of it near the
    // edge): the middle of its 272 px top lies well away from the click.
    EXPECT_GT(std::abs(card.x - clicked_x), 100.0) << card.x << " " << clicked_x;
    EXPECT_TRUE(window.capture().save_png(std::string(PQ_BINARY_DIR) + "/e2e_monster_card.png"));
    end_and_check();
}

TEST_F(QuillMonstersEndToEnd, TheServerOpensRockPaperScissorsAndAnswersAHand) {
    enter();
    ASSERT_FALSE(HasFailure());
    line.post(Packet(312).i8(8).i32(0));
    ASSERT_TRUE(eventually([&] { return shown("UIWindow.img/RpsGame/backgrnd", RPS_X, RPS_Y); }, 10s)) << "no game";
    ASSERT_TRUE(eventually([&] { return shown("UIWindow.img/RpsGame/BtStart/normal/0", RPS_X, RPS_Y); }, 15s));
    window.click(RPS_X + 140 + 42, RPS_Y + 180 + 13);
    // The hands appear once Start took.
    ASSERT_TRUE(eventually([&] { return shown("UIWindow.img/RpsGame/BtRock/normal/0", RPS_X, RPS_Y); }, 15s))
        << "no hands";
    line.answer([](const Body& body) { return e2e::opcode_of(body) == 136; }, Packet(312).i8(11).i8(0).i8(2));
    window.click(RPS_X + 40 + 42, RPS_Y + 180 + 13);
    ASSERT_TRUE(line.wait_for([](const std::vector<Body>& r) { return has_body(r, Body{0x88, 0x00, 0x00}); }, 10s))
        << "no 136 {0}";
    EXPECT_TRUE(eventually([&] { return shown("UIWindow.img/RpsGame/win", RPS_X + 180, RPS_Y + 50); }, 10s))
        << "no win banner";
    end_and_check();
}

TEST_F(QuillMonstersEndToEnd, TheBattleEntryOpensTheCollectionAndAUnitJoinsTheTeam) {
    enter();
    ASSERT_FALSE(HasFailure());
    // The collection the server answers with: 12 units, the first four in the team.
    Packet whole(401);
    whole.i8(0).i16(12);
    for (int32_t i = 0; i < 12; ++i)
        whole.i32(FIRST_UNIT + i).i8(0).i32(0).i16(0);
    whole.i16(4);
    for (int32_t i = 0; i < 4; ++i)
        whole.i32(FIRST_UNIT + i);
    line.answer([](const Body& body) { return body == Body{0x01, 0x04, 0x00}; }, whole);

    // The menu's entries take clicks once its fade is over.
    window.click(MENU_BUTTON_X, MENU_BUTTON_Y);
    ASSERT_TRUE(eventually([&] { return menu_entry_ready("Menu/BtMonsterBattle", BATTLE_ENTRY_X, BATTLE_ENTRY_Y); },
                           20s))
        << "no battle entry in the main menu";
    window.click(BATTLE_ENTRY_X, BATTLE_ENTRY_Y);
    ASSERT_TRUE(eventually(
        [&] { return shown("UIWindowBT.img/MonsterBattleCollection/backgrnd", BATTLE_X, BATTLE_Y); }, 10s))
        << "no battle window";
    ASSERT_TRUE(line.wait_for([](const std::vector<Body>& r) { return has_body(r, Body{0x01, 0x04, 0x00}); }, 10s))
        << "no 1025 {0}";

    // The slot of unit 10 fills in once the collection arrived; a click
    // selects it and frames it. The collection went out as the request came,
    // so the ping after it tells that the client has it.
    ASSERT_TRUE(handled_so_far()) << "no answer to the ping";
    const std::string frames = "UIWindowBT.img/MonsterBattleCollection/";
    window.click(TEAM_SLOT_X + 14, TEAM_SLOT_Y + 20);
    // The cursor leaves the slot, which stays framed as the selection.
    window.move(BATTLE_X + 200, BATTLE_Y + 200);
    ASSERT_TRUE(eventually([&] { return shown(frames + "select", TEAM_SLOT_X, TEAM_SLOT_Y, false); }, 15s));

    Body team = {0x01, 0x04, 0x01, 0x05};
    for (int32_t id : {FIRST_UNIT, FIRST_UNIT + 1, FIRST_UNIT + 2, FIRST_UNIT + 3, FIRST_UNIT + 10})
        for (int shift = 0; shift < 32; shift += 8)
            team.push_back(static_cast<uint8_t>(id >> shift));
    Packet answer(401);
    answer.i8(1).i8(5);
    for (int32_t id : {FIRST_UNIT, FIRST_UNIT + 1, FIRST_UNIT + 2, FIRST_UNIT + 3, FIRST_UNIT + 10})
        answer.i32(id);
    line.answer([team](const Body& body) { return body == team; }, answer);
    window.click(BATTLE_X + 96 + 60, BATTLE_Y + 352 + 12);
    window.move(BATTLE_X + 200, BATTLE_Y + 200);
    ASSERT_TRUE(line.wait_for([&](const std::vector<Body>& r) { return has_body(r, team); }, 10s))
        << "no team request";
    EXPECT_TRUE(eventually([&] { return shown(frames + "selectedSlot", TEAM_SLOT_X, TEAM_SLOT_Y, false); }, 10s))
        << "the team's frame does not show";
    end_and_check();
}

}  // namespace pq::quill_monsters_e2e
