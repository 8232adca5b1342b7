// The outposts on the stage: ground rings and flags, label plates, the
// capture box with its bar, and the bonus pill, on a renderer that records
// quads.
#include "features/outposts/outpost_display.h"

#include "data/nx/nx_files.h"
#include "features/outposts/stretched_bar_art.h"
#include "render/graphics_gl.h"

#include "../../support/map_ground_archive.h"
#include "../../support/render_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

// A namespace of its own: the fixture carries the name of the class it tests.
namespace pq::outpost_display_test {
namespace {

using P = Point<int16_t>;

// The camera and an outpost at (300, 200): on the screen at (400, 250).
constexpr double CAMERA_X = 100.6;
constexpr double CAMERA_Y = 50.0;
// The x comes to 300 + 100.6 = 400.6 and the expected pixel is 400, so the fraction is cut off and
// not rounded to the nearest pixel. The y is 200 + 50 = 250.
constexpr int16_t SCREEN_X = 400;
constexpr int16_t SCREEN_Y = 250;

// Runs an outpost display on generated art. SetUp writes small pictures into an archive, opens it
// as nx_ui and lets display load from it. A test then makes records with outpost(), captures a
// draw with drawn() and picks quads out of it with pieces_of(), plates() and shows_text(). Inside
// the fixture its own name hides the class under test, which is therefore written
// pq::OutpostDisplay.
class OutpostDisplay : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test draws on a renderer
        // that did not start.
        ASSERT_TRUE(start(test::default_font_paths()));
        // Each piece told apart by its size; the flags stand on their foot.
        NxWriter ui;
        auto& art = ui.root()["UIWindow2.img"]["QuillOutpost"];
        art["flag"]["free"] = NxPixels::solid(10, 40, 1, 1, 1);
        art["flag"]["free"]["origin"] = NxVector{5, 40};
        art["flag"]["held"] = NxPixels::solid(11, 41, 2, 2, 2);
        art["flag"]["held"]["origin"] = NxVector{5, 41};
        // The cap widths return in the expected positions: 16 for a ring, 12 for the box, 28 and
        // 10 for the pill. Middles are just 2 wide, so a wide middle quad must have been
        // stretched.
        put_three(art["ring"]["free"], 16, 2, 16, 11, 3);
        put_three(art["ring"]["held"], 16, 2, 16, 12, 4);
        put_three(art["box"], 12, 2, 12, 60, 5);
        put_three(art["pill"], 28, 2, 10, 24, 6);
        art["bar"]["track"] = NxPixels::solid(120, 8, 7, 7, 7);
        art["bar"]["frame"] = NxPixels::solid(121, 9, 8, 8, 8);
        // The digit is the capture state that uses the fill. Its character code goes into the
        // colour, which makes the three pictures differ although their size is the same.
        for (const char* fill : {"1", "2", "3"})
            art["bar"]["fill"][fill] = NxPixels::solid(3, 6, 9, static_cast<uint8_t>(fill[0]), 9);
        // The archive has to be open before load_art, which finds its pictures through nx_ui.
        nx_ui = archives.open(ui, "UI.nx");
        display.load_art();
    }
    // The node refers to an archive that the fixture's member opened. gtest calls TearDown before
    // the fixture is destroyed, so nx_ui lets go of the archive first.
    void TearDown() override { nx_ui = NxNode(); }

