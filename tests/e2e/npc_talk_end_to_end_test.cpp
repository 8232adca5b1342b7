// An NPC conversation under X at 800 x 600: a click on the guide the server
// placed asks to talk (58); each step the server sends (304) opens the talk
// window centred with its frame, the NPC's name bar and art; Enter answers
// nothing, Next answers the greeting, a click on the second item of a list
// sends its id, a number beyond the range is lowered to its maximum, and
// Escape closes the last step.
#include "demo_guide.h"
#include "game_fixture.h"
#include "map_view.h"

#include "data/nx/nx_file.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace pq {
namespace {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t TALK_GUIDE_OID = 2101;
// The demo art of the talk window: 524 wide, a 20-pixel top in this frame
// colour, the blue name bar, the buttons by their colours, the list's grey
// bullets 153 pixels right of the window's left edge.
constexpr int TALK_WIDTH = 524;
constexpr uint32_t TALK_FRAME = 0x5A1E5A;
constexpr uint32_t TALK_NAME_BAR = 0x2A4F7A;
constexpr uint32_t TALK_SKIN = 0xF1C9A0;
constexpr uint32_t TALK_NEXT_BUTTON = 0x3F8F3F;
constexpr uint32_t TALK_OK_BUTTON = 0x3F6FB5;
constexpr uint32_t TALK_BULLET = 0x999999;

Packet talk_step(int8_t type, const std::string& text) {
    return std::move(Packet(304).i8(4).i32(GUIDE).i8(type).i8(0).str(text));
}

class NpcTalkEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void SetUp() override {
        GameEndToEndFixture::SetUp();
        if (IsSkipped())
            return;
        npc_nx.open((dir.path() / "Npc.nx").string());
    }

    // The top row of the open talk window's frame: the first row where the
    // frame colour fills most of the window's width.
    std::optional<int> frame_top(const e2e::Picture& shot) const {
        const int left = 400 - TALK_WIDTH / 2;
        for (int y = 0; y < shot.height; ++y)
            if (e2e::find_colour(shot, TALK_FRAME, left, y, TALK_WIDTH, 1, 8).count >= 400)
                return y;
        return std::nullopt;
    }

    bool sent(const Body& body, std::chrono::milliseconds timeout = 15s) {
        return line.wait_for(
            [&](const std::vector<Body>& bodies) {
                for (const Body& b : bodies)
                    if (b == body)
                        return true;
                return false;
            },
            timeout);
    }

    size_t answers() {
        size_t count = 0;
        for (const Body& body : line.received())
            count += e2e::opcode_of(body) == 60 ? 1 : 0;
        return count;
    }

    // Posts a step and waits until its window shows; the frame's top row.
    int show(Packet packet) {
        line.post(std::move(packet));
        std::optional<int> top;
        EXPECT_TRUE(eventually([&] { return (top = frame_top(window.capture())).has_value(); }, 10s))
            << "no talk window";
        // The window is drawn whole from the step's first frame on.
        std::this_thread::sleep_for(300ms);
        return top.value_or(0);
    }

    void wait_closed() {
        EXPECT_TRUE(eventually([&] { return !frame_top(window.capture()).has_value(); }, 15s)) << "the window stays";
    }

    // Clicks the middle of the answer button of that colour (the answer
    // buttons stand in the right part of the window, away from the NPC,
    // above the frame's last rows).
    void click_button(uint32_t colour, int top) {
        const e2e::Picture shot = window.capture();
        int bottom = shot.height - 1;
        while (bottom > top && e2e::find_colour(shot, TALK_FRAME, 400 - TALK_WIDTH / 2, bottom, TALK_WIDTH, 1, 8).count < 400)
            --bottom;
        const e2e::ColourSpot spot =
            e2e::find_colour(shot, colour, 400 - TALK_WIDTH / 2 + 380, top, TALK_WIDTH - 380, bottom - top, 24);
        ASSERT_GE(spot.count, 60u) << "no button of colour " << std::hex << colour;
        window.click(static_cast<int>(spot.x), static_cast<int>(spot.y));
    }

    NxFile npc_nx;
};

