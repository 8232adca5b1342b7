/*
 * Checks how a Background turns one map entry into screen quads, and how MapBackgrounds loads,
 * splits and draws a list of entries. Each test writes pictures and entries with an NxWriter, puts
 * the opened archive in nx_map and then builds the object, because an entry names its picture
 * instead of holding it. Results are read from the captured quads, from the renderer's additive
 * ranges or from the probe's printed lines. Expected positions rest on a 1280 x 720 view, whose
 * middle is (640, 360).
 */
#include "gameplay/map/map_backgrounds.h"

#include "scenery_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using test::SceneQuad;

// Map.nx with Back/hills.img holding pictures of several widths.
class BackgroundTest : public test::SceneryTest {
protected:
    void TearDown() override {
        // The override is static, so a value left behind by one test would still be in force for
        // the tests run after it.
        MapBackgrounds::set_probe_override(std::nullopt);
        SceneryTest::TearDown();
    }

    // Back/hills.img/back/<no> is a picture <width> wide; "ani"/<no> animated.
    void add_pictures(NxWriter& w) {
        auto& back = w.root()["Back"]["hills.img"]["back"];
        back["0"] = picture(400, 10);
        back["1"] = picture(100, 50);
        auto& glow = back["2"];
        glow = picture(64, 64);
        // The blend mark belongs to the picture, not to the map entry: an entry becomes additive
        // just by naming picture 2.
        glow["blend"] = 1;
        back["3"] = picture(2, 2);
        auto& ani = w.root()["Back"]["hills.img"]["ani"]["0"];
        ani["0"] = picture(30);
        ani["0"]["delay"] = 100;
        ani["1"] = picture(31);
        ani["1"]["delay"] = 100;
    }

    // One entry of a "back" node.
    static void entry(NxWriter::Node& node, int no, int type, double rx, int x = 0, int y = 0) {
        // One rate serves as both rx and ry, so a parallax test sees the same movement on both
        // axes. No cx or cy is written, which leaves the tile spacing to the picture's size. Tests
        // add or overwrite keys such as "a", "f", "cx" and "front" after this call.
        node["bS"] = "hills";
        node["no"] = no;
        node["type"] = type;
        node["rx"] = rx;
        node["ry"] = rx;
        node["x"] = x;
        node["y"] = y;
        node["a"] = 255;
    }

    // The background built from the node "map/back/<index>" of an archive.
    Background build(const std::function<void(NxWriter::Node&)>& describe) {
        NxWriter w;
        add_pictures(w);
        describe(w.root()["map"]);
        // nx_map has to be set before the Background is built, since the set and picture number
        // are looked up through it. A second build() in the same test replaces nx_map while the
        // earlier Background is still drawn later, so a Background must keep working after that
        // change.
        nx_map = open(w);
        return Background(nx_map["map"]);
    }
};

TEST_F(BackgroundTest, HorizontalTilingCoversTheViewFromWithinOneSpacingLeftOfTheEdge) {
    const Background hills = build([](NxWriter::Node& n) { entry(n, 0, Background::TILE_H, 0.0, 123); });
    EXPECT_EQ(hills.cx(), 400);  // cx 0 takes the sprite's width
    EXPECT_EQ(hills.htile(), 6);  // 1280 / 400 + 3
    EXPECT_EQ(hills.vtile(), 1);
    wide_screen();

    // Six tiles of 400 px starting no further left than -400 reach at least x = 2000, well past
    // the 1280 px view. The offsets include a fraction, a negative and a large value because the
    // wrap into one spacing has to hold for each.
    for (const double view_x : {0.0, 333.4, -2500.0, 9000.0}) {
        const std::vector<SceneQuad> quads = drawn([&] { hills.draw(view_x, 0.0, 1.0f); });
        ASSERT_EQ(quads.size(), 6u) << view_x;
        EXPECT_GE(quads[0].left, -400) << view_x;
        EXPECT_LE(quads[0].left, 0) << view_x;
        for (size_t i = 1; i < quads.size(); ++i) {
            EXPECT_EQ(quads[i].left - quads[i - 1].left, 400);
        }
    }
}