    // Puts the shade into red for the left piece, green for the middle and blue for the right, so
    // the pieces of one set differ in colour even where their sizes match, as with the ring's two
    // caps.
    static void put_three(NxWriter::Node& node, uint16_t left, uint16_t mid, uint16_t right, uint16_t height,
                          uint8_t shade) {
        node["left"] = NxPixels::solid(left, height, shade, 0, 0);
        node["mid"] = NxPixels::solid(mid, height, 0, shade, 0);
        node["right"] = NxPixels::solid(right, height, 0, 0, shade);
    }
    // An outpost at (300, 200) with its texts built as a packet would.
    OutpostRecord outpost(int32_t owner, uint8_t state = 0, int32_t capturer = 0) const {
        // Owner 0 stands for a free outpost and capturer 0 for nobody taking it; the names and the
        // flag picture follow from these ids. Five of ten seconds held puts the capture at one
        // half.
        OutpostRecord r;
        r.id = 1;
        r.position = P(300, 200);
        r.radius = 60;
        r.owner_id = owner;
        r.owner_name = owner != 0 ? "Heathguard" : "";
        r.capturer_id = capturer;
        r.capturer_name = capturer != 0 ? "Ashfall" : "";
        r.held_seconds = 5;
        r.needed_seconds = 10;
        r.capture_state = state;
        r.exp_bonus = 20;
        r.drop_bonus = 10;
        r.flag = Animation(nx_ui["UIWindow2.img"]["QuillOutpost"]["flag"][owner != 0 ? "held" : "free"]);
        // Texts are built last, from the fields as they are now. A test that changes a bonus or
        // the held seconds afterwards has to build them again, or the old wording stays.
        display.build_texts(r);
        return r;
    }
    template <typename Draw>
    std::vector<Quad> drawn(Draw&& draw) {
        // Starting a new frame keeps quads of an earlier draw out of the result. The quads are
        // returned by value, so a caller's list survives later calls of this method.
        gl().begin_frame();
        draw();
        return gl().quads();
    }
    // The quads drawn from the picture at the path under QuillOutpost.
    std::vector<Quad> pieces_of(const std::vector<Quad>& quads, const std::string& path) {
        const Texture art(nx_ui["UIWindow2.img"]["QuillOutpost"].resolve(path));
        // Draws the picture alone to learn its texture coordinates, then keeps the quads whose
        // top-left corner has the same ones. Size and position are left out of the comparison, so
        // a stretched piece is still found. A picture that draws nothing matches nothing.
        const std::vector<Quad> alone = drawn([&] { art.draw(DrawParams(P(10, 10))); });
        std::vector<Quad> out;
        if (alone.empty())
            return out;
        for (const Quad& q : quads)
            if (q.vertices[0].u == alone[0].vertices[0].u && q.vertices[0].v == alone[0].vertices[0].v)
                out.push_back(q);
        return out;
    }
    // The dark plates behind label texts and their shoulders.
    static std::vector<Quad> plates(const std::vector<Quad>& quads) {
        // Plates are recognised by colour instead of by picture: black at opacity 0.85, with a
        // small tolerance on the opacity. The result keeps the order of drawing, which the tests
        // on labels and plates rely on.
        std::vector<Quad> out;
        for (const Quad& q : quads)
            if (q.vertices[0].r == 0.0f && q.vertices[0].g == 0.0f && q.vertices[0].b == 0.0f &&
                std::abs(q.vertices[0].a - 0.85f) < 1e-6f)
                out.push_back(q);
        return out;
    }
    // Draws the text alone at the given place and looks for the same glyph quads as one unbroken
    // run. Only position and texture coordinates count, so the white tint used here also matches
    // text drawn in another colour. A text without glyph quads is reported as not shown.
    bool shows_text(const std::vector<Quad>& quads, const Text& text, P at) {
        const std::vector<Quad> alone = drawn([&] { text.draw(DrawParams(at, Color(1.0f, 1.0f, 1.0f, 1.0f))); });
        // The bound adds the run's length instead of subtracting it, because an unsigned
        // subtraction would wrap around when the text has more quads than the list.
        for (size_t first = 0; !alone.empty() && first + alone.size() <= quads.size(); ++first) {
            bool all = true;
            for (size_t k = 0; k < alone.size() && all; ++k) {
                const Quad::Vertex& a = quads[first + k].vertices[0];
                const Quad::Vertex& b = alone[k].vertices[0];
                all = a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v;
            }
            if (all)
                return true;
        }
        return false;
    }
    // Vertices 0 and 2 are opposite corners, top-left and bottom-right, so their difference is the
    // drawn size.
    static int width_of(const Quad& q) { return q.vertices[2].x - q.vertices[0].x; }
    static int height_of(const Quad& q) { return q.vertices[2].y - q.vertices[0].y; }

