/*
 * Builds small character archives in memory, loads Clothing items from them and compares the
 * rectangles they draw with boxes worked out by hand. A test writes its body frames and item nodes
 * first, then calls open, which mounts the archive and reads the body into info, and constructs
 * items after that, because an item takes its anchors from info. The draw helper runs one stance,
 * layer and frame and returns the boxes. A derived fixture does the same for items with an
 * "aiShell" node, where generated images replace the body-wear parts and can also be looked up by
 * name in the image cache.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "character/look/body_draw_info.h"
#include "character/look/clothing.h"
#include "base_body.h"
#include "look_fixture.h"

namespace pq::look_test {
namespace {

using P = Point<int16_t>;

// Expected boxes are measured from this point: a part with origin (0, 0) and no map vector starts
// at (400, 300).
const P AT(400, 300);

// Every item id of these tests is used here only: the item records and the
// generated images are process-wide tables keyed by id.
class Clothing : public LookArchives {
protected:
    // Mounts the archive and reads its base body.
    void open(const NxWriter& character) {
        // The order matters: init reads nx_character, so the archive has to be mounted before it.
        mount_character(character);
        info.init(nx_character);
    }

    std::vector<Box> draw(const pq::Clothing& item, Stance stance, ClothingLayer layer, uint8_t frame,
                          const DrawParams& args = DrawParams(AT)) {
        // Tests compare several calls in a row exactly, so drawn() has to hand back just the boxes
        // added since it was last called.
        item.draw(stance, layer, frame, args);
        return drawn();
    }

    // Looks a generated image up by its full name. count() inserts nothing, so asking for an
    // absent name leaves the table unchanged.
    static bool generated(const std::string& name) { return Texture::image_cache().count(name) != 0; }

    BodyDrawInfo info;
};

// A box at AT moved by the texture's origin (after rebasing) of o.
Box at_origin(P origin, int w, int h) {
    // An origin is the picture's point that lies on the position, so it is subtracted: origin (15,
    // 73) puts the box at (385, 227).
    return {AT.x() - origin.x(), AT.y() - origin.y(), w, h};
}

TEST_F(Clothing, LayerByPartNameThenZThenCategory) {
    NxWriter character;
    base_frame(character, "stand1", 0, {});
    auto& frame = character.root()["Coat"]["01040100.img"]["stand1"]["0"];
    // The part's name and its z text disagree on purpose. The name wins, so this part belongs to
    // MAILARM.
    sprite(frame["mailArm"], 2, 2, {0, 0}, {}, "capOverHair");
    // The name "mail" settles nothing, so the z text decides and moves the part to WRIST.
    sprite(frame["mail"], 3, 3, {0, 0}, {}, "gloveWrist");
    sprite(frame["sleeve"], 4, 4, {0, 0}, {}, "mailArm");  // "mailArm" is no z text
    // Written after "sleeve", but "patch" sorts before it, which is why 5 x 5 precedes 4 x 4 in
    // the expected TOP list.
    sprite(frame["patch"], 5, 5, {0, 0}, {}, "notALayer");
    frame["delay"] = 100;  // not a bitmap: ignored
    open(character);

    const pq::Clothing top(1040100, info);
    EXPECT_EQ(draw(top, Stance::STAND1, ClothingLayer::MAILARM, 0), (std::vector<Box>{{400, 300, 2, 2}}));
    EXPECT_EQ(draw(top, Stance::STAND1, ClothingLayer::WRIST, 0), (std::vector<Box>{{400, 300, 3, 3}}));
    // Both fall to the category's layer and keep the archive's (name) order.
    EXPECT_EQ(draw(top, Stance::STAND1, ClothingLayer::TOP, 0),
              (std::vector<Box>{{400, 300, 5, 5}, {400, 300, 4, 4}}));
    // No part may show up here, because the one whose z text asks for this layer was already
    // placed by name.
    EXPECT_TRUE(draw(top, Stance::STAND1, ClothingLayer::CAP_OVER_HAIR, 0).empty());
    EXPECT_TRUE(top.contains(Stance::STAND1, ClothingLayer::TOP));
    // The lookup is by stance as well as layer. The item has stand1 frames but none for walk1.
    EXPECT_FALSE(top.contains(Stance::WALK1, ClothingLayer::TOP));
    EXPECT_EQ(top.get_eqslot(), EquipSlot::TOP);
}

TEST_F(Clothing, DefaultLayerOfCategory) {
    struct Case { int32_t id; ClothingLayer layer; };
    // Read the ids by id / 10000. 130 and 149 give WEAPON while their outer neighbours 129 and 150
    // do not. Those two, 115 and a negative id get CAPE, the same layer as 110, so an id without a
    // layer of its own still has a usable result.
    const Case cases[] = {
        {1002000, ClothingLayer::CAP},      {1012000, ClothingLayer::FACE_ACC}, {1022000, ClothingLayer::EYE_ACC},
        {1032000, ClothingLayer::EARRINGS}, {1040002, ClothingLayer::TOP},      {1050000, ClothingLayer::OVERALL},
        {1060002, ClothingLayer::PANTS},    {1072001, ClothingLayer::SHOES},    {1082002, ClothingLayer::GLOVE},
        {1092000, ClothingLayer::SHIELD},   {1102000, ClothingLayer::CAPE},     {1112000, ClothingLayer::RING},
        {1122000, ClothingLayer::PENDANT},  {1132000, ClothingLayer::BELT},     {1142000, ClothingLayer::MEDAL},
        {1302000, ClothingLayer::WEAPON},   {1492000, ClothingLayer::WEAPON},   {1152000, ClothingLayer::CAPE},
        {1292000, ClothingLayer::CAPE},     {1502000, ClothingLayer::CAPE},     {-5, ClothingLayer::CAPE},
    };
    for (const Case& c : cases) EXPECT_EQ(pq::Clothing::default_layer(c.id), c.layer) << c.id;
}

TEST_F(Clothing, CapBrowLandsOnTheFaceBrow) {
    NxWriter character;
    base_frame(character, "stand1", 0, {.navel = {0, -20}, .neck = {0, -40}, .brow = {-2, -55}});
    // With its origin moved from (10, 20) to (15, 73), the 12 x 8 picture starts at (385, 227).
    sprite(character.root()["Cap"]["01002100.img"]["stand1"]["0"]["default"], 12, 8, {10, 20}, {{"brow", {3, -2}}});
    open(character);
    // Stops here if the body was read differently, since the box below would then be wrong for a
    // reason outside the cap.
    ASSERT_EQ(info.get_face_position(Stance::STAND1, 0), P(-2, -55));

    // d = (-2, -55) - (3, -2) = (-5, -53): the origin moves by (5, 53).
    const pq::Clothing cap(1002100, info);
    EXPECT_EQ(draw(cap, Stance::STAND1, ClothingLayer::CAP, 0), (std::vector<Box>{at_origin({15, 73}, 12, 8)}));
}

TEST_F(Clothing, AnchorBySlotAndVectorName) {
    const BodyAnchors body{.navel = {1, -20}, .neck = {0, -40}, .hand_move = {-9, -22}, .arm_hand = {-7, -18},
                           .brow = {-3, -52}};
    struct Case {
        const char* folder;
        int32_t id;
        const char* vector;
        ClothingLayer layer;
        P shift;  // where the part's map point lands, from the look's position
    };
    // The sprites have origin (0, 0), so shift is the chosen body anchor minus v. For the shield's
    // "handMove" that is (-9, -22) - (2, 3) = (-11, -25). A name without an anchor for the slot,
    // such as "grip" on a weapon or "brow" on a shield, leaves plain -v = (-2, -3). The pendant
    // uses the navel although its vector is called "neck": (1, -20) - (2, 3) = (-1, -23). Ring and
    // medal ignore the vector and stay at (0, 0).
    const NxVector v{2, 3};
    const Case cases[] = {
        {"Shield", 1092100, "handMove", ClothingLayer::SHIELD, {-11, -25}},
        {"Weapon", 1302100, "hand", ClothingLayer::WEAPON, {-9, -21}},
        {"Weapon", 1302101, "navel", ClothingLayer::WEAPON, {-1, -23}},
        {"Weapon", 1302102, "grip", ClothingLayer::WEAPON, {-2, -3}},
        {"Shield", 1092101, "brow", ClothingLayer::SHIELD, {-2, -3}},
        {"Accessory", 1012100, "brow", ClothingLayer::FACE_ACC, {-2, -3}},
        {"Accessory", 1022100, "brow", ClothingLayer::EYE_ACC, {-5, -55}},
        {"Accessory", 1032100, "brow", ClothingLayer::EARRINGS, {-5, -55}},
        {"Pants", 1060100, "navel", ClothingLayer::PANTS, {-1, -23}},
        {"Accessory", 1122100, "neck", ClothingLayer::PENDANT, {-1, -23}},
        {"Ring", 1112100, "navel", ClothingLayer::RING, {0, 0}},
        {"Accessory", 1142100, "navel", ClothingLayer::MEDAL, {0, 0}},
    };
    NxWriter character;
    base_frame(character, "stand1", 0, body);
    for (const Case& c : cases) {
        // Archive names have eight digits, so the seven-digit id gets a leading zero.
        auto& part = character.root()[c.folder]["0" + std::to_string(c.id) + ".img"]["stand1"]["0"]["part"];
        // A map whose last vector decides; an earlier one does not.
        sprite(part, 6, 4, {0, 0}, {{c.vector, v}});
        // "aaa" sorts before the vector names of the table, so it comes first in the map although
        // it is written last. If it decided, the shifts would be off by about 50 pixels.
        part["map"]["aaa"] = NxVector{50, 50};
    }
    open(character);
    for (const Case& c : cases) {
        const pq::Clothing item(c.id, info);
        EXPECT_EQ(draw(item, Stance::STAND1, c.layer, 0),
                  (std::vector<Box>{{AT.x() + c.shift.x(), AT.y() + c.shift.y(), 6, 4}}))
            << c.id;
    }
}

TEST_F(Clothing, StandAndWalkFromInfoAndGrip) {
    struct Case {
        const char* folder;
        int32_t id;
        int stand;  // 0: no entry
        int walk;
        Stance stand_stance;
        Stance walk_stance;
        bool two_handed;
    };
    // Without an entry the grip decides: the 130 weapon gets STAND1 and WALK1, the 140 weapon
    // STAND2 and WALK2. An entry of 1 or 2 overrides that stance alone, so 1302110 stands as
    // STAND2 yet still walks as WALK1 and stays one-handed. The values 7 and 3 name no stance, and
    // the two-handed weapon ends up where it would without entries.
    const Case cases[] = {
        {"Weapon", 1302110, 2, 0, Stance::STAND2, Stance::WALK1, false},
        {"Weapon", 1302111, 0, 0, Stance::STAND1, Stance::WALK1, false},
        {"Weapon", 1402110, 0, 0, Stance::STAND2, Stance::WALK2, true},
        {"Weapon", 1402111, 1, 1, Stance::STAND1, Stance::WALK1, true},
        {"Weapon", 1402112, 7, 3, Stance::STAND2, Stance::WALK2, true},
        {"Cap", 1002110, 0, 0, Stance::STAND1, Stance::WALK1, false},
        // Two-handed ids outside the weapon slot are not held at all.
        {"Cap", 1002111, 2, 2, Stance::STAND2, Stance::WALK2, false},
    };
    NxWriter character;
    for (const Case& c : cases) {
        auto& info_node = character.root()[c.folder]["0" + std::to_string(c.id) + ".img"]["info"];
        info_node["vslot"] = "Cp";
        // For 0 the node is left out altogether, so the case runs the path of a missing entry and
        // not that of an entry holding 0.
        if (c.stand != 0) info_node["stand"] = c.stand;
        if (c.walk != 0) info_node["walk"] = c.walk;
    }
    // The archive holds no base body here. Stances, grip and vslot come from the item alone, so an
    // item can be built without body frames.
    open(character);
    for (const Case& c : cases) {
        const pq::Clothing item(c.id, info);
        EXPECT_EQ(item.get_stand_stance(), c.stand_stance) << c.id;
        EXPECT_EQ(item.get_walk_stance(), c.walk_stance) << c.id;
        EXPECT_EQ(item.is_twohanded(), c.two_handed) << c.id;
        EXPECT_EQ(item.get_vslot(), "Cp") << c.id;
        EXPECT_EQ(item.get_id(), c.id);
    }
}

TEST_F(Clothing, MissingItemHasNoSprites) {
    NxWriter character;
    base_frame(character, "stand1", 0, {});
    open(character);
    // Building an item whose node is absent must succeed and leave an object that can be queried
    // and drawn.
    const pq::Clothing absent(1040199, info);
    for (std::size_t layer = 0; layer < CLOTHING_LAYER_COUNT; ++layer) {
        EXPECT_FALSE(absent.contains(Stance::STAND1, static_cast<ClothingLayer>(layer)));
        // LADDER takes the path that falls back to standing sprites, so this also covers a
        // fallback that finds nothing.
        absent.draw(Stance::LADDER, static_cast<ClothingLayer>(layer), 0, DrawParams(AT));
    }
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(absent.get_vslot(), "");
    EXPECT_EQ(absent.get_stand_stance(), Stance::STAND1);
    // An id outside every category has no slot and no folder.
    EXPECT_EQ(pq::Clothing(1812000, info).get_eqslot(), EquipSlot::NONE);
}

TEST_F(Clothing, ClimbingFallsBackToStandingSprites) {
    NxWriter character;
    base_frame(character, "stand1", 0, {.brow = {-2, -50}});
    base_frame(character, "ladder", 0, {.brow = {0, -52}});
    base_frame(character, "ladder", 1, {.brow = {1, -56}});
    // The cap has one stand1 frame and a 1 x 1 placeholder for the ladder.
    auto& cap = character.root()["Cap"]["01002120.img"];
    sprite(cap["stand1"]["0"]["default"], 12, 8, {6, 4});
    // A 1 x 1 picture counts as no picture. Were it taken as real, the ladder would show a single
    // pixel and the fallback would not run.
    sprite(cap["ladder"]["0"]["default"], 1, 1, {0, 0});
    // The glove has stand1 frames 0 and 1.
    auto& glove = character.root()["Glove"]["01082120.img"];
    sprite(glove["stand1"]["0"]["lGlove"], 5, 5, {0, 0});
    sprite(glove["stand1"]["1"]["lGlove"], 7, 7, {0, 0});
    open(character);

    const pq::Clothing cap_item(1002120, info);
    const pq::Clothing glove_item(1082120, info);
    const P shift_0(2, -2);  // face of (ladder, 0) - face of (stand1, 0)
    // (1, -56) - (-2, -50) = (3, -6). The cap has no stand1 frame 1, so ladder frame 1 shows its
    // frame 0, moved by this shift.
    const P shift_1(3, -6);
    // The cap is tested on LADDER and the glove on ROPE, for which the glove has no sprites
    // either, so both climbing stances go through the fallback.
    for (const bool flip : {false, true}) {
        const DrawParams args(AT, flip);
        const auto standing = draw(cap_item, Stance::STAND1, ClothingLayer::CAP, 0, args);
        ASSERT_EQ(standing.size(), 1u);
        // Mirroring reverses the horizontal shift but not the vertical one: flipped, shift_1 moves
        // the box by (-3, -6).
        const int sign = flip ? -1 : 1;
        for (const auto& [frame, shift] : {std::pair{uint8_t{0}, shift_0}, std::pair{uint8_t{1}, shift_1}}) {
            Box moved = standing[0];
            moved.left += sign * shift.x();
            moved.top += shift.y();
            EXPECT_EQ(draw(cap_item, Stance::LADDER, ClothingLayer::CAP, frame, args), std::vector<Box>{moved})
                << "flip " << flip << " frame " << int{frame};
        }
        // The glove takes the same frame of stand1 and does not move.
        EXPECT_EQ(draw(glove_item, Stance::ROPE, ClothingLayer::GLOVE, 1, args),
                  draw(glove_item, Stance::STAND1, ClothingLayer::GLOVE, 1, args));
    }
    // A stance that is not climbing has no fallback.
    EXPECT_TRUE(draw(cap_item, Stance::WALK1, ClothingLayer::CAP, 0).empty());
}

// Shell items: one generated image per frame instead of the body-wear parts.
class ClothingShell : public Clothing {
protected:
    // A base body whose stand1 frame 0 stands upright (lean 0) with the neck
    // at (0, -100); each frame of swingO1 leans by one of the given angles.
    void lean_body(NxWriter& character, const std::vector<double>& leans) {
        base_frame(character, "stand1", 0, {.neck = {0, -100}});
        for (std::size_t f = 0; f < leans.size(); ++f) {
            // The lean is the angle of the neck over the look's position, so x is its tangent at
            // height 100. 0.3 rad gives x = 31, which reads back as about 17.2 degrees. Rounding
            // to whole pixels shifts the angle slightly, so test angles should keep clear of the
            // step boundaries.
            const auto x = static_cast<int32_t>(std::lround(std::tan(leans[f]) * 100.0));
            base_frame(character, "swingO1", static_cast<int>(f), {.neck = {x, -100}});
        }
    }
};

TEST_F(ClothingShell, AttackLeanTurnsTheShellInStepsOfFive) {
    // In degrees these are about 6.8, 17.2, 68.7 and -17.2. The second and fourth end at 15 and
    // -15, the third is capped at 50, and the first is too small to turn the shell.
    const std::vector<double> leans = {0.12, 0.3, 1.2, -0.3};
    NxWriter character;
    lean_body(character, leans);
    auto& item = character.root()["Longcoat"]["01052130.img"];
    sprite(item["info"]["aiShell"]["upright"], 10, 20, {5, 2});
    // Two pixels wider than the upright image, so a drawn width of 12 shows that the attack image
    // was used.
    sprite(item["info"]["aiShell"]["attack"], 12, 20, {6, 2});
    for (std::size_t f = 0; f < leans.size(); ++f) {
        sprite(item["swingO1"][std::to_string(f)]["mail"], 30, 30, {0, 0});
    }
    open(character);
    // The turned images are made while the item is constructed, so the cache can be checked before
    // anything is drawn. In their names the 0 stays the same for all stance frames; the angle
    // after "r" tells them apart.
    const pq::Clothing overall(1052130, info);

    EXPECT_FALSE(generated("aishell/1052130/attack/0/r5"));
    EXPECT_TRUE(generated("aishell/1052130/attack/0/r15"));
    EXPECT_TRUE(generated("aishell/1052130/attack/0/r50"));
    EXPECT_TRUE(generated("aishell/1052130/attack/0/r-15"));
    // Below 10 degrees the plain attack image stands, its origin on the neck.
    const P neck = info.get_neck_position(Stance::SWINGO1, 0);
    // The neck is at (12, -100), so the origin becomes (6 - 12, 2 + 100) = (-6, 102) and the box
    // starts at (406, 198).
    EXPECT_EQ(draw(overall, Stance::SWINGO1, ClothingLayer::OVERALL, 0),
              (std::vector<Box>{at_origin(P(6, 2) - neck, 12, 20)}));
    // The archive's own "mail" parts are not drawn.
    for (uint8_t f = 0; f < leans.size(); ++f) {
        for (const Box& box : draw(overall, Stance::SWINGO1, ClothingLayer::OVERALL, f)) EXPECT_NE(box.width, 30);
    }
}

TEST_F(ClothingShell, PosesWithoutTheirOwnImage) {
    NxWriter character;
    base_frame(character, "stand1", 0, {.neck = {0, -40}});
    base_frame(character, "prone", 0, {.neck = {-20, -8}});
    base_frame(character, "jump", 0, {.neck = {0, -44}});
    auto& item = character.root()["Longcoat"]["01052131.img"];
    // The item has just an upright image. The images for prone and jump have to be generated from
    // it, under names of their own.
    sprite(item["info"]["aiShell"]["upright"], 10, 20, {5, 2});
    // The frames need a body-wear part, since that is what the shell stands in for. Its width of
    // 30 would give it away if it were drawn.
    for (const char* stance : {"prone", "jump", "stand1"}) sprite(item[stance]["0"]["mail"], 30, 30, {0, 0});
    open(character);
    const pq::Clothing overall(1052131, info);

    EXPECT_TRUE(generated("aishell/1052131/pronerot/0"));
    EXPECT_TRUE(generated("aishell/1052131/jumpsq/0"));
    // Upright, without a material, is the plain image on the neck.
    EXPECT_EQ(draw(overall, Stance::STAND1, ClothingLayer::OVERALL, 0),
              (std::vector<Box>{at_origin(P(5, 2) - P(0, -40), 10, 20)}));
}

TEST_F(ClothingShell, PoseFramesRepeatAndBehindGoesToTheCape) {
    NxWriter character;
    // The neck differs from frame to frame, so the test can tell which frame positions the shell:
    // the picture comes from the repeated pose frame, the neck from the stance frame itself.
    for (int f = 0; f < 5; ++f) base_frame(character, "sit", f, {.neck = {0, static_cast<int32_t>(-40 - f)}});
    auto& item = character.root()["Longcoat"]["01052132.img"];
    sprite(item["info"]["aiShell"]["upright"], 10, 20, {5, 2});
    auto& sit = item["info"]["aiShell"]["sit"];
    for (int f = 0; f < 3; ++f) sprite(sit[std::to_string(f)], static_cast<uint16_t>(10 + f), 20, {5, 2});
    // A single picture without frame numbers, used here for stance frame 4. It is drawn on the
    // CAPE layer although the item is an overall.
    sprite(item["info"]["aiShell"]["sitBehind"], 9, 9, {4, 4});
    for (int f = 0; f < 5; ++f) sprite(item["sit"][std::to_string(f)]["mail"], 30, 30, {0, 0});
    open(character);
    const pq::Clothing overall(1052132, info);

    // Stance frame 4 shows pose frame 4 mod 3 = 1.
    const P neck = info.get_neck_position(Stance::SIT, 4);
    // The neck of stance frame 4 is (0, -44), so the origin is (5, 46) and the box starts at (395,
    // 254). Width 11 marks pose frame 1.
    EXPECT_EQ(draw(overall, Stance::SIT, ClothingLayer::OVERALL, 4),
              (std::vector<Box>{at_origin(P(5, 2) - neck, 11, 20)}));
    EXPECT_EQ(draw(overall, Stance::SIT, ClothingLayer::CAPE, 4),
              (std::vector<Box>{at_origin(P(4, 4) - neck, 9, 9)}));
}

TEST_F(ClothingShell, OneShellPerFrame) {
    NxWriter character;
    base_frame(character, "stand1", 0, {.navel = {0, -20}, .neck = {0, -40}});
    // A cape: every part is body wear, the first becomes the shell.
    auto& cape = character.root()["Cape"]["01102130.img"];
    sprite(cape["info"]["aiShell"]["upright"], 10, 20, {5, 2});
    sprite(cape["stand1"]["0"]["cape"], 30, 30, {0, 0});
    // A second body-wear part in the same frame. It must add neither its own picture nor a second
    // shell, so one box is expected below.
    sprite(cape["stand1"]["0"]["cape2"], 31, 31, {0, 0});
    // A top: its sleeve is no body wear and loads as it is.
    auto& top = character.root()["Coat"]["01040130.img"];
    sprite(top["info"]["aiShell"]["upright"], 10, 20, {5, 2});
    sprite(top["stand1"]["0"]["mail"], 30, 30, {0, 0});
    sprite(top["stand1"]["0"]["mailArm"], 8, 8, {0, 0}, {{"navel", {0, 0}}});
    open(character);

    const pq::Clothing cape_item(1102130, info);
    EXPECT_EQ(draw(cape_item, Stance::STAND1, ClothingLayer::CAPE, 0),
              (std::vector<Box>{at_origin(P(5, 2) - P(0, -40), 10, 20)}));
    const pq::Clothing top_item(1040130, info);
    EXPECT_EQ(draw(top_item, Stance::STAND1, ClothingLayer::TOP, 0),
              (std::vector<Box>{at_origin(P(5, 2) - P(0, -40), 10, 20)}));
    // The sleeve's map point (0, 0) lies on the navel at (0, -20), so it follows the usual anchor
    // rule next to a shell.
    EXPECT_EQ(draw(top_item, Stance::STAND1, ClothingLayer::MAILARM, 0),
              (std::vector<Box>{{AT.x(), AT.y() - 20, 8, 8}}));
}

}  // namespace
}  // namespace pq::look_test
