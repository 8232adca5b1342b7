// A face whose archive node lacks "default" still rests on one default frame.
#include <gtest/gtest.h>

#include "character/look/face.h"
#include "look/look_fixture.h"

namespace pq {
namespace {

class FaceSprites : public look_test::LookArchives {};

TEST_F(FaceSprites, FaceWithoutADefaultNodeStillRestsOnOneDefaultFrame) {
    NxWriter character;
    auto& face = character.root()["Face"]["00020300.img"];
    look_test::sprite(face["blink"]["0"]["face"], 6, 6, {0, 0});
    face["blink"]["0"]["delay"] = 60;
    mount_character(character);

    const Face f(20300);
    // An archive frame without a delay: it rests, rather than changing every 100 ms.
    EXPECT_EQ(f.get_delay(Expression::DEFAULT, 0), 2500);
    EXPECT_EQ(f.next_frame(Expression::DEFAULT, 0), 0);
    EXPECT_EQ(f.get_delay(Expression::BLINK, 0), 60);
    f.draw(Expression::DEFAULT, 0, DrawParams(Point<int16_t>(400, 300)));
    EXPECT_TRUE(drawn().empty());

    // A face the archive does not have at all keeps no frames.
    EXPECT_EQ(Face(20301).get_delay(Expression::DEFAULT, 0), 100);
}

}  // namespace
}  // namespace pq
