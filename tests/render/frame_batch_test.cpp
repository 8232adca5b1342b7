/*
 * Drives the renderer through drawing calls on a recording backend and checks the quads, draw
 * calls and uploads that come out, so no pixels are compared. Drawing calls append quads to the
 * current frame, set_additive() marks stretches of them for another blend mode, and flush() hands
 * the result to the backend, which keeps it for the checks. begin_frame() has to come between
 * frames, as it empties the quad list. The GfxDebugTest cases work on the renderer singleton
 * without the fixture and match the probe lines it prints to stdout.
 */
#include "render/graphics_gl.h"

#include "../support/render_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace pq {
namespace {

using test::RecordingGlBackend;
using Draw = RecordingGlBackend::Draw;

class FrameBatchTest : public test::RenderTest {
protected:
    // Starts the renderer and opens the first frame, so a test body can draw at once. A failed
    // start ends the set-up through the fatal assertion, and the body is then not run.
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(start(test::default_font_paths()));
        gl().begin_frame();
        // A 4 x 4 image at four bytes per pixel, all opaque white. The buffer is large enough only
        // for the 4 x 4 size that draw_block() passes.
        pixels_.assign(4 * 4 * 4, 0xFF);
    }

    // The rectangle is given as left, right, top, bottom. It sets only the place on the screen;
    // the source image stays 4 x 4 whatever its size.
    void draw_block(uint64_t id, Rectangle<int16_t> rect, float alpha = 1.0f, float angle = 0.0f) {
        gl().draw_pixels(id, 4, 4, pixels_.data(), rect, Range(), Color(1.0f, 1.0f, 1.0f, alpha), angle);
    }

    void box() { gl().draw_rectangle(0, 0, 10, 10, 1.0f, 0.0f, 0.0f, 1.0f); }

    std::vector<uint8_t> pixels_;
};

// Compares draw calls in order by first quad, quad count and blend mode. The size check comes
// first so that the loop can index both lists.
bool same_draws(const std::vector<Draw>& a, const std::vector<Draw>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].first != b[i].first || a[i].count != b[i].count || a[i].blend != b[i].blend) {
            return false;
        }
    }
    return true;
}

TEST_F(FrameBatchTest, ScreenSizeComesFromTheViewAndScale) {
    // 1920 x 1080 at scale 1.5 at start-up.
    EXPECT_EQ(gl().screen_width(), 1280);
    EXPECT_EQ(gl().screen_height(), 720);
    EXPECT_EQ(backend().screen_width, 1280.0f);
    EXPECT_EQ(backend().font_region, gl().font_region());
}

// A rectangle that only shares an edge coordinate with the screen still counts as visible. With a
// width of 1280, a left edge at 1280 is drawn and one at 1281 is not; on the other side, a right
// edge at 0 is drawn and one at -1 is not.
TEST_F(FrameBatchTest, VisibilityUsesInclusiveScreenEdges) {
    const int16_t w = gl().screen_width();
    const int16_t h = gl().screen_height();
    struct Case {
        const char* name;
        Rectangle<int16_t> rect;
        bool drawn;
    };
    const Case cases[] = {
        {"touches the right edge", {w, static_cast<int16_t>(w + 4), 0, 4}, true},
        {"one past the right edge", {static_cast<int16_t>(w + 1), static_cast<int16_t>(w + 5), 0, 4}, false},
        {"touches the left edge", {-4, 0, 0, 4}, true},
        {"one past the left edge", {-5, -1, 0, 4}, false},
        {"touches the bottom edge", {0, 4, h, static_cast<int16_t>(h + 4)}, true},
        {"one past the bottom edge", {0, 4, static_cast<int16_t>(h + 1), static_cast<int16_t>(h + 5)}, false},
        {"touches the top edge", {0, 4, -4, 0}, true},
        {"one past the top edge", {0, 4, -5, -1}, false},
        {"touches the top left corner", {-10, 0, -10, 0}, true},
        {"above and left", {-10, -6, -10, -1}, false},
        {"far off screen", {30000, 30004, 30000, 30004}, false},
    };
    for (const Case& c : cases) {
        // Empties the list before each case, so the count is 0 or 1 for that rectangle alone.
        gl().begin_frame();
        draw_block(1, c.rect);
        EXPECT_EQ(gl().quads().size(), c.drawn ? 1u : 0u) << c.name;
    }
}