    pq::OutpostDisplay display;
    test::GeneratedArchives archives;
};

TEST_F(OutpostDisplay, RingsStretchBetweenTheirCaps) {
    struct Case {
        int16_t radius;
        int left;
        int right;
        int mid_x;  // 0: no middle
        int mid_width;
    };
    // A ring reaches its radius to each side but is not narrower than its two caps. Radius 10
    // therefore looks like 16: caps at 384 and 400 with no middle. Radius 100 spans 300 to 500,
    // with the right cap at 500 - 16 = 484 and a middle from 316 that is 200 - 32 = 168 wide.
    for (const Case& c : {Case{10, SCREEN_X - 16, SCREEN_X, 0, 0}, Case{16, SCREEN_X - 16, SCREEN_X, 0, 0},
                          Case{100, SCREEN_X - 100, SCREEN_X + 84, SCREEN_X - 84, 168}}) {
        SCOPED_TRACE(c.radius);
        display.outposts = {outpost(0)};
        display.outposts[0].radius = c.radius;
        const std::vector<Quad> quads = drawn([&] { display.draw_rings(CAMERA_X, CAMERA_Y, 1.0f); });
        const std::vector<Quad> left = pieces_of(quads, "ring/free/left");
        const std::vector<Quad> right = pieces_of(quads, "ring/free/right");
        const std::vector<Quad> mid = pieces_of(quads, "ring/free/mid");
        ASSERT_EQ(left.size(), 1u);
        ASSERT_EQ(right.size(), 1u);
        EXPECT_EQ(left[0].vertices[0].x, c.left);
        EXPECT_EQ(left[0].vertices[0].y, SCREEN_Y);
        EXPECT_EQ(right[0].vertices[0].x, c.right);
        if (c.mid_x == 0) {
            EXPECT_TRUE(mid.empty());
        } else {
            ASSERT_EQ(mid.size(), 1u);
            EXPECT_EQ(mid[0].vertices[0].x, c.mid_x);
            EXPECT_EQ(width_of(mid[0]), c.mid_width);
            EXPECT_EQ(height_of(mid[0]), 11);
        }
        // The free flag on the spot, after the ring.
        const std::vector<Quad> flag = pieces_of(quads, "flag/free");
        ASSERT_EQ(flag.size(), 1u);
        // The picture's origin lands on the outpost's spot, which puts the top-left corner at 400
        // - 5 = 395 and 250 - 40 = 210.
        EXPECT_EQ(flag[0].vertices[0].x, SCREEN_X - 5);
        EXPECT_EQ(flag[0].vertices[0].y, SCREEN_Y - 40);
        EXPECT_TRUE(pieces_of(quads, "ring/held/left").empty());
    }
}

TEST_F(OutpostDisplay, AHeldRingPulsesOnlyWhileBeingTaken) {
    struct Case {
        uint8_t state;
        int32_t pulse;
        float opacity;
    };
    // Opacity swings between 1.0 and 0.75 on a cosine with a period of 125 steps. At step 25 the
    // cosine of 72 degrees is about 0.309, which gives 0.75 + 0.25 * 0.655, or about 0.914.
    const auto pulse_at = [](int32_t steps) {
        return static_cast<float>(0.75 + 0.25 * (0.5 + 0.5 * std::cos(2.0 * std::numbers::pi * steps / 125.0)));
    };
    // Step 150 is one full period after step 25 and must look the same. States 2 and 0 stay fully
    // opaque at step counts where state 1 would be dimmed.
    for (const Case& c : {Case{1, 0, 1.0f}, Case{1, 25, pulse_at(25)}, Case{1, 150, pulse_at(25)}, Case{2, 25, 1.0f},
                          Case{0, 60, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.pulse));
        display.outposts = {outpost(900, c.state, 77)};
        display.outposts[0].pulse_steps = c.pulse;
        const std::vector<Quad> quads = drawn([&] { display.draw_rings(CAMERA_X, CAMERA_Y, 1.0f); });
        const std::vector<Quad> left = pieces_of(quads, "ring/held/left");
        ASSERT_EQ(left.size(), 1u);
        EXPECT_NEAR(left[0].vertices[0].a, c.opacity, 1e-5f);
        EXPECT_EQ(pieces_of(quads, "flag/held").size(), 1u);
    }
}