TEST_F(BackgroundTest, DriftingTypeMovesByItsRateAnchoredAtTheView) {
    Background cloud = build([](NxWriter::Node& n) { entry(n, 1, Background::TILE_H_MOVE_H, 32.0, 10); });
    EXPECT_DOUBLE_EQ(cloud.hspeed(), 2.0);
    // A rate of 32 gives 2 px per step, and before the first step the anchor is just the entry's x
    // plus the view offset: 10 + 250 = 260. The rate therefore does not act as parallax here.
    for (const double view_x : {0.0, 250.0, -40.0}) {
        EXPECT_EQ(cloud.anchor(view_x, 0.0, 1.0f).x, 10 + static_cast<int32_t>(view_x));
    }
    // The third argument blends the previous position into the current one. After one step these
    // are 10 and 12, so 1.0 gives 12 and 0.5 gives 11.
    cloud.update();
    EXPECT_EQ(cloud.anchor(0.0, 0.0, 1.0f).x, 12);
    EXPECT_EQ(cloud.anchor(0.0, 0.0, 0.5f).x, 11);  // between the two steps
    cloud.update();
    EXPECT_EQ(cloud.anchor(0.0, 0.0, 1.0f).x, 14);
}

TEST_F(BackgroundTest, ParallaxRateSetsHowFarThePictureFollowsTheCamera) {
    struct Case {
        double rx;
        int32_t moved;  // screen pixels the picture moves when the camera's offset grows by 100
    };
    // The movement is -rx percent of the camera's: -50 follows at half speed, 0 stays put, and a
    // positive 50 moves against the camera. The same number is checked vertically because entry()
    // copies rx to ry.
    for (const Case c : {Case{0.0, 0}, Case{-100.0, 100}, Case{-50.0, 50}, Case{50.0, -50}}) {
        const Background b = build([&](NxWriter::Node& n) { entry(n, 1, Background::PLAIN, c.rx, 30, 40); });
        const std::vector<SceneQuad> still = drawn([&] { b.draw(0.0, 0.0, 1.0f); });
        const std::vector<SceneQuad> moved = drawn([&] { b.draw(100.0, 100.0, 1.0f); });
        ASSERT_EQ(still.size(), 1u);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(moved[0].left - still[0].left, c.moved) << c.rx;
        EXPECT_EQ(moved[0].top - still[0].top, c.moved) << c.rx;
        if (c.rx == 0.0) {
            // Pinned to the screen at x + half the view.
            EXPECT_EQ(still[0].left, 30 + 640);
            EXPECT_EQ(still[0].top, 40 + 360);
        }
        // At -100 the half-view shift of 640 is gone as well, so the picture lies at its own x
        // plus the offset: 30 + 100 = 130.
        if (c.rx == -100.0) {
            EXPECT_EQ(moved[0].left, 30 + 100);  // like any map object
        }
    }
}

TEST_F(BackgroundTest, ListsEndAtAnIndexGapAndFrontEntriesDrawOnlyThroughDrawFront) {
    NxWriter w;
    add_pictures(w);
    auto& back = w.root()["back"];
    entry(back["0"], 0, Background::PLAIN, 0.0);
    entry(back["1"], 1, Background::PLAIN, 0.0);
    entry(back["2"], 2, Background::PLAIN, 0.0);
    back["2"]["front"] = 1;
    // Loading counts up from "0" and stops at the first missing index, so this entry is never
    // reached: two back entries and one front entry remain out of the four written.
    entry(back["4"], 1, Background::PLAIN, 0.0);  // after the gap at "3"
    nx_map = open(w);

    const MapBackgrounds backgrounds(nx_map["back"]);
    EXPECT_FALSE(backgrounds.is_black());
    EXPECT_EQ(backgrounds.back().size(), 2u);
    EXPECT_EQ(backgrounds.front().size(), 1u);
    EXPECT_EQ(widths([&] { backgrounds.draw_back(0.0, 0.0, 1.0f); }), (std::vector<int16_t>{400, 100}));
    EXPECT_EQ(widths([&] { backgrounds.draw_front(0.0, 0.0, 1.0f); }), (std::vector<int16_t>{64}));
}

