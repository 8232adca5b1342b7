/*
 * Checks where a damage number puts its glyphs, how it rises and fades, and what it shows for
 * misses and missing pictures. SetUp writes a small Effect.nx and loads the digit sets from it;
 * drawn() then draws a number into a new frame and turns the recorded quads into glyphs that can
 * be compared with worked positions. Tests of movement call update() first, because drawing blends
 * the last two steps.
 */
#include "gameplay/combat/damage_number.h"

#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"

#include "../../support/nx_temp_dir.h"
#include "../../support/render_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

constexpr uint16_t FIRST_HEIGHT = 30;  // the glyphs of the first digit
constexpr uint16_t REST_HEIGHT = 20;   // the following digits and M
constexpr uint16_t MISS_WIDTH = 30;

// One drawn glyph: its top-left corner, height (which tells the set) and opacity.
struct Glyph {
    int16_t x;
    int16_t y;
    int16_t height;
    float a;

    bool operator==(const Glyph& o) const { return x == o.x && y == o.y && height == o.height; }
};

std::ostream& operator<<(std::ostream& out, const Glyph& g) {
    return out << "(" << g.x << ", " << g.y << ", h" << g.height << ")";
}

// The five digit sets in Effect.nx BasicEff.img, every glyph as wide as the
// width table says; only NoBlue0 lacks the M. The sets go away after each test.
class DamageNumberTest : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(start(test::default_font_paths()));
        const uint16_t widths[10] = {24, 20, 22, 22, 24, 23, 24, 22, 24, 24};
        NxWriter writer;
        auto& eff = writer.root()["BasicEff.img"];
        for (const char* name : {"NoRed", "NoCri", "NoViolet", "NoBlue", "NoSnipe"}) {
            auto& first = eff[std::string(name) + "1"];
            auto& rest = eff[std::string(name) + "0"];
            for (int d = 0; d < 10; ++d) {
                first[std::to_string(d)] = NxPixels::solid(widths[d], FIRST_HEIGHT, 1, 2, 3);
                rest[std::to_string(d)] = NxPixels::solid(widths[d], REST_HEIGHT, 1, 2, 3);
            }
            if (std::string(name) != "NoBlue") {
                rest["Miss"] = NxPixels::solid(MISS_WIDTH, REST_HEIGHT, 4, 5, 6);
            }
        }
        const std::string path = dir.file("Effect.nx");
        writer.save(path);
        file = std::make_unique<NxFile>(path);
        nx_effect = file->root();
        // init() takes the sets from nx_effect, so it has to run again after each change of that
        // node, as TearDown and the missing-sets test do.
        DamageNumber::init();
    }

    void TearDown() override {
        // The node is cleared and the sets are reloaded while the file is still open; file is
        // destroyed with the fixture, after this.
        nx_effect = NxNode();
        DamageNumber::init();
    }

    std::vector<Glyph> drawn(const DamageNumber& number, double view_x = 0, double view_y = 0, float alpha = 1.0f) {
        gl().begin_frame();
        number.draw(view_x, view_y, alpha);
        std::vector<Glyph> out;
        for (const Quad& q : gl().quads()) {
            const auto& lt = q.vertices[0];
            out.push_back({lt.x, lt.y, static_cast<int16_t>(q.vertices[2].y - lt.y), lt.a});
        }
        return out;
    }

    test::NxTempDir dir;
    std::unique_ptr<NxFile> file;
};