TEST_F(OutpostDisplay, CaptureBarFillsSmoothlyAndIsCapped) {
    struct Case {
        uint8_t held;
        uint8_t state;
        int32_t steps;
        int fill;  // 0: none
        const char* art;
    };
    // A full bar is 118 wide, so 5 of 10 seconds gives 59. In state 1 the steps since the update
    // add to that, 125 to the second: 62 steps make 5.496 seconds, or 64.85, cut to 64. They add
    // one second at most, so 500 steps give 6 of 10 and 70. States 2 and 3 ignore the steps, and
    // 25 of 10 seconds stops at 118.
    for (const Case& c :
         {Case{5, 1, 62, 64, "bar/fill/1"}, Case{5, 2, 62, 59, "bar/fill/2"}, Case{5, 3, 62, 59, "bar/fill/3"},
          Case{5, 1, 500, 70, "bar/fill/1"}, Case{25, 1, 0, 118, "bar/fill/1"}, Case{0, 2, 62, 0, ""}}) {
        SCOPED_TRACE(std::to_string(c.held) + " state " + std::to_string(c.state));
        OutpostRecord r = outpost(900, c.state, 77);
        r.held_seconds = c.held;
        r.steps_since_update = c.steps;
        // The record's texts were built for 5 held seconds, so they are built anew for this case's
        // value.
        pq::OutpostDisplay::build_capture_texts(r);
        const std::vector<Quad> quads = drawn([&] { display.draw_capture(r, 400, 300); });
        const std::vector<Quad> track = pieces_of(quads, "bar/track");
        ASSERT_EQ(track.size(), 1u);
        // The track is 120 wide and centred on x 400, so it starts at 340; the fill starts one
        // pixel further in on both axes and ends one pixel short of the track's right end.
        EXPECT_EQ(track[0].vertices[0].x, 340);
        EXPECT_EQ(track[0].vertices[0].y, 338);
        ASSERT_EQ(pieces_of(quads, "bar/frame").size(), 1u);
        std::vector<Quad> fills;
        // All three fills are collected, so that a fill drawn for the wrong state shows up as
        // well.
        for (const char* art : {"bar/fill/1", "bar/fill/2", "bar/fill/3"})
            for (const Quad& q : pieces_of(quads, art))
                fills.push_back(q);
        if (c.fill == 0) {
            EXPECT_TRUE(fills.empty());
            continue;
        }
        ASSERT_EQ(fills.size(), 1u);
        const std::vector<Quad> fill = pieces_of(quads, c.art);
        ASSERT_EQ(fill.size(), 1u);
        EXPECT_EQ(fill[0].vertices[0].x, 341);
        EXPECT_EQ(fill[0].vertices[0].y, 339);
        EXPECT_EQ(width_of(fill[0]), c.fill);
        EXPECT_EQ(height_of(fill[0]), 6);
    }
}

