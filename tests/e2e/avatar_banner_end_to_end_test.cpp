// The avatar banner under X at 800 x 600: a megaphone from the server shows
// the banner at the top-right corner, (579, 4), in the heart skin's colour
// with the sender standing on it; the server's take-down removes it.
#include "game_fixture.h"

#include "art_probe.h"
#include "testserver/login_wire.h"

#include <gtest/gtest.h>

#include <chrono>

namespace pq {
// The test files of this program compile in batches: a namespace of its own
// keeps these names from meeting the other files' names.
namespace avatar_banner_e2e {
namespace {

using namespace std::chrono_literals;
using e2e::eventually;
using testserver::Packet;

// The banner's corner on an 800-wide screen, and a strip of its card left of
// the look and below the name plate, where only the skin's colour shows.
constexpr int BANNER_LEFT = 800 - 221;
constexpr int BANNER_TOP = 4;
constexpr int CARD_LEFT = BANNER_LEFT + 6;
constexpr int CARD_TOP = BANNER_TOP + 20;
constexpr uint32_t HEART = 0xE84C9A;

class AvatarBannerEndToEnd : public e2e::GameEndToEndFixture {
protected:
    size_t heart_pixels() {
        return e2e::find_colour(window.capture(), HEART, CARD_LEFT, CARD_TOP, 20, 60, 12).count;
    }
};

TEST_F(AvatarBannerEndToEnd, AMegaphoneShowsTheBannerUntilItIsTakenDown) {
    testserver::Scenario scenario = entering(character());
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    launch(std::move(scenario));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));
    EXPECT_LT(heart_pixels(), 20u);

    Packet megaphone(111);
    megaphone.i32(5390002).str("Maren").str("Party up!").str("").str("").str("").i32(0).i8(0);
    testserver::put_look(megaphone, testserver::WireLook{});
    line.post(std::move(megaphone));
    ASSERT_TRUE(eventually([&] { return heart_pixels() >= 600; }, 10s)) << "no banner in the heart skin at (579, 4)";
    // The sender stands on the card, feet at (70, 92) of the banner.
    EXPECT_TRUE(eventually(
        [&] { return player_skin(window.capture(), BANNER_LEFT + 40, BANNER_TOP + 20, 60, 80).count >= 20; }, 15s))
        << "no sender look on the banner";

    line.post(std::move(Packet(112).i8(0)));
    EXPECT_TRUE(eventually([&] { return heart_pixels() < 20; }, 10s)) << "the banner stayed";
}

}  // namespace
}  // namespace avatar_banner_e2e
}  // namespace pq
