// The guild board, the family windows and the union window under X at
// 800 x 600, drawn from the demo art: a posted board page (59 op 6) opens the
// board, which asks for its first page (155 mode 2) and opens a clicked row
// (155 mode 3); U, bound by the server's key map (335) to the family window,
// asks for the family record (146) and shows its white title and senior's
// line on dark ground, its Tree button opens the tree, which asks for
// Rowan's chart (145), and the chart (94) draws its plates; the union's
// information (66 op 12) opens the union window with its rows.
#include "game_fixture.h"
#include "map_view.h"

#include "testserver/packet.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::guild_social_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

// The windows' places (settings below) and the demo art's plain colours.
constexpr int BOARD_X = 30;
constexpr int BOARD_Y = 20;
constexpr uint32_t BOARD_LIST = 0x4A5568;
constexpr int FAMILY_X = 200;
constexpr int FAMILY_Y = 100;
constexpr uint32_t FAMILY_PANEL = 0xD8C7A4;
constexpr uint32_t FAMILY_STRIP = 0x7A5230;  // under the title and the senior's line
constexpr int TREE_X = 100;
constexpr int TREE_Y = 50;
constexpr uint32_t LEADER_PLATE = 0xE0B040;
constexpr uint32_t OTHER_PLATE = 0x6FA8DC;
constexpr int UNION_X = 200;
constexpr int UNION_Y = 80;
constexpr uint32_t UNION_ROW = 0xF4E7C2;

bool has_body(const std::vector<Body>& received, const Body& wanted) {
    for (const Body& body : received)
        if (body == wanted)
            return true;
    return false;
}

class GuildSocialEndToEnd : public e2e::GameEndToEndFixture {
protected:
    size_t pixels(uint32_t colour, int left, int top, int width, int height) {
        return e2e::find_colour(window.capture(), colour, left, top, width, height, 6).count;
    }
    bool sent(const Body& wanted) {
        return line.wait_for([&](const std::vector<Body>& r) { return has_body(r, wanted); }, 10s);
    }
    void start() {
        testserver::Scenario scenario = entering();
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario), "PosGUILDBBS = (30,20)\nPosFAMILY = (200,100)\n"
                                                            "PosFAMILYTREE = (100,50)\nPosALLIANCE = (200,80)\n"));
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
    }
};

TEST_F(GuildSocialEndToEnd, BoardPageAndARowClick) {
    ASSERT_NO_FATAL_FAILURE(start());
    Packet page(59);
    page.i8(6).i8(0).i32(2).i32(2);
    page.i32(31).i32(101).str("First").i64(0).i32(0).i32(0);
    page.i32(32).i32(101).str("Second").i64(0).i32(0).i32(0);
    line.post(page);
    ASSERT_TRUE(eventually([&] { return pixels(BOARD_LIST, BOARD_X + 12, BOARD_Y + 85, 372, 360) >= 40000; }, 10s))
        << "no board";
    EXPECT_TRUE(sent({155, 0, 2, 0, 0, 0, 0})) << "no page request\n" << client->output();
    // The second row (rows from y 85, 30 pixels each).
    window.click(BOARD_X + 60, BOARD_Y + 85 + 30 + 10);
    EXPECT_TRUE(sent({155, 0, 3, 32, 0, 0, 0})) << "no open request\n" << client->output();
    end_and_check();
}

TEST_F(GuildSocialEndToEnd, FamilyWindowTreeAndUnion) {
    ASSERT_NO_FATAL_FAILURE(start());
    // U (key 22) opens the family window (menu action 26).
    Packet keys(335);
    keys.i8(0);
    for (uint8_t code = 0; code < 90; ++code)
        keys.i8(code == 22 ? 4 : 0).i32(code == 22 ? 26 : 0);
    line.post(keys);
    EXPECT_TRUE(press_until(XK_u, [&] { return has_body(line.received(), {146, 0}); }))
        << "no family request\n" << client->output();
    ASSERT_TRUE(eventually([&] { return pixels(FAMILY_PANEL, FAMILY_X + 8, FAMILY_Y + 166, 198, 110) >= 8000; }, 15s))
        << "no family window";
    // "Family" and "Senior: None", both white, each on the dark strip.
    const xdriver::Picture family = window.capture();
    const auto white_on_strip = [&](int x, int y, int width, int height) {
        const size_t white = e2e::find_colour(family, 0xFFFFFF, FAMILY_X + x, FAMILY_Y + y, width, height, 24).count;
        const size_t strip = e2e::find_colour(family, FAMILY_STRIP, FAMILY_X + x, FAMILY_Y + y, width, height, 6).count;
        return white >= 30 && 2 * strip >= static_cast<size_t>(width * height);
    };
    EXPECT_TRUE(white_on_strip(86, 34, 44, 18)) << "the title is not white on dark ground";
    EXPECT_TRUE(white_on_strip(16, 104, 74, 16)) << "the senior's line is not white on dark ground";

    // Tree, then the chart: Bram leads, Ada over Rowan, Tobin and Kim below.
    window.click(FAMILY_X + 42, FAMILY_Y + 323);
    const Body chart_request = {145, 0, 5, 0, 'R', 'o', 'w', 'a', 'n'};
    ASSERT_TRUE(sent(chart_request)) << "no chart request\n" << client->output();
    Packet chart(94);
    chart.i32(101).i32(5);
    const struct {
        int32_t id;
        int32_t senior;
        const char* name;
    } rows[] = {{201, 0, "Bram"}, {202, 201, "Ada"}, {101, 202, "Rowan"}, {103, 101, "Tobin"}, {104, 101, "Kim"}};
    for (const auto& row : rows)
        chart.i32(row.id).i32(row.senior).i16(100).i8(10).i8(1).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).str(row.name);
    line.post(chart);
    const auto plate = [&](uint32_t colour, int x, int y) { return pixels(colour, TREE_X + x, TREE_Y + y, 134, 34); };
    EXPECT_TRUE(eventually([&] { return plate(LEADER_PLATE, 224, 39) >= 3000; }, 15s)) << "no leader plate";
    EXPECT_GE(plate(OTHER_PLATE, 224, 145), 3000u) << "no senior plate";
    EXPECT_GE(plate(OTHER_PLATE, 80, 248), 3000u) << "no first junior";
    EXPECT_GE(plate(OTHER_PLATE, 364, 248), 3000u) << "no second junior";
    EXPECT_LT(plate(OTHER_PLATE, 222, 248), 100u) << "a plate where one junior would stand";

    // The union's information: two guild rows, no third.
    Packet info(66);
    info.i8(12).i8(1).i32(300).str("Heath and Vale");
    for (const char* title : {"Lord", "Elder", "Member", "Member", "Member"})
        info.str(title);
    info.i8(2).i32(5).i32(900).i32(901).str("Meet at the well.");
    line.post(info);
    const auto union_row = [&](int i) { return pixels(UNION_ROW, UNION_X + 26, UNION_Y + 196 + 22 * i, 483, 20); };
    EXPECT_TRUE(eventually([&] { return union_row(0) >= 5000 && union_row(1) >= 5000; }, 15s)) << "no union rows";
    EXPECT_LT(union_row(2), 100u) << "a third union row";
    end_and_check();
}

}  // namespace pq::guild_social_e2e
