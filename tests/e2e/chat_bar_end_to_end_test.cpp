// The chat bar under X at 800 x 600 (the bar at (512, 600)): opened by its
// button, it shows group chat (134) in the colours of its groups; Enter,
// a line and Enter send it as chat (49); a party command sends its party
// operation (124); a drag over two log lines and Ctrl+C put their text on
// the display's clipboard.
#include "game_fixture.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::chat_bar_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

// The open log's rows (4 at the start) end 65 pixels above the bar.
constexpr int LOG_TOP = 600 - 4 * 16 - 65;
constexpr int LOG_HEIGHT = 4 * 16;
// The demo art's open button, 60 pixels left of and 58 above the bar.
constexpr int OPEN_X = 512 - 60 + 8;
constexpr int OPEN_Y = 600 - 58 + 8;

Body body_of(Packet packet) {
    return packet.body();
}

bool has_body(const std::vector<Body>& received, const Body& body) {
    return std::find(received.begin(), received.end(), body) != received.end();
}

class ChatBarEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::Scenario scenario = entering();
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        launch(std::move(scenario));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        EXPECT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
    }

    size_t log_pixels(uint32_t colour) {
        return e2e::find_colour(window.capture(), colour, 0, LOG_TOP, 500, LOG_HEIGHT, 40).count;
    }
};

TEST_F(ChatBarEndToEnd, ColouredLinesTypingPartyCommandAndCopy) {
    enter();
    ASSERT_FALSE(HasFailure());

    window.click(OPEN_X, OPEN_Y);
    // Each line is probed while it is among the newest: four rows show three
    // one-row lines whole, the fourth starts above the log and is not drawn.
    struct Probe {
        const char* group;
        uint8_t kind;
        const char* text;
        uint32_t colour;
    };
    const Probe probes[] = {{"buddy orange", 0, "WWWWWWWW buddies", 0xFF8000},
                            {"party sky blue", 1, "WWWWWWWW party", 0x87CFFA},
                            {"alliance lime", 3, "WWWWWWWW alliance", 0x00FF00},
                            {"world green", 4, "WWWWWWWW world", 0x00BF00}};
    for (const Probe& probe : probes) {
        line.post(Packet(134).i8(probe.kind).str("Maren").str(probe.text));
        EXPECT_TRUE(eventually([&] { return log_pixels(probe.colour) >= 15; }, 10s)) << probe.group;
    }

    window.press(XK_Return);
    window.type("hello");
    window.press(XK_Return);
    EXPECT_TRUE(line.wait_for(
        [](const std::vector<Body>& r) { return has_body(r, body_of(Packet(49).str("hello").i8(1))); }, 15s))
        << "no chat packet";
    window.type("/party invite Mia");
    window.press(XK_Return);
    EXPECT_TRUE(line.wait_for(
        [](const std::vector<Body>& r) { return has_body(r, body_of(Packet(124).i8(4).str("Mia"))); }, 15s))
        << "no party invitation";

    // The two lowest rows: the echo of the invitation and the line above it.
    const int newest_y = 600 - 88 + 8;
    window.drag(4, newest_y - 16, 300, newest_y);
    window.key_down(XK_Control_L);
    window.press(XK_c);
    window.key_up(XK_Control_L);
    std::string copied;
    EXPECT_TRUE(eventually(
        [&] {
            copied = window.clipboard_text(1s);
            return copied.find('\n') != std::string::npos;
        },
        10s))
        << "clipboard: " << copied;
    EXPECT_NE(copied.find("Sent invite to Mia."), std::string::npos) << copied;
    end_and_check();
}

}  // namespace pq::chat_bar_e2e