TEST_F(NpcTalkEndToEnd, AConversationStepByStep) {
    testserver::Scenario scenario = entering();
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    const Point<int16_t> at(static_cast<int16_t>(feet.x() + 160), feet.y());
    const int floor = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, at).y();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
    line.post(Packet(257).i32(TALK_GUIDE_OID).i32(GUIDE).point(at.x(), at.y()).boolean(true).i16(2).i16(0).i16(0).i8(1));

    // A click on the guide asks to talk.
    const Body talk = {58, 0, static_cast<uint8_t>(TALK_GUIDE_OID & 0xFF), static_cast<uint8_t>(TALK_GUIDE_OID >> 8), 0, 0};
    bool asked = false;
    for (int attempt = 0; attempt < 10 && !asked; ++attempt) {
        const e2e::ArtSpot spot =
            e2e::find_art(window.capture(), npc_nx.root().resolve("1002000.img/stand/0"), 0, floor - 30, 800, 60, 0.8);
        if (spot.match.ratio() >= 0.8)
            window.click(spot.x, spot.y - GUIDE_HEIGHT / 2);
        asked = sent(talk, 2s);
    }
    ASSERT_TRUE(asked) << "no talk request";

    // The greeting: centred, with its frame, the name bar and the guide.
    int top = show(talk_step(5, "#h#, welcome to #m100000000#."));
    const e2e::Picture greeting = window.capture();
    const e2e::ColourSpot frame = e2e::find_colour(greeting, TALK_FRAME, 0, top, 800, 6, 8);
    EXPECT_NEAR(frame.x, 400.0, 2.0) << "the window is not centred";
    const int left = 400 - TALK_WIDTH / 2;
    EXPECT_GE(e2e::find_colour(greeting, TALK_NAME_BAR, left + 22, top, 112, 160, 8).count, 1000u) << "no name bar";
    EXPECT_GE(e2e::find_colour(greeting, TALK_SKIN, left + 22, top, 112, 160, 12).count, 20u) << "no guide";

    // Enter answers nothing; Next answers the greeting.
    window.press(XK_Return);
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(answers(), 0u) << "Enter answered";
    click_button(TALK_NEXT_BUTTON, top);
    EXPECT_TRUE(sent({60, 0, 5, 1})) << "no Next answer";
    // The client took Enter before the click: a late answer to it would
    // stand beside Next's.
    EXPECT_EQ(answers(), 1u) << "Enter answered";
    wait_closed();

    // A list: the second item's bullet row is clicked.
    top = show(talk_step(4, "Choose:#L4#First#l#L7#Second#l#L9#Third#l"));
    const e2e::Picture list = window.capture();
    // The first row of each bullet.
    std::vector<int> rows;
    int last_bullet_row = -10;
    for (int y = top; y < top + 400; ++y) {
        if (e2e::find_colour(list, TALK_BULLET, left + 153, y, 4, 1, 8).count < 3)
            continue;
        if (y > last_bullet_row + 1)
            rows.push_back(y);
        last_bullet_row = y;
    }
    ASSERT_EQ(rows.size(), 3u) << "not three bullets";
    window.click(left + 220, rows[1] + 2);
    EXPECT_TRUE(sent({60, 0, 4, 1, 7, 0, 0, 0})) << "no answer with the second item's id";
    wait_closed();

    // A number from 1 to 10: 25 is sent as 10.
    top = show(std::move(talk_step(3, "How many?").i32(5).i32(1).i32(10)));
    window.press(XK_BackSpace);
    window.type("25");
    std::this_thread::sleep_for(200ms);
    click_button(TALK_OK_BUTTON, top);
    EXPECT_TRUE(sent({60, 0, 3, 1, 10, 0, 0, 0})) << "no number answer";
    wait_closed();

    // Escape closes the last step with {0, 0}.
    show(talk_step(0, "Good hunting!"));
    window.press(XK_Escape);
    EXPECT_TRUE(sent({60, 0, 0, 0})) << "no answer to Escape";
    wait_closed();
    end_and_check();
}

}  // namespace
}  // namespace pq
