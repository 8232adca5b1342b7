// The demo's mini-room balloons and bounty art as the client takes them.

#include <gtest/gtest.h>

#include <string>

#include "../../support/demo_set_fixture.h"
#include "data/nx/nx_files.h"
#include "render/texture.h"

namespace pq {
namespace {

class DemoRoomBalloons : public test::DemoSetTest {};

TEST_F(DemoRoomBalloons, EveryStyleHoldsItsTitle) {
    for (int style = 0; style <= 6; ++style) {
        const Texture balloon(nx_ui.resolve("ChatBalloon.img/miniroom/PSSkin/" + std::to_string(style)));
        ASSERT_TRUE(balloon.is_valid()) << style;
        // The title (about 14 px high) is written 9 px, or 68 px on a
        // sign, below the top.
        EXPECT_GE(balloon.height(), style == 0 ? 9 + 14 : 68 + 14) << style;
        EXPECT_GE(balloon.width(), 100) << style;
    }
}

TEST_F(DemoRoomBalloons, BountyMarkAndPosterPieces) {
    for (const char* piece : {"mark", "poster/paper", "poster/cross", "poster/coin"}) {
        EXPECT_TRUE(Texture(nx_ui.resolve(std::string("UIWindow2.img/QuillBounty/") + piece)).is_valid()) << piece;
    }
    // The mark hangs from its tip.
    const Texture mark(nx_ui.resolve("UIWindow2.img/QuillBounty/mark"));
    EXPECT_EQ(mark.get_origin().y(), mark.height());
}

}  // namespace
}  // namespace pq
