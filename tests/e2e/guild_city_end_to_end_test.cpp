// The guild window's city tabs under X at 800 x 600: the bank page asks for
// the alliance data (269 mode 3) and shows the givers the server posts (428
// mode 0); a deposit typed into its field goes out as 269 mode 1, a Siege
// purchase as mode 2, and the next alliance data light the first pip; on the
// emblem page a symbol, a swatch and the change button save the emblem
// (mode 4), after which the 96-pixel preview and the player's name tag show
// the picked colour; the towns page asks for its list (mode 8) and shows the
// two citizens the server posts (428 mode 4).
#include "game_fixture.h"
#include "map_view.h"

#include "testserver/field_wire.h"
#include "testserver/packet.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::guild_city_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t PLAYER_ID = 101;
constexpr int32_t MAREN_ID = 102;
constexpr int32_t GUILD_ID = 900;
// The guild window's place (PosGUILD), right of the player.
constexpr int GUILD_X = 460;
constexpr int GUILD_Y = 40;
// The demo colours: the bank page's background (the givers' text lies on
// it), a lit Siege pip, a citizen row, and the blue disc (colour 5) of the
// emblems.
constexpr uint32_t BANK_BACKGROUND = 0xF2E6C4;
constexpr uint32_t PIP_ON = 0xF0A020;
constexpr uint32_t CITIZEN_ROW = 0xF4F8E6;
constexpr uint32_t EMBLEM_BLUE = 0x7DB3FF;

bool city_has_body(const std::vector<Body>& received, const Body& wanted) {
    for (const Body& body : received)
        if (body == wanted)
            return true;
    return false;
}

// The alliance block (428 mode 0): three givers, the town, the emblem.
Packet city_alliance(int64_t gold, int8_t siege, int8_t symbol, int8_t colour, bool emblem) {
    Packet packet(428);
    packet.i8(0).i64(gold).i8(siege).i64(3000).i8(3);
    packet.str("Maren").i64(2500).str("Tobin").i64(1500).str("Kim").i64(1000);
    packet.i8(1).i32(100000000).i8(symbol).i8(colour).i8(emblem ? 1 : 0).i64(emblem ? 2000 : 0);
    return packet;
}

class GuildCityEndToEnd : public e2e::GameEndToEndFixture {
protected:
    size_t pixels(uint32_t colour, int left, int top, int width, int height, int tolerance = 6) {
        return e2e::find_colour(window.capture(), colour, left, top, width, height, tolerance).count;
    }
    bool sent(const Body& body, std::chrono::milliseconds timeout = 10s) {
        return line.wait_for([&](const std::vector<Body>& r) { return city_has_body(r, body); }, timeout);
    }
    void click_in_window(int x, int y) { window.click(GUILD_X + x, GUILD_Y + y); }
    // A prompt opened: Enter says yes.
    void confirm() {
        std::this_thread::sleep_for(400ms);
        window.press(XK_Return);
    }
};

