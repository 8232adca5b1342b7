/*
 * Pins the name tables of stances, expressions and look layers, together with some of their
 * numeric values. The lookups treat a miss differently: stances and body layers return NONE,
 * expressions return DEFAULT, and hair and clothing layers return an empty optional. The numbers
 * matter beyond this test, as the drawing order lists name layers by number.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character/look/expression.h"
#include "character/look/look_layers.h"
#include "character/look/stance.h"

namespace pq {
namespace {

// Names are std::string so that one case can hold a null character. The explicit length of 8 keeps
// "stand1", the null and "x"; a lookup that stopped at the null would wrongly find STAND1.
TEST(StanceNamesTest, NameLookupIsExactAndCaseSensitive) {
    struct Case { std::string name; Stance expected; };
    const Case cases[] = {
        {"stand1", Stance::STAND1}, {"magic3", Stance::MAGIC3}, {"alert", Stance::ALERT},
        {"proneStab", Stance::PRONESTAB}, {"walk2", Stance::WALK2},
        {"Stand1", Stance::NONE}, {"Magic3", Stance::NONE}, {"", Stance::NONE},
        {"stand", Stance::NONE}, {"stand1 ", Stance::NONE}, {std::string("stand1\0x", 8), Stance::NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stance_by_name(c.name), c.expected) << c.name;
    }
    EXPECT_EQ(static_cast<int>(Stance::STAND1), 21);
    EXPECT_EQ(static_cast<int>(Stance::MAGIC3), 38);
}

TEST(StanceNamesTest, EveryNameMapsBackToItsStance) {
    std::set<std::string_view> seen;
    // Starts at 1 because NONE has no name and is checked after the loop. insert().second is false
    // for a repeated name, which would make the way back from name to stance ambiguous.
    for (std::size_t i = 1; i < STANCE_COUNT; ++i) {
        EXPECT_FALSE(stance_names[i].empty()) << i;
        EXPECT_TRUE(seen.insert(stance_names[i]).second) << i;
        EXPECT_EQ(stance_by_name(stance_names[i]), static_cast<Stance>(i));
        EXPECT_EQ(stance_name(static_cast<Stance>(i)), stance_names[i]);
    }
    EXPECT_EQ(stance_name(Stance::NONE), "");
    // 39 is one past MAGIC3, so a value outside the table must give an empty name instead of
    // reading beyond it.
    EXPECT_EQ(stance_name(static_cast<Stance>(39)), "");
}

// A miss and the name "default" give the same result, so callers cannot tell them apart. A null
// name is accepted as a miss too.
TEST(ExpressionNamesTest, NameLookupFallsBackToDefault) {
    struct Case { const char* name; Expression expected; };
    const Case cases[] = {
        {"wink", Expression::WINK}, {"default", Expression::DEFAULT}, {"blink", Expression::BLINK},
        {"bewildered", Expression::BEWILDERED}, {"Wink", Expression::DEFAULT}, {"", Expression::DEFAULT},
        {"unknown", Expression::DEFAULT}, {nullptr, Expression::DEFAULT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(expression_by_name(c.name), c.expected) << (c.name ? c.name : "(null)");
    }
    EXPECT_EQ(static_cast<int>(Expression::WINK), 23);
    // Starts at 0, unlike the stance loop, because the first expression has a name of its own.
    for (std::size_t i = 0; i < EXPRESSION_COUNT; ++i) {
        EXPECT_EQ(expression_by_name(face_expression_names[i]), static_cast<Expression>(i));
    }
    EXPECT_EQ(expression_name(Expression::SMILE), "smile");
}

TEST(LookLayerTablesTest, BodyLayers) {
    struct Case { const char* z; BodyLayer expected; };
    const Case cases[] = {
        {"body", BodyLayer::BODY}, {"backBody", BodyLayer::BODY}, {"arm", BodyLayer::ARM},
        {"armBelowHeadOverMailChest", BodyLayer::ARM_BELOW_HEAD_OVER_MAIL}, {"head", BodyLayer::HEAD},
        {"handOverWeapon", BodyLayer::HAND_OVER_WEAPON}, {"Body", BodyLayer::NONE}, {"", BodyLayer::NONE},
        {"mailArm", BodyLayer::NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(body_layer_by_name(c.z), c.expected) << c.z;
    }
    // Counts z names, not layers: "body" and "backBody" share BODY, so there are fewer distinct
    // layers than entries.
    EXPECT_EQ(body_layer_by_z().size(), 11u);
    EXPECT_EQ(static_cast<int>(BodyLayer::HEAD), 10);
}

TEST(LookLayerTablesTest, HairLayers) {
    EXPECT_EQ(hair_layer_by_name().size(), 9u);
    EXPECT_EQ(hair_layer_of("hair"), HairLayer::HAIR);
    EXPECT_EQ(hair_layer_of("backHairOverCape"), HairLayer::BACK_HAIR_OVER_CAPE);
    EXPECT_EQ(static_cast<int>(*hair_layer_of("backHairOverCape")), 9);
    EXPECT_EQ(hair_layer_of("backHairBelowcap"), std::nullopt);  // misspelt: not drawn
    EXPECT_EQ(hair_layer_of(""), std::nullopt);
}

TEST(LookLayerTablesTest, ClothingLayers) {
    struct Case { const char* z; int expected; };
    const Case cases[] = {
        {"capBelowBody", 14}, {"capOverHair", 15}, {"gloveWrist", 17}, {"gloveOverHair", 18},
        {"gloveWristOverHair", 19}, {"gloveOverBody", 20}, {"gloveWristOverBody", 21},
        {"backShield", 23}, {"shieldBelowBody", 24}, {"shieldOverHair", 25},
        {"backWeaponOverShield", 27}, {"weaponBelowArm", 28}, {"weaponBelowBody", 29},
        {"weaponOverHand", 30}, {"weaponOverBody", 31}, {"weaponOverGlove", 32},
    };
    // The size and the 16 distinct names below together cover the whole table, so an added entry
    // fails here until it gets a case.
    EXPECT_EQ(clothing_layer_by_z().size(), 16u);
    for (const auto& c : cases) {
        auto layer = clothing_layer_of(c.z);
        // Must stop the test on a miss, since the next line dereferences the optional.
        ASSERT_TRUE(layer.has_value()) << c.z;
        EXPECT_EQ(static_cast<int>(*layer), c.expected) << c.z;
    }
    // MAILARM exists as layer 5, yet its name is not found through this table; code that needs
    // that layer has to handle "mailArm" separately.
    EXPECT_EQ(clothing_layer_of("mailArm"), std::nullopt);
    EXPECT_EQ(clothing_layer_of("weapon"), std::nullopt);
    EXPECT_EQ(static_cast<int>(ClothingLayer::MAILARM), 5);
    EXPECT_EQ(static_cast<int>(ClothingLayer::WEAPON_OVER_GLOVE), 32);
}

}  // namespace
}  // namespace pq