TEST_F(BackgroundTest, MapWithoutPictureFillsTheScreenBlackAndHasNoSky) {
    NxWriter w;
    add_pictures(w);
    auto& back = w.root()["back"];
    // The missing picture set on the first entry is what turns the map black. The later entry is
    // still loaded and drawn over the black quad, which is why two quads are expected below.
    back["0"]["no"] = 0;  // no "bS"
    back["0"]["a"] = 255;
    entry(back["1"], 1, Background::PLAIN, 0.0);
    nx_map = open(w);

    const MapBackgrounds backgrounds(nx_map["back"]);
    EXPECT_TRUE(backgrounds.is_black());
    EXPECT_FALSE(backgrounds.sky().is_usable());
    const std::vector<SceneQuad> quads = drawn([&] { backgrounds.draw_back(0.0, 0.0, 1.0f); });
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].left, 0);
    EXPECT_EQ(quads[0].right, 1280);
    EXPECT_EQ(quads[0].bottom, 720);
    EXPECT_FLOAT_EQ(quads[0].a, 1.0f);
    EXPECT_EQ(quads[1].width(), 100);

    // A map before any load draws nothing at all.
    EXPECT_TRUE(drawn([] { MapBackgrounds().draw_back(0.0, 0.0, 1.0f); }).empty());
}

TEST_F(BackgroundTest, AdditiveSpriteDrawsInsideAnAdditiveRun) {
    const Background glow = build([](NxWriter::Node& n) { entry(n, 2, Background::PLAIN, 0.0); });
    EXPECT_TRUE(glow.is_additive());
    gl().begin_frame();
    glow.draw(0.0, 0.0, 1.0f);
    // The run must be closed again when draw() returns, otherwise whatever is drawn next would be
    // blended additively too. The range covers exactly the one quad of this plain picture.
    EXPECT_FALSE(gl().additive_open());
    ASSERT_EQ(gl().additive_ranges().size(), 1u);
    EXPECT_EQ(gl().additive_ranges()[0].last - gl().additive_ranges()[0].first, 1u);
}

TEST_F(BackgroundTest, OpacityAndMirroringReachTheQuads) {
    const Background b = build([](NxWriter::Node& n) {
        // Rate -100 with a zero view offset puts the picture at its own x of 200, free of the
        // half-view shift. Opacity 51 of 255 gives 0.2, and mirroring makes the 100 px picture run
        // from 200 back to 100, so left is greater than right.
        entry(n, 1, Background::PLAIN, -100.0, 200, 0);
        n["a"] = 51;
        n["f"] = 1;
    });
    const std::vector<SceneQuad> quads = drawn([&] { b.draw(0.0, 0.0, 1.0f); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].a, 0.2f);
    EXPECT_EQ(quads[0].left, 200);
    EXPECT_EQ(quads[0].right, 100);  // mirrored about its pivot
}

TEST_F(BackgroundTest, ProbeLinesOnlyWhenSwitchedOnAndOnEverySixtiethDraw) {
    NxWriter w;
    add_pictures(w);
    auto& back = w.root()["back"];
    entry(back["0"], 0, Background::TILE_H, 0.0);   // opaque, not additive: no line
    entry(back["1"], 2, Background::PLAIN, 0.0);    // additive
    entry(back["2"], 1, Background::PLAIN, 0.0, 5, 6);
    back["2"]["a"] = 128;
    nx_map = open(w);
    const MapBackgrounds backgrounds(nx_map["back"]);

    // The draw made while the probe is off must not count towards the sixty: the first draw after
    // switching it on has to print, and 61 draws then give two reports.
    MapBackgrounds::set_probe_override(false);
    testing::internal::CaptureStdout();
    backgrounds.draw_back(0.0, 0.0, 1.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    MapBackgrounds::set_probe_override(true);
    testing::internal::CaptureStdout();
    for (int i = 0; i < 61; ++i) backgrounds.draw_back(0.0, 0.0, 1.0f);
    // The index is the entry's place in the list, so the skipped first entry leaves a hole.
    // Positions include the half view: 5 + 640 = 645 and 6 + 360 = 366. The second line appears
    // because its opacity of 128 is below 255.
    const std::string lines = "[GFXPROBE] back[1] blend=1 ani=0 cx=64 cy=64 tiles=1 x=640 y=360 layer_a=255 frame_a=255\n"
                              "[GFXPROBE] back[2] blend=0 ani=0 cx=100 cy=50 tiles=1 x=645 y=366 layer_a=128 frame_a=255\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), lines + lines);  // calls 1 and 61
}

TEST_F(BackgroundTest, LongDriftKeepsThePictureAndStaysBounded) {
    // Two clouds: one stepped a million times, the other checked against the
    // plain sum of its drift, which the draw wraps into one spacing.
    Background cloud = build([](NxWriter::Node& n) { entry(n, 1, Background::TILE_HV_MOVE_H, -24.0, 7, 3); });
    const double speed = cloud.hspeed();
    constexpr int64_t steps = 1'000'000;
    // x is kept within one spacing of 100 px while stepping, so a long session neither loses
    // precision nor grows the value without limit.
    for (int64_t i = 0; i < steps; ++i) cloud.update();
    EXPECT_GE(cloud.x(), 0.0);
    EXPECT_LT(cloud.x(), 100.0);

    const auto expected = static_cast<int64_t>(7 + speed * steps + 55);
    // C++ remainders keep the sign, so adding 100 first brings the value into 0..99. A nonzero
    // result then moves one tile left, to cover the left edge. With a speed of -1.5 the sum is 7 -
    // 1500000 + 55 = -1499938, which wraps to 62 and then to -38.
    const int64_t wrapped = ((expected % 100) + 100) % 100 - 100 * (expected % 100 != 0);
    wide_screen();
    const std::vector<SceneQuad> quads = drawn([&] { cloud.draw(55.0, 0.0, 1.0f); });
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads[0].left, wrapped);
}