TEST_F(GuildCityEndToEnd, BankSiegeEmblemAndTownsPages) {
    testserver::WireCharBlock block = character();
    block.gold = 12500;
    testserver::Scenario scenario = entering(block);
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario), "PosGUILD = (460,40)\n"));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));

    // G (key 34) opens the guild window; Rowan masters Heathguard with Maren.
    Packet keys(335);
    keys.i8(0);
    for (uint8_t code = 0; code < 90; ++code)
        keys.i8(code == 34 ? 4 : 0).i32(code == 34 ? 17 : 0);
    line.post(keys);
    Packet guild(65);
    guild.i8(26).i8(1).i32(GUILD_ID).str("Heathguard");
    for (const char* title : {"Master", "Warden", "Member", "Member", "Member"})
        guild.str(title);
    guild.i8(2).i32(PLAYER_ID).i32(MAREN_ID);
    guild.padded("Rowan", 13).i32(100).i32(10).i32(1).i32(1).i32(0).i32(0);
    guild.padded("Maren", 13).i32(0).i32(22).i32(3).i32(1).i32(0).i32(0);
    guild.i32(30).i16(0).i8(0).i16(6).i8(3).str("Welcome.").i32(0).i32(0);
    line.post(guild);
    // The members page, whose third row is free.
    constexpr uint32_t FREE_ROW = 0xCFCBD8;
    ASSERT_TRUE(press_until(XK_g, [&] { return pixels(FREE_ROW, GUILD_X + 12, GUILD_Y + 80 + 52, 282, 24) >= 4000; }))
        << "no guild window";

    // The bank tab (the second tab of the strip) asks for the alliance data.
    click_in_window(88 + 36, 22 + 9);
    ASSERT_TRUE(sent({13, 1, 3})) << "no alliance data request\n" << client->output();
    // The givers' rows: text pixels, those unlike the background, in the
    // left column.
    const auto givers = [&] {
        return 150 * 50 - pixels(BANK_BACKGROUND, GUILD_X + 12, GUILD_Y + 280, 150, 50, 40);
    };
    // Before the alliance data the column holds at most its "..." mark: a
    // frame on the way to the page can still show more, which must not count
    // as the page's own text.
    ASSERT_TRUE(eventually([&] { return givers() < 200; }, 15s)) << "no bank page without givers: " << givers();
    const size_t givers_before = givers();
    line.post(city_alliance(5000, 0, 0, 0, false));
    EXPECT_TRUE(eventually([&] { return givers() >= givers_before + 200; }, 10s))
        << "no givers' rows: " << givers_before << " text pixels, then " << givers();

    // A deposit: the amount field, 1000, Enter, then yes.
    click_in_window(60, 143);
    std::this_thread::sleep_for(200ms);
    window.type("1000");
    window.press(XK_Return);
    confirm();
    ASSERT_TRUE(sent({13, 1, 1, 0xE8, 3, 0, 0})) << "no deposit\n" << client->output();
    line.post(city_alliance(6000, 0, 0, 0, false));
    std::this_thread::sleep_for(500ms);

    // Siege, Enter: level 1, whose pip lights.
    const auto first_pip = [&] { return pixels(PIP_ON, GUILD_X + 141, GUILD_Y + 191, 13, 8, 20); };
    EXPECT_LT(first_pip(), 20u);
    click_in_window(160, 235);
    confirm();
    ASSERT_TRUE(sent({13, 1, 2})) << "no Siege purchase\n" << client->output();
    line.post(city_alliance(3000, 1, 0, 0, false));
    EXPECT_TRUE(eventually([&] { return first_pip() >= 60; }, 10s)) << "the first pip did not light";

    // The emblem tab: the Wolf (the first cell), Blue (the sixth swatch),
    // Change, Enter.
    click_in_window(164 + 36, 22 + 9);
    std::this_thread::sleep_for(500ms);
    const auto preview_blue = [&] { return pixels(EMBLEM_BLUE, GUILD_X + 18, GUILD_Y + 87, 96, 96, 30); };
    // Guild 900's own colour (4, teal) until a swatch is picked.
    const size_t preview_before = preview_blue();
    click_in_window(12 + 10, 214 + 10);
    click_in_window(12 + 37 * 5 + 10, 320);
    std::this_thread::sleep_for(300ms);
    click_in_window(12 + 60, 354 + 11);
    confirm();
    ASSERT_TRUE(sent({13, 1, 4, 1, 5})) << "no emblem save\n" << client->output();

    // The player's name tag: its blue before the server confirms.
    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    const Point<int16_t> player = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, feet);
    const auto tag_blue = [&] { return pixels(EMBLEM_BLUE, player.x() - 60, player.y() + 14, 120, 40, 40); };
    const size_t tag_before = tag_blue();
    line.post(city_alliance(3000, 1, 1, 5, true));
    EXPECT_TRUE(eventually([&] { return preview_blue() >= preview_before + 500; }, 10s))
        << "the preview is not blue: " << preview_before << " blue pixels, then " << preview_blue();
    EXPECT_TRUE(eventually([&] { return tag_blue() >= tag_before + 20; }, 10s)) << "no blue emblem on the name tag";

    // The towns tab asks for its list and shows the two citizens.
    click_in_window(240 + 36, 22 + 9);
    ASSERT_TRUE(sent({13, 1, 8})) << "no town list request\n" << client->output();
    Packet towns(428);
    towns.i8(4).i32(500).i32(0).i16(2);
    towns.i32(MAREN_ID).str("Maren").i16(22).i8(1).i64(1500);
    towns.i32(104).str("Kim").i16(15).i8(0).i64(150000);
    towns.i8(0);
    line.post(towns);
    const auto citizen_row = [&](int j) {
        return pixels(CITIZEN_ROW, GUILD_X + 40, GUILD_Y + 162 + 24 * j + 2, 100, 18);
    };
    EXPECT_TRUE(eventually([&] { return citizen_row(0) >= 600 && citizen_row(1) >= 600; }, 10s))
        << "no citizen rows";
    EXPECT_LT(citizen_row(2), 100u);
    end_and_check();
}

}  // namespace pq::guild_city_e2e
