// Invitation cards under X at 800 x 600: a party invitation shows its card
// above the status bar's right half and Yes joins; a notice that takes the
// card's place hands the invitation to the notification list, whose mark
// rises on the bar and whose window, from the bar's notification button,
// answers it.
#include "game_fixture.h"

#include "testserver/field_wire.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <thread>
#include <utility>
#include <vector>

namespace pq {
namespace {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

// The card (280 x 96) on an 800 x 600 screen: x 510, 80 above the bottom
// less its height; the demo art's cream body below a 20-pixel band, Yes and
// No 56 x 20 at 132 and 68 left of its right edge, 28 above its bottom.
constexpr int INVITE_LEFT = 510;
constexpr int INVITE_TOP = 600 - 96 - 80;
constexpr uint32_t INVITE_BODY = 0xF6EEDA;
constexpr int INVITE_YES_X = INVITE_LEFT + 280 - 132 + 28;
constexpr int INVITE_YES_Y = INVITE_TOP + 96 - 28 + 10;
// The status bar's notification mark (14 x 14, red, on the button's corner)
// and button (20 x 14), from the bar's place (512, 600).
constexpr uint32_t MARK_RED = 0xE03A2A;
constexpr int MARK_LEFT = 512 + 268;
constexpr int MARK_TOP = 600 - 50;
constexpr int NOTICE_BUTTON_X = 512 + 280 + 5;
constexpr int NOTICE_BUTTON_Y = 600 - 36 + 6;
// The list's card (218 x 66) hangs from that button's corner, its right
// edge 20 beyond it; its OK button is 12 pixels square at (202, 6).
constexpr int LIST_LEFT = 512 + 280 + 20 - 218;
constexpr int LIST_TOP = 600 - 36 - 66;
constexpr int LIST_OK_X = LIST_LEFT + 202 + 2;
constexpr int LIST_OK_Y = LIST_TOP + 6 + 6;

Body invite_le(std::initializer_list<std::pair<int32_t, int>> fields) {
    Body out;
    for (const auto& [value, width] : fields)
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    return out;
}

class NoticesEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::Scenario scenario = entering(character());
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        launch(std::move(scenario));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
    }
    bool sent(uint16_t opcode, const Body& fields) {
        return line.wait_for(
            [&](const std::vector<Body>& bodies) {
                for (const Body& body : bodies)
                    if (e2e::opcode_of(body) == opcode && Body(body.begin() + 2, body.end()) == fields)
                        return true;
                return false;
            },
            15s);
    }
    // Cream pixels of the card's body, below its band.
    size_t card_pixels() {
        return e2e::find_colour(window.capture(), INVITE_BODY, INVITE_LEFT, INVITE_TOP + 22, 280, 50, 12).count;
    }
    size_t mark_pixels() { return e2e::find_colour(window.capture(), MARK_RED, MARK_LEFT, MARK_TOP, 14, 14, 30).count; }
};

TEST_F(NoticesEndToEnd, APartyInvitationCardJoinsAndAReplacedOneWaitsInTheList) {
    enter();
    ASSERT_FALSE(HasFailure());

    // Tobin's invitation to party 70002: the card shows at its place; Yes
    // joins (124 {3, 70002}) and closes it.
    line.post(std::move(Packet(62).i8(4).i32(70002).str("Tobin")));
    ASSERT_TRUE(eventually([&] { return card_pixels() > 4000; }, 15s)) << "no card";
    EXPECT_LT(mark_pixels(), 10u);
    window.click(INVITE_YES_X, INVITE_YES_Y);
    EXPECT_TRUE(sent(124, invite_le({{3, 1}, {70002, 4}}))) << "no join";
    EXPECT_TRUE(eventually([&] { return card_pixels() < 200; }, 15s)) << "the card stays";

    // Ula's invitation, then a server notice (116, an OK notice) in its
    // place: no card, and the bar's mark up.
    line.post(std::move(Packet(62).i8(4).i32(70003).str("Ula")));
    ASSERT_TRUE(eventually([&] { return card_pixels() > 4000; }, 15s)) << "no second card";
    line.post(std::move(Packet(116).str("The fair opens at dusk.")));
    EXPECT_TRUE(eventually([&] { return card_pixels() < 200 && mark_pixels() > 60; }, 15s))
        << "the card did not give way to the notice, or no mark";

    // Return closes the notice; the bar's notification button opens the
    // list with the invitation, whose OK joins Ula's party.
    window.press(XK_Return);
    std::this_thread::sleep_for(300ms);
    window.click(NOTICE_BUTTON_X, NOTICE_BUTTON_Y);
    std::this_thread::sleep_for(300ms);
    window.click(LIST_OK_X, LIST_OK_Y);
    EXPECT_TRUE(sent(124, invite_le({{3, 1}, {70003, 4}}))) << "the list did not answer";
    EXPECT_TRUE(eventually([&] { return mark_pixels() < 10; }, 15s)) << "the mark stays";
}

}  // namespace
}  // namespace pq
