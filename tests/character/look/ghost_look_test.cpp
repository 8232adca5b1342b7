#include <gtest/gtest.h>

#include <vector>

#include "character/look/body.h"
#include "character/look/body_draw_info.h"
#include "character/look/face.h"
#include "character/look/ghost_look.h"
#include "character/look/hair.h"
#include "look_fixture.h"

namespace pq::look_test {
namespace {

using P = Point<int16_t>;
// The fixture takes the class's name so that every case reports as GhostLook.*.
using Ghost = pq::GhostLook;

const P FEET(300, 400);

// One drawn quad: its box and opacity.
struct Mark {
    Box box;
    float alpha = 0.0f;
    bool operator==(const Mark&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Mark& mark) {
    return out << mark.box << " a=" << mark.alpha;
}

class GhostLook : public LookArchives {
protected:
    // A base body whose stand1 neck is (0, -26), a head, hair and face, and
    // ghost frames: 0 (24 wide, neck (3, -30), no delay), a child without
    // "body", and 1 (26 wide, delay 80).
    void mount_look() {
        NxWriter character;
        auto& stand = character.root()["00002000.img"]["stand1"]["0"];
        sprite(stand["body"], 20, 30, {10, 25}, {{"navel", {-2, -10}}, {"neck", {0, -26}}}, "body");
        sprite(character.root()["00012000.img"]["stand1"]["0"]["head"], 16, 16, {8, 14},
               {{"neck", {0, 2}}, {"brow", {0, -10}}});
        auto& hair = character.root()["Hair"]["00030000.img"]["stand1"]["0"];
        sprite(hair["hairBelowBody"], 14, 9, {7, 0}, {{"brow", {0, -2}}});
        sprite(hair["hair"], 12, 5, {6, 5}, {{"brow", {0, -2}}});
        sprite(hair["hairOverHead"], 11, 3, {5, 6}, {{"brow", {0, -2}}});
        sprite(character.root()["Face"]["00020000.img"]["default"]["face"], 9, 4, {4, 2}, {{"brow", {0, -3}}});
        auto& ghost = character.root()["00002000.img"]["ghoststand"]["1"];
        sprite(ghost["0"]["body"], 24, 40, {12, 40}, {{"neck", {3, -30}}});
        ghost["5"]["delay"] = 50;  // no "body": skipped
        sprite(ghost["7"]["body"], 26, 40, {13, 40}, {{"neck", {3, -30}}});
        ghost["7"]["delay"] = 80;
        mount_character(character);
        body_draw_info().init(nx_character);
    }

    std::vector<Mark> marks() {
        std::vector<Mark> result;
        for (const Quad& quad : gl().quads()) {
            result.push_back({{quad.vertices[0].x, quad.vertices[0].y, quad.vertices[2].x - quad.vertices[0].x,
                               quad.vertices[2].y - quad.vertices[0].y},
                              quad.vertices[0].a});
        }
        gl().begin_frame();
        return result;
    }

    // The look stands for itself with one 50 x 10 box at the feet.
    static void draw_look(const DrawParams& params, float) {
        const P at = params.get_position();
        GraphicsGL::get().draw_rectangle(at.x(), at.y(), 50, 10, 1.0f, 1.0f, 1.0f, 1.0f);
    }

