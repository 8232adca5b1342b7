// Single-image caps: the image's brow on the body's face point, or, for a
// cap that replaces the head, its brow-top middle nudged down and right at
// 88 %; the back image on ladders; only the cap layer draws.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/look/body_draw_info.h"
#include "character/look/static_cap.h"
#include "look_fixture.h"

namespace pq::look_test {
namespace {

using P = Point<int16_t>;
// The fixture takes the class's name, so tests are listed as StaticCap.*.
using Cap = pq::StaticCap;

constexpr int16_t X = 400;
constexpr int16_t Y = 300;

class StaticCap : public LookArchives {
protected:
    // The base body: face point (-2, -55) standing, (1, -50) on a ladder.
    void base_body(NxWriter& character) {
        const auto frame = [&](const char* stance, NxVector neck) {
            sprite(character.root()["00002000.img"][stance]["0"]["body"], 20, 30, {10, 25},
                   {{"navel", {0, -10}}, {"neck", neck}}, "body");
            sprite(character.root()["00012000.img"][stance]["0"]["head"], 16, 16, {8, 14},
                   {{"neck", {0, 0}}, {"brow", {0, -10}}});
        };
        frame("stand1", {-2, -45});
        frame("ladder", {1, -40});
    }

    // A cap whose "default"/"cap" is a 20 x 30 image with its origin at the
    // top-left corner, brow (10, 20) and top (10, 0).
    NxWriter::Node& cap(NxWriter& character, const char* name, bool replace_head) {
        auto& item = character.root()["Cap"][name];
        sprite(item["default"]["cap"], 20, 30, {0, 0}, {{"brow", {10, 20}}, {"top", {10, 0}}});
        if (replace_head) {
            item["info"]["replaceHead"] = 1;
        }
        return item;
    }

    Cap load(const char* name) { return Cap(nx_character["Cap"][name], info); }

    std::vector<Box> draw_cap(const Cap& cap, Stance stance, const DrawParams& args) {
        cap.draw(stance, ClothingLayer::CAP, 0, args);
        return drawn();
    }

    BodyDrawInfo info;
};

TEST_F(StaticCap, BrowOrHeadMiddleLandsOnTheFace) {
    NxWriter character;
    base_body(character);
    cap(character, "01002001.img", false);
    cap(character, "01002002.img", true);
    mount_character(character);
    info.init();
    ASSERT_EQ(info.get_face_position(Stance::STAND1, 0), P(-2, -55));

    struct Case {
        const char* name;
        float xscale;
        Box box;
    };
    const Case cases[] = {
        // Brow (10, 20) exactly on the face point (398, 245).
        {"01002001.img", 1.0f, {388, 225, 20, 30}},
        // Head middle (10, 10), body point (2, -47): (dx, dy) = (-8, -57), plus
        // the 12 % of the middle the shrink takes away: origin at +(-7, -56).
        {"01002002.img", 1.0f, {393, 244, 17, 26}},
        // Facing right the picture is mirrored about the moved pivot; the
        // brow still meets the mirrored face point (402, 245).
        {"01002001.img", -1.0f, {412, 225, -20, 30}},
        // Middle 10 px in from the left edge at 0.88: 407 - 8.8 lands on 398,
        // the mirrored body point.
        {"01002002.img", -1.0f, {407, 244, -17, 26}},
    };
    for (const Case& c : cases) {
        const Cap cap = load(c.name);
        ASSERT_TRUE(cap.is_valid());
        EXPECT_EQ(draw_cap(cap, Stance::STAND1, DrawParams(P(X, Y), c.xscale, 1.0f)), std::vector<Box>{c.box})
            << c.name << " x scale " << c.xscale;
    }
}

TEST_F(StaticCap, HeadReplacementDropsColourAndAngle) {
    NxWriter character;
    base_body(character);
    cap(character, "01002001.img", false);
    cap(character, "01002002.img", true);
    mount_character(character);
    info.init();

    const DrawParams faded(P(X, Y), P(X, Y), P(), 1.0f, 1.0f, Color(1.0f, 1.0f, 1.0f, 0.5f), 0.0f);
    load("01002001.img").draw(Stance::STAND1, ClothingLayer::CAP, 0, faded);
    load("01002002.img").draw(Stance::STAND1, ClothingLayer::CAP, 0, faded);
    const auto& quads = gl().quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].vertices[0].a, 0.5f);  // an ordinary cap keeps the look's colour
    EXPECT_FLOAT_EQ(quads[1].vertices[0].a, 1.0f);
}

TEST_F(StaticCap, BackImageOnlyWhileClimbing) {
    NxWriter character;
    base_body(character);
    auto& with_back = cap(character, "01002001.img", false);
    sprite(with_back["default"]["capBack"], 12, 14, {0, 0}, {{"brow", {6, 4}}});
    cap(character, "01002003.img", false);
    mount_character(character);
    info.init();
    ASSERT_EQ(info.get_face_position(Stance::LADDER, 0), P(1, -50));

    const Cap back = load("01002001.img");
    const Cap front_only = load("01002003.img");
    const DrawParams at(P(X, Y));
    EXPECT_EQ(draw_cap(back, Stance::LADDER, at), (std::vector<Box>{{395, 246, 12, 14}}));
    EXPECT_EQ(draw_cap(back, Stance::STAND1, at), (std::vector<Box>{{388, 225, 20, 30}}));
    EXPECT_EQ(draw_cap(front_only, Stance::LADDER, at), (std::vector<Box>{{391, 230, 20, 30}}));
}

TEST_F(StaticCap, OnlyTheCapLayerDrawsWithItsEffect) {
    NxWriter character;
    base_body(character);
    auto& item = cap(character, "01002001.img", false);
    auto& effect = item["default"]["cap"]["effect"];
    effect["0"] = NxPixels::solid(5, 5, 0, 0, 255);
    effect["0"]["origin"] = NxVector{0, 0};
    mount_character(character);
    info.init();

    const Cap cap = load("01002001.img");
    for (std::size_t layer = 0; layer < CLOTHING_LAYER_COUNT; ++layer) {
        cap.draw(Stance::STAND1, static_cast<ClothingLayer>(layer), 0, DrawParams(P(X, Y)));
    }
    // The cap, then the effect in front of it, at the same place.
    EXPECT_EQ(drawn(), (std::vector<Box>{{388, 225, 20, 30}, {388, 225, 5, 5}}));
}

TEST_F(StaticCap, NoSingleImageDrawsNothing) {
    NxWriter character;
    base_body(character);
    sprite(character.root()["Cap"]["01002004.img"]["stand1"]["0"]["cap"], 10, 10, {0, 0});
    character.root()["Cap"]["01002005.img"]["default"]["cap"] = "not an image";
    mount_character(character);
    info.init();

    for (const Cap& cap : {Cap(), load("01002004.img"), load("01002005.img"), load("01002009.img")}) {
        EXPECT_FALSE(cap.is_valid());
        EXPECT_TRUE(draw_cap(cap, Stance::STAND1, DrawParams(P(X, Y))).empty());
    }
}

}  // namespace
}  // namespace pq::look_test