TEST_F(OutpostDisplay, TheCaptureBoxFitsItsLines) {
    OutpostRecord r = outpost(900, 3, 77);
    r.reset_seconds = 12;
    pq::OutpostDisplay::build_capture_texts(r);
    const std::vector<Quad> quads = drawn([&] { display.draw_capture(r, 400, 300); });
    // The box is as wide as its longer line plus 32, and at least 140. With a longest line of 150
    // it is 182 wide, while one of 90 would give 122 and is raised to 140.
    const int w = std::max(std::max(r.state_text.width(), r.progress_text.width()) + 32, 140);
    const std::vector<Quad> left = pieces_of(quads, "box/left");
    const std::vector<Quad> right = pieces_of(quads, "box/right");
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(left[0].vertices[0].x, 400 - w / 2);
    EXPECT_EQ(left[0].vertices[0].y, 300);
    // The right cap is placed from the left edge plus the full width, less its own 12 pixels. For
    // an odd width, 400 + w / 2 would end one pixel short because the halving rounds down.
    EXPECT_EQ(right[0].vertices[0].x, 400 - w / 2 + w - 12);
    EXPECT_TRUE(shows_text(quads, r.progress_text, P(400, 299)));
    EXPECT_TRUE(shows_text(quads, r.state_text, P(400, 314)));
}

TEST_F(OutpostDisplay, LabelsStackAboveTheFlag) {
    struct Case {
        bool bonus;
        uint8_t state;
        int owner_plate_top;
        int box_top;  // 0: no box
    };
    // With a bonus the owner plate starts at 250 - 155 - 14 = 81 and the bonus plate at 97.
    // Without one the owner plate moves down 16 pixels to 97, the place the bonus had. The capture
    // box starts 56 above the owner plate in both layouts.
    for (const Case& c :
         {Case{true, 1, SCREEN_Y - 155 - 14, SCREEN_Y - 155 - 70},
          Case{false, 2, SCREEN_Y - 139 - 14, SCREEN_Y - 139 - 70}, Case{false, 0, SCREEN_Y - 139 - 14, 0}}) {
        SCOPED_TRACE(std::to_string(c.bonus) + " state " + std::to_string(c.state));
        display.outposts = {outpost(900, c.state, 77)};
        display.outposts[0].bonus_applies = c.bonus;
        const std::vector<Quad> quads = drawn([&] { display.draw_labels(CAMERA_X, CAMERA_Y); });
        std::vector<int> tops;
        // The height filter drops the plates' shoulders, which are 12 high, and leaves one quad
        // per plate. The bonus plate comes first because it is drawn first.
        for (const Quad& q : plates(quads))
            if (height_of(q) == 14)
                tops.push_back(q.vertices[0].y);
        if (c.bonus) {
            EXPECT_EQ(tops, (std::vector<int>{SCREEN_Y - 153, c.owner_plate_top}));
        } else {
            EXPECT_EQ(tops, (std::vector<int>{c.owner_plate_top}));
        }
        // The text's draw position lies 6 above its plate's top, the same distance that
        // TextPlateGeometry checks with 294 and 300.
        EXPECT_TRUE(shows_text(quads, display.outposts[0].owner_text,
                               P(SCREEN_X, static_cast<int16_t>(c.owner_plate_top - 6))));
        const std::vector<Quad> box = pieces_of(quads, "box/left");
        if (c.box_top == 0) {
            EXPECT_TRUE(box.empty()) << "a capturer without a capture shows no box";
        } else {
            ASSERT_EQ(box.size(), 1u);
            EXPECT_EQ(box[0].vertices[0].y, c.box_top);
        }
    }
}

