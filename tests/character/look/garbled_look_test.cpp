/*
 * Feeds malformed archive data to BodyDrawInfo, Body, Hair and Face and pins the fallback values
 * they settle on. Mounting comes before info.init(), and Body and Hair are built from the
 * initialised info, while Face takes only its id. The draw loops then run over every stance,
 * layer, expression and frame number. After the flush, the last checks confirm that the recording
 * backend still received draws.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/look/body.h"
#include "character/look/body_draw_info.h"
#include "character/look/face.h"
#include "character/look/hair.h"
#include "look_fixture.h"

namespace pq::look_test {
namespace {

using P = Point<int16_t>;

// Not (0, 0): the light body, hair and face are drawn at (200, 200), while the dark body gets its
// own parameters at (300, 300).
const DrawParams AT_ORIGIN(P(200, 200));

class GarbledLookArchive : public LookArchives {};

// A damaged Character.nx: gaps in the frame numbers, parts without z, text
// where numbers belong, missing and mistyped vectors, parts without a
// picture or with a broken one. Everything builds and every key draws.
TEST_F(GarbledLookArchive, EveryClassBuildsAndDrawsEveryKey) {
    NxWriter character;
    // Three bytes of data declared as a 40 by 40 picture. The body, head, hair and face nodes
    // below all refer to this one block, so each class meets it.
    const NxBitmapRef broken = character.bitmap_block({0xFF, 0x00, 0x13}, 40, 40);
    for (const char* skin : {"00002000.img", "00002002.img"}) {
        auto& stand = character.root()[skin]["stand1"];
        // There is no frame "2", so counting ends after frame 1: next_frame(STAND1, 1) is expected
        // to be 0, and stepping never reaches frame 3.
        for (const char* f : {"0", "1", "3"}) {
            sprite(stand[f]["body"], 6, 6, {3, 3}, {{"navel", {0, 0}}}, "body");
            stand[f]["delay"] = "soon";
        }
        sprite(stand["0"]["noZ"], 4, 4, {0, 0}, {{"navel", {1, 1}}});
        stand["0"]["arm"]["z"] = "arm";  // no picture at all
        stand["0"]["arm"]["map"]["hand"] = "left";
        stand["0"]["hand"] = 7;
        stand["0"]["hand"]["z"] = "handBelowWeapon";
        stand["1"]["shield"] = broken;
        stand["1"]["shield"]["z"] = "armOverHair";
        stand["1"]["shield"]["map"] = NxVector{1, 2};
        stand["3"]["odd"]["z"] = 12;
        stand["3"]["odd"]["z"].raw(77, {1, 2, 3, 4, 5, 6, 7, 8});
        character.root()[skin]["walk1"] = "not a stance";
        character.root()[skin]["alert"]["0"] = NxVector{5, 5};
        // Actions with text numbers and unknown stances.
        auto& action = character.root()[skin]["handgun"];
        action["0"]["action"] = "nowhere";
        action["0"]["frame"] = "first";
        action["0"]["delay"] = "-40";
        action["0"]["move"] = "up";
        action["1"]["action"] = "shoot1";
        // The lowest int16_t. Its magnitude, 32768, does not fit the type, so the delay is
        // expected to stop at 32767 instead of wrapping.
        action["1"]["delay"] = -32768;
        action["3"]["action"] = "shoot1";
    }
    character.root()["00012000.img"]["stand1"]["0"]["head"] = "no picture";
    character.root()["00012000.img"]["stand1"]["1"]["head"]["map"]["neck"] = 4;
    character.root()["00012000.img"]["stand1"]["3"]["head"] = broken;

    auto& hair = character.root()["Hair"]["00030000.img"];
    sprite(hair["stand1"]["0"]["hair"], 5, 5, {0, 0}, {{"brow", {1, 1}}});
    hair["stand1"]["0"]["hairShade"] = broken;
    hair["stand1"]["0"]["backHair"] = "text";
    hair["stand1"]["1"]["hairOverHead"]["map"]["brow"] = "high";
    hair["stand1"]["3"]["hair"] = NxPixels::solid(2, 2, 1, 1, 1);
    hair["jump"] = 5;

    auto& face = character.root()["Face"]["00020000.img"];
    face["default"]["face"] = 3;
    face["default"]["delay"] = "long";
    // The sound sprites go in first, and the next two lines then damage frames 0 and 1. Frame 1
    // still counts as a frame with its broken picture, which is why next_frame(BLINK, 0) is 1.
    for (const char* f : {"0", "1", "3"}) sprite(face["blink"][f]["face"], 3, 3, {0, 0}, {{"brow", {0, 0}}});
    face["blink"]["0"]["face"]["map"]["brow"] = "here";
    face["blink"]["1"]["face"] = broken;
    face["smile"] = NxPixels::solid(2, 2, 1, 1, 1);
    face["wink"]["0"] = "closed";
    mount_character(character);

    NxWriter strings;
    strings.root()["Eqp.img"]["Eqp"]["Hair"]["30000"]["name"] = 12;
    mount_string(strings);

    BodyDrawInfo info;
    info.init();
    EXPECT_EQ(info.get_delay(Stance::STAND1, 0), 100);
    EXPECT_EQ(info.next_frame(Stance::STAND1, 1), 0);
    ASSERT_NE(info.get_action("handgun", 0), nullptr);
    EXPECT_EQ(info.get_action("handgun", 0)->stance, Stance::NONE);
    // The text "-40" is read as a number and loses its sign, giving 40.
    EXPECT_EQ(info.get_action("handgun", 0)->delay, 40);
    EXPECT_EQ(info.get_action("handgun", 1)->delay, 32767);
    // Action 2 is missing, so the list ends at 1 and action 3 is not found although the archive
    // has it.
    EXPECT_EQ(info.get_action("handgun", 3), nullptr);

    const Body light(0, info);
    const Body dark(2, info);
    const Hair hair_style(30000, info);
    const Face face_style(20000);
    EXPECT_EQ(hair_style.get_name(), "12");

    for (int s = 0; s < static_cast<int>(STANCE_COUNT); ++s) {
        const auto stance = static_cast<Stance>(s);
        // The counter is an int because a uint8_t wraps from 255 to 0 and would never reach 256.
        for (int f = 0; f < 256; ++f) {
            const auto frame = static_cast<uint8_t>(f);
            for (std::size_t layer = 0; layer < BODY_LAYER_COUNT; ++layer) {
                light.draw(stance, static_cast<BodyLayer>(layer), frame, AT_ORIGIN);
                dark.draw(stance, static_cast<BodyLayer>(layer), frame, DrawParams(P(300, 300), true));
            }
            for (std::size_t layer = 0; layer < HAIR_LAYER_COUNT; ++layer) {
                hair_style.draw(stance, static_cast<HairLayer>(layer), frame, AT_ORIGIN);
            }
        }
    }
    for (std::size_t e = 0; e < EXPRESSION_COUNT; ++e) {
        for (int f = 0; f < 256; ++f) {
            face_style.draw(static_cast<Expression>(e), static_cast<uint8_t>(f), AT_ORIGIN);
            face_style.next_frame(static_cast<Expression>(e), static_cast<uint8_t>(f));
        }
    }
    gl().flush(1.0f);

    // The intact pictures reached the renderer.
    EXPECT_EQ(face_style.next_frame(Expression::BLINK, 0), 1);
    EXPECT_EQ(face_style.next_frame(Expression::BLINK, 1), 0);
    // Two different fallbacks: the default expression with an unreadable delay waits 2500, while
    // smile, which has no usable frames, reports 100.
    EXPECT_EQ(face_style.get_delay(Expression::DEFAULT, 0), 2500);
    EXPECT_EQ(face_style.get_delay(Expression::SMILE, 0), 100);
    EXPECT_FALSE(backend().frame_draws().empty());
}

}  // namespace
}  // namespace pq::look_test
