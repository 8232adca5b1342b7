// The HUD's bottom edge under X at 800 x 600: the low-HP flash of the status
// bar, a status line above the bar, the energy bar, and toast cards whose
// buttons answer the server once the invitation card over them is answered.
#include "game_fixture.h"

#include "art_probe.h"
#include "testserver/field_wire.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace pq {
namespace {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

// The bar's anchor and the places drawn from it on an 800 x 600 window.
constexpr int BAR_X = 512;
constexpr int SCREEN_W = 800;
constexpr int SCREEN_H = 600;
constexpr int BAR_TOP = SCREEN_H - 84;
constexpr int HP_LEFT = BAR_X - 261;
constexpr int HP_TOP = SCREEN_H - 31;
constexpr int ENERGY_LEFT = (SCREEN_W - 100) / 2;
constexpr int ENERGY_FILL_TOP = SCREEN_H - 60;
// The toast card (218 x 66) stands with its right edge 12 pixels beyond the
// window and its bottom 36 above the bottom edge; its buttons are 12
// pixels square at (width - 16, 6) and (width - 16, 20).
constexpr int CARD_LEFT = SCREEN_W - 8 - 218 + 20;
constexpr int CARD_TOP = SCREEN_H - 36 - 66;
constexpr int OK_X = CARD_LEFT + 218 - 16 + 4;
constexpr int OK_Y = CARD_TOP + 6 + 6;
constexpr int CANCEL_Y = CARD_TOP + 20 + 6;
// The invitation card (280 x 96) that the same requests open, at x 510 and
// 80 above the bottom, takes every click until answered; its Yes button is
// 56 x 20, 132 left of its right edge and 28 above its bottom.
constexpr int HUD_INVITE_TOP = SCREEN_H - 96 - 80;
constexpr int HUD_INVITE_YES_X = 510 + 280 - 132 + 28;
constexpr int HUD_INVITE_YES_Y = HUD_INVITE_TOP + 96 - 28 + 10;

Body le(std::initializer_list<std::pair<int32_t, int>> fields) {
    Body out;
    for (const auto& [value, width] : fields)
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    return out;
}

class HudEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::Scenario scenario = entering(character());
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        launch(std::move(scenario));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(scene_settled()) << "the map does not settle";
    }
    // Whether the client sent a packet of that opcode with exactly these fields.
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
};

TEST_F(HudEndToEnd, TheBarFlashesShowsLinesEnergyAndAnswersCards) {
    enter();
    ASSERT_FALSE(HasFailure());

    // HP 90 of 500 is below the 20 % warning: the flash over the HP gauge
    // pulses, so two pictures 100 ms apart differ there.
    line.post(std::move(Packet(31).boolean(true).i32(0x400 | 0x800).i32(90).i32(500)));
    EXPECT_TRUE(eventually(
        [&] {
            const e2e::Picture first = window.capture();
            std::this_thread::sleep_for(100ms);
            return e2e::changed_share(first, window.capture(), HP_LEFT, HP_TOP, 137, 10) > 0.2;
        },
        10s))
        << "no HP flash";

    // A pick-up line (39 mode 0, 50 gold) stands above the bar's top (on a
    // screen this narrow 145 pixels above the bottom edge).
    const e2e::Picture before_line = window.capture();
    line.post(std::move(Packet(39).i8(0).i8(1).i8(0).i32(50)));
    EXPECT_TRUE(eventually(
        [&] { return e2e::changed_share(before_line, window.capture(), SCREEN_W - 300, BAR_TOP - 120, 300, 120) > 0.003; },
        15s))
        << "no status line above the bar";

    // Energy 5000 fills the left half of the 100-pixel bar.
    line.post(std::move(Packet(90).str("energy").str("5000")));
    EXPECT_TRUE(eventually(
        [&] {
            const e2e::Picture shot = window.capture();
            return e2e::find_colour(shot, 0x60C0E8, ENERGY_LEFT, ENERGY_FILL_TOP, 50, 6, 70).count >= 100 &&
                   e2e::find_colour(shot, 0x60C0E8, ENERGY_LEFT + 51, ENERGY_FILL_TOP, 49, 6, 70).count == 0;
        },
        15s))
        << "the energy bar is not half full";

    // A buddy request (63 op 9) shows its invitation card and its toast;
    // Escape declines the card, which sends nothing, then the toast's OK
    // accepts (130 {2, id}).
    const e2e::Picture before_card = window.capture();
    line.post(std::move(Packet(63).i8(9).i32(4242).str("Kim")));
    ASSERT_TRUE(eventually(
        [&] { return e2e::changed_share(before_card, window.capture(), CARD_LEFT + 40, CARD_TOP + 2, 150, 60) > 0.2; },
        15s))
        << "no card";
    std::this_thread::sleep_for(400ms);
    window.press(XK_Escape);
    std::this_thread::sleep_for(300ms);
    for (const Body& body : line.received())
        EXPECT_NE(e2e::opcode_of(body), 130) << "the card's Escape sent an answer";
    window.click(OK_X, OK_Y);
    EXPECT_TRUE(sent(130, le({{2, 1}, {4242, 4}}))) << "no buddy accept";
    // The client took Escape before the click: a late answer to it would
    // stand beside the accept.
    size_t answers = 0;
    for (const Body& body : line.received())
        answers += e2e::opcode_of(body) == 130 ? 1 : 0;
    EXPECT_EQ(answers, 1u) << "the card's Escape sent an answer";

    // A family summons (104) shows the next card; its Cancel declines with
    // the family's name as received (153 {name, 0}). The picture before it
    // is one drawn after the toast went.
    ASSERT_TRUE(handled_so_far()) << "no answer to the ping";
    const e2e::Picture before_summons = window.capture();
    line.post(std::move(Packet(104).str("Maren").str("Oakheart")));
    ASSERT_TRUE(eventually(
        [&] {
            return e2e::changed_share(before_summons, window.capture(), CARD_LEFT + 40, CARD_TOP + 2, 150, 60) > 0.2;
        },
        15s))
        << "no summons card";
    // The summons card's Yes answers 153 {name, 1}; then the toast's Cancel
    // declines with 153 {name, 0}.
    std::this_thread::sleep_for(400ms);
    window.click(HUD_INVITE_YES_X, HUD_INVITE_YES_Y);
    Body accept = Packet(153).str("Oakheart").i8(1).body();
    accept.erase(accept.begin(), accept.begin() + 2);
    EXPECT_TRUE(sent(153, accept)) << "no summons accept";
    window.click(OK_X, CANCEL_Y);
    Body decline = Packet(153).str("Oakheart").i8(0).body();
    decline.erase(decline.begin(), decline.begin() + 2);
    EXPECT_TRUE(sent(153, decline)) << "no summons decline";
}

}  // namespace
}  // namespace pq