    static void steps(Ghost& ghost, int count) {
        for (int i = 0; i < count; ++i) {
            ghost.update();
        }
    }
};

TEST_F(GhostLook, PlacementOverTime) {
    struct Case { uint16_t fade; uint16_t phase; bool shown; float opacity; int16_t dy; };
    const Case cases[] = {
        {0, 0, false, 0.0f, 0},        {799, 0, false, 0.0f, 0},
        {800, 0, true, 0.0f, -2},      {1050, 0, true, 0.5f, -15},
        {1300, 0, true, 1.0f, -22},    {1499, 112, true, 1.0f, -24},  // no bob before the top
        {1500, 0, true, 1.0f, -24},    {1500, 112, true, 1.0f, -21},
        {1504, 337, true, 1.0f, -27},  {1504, 225, true, 1.0f, -24},
    };
    for (const auto& c : cases) {
        const Ghost::Placement place = Ghost::placement(c.fade, c.phase);
        EXPECT_EQ(place.shown, c.shown) << c.fade;
        EXPECT_NEAR(place.opacity, c.opacity, 1e-6f) << c.fade;
        EXPECT_EQ(place.dy, c.dy) << c.fade << " phase " << c.phase;
    }
}

TEST_F(GhostLook, RisesAfterTheLookWithHeadHairAndFace) {
    mount_look();
    const BodyDrawInfo& info = body_draw_info();
    const Body body(0, info);
    const Hair hair(30000, info);
    const Face face(20000);
    const Ghost::Head head{&body, &hair, &face};

    Ghost ghost;
    steps(ghost, 99);  // 792 ms: only the body on the ground
    EXPECT_EQ(ghost.get_fade_timer(), 792);
    ghost.draw(FEET, false, draw_look, head, 1.0f);
    EXPECT_EQ(marks(), (std::vector<Mark>{{{300, 400, 50, 10}, 1.0f}}));

    steps(ghost, 64);  // 1304 ms: fully opaque, 22 pixels up
    ASSERT_EQ(ghost.get_fade_timer(), 1304);
    const Ghost::Placement place = Ghost::placement(1304, 0);
    ASSERT_EQ(place.dy, -22);
    ASSERT_FLOAT_EQ(place.opacity, 1.0f);
    ghost.draw(FEET, false, draw_look, head, 1.0f);
    const std::vector<Mark> got = marks();

    // What the ghost must draw: the head parts on its neck (3, -30), which is
    // (3, -4) from the base body's, the ghost body at 65 % in between.
    const P head_at(303, 400 - 22 - 4);
    const DrawParams h(head_at, head_at, P(), 1.0f, 1.0f, Color(1.0f, 1.0f, 1.0f, 1.0f), 0.0f);
    const DrawParams f(head_at + info.get_face_position(Stance::STAND1, 0), head_at, P(), 1.0f, 1.0f,
                       Color(1.0f, 1.0f, 1.0f, 1.0f), 0.0f);
    draw_look(DrawParams(FEET), 1.0f);
    hair.draw(Stance::STAND1, HairLayer::HAIR_BELOW_BODY, 0, h);
    hair.draw(Stance::STAND1, HairLayer::BACK_HAIR_OVER_CAPE, 0, h);
    GraphicsGL::get().draw_rectangle(300 - 12, 378 - 40, 24, 40, 1.0f, 1.0f, 1.0f, 0.65f);
    body.draw(Stance::STAND1, BodyLayer::HEAD, 0, h);
    hair.draw(Stance::STAND1, HairLayer::HAIR_SHADE, 0, h);
    hair.draw(Stance::STAND1, HairLayer::HAIR, 0, h);
    face.draw(Expression::DEFAULT, 0, f);
    hair.draw(Stance::STAND1, HairLayer::HAIR_OVER_HEAD, 0, h);
    const std::vector<Mark> expected = marks();
    ASSERT_EQ(expected.size(), 7u);
    EXPECT_EQ(got, expected);

    // Without a face the ghost body rises alone.
    ghost.draw(FEET, false, draw_look, Ghost::Head{&body, &hair, nullptr}, 1.0f);
    EXPECT_EQ(marks(), (std::vector<Mark>{{{300, 400, 50, 10}, 1.0f}, {{288, 338, 24, 40}, 0.65f}}));
}

TEST_F(GhostLook, FlipMirrorsTheGhostAndTheHeadOffset) {
    mount_look();
    const BodyDrawInfo& info = body_draw_info();
    const Body body(0, info);
    const Hair hair(30000, info);
    const Face face(20000);
    Ghost ghost;
    steps(ghost, 163);
    ghost.draw(FEET, true, draw_look, Ghost::Head{&body, &hair, &face}, 1.0f);
    const std::vector<Mark> got = marks();

    const P head_at(297, 374);  // the neck offset (3, -4) mirrored
    const DrawParams h(head_at, head_at, P(), -1.0f, 1.0f, Color(1.0f, 1.0f, 1.0f, 1.0f), 0.0f);
    const DrawParams f(head_at + info.get_face_position(Stance::STAND1, 0), head_at, P(), -1.0f, 1.0f,
                       Color(1.0f, 1.0f, 1.0f, 1.0f), 0.0f);
    body.draw(Stance::STAND1, BodyLayer::HEAD, 0, h);
    const Mark head_mark = marks().at(0);
    face.draw(Expression::DEFAULT, 0, f);
    const Mark face_mark = marks().at(0);

    ASSERT_EQ(got.size(), 7u);
    // The ghost body mirrored about the feet: its right edge at 300 + 12.
    // Look, hair below the body, ghost body, head, hair, face, hair over the head.
    EXPECT_EQ(got[2], (Mark{{312, 338, -24, 40}, 0.65f}));
    EXPECT_EQ(got[3], head_mark);
    EXPECT_EQ(got[5].box.width, -9);
    EXPECT_EQ(got[5], face_mark);
}

TEST_F(GhostLook, FramesAdvanceByTheirDelays) {
    mount_look();
    ASSERT_EQ(Ghost::load_frames().size(), 2u);
    EXPECT_EQ(Ghost::load_frames()[0].delay, Ghost::DEFAULT_DELAY);
    EXPECT_EQ(Ghost::load_frames()[1].delay, 80);

    Ghost ghost;
    steps(ghost, 128);  // frame 0 has run 29 steps of its 30
    EXPECT_EQ(ghost.get_frame_index(), 0);
    steps(ghost, 1);
    EXPECT_EQ(ghost.get_frame_index(), 1);
    steps(ghost, 9);
    EXPECT_EQ(ghost.get_frame_index(), 1);
    steps(ghost, 1);
    EXPECT_EQ(ghost.get_frame_index(), 0);

    // The timer stops at 1504; a reset starts the whole sequence again.
    steps(ghost, 200);
    EXPECT_EQ(ghost.get_fade_timer(), 1504);
    ghost.reset();
    EXPECT_EQ(ghost.get_fade_timer(), 0);
    EXPECT_EQ(ghost.get_frame_index(), 0);
}

TEST_F(GhostLook, WithoutGhostFramesOnlyTheLook) {
    NxWriter character;
    character.root()["00002000.img"]["ghoststand"]["1"]["0"]["delay"] = 100;  // no "body"
    mount_character(character);
    EXPECT_TRUE(Ghost::load_frames().empty());
    Ghost ghost;
    steps(ghost, 300);
    EXPECT_EQ(ghost.get_frame_index(), 0);
    ghost.draw(FEET, false, draw_look, Ghost::Head{}, 1.0f);
    EXPECT_EQ(marks(), (std::vector<Mark>{{{300, 400, 50, 10}, 1.0f}}));
}

}  // namespace
}  // namespace pq::look_test