// A hostile map tiling a 2x2 picture every pixel would cost a quad per pixel.
TEST_F(BackgroundTest, TinyTilesAreStretchedToSixteenPixelSteps) {
    const Background tiny = build([](NxWriter::Node& n) {
        entry(n, 3, Background::TILE_HV, 0.0);
        n["cx"] = 1;
        n["cy"] = 1;
    });
    // Its own 2 px steps stretch 8 times; an axis that does not tile keeps
    // the picture as it is.
    const Background strip = build([](NxWriter::Node& n) { entry(n, 3, Background::TILE_H, 0.0); });
    EXPECT_EQ(tiny.cx(), 16);
    EXPECT_EQ(tiny.cy(), 16);
    EXPECT_EQ(strip.cx(), 16);
    EXPECT_EQ(strip.cy(), 2);
    wide_screen();
    const std::vector<SceneQuad> quads = drawn([&] { tiny.draw(0.0, 0.0, 1.0f); });
    // That is 83 columns of 48 tiles, 3984 quads, where steps of 1 px would have needed about a
    // million. The picture grows by the same factor as the spacing, 1 to 16, so 2 px become 32 and
    // neighbours overlap as they did before.
    ASSERT_EQ(quads.size(), (1280u / 16 + 3) * (720u / 16 + 3));
    EXPECT_EQ(quads[0].width(), 32);  // 16 times the picture
    EXPECT_EQ(quads[0].bottom - quads[0].top, 32);
    // The second quad lies below the first, not beside it: tiles are emitted column by column.
    EXPECT_EQ(quads[1].top - quads[0].top, 16);
    const std::vector<SceneQuad> row = drawn([&] { strip.draw(0.0, 0.0, 1.0f); });
    ASSERT_EQ(row.size(), 1280u / 16 + 3);
    EXPECT_EQ(row[0].width(), 16);
    EXPECT_EQ(row[0].bottom - row[0].top, 2);
}

TEST_F(BackgroundTest, BadSpacingAndMissingPicturesEndTheirLoops) {
    // A negative spacing counts as none: the sprite's own size.
    const Background negative = build([](NxWriter::Node& n) {
        entry(n, 0, Background::TILE_HV, 0.0);
        n["cx"] = -5;
        n["cy"] = -7;
    });
    EXPECT_EQ(negative.cx(), 400);
    // The stretch uses whole factors: 10 px doubled is the first size of at least 16. The view
    // then takes 720 / 20 + 3 = 39 rows, and 1280 / 400 + 3 = 6 columns.
    EXPECT_EQ(negative.cy(), 20);  // 10 px tall, tiled: stretched to 20 px steps
    wide_screen();
    EXPECT_EQ(drawn([&] { negative.draw(0.0, 0.0, 1.0f); }).size(), 6u * 39u);

    // No picture: nothing to tile, nothing drawn.
    const Background missing = build([](NxWriter::Node& n) { entry(n, 99, Background::TILE_HV_MOVE_H, 10.0); });
    EXPECT_TRUE(missing.is_empty());
    EXPECT_TRUE(drawn([&] { missing.draw(0.0, 0.0, 1.0f); }).empty());

    // A type outside 0..7 is a plain picture.
    const Background odd = build([](NxWriter::Node& n) { entry(n, 1, 12, 0.0); });
    EXPECT_EQ(odd.htile(), 1);
    EXPECT_EQ(odd.vtile(), 1);
    EXPECT_EQ(odd.hspeed(), 0.0);
}

}  // namespace
}  // namespace pq
