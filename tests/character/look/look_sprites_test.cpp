/*
 * Checks which pictures the body, hair and face looks pick from a character archive and where
 * those land on screen. Apart from the skin name test, the tests fill an NxWriter, mount it, build
 * a look and compare drawn() with expected boxes of x, y, width and height. drawn() hands over
 * what was drawn since its previous call, so each check covers just the draws before it. Where
 * anchors matter, info.init() runs after mounting and before the look is built; tests that leave
 * it out get zero positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/look/body.h"
#include "character/look/body_draw_info.h"
#include "character/look/face.h"
#include "character/look/hair.h"
#include "look_fixture.h"

namespace pq::look_test {
namespace {

using P = Point<int16_t>;

// A picture lands at this point plus its anchor shift minus its origin. With no shift and origin
// (0, 0) its top left corner is exactly (400, 300).
const DrawParams SPRITE_AT(P(400, 300));

// The base body of skin 0 in stand1 frame 0: navel (-2, -10), neck (0, -26),
// hand (1, 1), head (0, -28), hair and face (0, -38).
void base_body(NxWriter& character) {
    // The head position is the body's neck minus the head's neck, (0, -26) - (0, 2) = (0, -28).
    // Adding the brow (0, -10) gives the hair and face position (0, -38). Changing a vector here
    // moves expected boxes in several tests.
    auto& frame = character.root()["00002000.img"]["stand1"]["0"];
    sprite(frame["body"], 20, 30, {10, 25}, {{"navel", {-2, -10}}, {"neck", {0, -26}}}, "body");
    sprite(frame["arm"], 6, 12, {3, 2}, {{"navel", {-5, -3}}, {"hand", {4, 6}}}, "arm");
    // handMove itself is the hand position. The arm's hand vector (4, 6) plays no part in it;
    // going through the arm would give (7, -1) instead of (1, 1).
    sprite(frame["lHand"], 4, 4, {2, 2}, {{"handMove", {1, 1}}}, "handBelowWeapon");
    // The head has its own image and names no layer, yet it is drawn on the HEAD layer. A part of
    // the body image without a layer name is dropped instead.
    sprite(character.root()["00012000.img"]["stand1"]["0"]["head"], 16, 16, {8, 14},
           {{"neck", {0, 2}}, {"brow", {0, -10}}});
}

class BodySprites : public LookArchives {
protected:
    // Everything the body draws for one stance and frame, layer by layer.
    std::vector<Box> draw_frame(const Body& body, Stance stance, uint8_t frame) {
        // Boxes come out in the numeric order of BodyLayer, so expected lists follow that order
        // and not the order in which the sprites were written.
        for (std::size_t layer = 0; layer < BODY_LAYER_COUNT; ++layer) {
            body.draw(stance, static_cast<BodyLayer>(layer), frame, SPRITE_AT);
        }
        return drawn();
    }

    // Each test gets a fresh fixture, so this stays uninitialised until the test calls init().
    BodyDrawInfo info;
};

// The image name is a fixed prefix plus the skin padded to two digits: 3 becomes "03", while 100
// keeps all its digits and makes the name one character longer.
TEST_F(BodySprites, NodeNamesBySkin) {
    NxWriter character;
    struct Case { int32_t skin; const char* body; const char* head; uint16_t width; };
    const Case cases[] = {
        {0, "00002000.img", "00012000.img", 3},
        {3, "00002003.img", "00012003.img", 4},
        {12, "00002012.img", "00012012.img", 5},
        {100, "000020100.img", "000120100.img", 6},
    };
    for (const auto& c : cases) {
        // The width tells the skins apart and the height tells body (1) from head (2), so a
        // picture taken from the wrong image shows up in the box.
        sprite(character.root()[c.body]["walk1"]["0"]["body"], c.width, 1, {0, 0}, {}, "body");
        sprite(character.root()[c.head]["walk1"]["0"]["head"], c.width, 2, {0, 0});
    }
    mount_character(character);
    for (const auto& c : cases) {
        const Body body(c.skin, info);
        body.draw(Stance::WALK1, BodyLayer::BODY, 0, SPRITE_AT);
        body.draw(Stance::WALK1, BodyLayer::HEAD, 0, SPRITE_AT);
        EXPECT_EQ(drawn(), (std::vector<Box>{{400, 300, c.width, 1}, {400, 300, c.width, 2}})) << c.skin;
    }
    // Skins -1 and 7 have no image in this archive; building and drawing them must still work and
    // give no boxes.
    EXPECT_TRUE(draw_frame(Body(-1, info), Stance::WALK1, 0).empty());
    EXPECT_TRUE(draw_frame(Body(7, info), Stance::WALK1, 0).empty());
}

// The name depends on the skin number alone, as no archive is mounted here. Numbers in the gaps (6
// to 8), past the end or below zero give an empty name.
TEST_F(BodySprites, SkinNames) {
    struct Case { int32_t skin; const char* name; };
    const Case cases[] = {
        {0, "Light"}, {1, "Tan"}, {2, "Dark"}, {3, "Pale"}, {4, "Blue"}, {5, "Green"}, {6, ""}, {7, ""},
        {8, ""},      {9, "Grey"}, {10, "Pink"}, {11, "Red"}, {12, ""}, {-1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Body(c.skin, info).get_name(), c.name) << c.skin;
    }
}

TEST_F(BodySprites, PartsLandOnTheBaseBodyAnchors) {
    NxWriter character;
    base_body(character);
    // Skin 3 has its navel elsewhere and is drawn on skin 0's skeleton.
    sprite(character.root()["00002003.img"]["stand1"]["0"]["body"], 20, 30, {10, 25}, {{"navel", {0, -12}}}, "body");
    mount_character(character);
    // The skeleton is read from the mounted archive, so this has to follow mount_character.
    info.init();

    const Body light(0, info);
    // The arm shows the sum: body navel (-2, -10) minus arm navel (-5, -3) is (3, -7), and taking
    // off the origin (3, 2) puts it at (400, 291).
    EXPECT_EQ(draw_frame(light, Stance::STAND1, 0), (std::vector<Box>{
                                                        {390, 275, 20, 30},  // body: no shift on its own skeleton
                                                        {400, 291, 6, 12},   // arm: its navel on the body's
                                                        {398, 298, 4, 4},    // hand: handMove on the hand position
                                                        {392, 258, 16, 16},  // head: its neck on the body's neck
                                                    }));
    // The shift is (-2, -10) - (0, -12) = (-2, 2), so the box starts at 400 - 2 - 10 = 388 and 300
    // + 2 - 25 = 277. One box is expected because this skin has no arm and no head image.
    EXPECT_EQ(draw_frame(Body(3, info), Stance::STAND1, 0), (std::vector<Box>{{388, 277, 20, 30}}));
}

TEST_F(BodySprites, FirstPartOfALayerKeepsItsPlace) {
    NxWriter character;
    base_body(character);
    auto& frame = character.root()["00002000.img"]["stand1"]["0"];
    // Sorted after "arm": a second part on the arm layer, and a body part on
    // the head layer that comes before the head sprite.
    sprite(frame["arm2"], 8, 8, {0, 0}, {{"navel", {20, 20}}}, "arm");
    // With no navel of its own the cap is shifted by the whole body position, (-2, -10), and lands
    // at (398, 290). It holds the HEAD layer, so the real head sprite is not drawn.
    sprite(frame["cap"], 9, 9, {0, 0}, {}, "head");
    mount_character(character);
    info.init();

    const Body body(0, info);
    body.draw(Stance::STAND1, BodyLayer::ARM, 0, SPRITE_AT);
    body.draw(Stance::STAND1, BodyLayer::HEAD, 0, SPRITE_AT);
    const P navel = info.get_body_position(Stance::STAND1, 0);
    EXPECT_EQ(drawn(), (std::vector<Box>{{400, 291, 6, 12}, {400 + navel.x(), 300 + navel.y(), 9, 9}}));
}

// A part needs a layer name that BodyLayer knows, and children named "delay" or "face" are skipped
// even when theirs is valid. Of the five children of frame 0 just the body remains.
TEST_F(BodySprites, OnlyPartsWithAKnownLayerAreStored) {
    NxWriter character;
    auto& frame = character.root()["00002000.img"]["sit"]["0"];
    sprite(frame["body"], 5, 5, {0, 0}, {}, "body");
    sprite(frame["delay"], 6, 6, {0, 0}, {}, "arm");
    sprite(frame["face"], 7, 7, {0, 0}, {}, "armOverHair");
    sprite(frame["mail"], 8, 8, {0, 0}, {}, "mailArm");
    sprite(frame["plain"], 9, 9, {0, 0});
    // Frames 0, 1 and 3: frame 3 is never read.
    sprite(character.root()["00002000.img"]["sit"]["1"]["body"], 2, 2, {0, 0}, {}, "body");
    // Reading stops at the first missing number, here 2.
    sprite(character.root()["00002000.img"]["sit"]["3"]["body"], 3, 3, {0, 0}, {}, "body");
    mount_character(character);

    const Body body(0, info);
    EXPECT_EQ(draw_frame(body, Stance::SIT, 0), (std::vector<Box>{{400, 300, 5, 5}}));
    EXPECT_EQ(draw_frame(body, Stance::SIT, 1), (std::vector<Box>{{400, 300, 2, 2}}));
    EXPECT_TRUE(draw_frame(body, Stance::SIT, 3).empty());
}

TEST_F(BodySprites, MissingKeysDrawNothing) {
    NxWriter character;
    base_body(character);
    mount_character(character);
    info.init();
    const Body body(0, info);
    body.draw(Stance::STAND1, BodyLayer::ARM_OVER_HAIR, 0, SPRITE_AT);
    body.draw(Stance::STAND1, BodyLayer::BODY, 1, SPRITE_AT);
    body.draw(Stance::STAND2, BodyLayer::BODY, 0, SPRITE_AT);
    // Stance 39 is one past MAGIC3 (38), the highest stance id. Values outside the enums must be
    // ignored rather than used as an index.
    body.draw(static_cast<Stance>(39), BodyLayer::BODY, 0, SPRITE_AT);
    body.draw(Stance::STAND1, static_cast<BodyLayer>(11), 0, SPRITE_AT);
    EXPECT_TRUE(drawn().empty());
}

class HairSprites : public LookArchives {
protected:
    BodyDrawInfo info;
};

// The image name is "000" followed by the plain id, with no padding to a fixed length, hence
// "0005.img" for id 5.
TEST_F(HairSprites, NodeNamesAndDisplayName) {
    NxWriter character;
    NxWriter strings;
    struct Case { int32_t id; const char* node; const char* name; uint16_t width; };
    const Case cases[] = {
        {30000, "00030000.img", "Black Toben", 3},
        {31043, "00031043.img", "Green Bob", 4},
        {5, "0005.img", "", 5},
    };
    for (const auto& c : cases) {
        sprite(character.root()["Hair"][c.node]["jump"]["0"]["hair"], c.width, 1, {0, 0});
        // Id 5 gets no string entry, which shows that a hair without a name is still drawn.
        if (*c.name != '\0') strings.root()["Eqp.img"]["Eqp"]["Hair"][std::to_string(c.id)]["name"] = c.name;
    }
    mount_character(character);
    mount_string(strings);
    for (const auto& c : cases) {
        const Hair hair(c.id, info);
        EXPECT_EQ(hair.get_name(), c.name);
        hair.draw(Stance::JUMP, HairLayer::HAIR, 0, SPRITE_AT);
        EXPECT_EQ(drawn(), (std::vector<Box>{{400, 300, c.width, 1}})) << c.id;
    }
    const Hair missing(30001, info);
    EXPECT_EQ(missing.get_name(), "");
    missing.draw(Stance::JUMP, HairLayer::HAIR, 0, SPRITE_AT);
    EXPECT_TRUE(drawn().empty());
}

// The child's name picks the layer here, not a layer string as for body parts.
TEST_F(HairSprites, PartsByNameOnTheBrow) {
    NxWriter character;
    base_body(character);
    auto& frame = character.root()["Hair"]["00030000.img"]["stand1"]["0"];
    // The shift is (0, -38) - (0, -2) = (0, -36); with the origin (5, 5) the box starts at (395,
    // 259).
    sprite(frame["hair"], 10, 10, {5, 5}, {{"brow", {0, -2}}});
    sprite(frame["backHair"], 12, 14, {6, 0}, {});
    sprite(frame["hairBelowcap"], 7, 7, {0, 0}, {});  // not a layer name
    sprite(frame["delay"], 7, 7, {0, 0}, {});
    frame["hairShade"] = 5;  // a layer name without a picture
    mount_character(character);
    info.init();

    const Hair hair(30000, info);
    for (std::size_t layer = 0; layer < HAIR_LAYER_COUNT; ++layer) {
        hair.draw(Stance::STAND1, static_cast<HairLayer>(layer), 0, SPRITE_AT);
    }
    // The brow lands on the hair position (0, -38); a part without a brow
    // has its origin there.
    EXPECT_EQ(drawn(), (std::vector<Box>{{395, 259, 10, 10}, {394, 262, 12, 14}}));
    // The previous drawn() emptied the list, so these three draws with an unknown frame, stance
    // and layer are checked on their own.
    hair.draw(Stance::STAND1, HairLayer::HAIR, 1, SPRITE_AT);
    hair.draw(static_cast<Stance>(40), HairLayer::HAIR, 0, SPRITE_AT);
    hair.draw(Stance::STAND1, static_cast<HairLayer>(10), 0, SPRITE_AT);
    EXPECT_TRUE(drawn().empty());
}

class FaceSprites : public LookArchives {};

TEST_F(FaceSprites, NodeNameAndDisplayName) {
    NxWriter character;
    NxWriter strings;
    // The face takes no BodyDrawInfo and is placed by its own brow: 400 - 1 - 6 = 393 and 300 + 3
    // - 4 = 299.
    sprite(character.root()["Face"]["00020000.img"]["default"]["face"], 12, 8, {6, 4}, {{"brow", {1, -3}}});
    sprite(character.root()["Face"]["00021001.img"]["default"]["face"], 2, 2, {0, 0});
    strings.root()["Eqp.img"]["Eqp"]["Face"]["20000"]["name"] = "Motivated Look";
    mount_character(character);
    mount_string(strings);

    const Face face(20000);
    EXPECT_EQ(face.get_name(), "Motivated Look");
    face.draw(Expression::DEFAULT, 0, SPRITE_AT);
    Face(21001).draw(Expression::DEFAULT, 0, SPRITE_AT);
    Face(20001).draw(Expression::DEFAULT, 0, SPRITE_AT);  // no such face
    // The brow lands on the point drawn at.
    EXPECT_EQ(drawn(), (std::vector<Box>{{393, 299, 12, 8}, {400, 300, 2, 2}}));
    EXPECT_EQ(Face(21001).get_name(), "");
}

// Default is a single frame whose picture sits directly under it, while other expressions have
// numbered frames read up to the first gap. next_frame goes back to 0 after the last frame and for
// frames that do not exist.
TEST_F(FaceSprites, FramesAndDelays) {
    NxWriter character;
    auto& face = character.root()["Face"]["00020000.img"];
    sprite(face["default"]["face"], 4, 4, {0, 0});
    sprite(face["default"]["0"]["face"], 5, 5, {0, 0});  // numbered children of default are not frames
    sprite(face["default"]["1"]["face"], 5, 5, {0, 0});
    auto& blink = face["blink"];
    for (const char* f : {"0", "1", "3"}) sprite(blink[f]["face"], 6, 6, {0, 0});
    blink["0"]["delay"] = 60;
    // A delay that is missing, zero or negative becomes 2500, whereas asking for a frame that does
    // not exist gives 100.
    blink["1"]["delay"] = 0;
    blink["3"]["delay"] = 70;
    sprite(face["smile"]["0"]["face"], 7, 7, {0, 0});
    face["smile"]["0"]["delay"] = -5;
    // The delay is text and still reads as 90. The frame counts for timing and order although
    // drawing it shows nothing.
    face["smile"]["1"]["delay"] = "90";  // a frame without a picture
    mount_character(character);

    const Face f(20000);
    struct Case { Expression expression; uint8_t frame; uint16_t delay; uint8_t next; };
    const Case cases[] = {
        {Expression::DEFAULT, 0, 2500, 0}, {Expression::DEFAULT, 1, 100, 0}, {Expression::BLINK, 0, 60, 1},
        {Expression::BLINK, 1, 2500, 0},   {Expression::BLINK, 2, 100, 0},  {Expression::BLINK, 3, 100, 0},
        {Expression::SMILE, 0, 2500, 1},   {Expression::SMILE, 1, 90, 0},   {Expression::WINK, 0, 100, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.get_delay(c.expression, c.frame), c.delay)
            << static_cast<int>(c.expression) << "/" << int{c.frame};
        EXPECT_EQ(f.next_frame(c.expression, c.frame), c.next)
            << static_cast<int>(c.expression) << "/" << int{c.frame};
    }

    f.draw(Expression::DEFAULT, 0, SPRITE_AT);
    f.draw(Expression::DEFAULT, 1, SPRITE_AT);
    f.draw(Expression::BLINK, 1, SPRITE_AT);
    // Frame 3 lies behind the gap at 2, so it draws nothing although its picture is in the
    // archive.
    f.draw(Expression::BLINK, 3, SPRITE_AT);
    f.draw(Expression::SMILE, 1, SPRITE_AT);
    f.draw(static_cast<Expression>(24), 0, SPRITE_AT);
    EXPECT_EQ(drawn(), (std::vector<Box>{{400, 300, 4, 4}, {400, 300, 6, 6}}));
}

}  // namespace
}  // namespace pq::look_test