TEST_F(FrameBatchTest, TransparentBitmapDrawsAreDroppedButBoxesAreNot) {
    draw_block(1, Rectangle<int16_t>(0, 4, 0, 4), 0.0f);
    EXPECT_TRUE(gl().quads().empty());
    gl().draw_rectangle(0, 0, 5, 5, 1.0f, 1.0f, 1.0f, 0.0f);
    gl().draw_screen_fill(0.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_EQ(gl().quads().size(), 2u);
    const Quad& fill = gl().quads()[1];
    EXPECT_EQ(fill.vertices[2].x, gl().screen_width());
    EXPECT_EQ(fill.vertices[2].y, gl().screen_height());
    // Quads without a texture carry v = 0.
    EXPECT_EQ(fill.vertices[0].v, 0);
}

// The crop of 2 rows at the top and 1 at the bottom moves the screen edges by as much, 50 to 52
// and 60 to 59. In the atlas each image row takes two texel rows, so the same crop moves v by 4
// and by 2.
TEST_F(FrameBatchTest, QuadCarriesAtlasCoordinatesAndCropInDoubledRows) {
    std::vector<uint8_t> image(10 * 10 * 4, 0x80);
    gl().draw_pixels(5, 10, 10, image.data(), Rectangle<int16_t>(100, 110, 50, 60), Range(2, 1),
                     Color(1.0f, 1.0f, 1.0f, 1.0f), 0.0f);
    const GraphicsGL::Offset* offset = gl().find_offset(5);
    ASSERT_NE(offset, nullptr);
    ASSERT_EQ(gl().quads().size(), 1u);
    const Quad& q = gl().quads()[0];
    // left-top, left-bottom, right-bottom, right-top
    EXPECT_EQ(q.vertices[0].x, 100);
    EXPECT_EQ(q.vertices[0].y, 52);
    EXPECT_EQ(q.vertices[1].y, 59);
    EXPECT_EQ(q.vertices[2].x, 110);
    EXPECT_EQ(q.vertices[0].u, offset->left);
    EXPECT_EQ(q.vertices[0].v, offset->top + 4);
    EXPECT_EQ(q.vertices[1].v, offset->bottom - 2);
    EXPECT_EQ(q.vertices[3].u, offset->right);
}

// The centre uses integer halves: x = 10 + 11 / 2 = 15 and y = 10 + 5 / 2 = 12. A half turn
// negates the distance from it, so the corner at (-5, -2) lands at (+5, +2). Because the odd sizes
// round down, the turned box does not cover the same pixels as the plain one.
TEST_F(FrameBatchTest, RotationTurnsCornersAboutTheIntegerCentre) {
    draw_block(1, Rectangle<int16_t>(10, 21, 10, 15), 1.0f, 0.0f);
    draw_block(1, Rectangle<int16_t>(10, 21, 10, 15), 1.0f, std::numbers::pi_v<float>);
    // Both references are taken after the second draw, because appending a quad may move the
    // storage.
    const Quad& plain = gl().quads()[0];
    const Quad& turned = gl().quads()[1];
    EXPECT_EQ(plain.vertices[0].x, 10);
    EXPECT_EQ(plain.vertices[0].y, 10);
    // centre (15, 12): (10, 10) -> (20, 14), (21, 15) -> (9, 9)
    EXPECT_EQ(turned.vertices[0].x, 20);
    EXPECT_EQ(turned.vertices[0].y, 14);
    EXPECT_EQ(turned.vertices[2].x, 9);
    EXPECT_EQ(turned.vertices[2].y, 9);
    EXPECT_EQ(turned.vertices[0].u, plain.vertices[0].u);
}

TEST_F(FrameBatchTest, SingleRunIsOneDrawCall) {
    box();
    box();
    box();
    gl().flush(1.0f);
    EXPECT_TRUE(same_draws(backend().frame_draws(), {{0, 3, BlendMode::NORMAL}}));
    EXPECT_EQ(backend().vertices.size(), 3u);
    EXPECT_EQ(backend().vertex_uploads, 1);
}

// Repeating the current state neither splits nor closes a range. The draw calls must cover the
// quads in order and without gaps: 0, then 1 and 2, then 3.
TEST_F(FrameBatchTest, AdditiveRangesSplitTheDrawCalls) {
    box();
    gl().set_additive(true);
    gl().set_additive(true);
    box();
    box();
    gl().set_additive(false);
    box();
    gl().set_additive(true);
    gl().set_additive(false);  // nothing appended: no range
    gl().set_additive(false);
    EXPECT_EQ(gl().additive_ranges().size(), 1u);
    gl().flush(1.0f);
    EXPECT_TRUE(same_draws(backend().frame_draws(), {{0, 1, BlendMode::NORMAL},
                                                     {1, 2, BlendMode::ADDITIVE},
                                                     {3, 1, BlendMode::NORMAL}}));
}

TEST_F(FrameBatchTest, FadeQuadDarkensAndIsRemovedAfterTheFlush) {
    box();
    gl().flush(1.0f);
    EXPECT_EQ(backend().vertices.size(), 1u);

    // An opacity below 1 adds a black quad over the screen with alpha 1 - opacity, to the uploaded
    // vertices only for this flush. If it stayed in the list, the next flush would darken the
    // frame twice.
    gl().flush(0.0f);
    ASSERT_EQ(backend().vertices.size(), 2u);
    const Quad& fade = backend().vertices[1];
    EXPECT_EQ(fade.vertices[0].a, 1.0f);
    EXPECT_EQ(fade.vertices[0].r, 0.0f);
    EXPECT_EQ(fade.vertices[2].x, gl().screen_width());
    EXPECT_EQ(gl().quads().size(), 1u);

    // The list holds one box again, so the new fade quad is at index 1, with alpha 1 - 0.75 =
    // 0.25.
    gl().flush(0.75f);
    EXPECT_FLOAT_EQ(backend().vertices[1].vertices[0].a, 0.25f);
}

// The additive range is still open at the flush and has to end at quad 3, where the fade quad
// starts. Otherwise the fade would be blended additively, and adding black does not darken.
TEST_F(FrameBatchTest, RangeOpenAtFlushStopsBeforeTheFadeQuad) {
    box();
    gl().set_additive(true);
    box();
    box();
    gl().flush(0.5f);
    EXPECT_TRUE(same_draws(backend().frame_draws(), {{0, 1, BlendMode::NORMAL},
                                                     {1, 2, BlendMode::ADDITIVE},
                                                     {3, 1, BlendMode::NORMAL}}));
    // The open range itself is unchanged and closes without a range at the next frame.
    EXPECT_TRUE(gl().additive_open());
    EXPECT_TRUE(gl().additive_ranges().empty());
    gl().begin_frame();
    EXPECT_FALSE(gl().additive_open());
}

// While locked, begin_frame() does not empty the list and drawing calls add nothing, so the two
// boxes stay. flush() still works and adds its fade quad: 2 + 1 = 3 vertices entries at 0.5, and 2
// at 1.0.
TEST_F(FrameBatchTest, LockKeepsTheLastFrame) {
    box();
    box();
    gl().lock();
    gl().begin_frame();
    box();
    draw_block(1, Rectangle<int16_t>(0, 4, 0, 4));
    gl().draw_screen_fill(1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(gl().quads().size(), 2u);
    gl().flush(0.5f);
    EXPECT_EQ(backend().vertices.size(), 3u);
    gl().flush(1.0f);
    EXPECT_EQ(backend().vertices.size(), 2u);

    gl().unlock();
    // Unlocking is followed by begin_frame(), which drops the kept frame before new quads are
    // added.
    gl().begin_frame();
    EXPECT_TRUE(gl().quads().empty());
    box();
    EXPECT_EQ(gl().quads().size(), 1u);
}

TEST_F(FrameBatchTest, EmptyFrameDrawsNothing) {
    gl().flush(1.0f);
    EXPECT_TRUE(backend().frame_draws().empty());
    EXPECT_EQ(backend().clears, 1);
}

TEST_F(FrameBatchTest, SteadyFrameKeepsItsQuadStorage) {
    for (int i = 0; i < 5000; ++i) {
        box();
    }
    gl().flush(1.0f);
    // Taken after the first fill, since growth on the way to 5000 quads may move the storage. The
    // second frame has the same count and must reuse it.
    const Quad* storage = gl().quads().data();
    gl().begin_frame();
    for (int i = 0; i < 5000; ++i) {
        box();
    }
    EXPECT_EQ(gl().quads().data(), storage);
}

TEST(GfxDebugTest, ProbeLineEverySixtiethFrame) {
    // The switch is read once per process; tests run one per process.
    setenv("LARKSPIRE_GFXDEBUG", "00", 1);
    if (!gfx_debug_enabled()) {
        GTEST_SKIP() << "switch already read in this process";
    }
    auto backend = std::make_unique<test::RecordingGlBackend>();
    GraphicsGL& gl = GraphicsGL::get();
    gl.set_backend(std::move(backend));
    ASSERT_FALSE(gl.init(test::default_font_paths()).failed());
    gl.reinit();
    testing::internal::CaptureStdout();
    for (int frame = 1; frame <= 60; ++frame) {
        gl.begin_frame();
        gl.draw_rectangle(0, 0, 1, 1, 1, 1, 1, 1);
        // The extra box goes into a range that is not closed before the flush, so the probe
        // reports two quads but no finished range.
        if (frame == 60) {
            gl.set_additive(true);
            gl.draw_rectangle(0, 0, 1, 1, 1, 1, 1, 1);
        }
        gl.flush(1.0f);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[GFXPROBE] frame=60 quads=2 additive_ranges=0 (range still open at flush) atlas_used="),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("resets/60f=0 resets_total=0"), std::string::npos) << out;
}

}  // namespace
}  // namespace pq

namespace pq {
namespace {

// Tests the parsing function directly with each value, so the result does not depend on the switch
// the process has already read.
TEST(GfxDebugTest, SwitchIsOnForAnyValueButZero) {
    struct Case {
        const char* value;
        bool on;
    };
    for (const Case c : {Case{nullptr, false}, Case{"", false}, Case{"0", false}, Case{"00", true}, Case{"1", true},
                         Case{"yes", true}}) {
        // The unset case is a null pointer, which must not be streamed as a string.
        EXPECT_EQ(gfx_debug_switch(c.value), c.on) << (c.value ? c.value : "(unset)");
    }
}

}  // namespace
}  // namespace pq

namespace pq {
namespace {

// clear() keeps the first image, so ids 2 to 4 bring the entries to four and the upload of id 5
// sets off the reset. The trigger size is the image plus two texels each way: 8190 + 2 by 2000 +
// 2.
TEST(GfxDebugTest, CheckpointAndResetLines) {
    setenv("LARKSPIRE_GFXDEBUG", "1", 1);
    if (!gfx_debug_enabled()) {
        GTEST_SKIP() << "switch already read in this process";
    }
    GraphicsGL& gl = GraphicsGL::get();
    gl.set_backend(std::make_unique<test::RecordingGlBackend>());
    std::vector<uint8_t> row(static_cast<size_t>(8190) * 2000 * 4);
    testing::internal::CaptureStdout();
    gl.upload_pixels(1, 8190, 2000, row.data());
    gl.clear();
    for (uint64_t id = 2; id <= 5; ++id) {
        gl.upload_pixels(id, 8190, 2000, row.data());
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[GFXPROBE] clear() checkpoint frame=0 used=24.4507% offsets=1 wasted=0 -> keeping"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("[GFXPROBE] RESET #1 frame=0 cause=ATLAS-FULL used="), std::string::npos) << out;
    EXPECT_NE(out.find("offsets=4 trigger=8192x2002"), std::string::npos) << out;
}

}  // namespace
}  // namespace pq