TEST_F(OutpostDisplay, ThePillShowsTheLastApplyingBonus) {
    display.outposts = {outpost(900), outpost(901), outpost(0)};
    display.outposts[1].id = 2;
    display.outposts[1].exp_bonus = 30;
    // outpost() built these texts with a bonus of 20, so they are built again for the 30 to
    // appear.
    display.build_texts(display.outposts[1]);
    std::vector<Quad> quads = drawn([&] { display.draw_labels(CAMERA_X, CAMERA_Y); });
    EXPECT_TRUE(pieces_of(quads, "pill/left").empty()) << "no bonus applies";
    EXPECT_EQ(display.panel_bottom(), 0);

    display.outposts[0].bonus_applies = true;
    display.outposts[1].bonus_applies = true;
    // Both bonuses apply now and there is one pill: the later outpost in the list supplies its
    // text, and the first one's text must not appear.
    quads = drawn([&] { display.draw_labels(CAMERA_X, CAMERA_Y); });
    const Text& hud = display.outposts[1].hud_text;
    ASSERT_EQ(hud.get_text(), "Outpost: +30% EXP, +10% drops");
    const int t = hud.width();
    const std::vector<Quad> left = pieces_of(quads, "pill/left");
    const std::vector<Quad> mid = pieces_of(quads, "pill/mid");
    const std::vector<Quad> right = pieces_of(quads, "pill/right");
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(mid.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    // The pill is laid out from the screen's right edge. For a text 200 wide the left cap starts
    // at 1036, the middle covers 1064 to 1264 and the right cap starts there, with the text drawn
    // from 1062.
    EXPECT_EQ(left[0].vertices[0].x, 1280 - t - 44);
    EXPECT_EQ(left[0].vertices[0].y, 60);
    EXPECT_EQ(width_of(mid[0]), t);
    EXPECT_EQ(right[0].vertices[0].x, 1280 - 16);
    EXPECT_TRUE(shows_text(quads, hud, P(static_cast<int16_t>(1280 - t - 18), 57)));
    EXPECT_FALSE(shows_text(quads, display.outposts[0].hud_text, P(static_cast<int16_t>(1280 - t - 18), 57)));
    EXPECT_EQ(display.panel_bottom(), 82);
}

TEST_F(OutpostDisplay, TextPlateGeometry) {
    for (const std::string& line : {std::string(), std::string("Heathguard holds it")}) {
        SCOPED_TRACE(line);
        const Text text(Text::BOLD_11, Text::CENTER, Text::WHITE, line);
        // The plate leaves 4 pixels on each side of the text.
        const int w = text.width() + 8;
        const std::vector<Quad> quads = drawn([&] { draw_text_plate(text, 400, 300); });
        const std::vector<Quad> dark = plates(quads);
        ASSERT_EQ(dark.size(), 3u);
        EXPECT_EQ(dark[0].vertices[0].x, 400 - w / 2);
        EXPECT_EQ(dark[0].vertices[0].y, 300);
        EXPECT_EQ(width_of(dark[0]), w);
        EXPECT_EQ(height_of(dark[0]), 14);
        // The shoulders are one-pixel columns just outside the plate, a pixel shorter at top and
        // bottom, which makes the corners look rounded.
        EXPECT_EQ(dark[1].vertices[0].x, 400 - w / 2 - 1);
        EXPECT_EQ(dark[2].vertices[0].x, 400 - w / 2 + w);
        for (const Quad* shoulder : {&dark[1], &dark[2]}) {
            EXPECT_EQ(shoulder->vertices[0].y, 301);
            EXPECT_EQ(width_of(*shoulder), 1);
            EXPECT_EQ(height_of(*shoulder), 12);
        }
        if (!line.empty()) {
            EXPECT_GT(text.width(), 0);
            EXPECT_TRUE(shows_text(quads, text, P(400, 294)));
        }
    }
}

TEST_F(OutpostDisplay, MissingArtDrawsNothing) {
    // nx_ui is emptied before load_art, so the new display finds no pictures. The fixture's own
    // display loaded its art in SetUp, which is why a separate one is used here.
    nx_ui = NxNode();
    pq::OutpostDisplay bare;
    bare.load_art();
    // The flag is looked up through the emptied nx_ui as well, so the record itself carries no
    // flag picture either.
    OutpostRecord r = outpost(900, 1, 77);
    bare.outposts = {r};
    const std::vector<Quad> quads = drawn([&] {
        bare.draw_rings(CAMERA_X, CAMERA_Y, 1.0f);
        bare.draw_capture(r, 400, 300);
    });
    // Only the capture box's two texts remain.
    for (const Quad& q : quads)
        EXPECT_LT(height_of(q), 20) << "a picture was drawn";
    EXPECT_TRUE(shows_text(quads, r.state_text, P(400, 314)));
}

}  // namespace
}  // namespace pq::outpost_display_test