TEST_F(DamageNumberTest, DigitsSitByTheirAdvancesAndRiseByHalfTheirWidth) {
    struct Case {
        const char* name;
        int32_t kind;
        int32_t value;
        std::vector<Glyph> glyphs;  // drawn at x 100, y 200
    };
    // The first digit advances by its width plus 2, a middle one by the mean of its own and the
    // next width, the last by its width. So 1234 gives 22 + 22 + 23 + 24 = 91, and y is 200 - 91 /
    // 2 = 155. Later digits sit 2 lower and 2 higher by turns: 157, 153, 157. A critical widens
    // the first digit by 8 and the others by 4: 28 + 26 + 27 + 28 = 109.
    const Case cases[] = {
        {"one digit: shift 24 / 2", 0, 7, {{100, 188, FIRST_HEIGHT}}},
        {"1234: total 91, shift 45", 0, 1234,
         {{100, 155, FIRST_HEIGHT}, {122, 157, REST_HEIGHT}, {144, 153, REST_HEIGHT}, {167, 157, REST_HEIGHT}}},
        {"critical 1234: total 109, shift 54", 1, 1234,
         {{100, 146, FIRST_HEIGHT}, {128, 148, REST_HEIGHT}, {154, 144, REST_HEIGHT}, {181, 148, REST_HEIGHT}}},
        {"far aim 80: total 70, shift 35", 4, 80, {{100, 165, FIRST_HEIGHT}, {138, 167, REST_HEIGHT}}},
        {"heal of 5: shift (23 + 2) / 2", 3, 5, {{100, 188, FIRST_HEIGHT}}},
        {"a kind beyond the table shows as a normal hit", 9, 7, {{100, 188, FIRST_HEIGHT}}},
        {"a negative kind too", -3, 7, {{100, 188, FIRST_HEIGHT}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawn(DamageNumber(c.kind, c.value, 200, 100)), c.glyphs);
    }
}

TEST_F(DamageNumberTest, ValuesBelowOneShowTheMissMark) {
    // The smallest int is written as a difference because 2147483648 does not fit an int. The mark
    // rises by half its width, 200 - 30 / 2 = 185.
    for (int32_t value : {0, -1, -2147483647 - 1}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(drawn(DamageNumber(0, value, 200, 100)), std::vector<Glyph>({{100, 185, REST_HEIGHT}}));
    }
    // Without an M in the set the miss draws nothing and is not raised.
    EXPECT_TRUE(drawn(DamageNumber(3, 0, 200, 100)).empty());
}

TEST_F(DamageNumberTest, TheLargestValueDrawsTenDigits) {
    const std::vector<Glyph> glyphs = drawn(DamageNumber(1, 2147483647, 200, 100));
    ASSERT_EQ(glyphs.size(), 10u);
    EXPECT_EQ(glyphs[0].height, FIRST_HEIGHT);
}

TEST_F(DamageNumberTest, RisesAndFadesUntilItsNinetyFifthStep) {
    DamageNumber number(0, 7, 200, 100);
    int steps = 0;
    bool expired = false;
    // Opacity starts at 1.5 and loses 0.016 a step: 0.012 is left after 93 steps and -0.004 after
    // 94, and update() reports the end on the step after that. The limit of 200 ends the loop if
    // the number does not expire.
    while (!expired && steps < 200) {
        if (steps == 94) {
            // 23.5 px above the start after 94 steps; at the start of that
            // frame it is still faintly shown 23.25 px up (176.75 -> 177).
            const std::vector<Glyph> last = drawn(number, 0, 0, 0.0f);
            ASSERT_EQ(last.size(), 1u);
            EXPECT_EQ(last[0].y, 177 - 12);
            EXPECT_GT(last[0].a, 0.0f);
        }
        expired = number.update();
        ++steps;
    }
    EXPECT_EQ(steps, 95);
}

TEST_F(DamageNumberTest, DrawInterpolatesBetweenTheLastTwoSteps) {
    DamageNumber number(0, 7, 200, 100);
    for (int i = 0; i < 3; ++i) number.update();  // previous y 199.5, current 199.25
    struct Case {
        float alpha;
        int16_t y;
    };
    // 199.5 rounds up to 200 and 199.25 down to 199. Alphas outside 0 to 1 must land on the same
    // pixel as the nearer end.
    for (const Case c : {Case{-1.0f, 200}, Case{0.0f, 200}, Case{1.0f, 199}, Case{2.0f, 199}}) {
        SCOPED_TRACE(c.alpha);
        const std::vector<Glyph> glyphs = drawn(number, 0, 0, c.alpha);
        ASSERT_EQ(glyphs.size(), 1u);
        EXPECT_EQ(glyphs[0].y, c.y - 12);
    }
    const std::vector<Glyph> mid = drawn(number, 10.0, -20.0, 0.5f);
    ASSERT_EQ(mid.size(), 1u);
    EXPECT_EQ(mid[0].x, 110);
    // Halfway between 2 and 3 steps the opacity is 1.5 - 0.04 = 1.46; it is not cut to 1.
    EXPECT_NEAR(mid[0].a, 1.5f - 0.016f * 2.5f, 1e-4);
}

TEST_F(DamageNumberTest, SetXPlacesTheNumberWithoutATrail) {
    DamageNumber number(0, 7, 200);
    number.update();
    // The previous and the current x both move; if just the current one did, alpha 0.5 would draw
    // the number between its old place and 300.
    number.set_x(300);
    const std::vector<Glyph> glyphs = drawn(number, 0, 0, 0.5f);
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(glyphs[0].x, 300);
}

TEST_F(DamageNumberTest, TheEmptyNumberExpiresAtOnceAndDrawsNothing) {
    DamageNumber empty;
    EXPECT_TRUE(drawn(empty).empty());
    EXPECT_TRUE(empty.update());
}

TEST_F(DamageNumberTest, MissingSetsDrawNothing) {
    nx_effect = NxNode();
    DamageNumber::init();
    EXPECT_TRUE(drawn(DamageNumber(0, 1234, 200, 100)).empty());
    EXPECT_TRUE(drawn(DamageNumber(0, 0, 200, 100)).empty());
}

}  // namespace
}  // namespace pq
