#include "ui/tooltip_card.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

TEST(EquipKindTextTest, FixedRangesAndTitleCase) {
    struct Case {
        int32_t id;
        const char* type;
        const char* expected;
    };
    const Case cases[] = {
        {1302000, "WEAPON", "Sword (close range)"},
        {1309999, "", "Sword (close range)"},
        {1032000, "EARRINGS", "Earrings"},
        {1112000, "RING", "Ring (wear only one)"},
        {1122000, "X", "Amulet"},
        {1132000, "X", "Belt"},
        {1382000, "STAFF", "Staff (magic)"},
        {1452000, "BOW", "Bow (long range)"},
        {1012000, "FACE ACCESSORY", "Face Accessory"},
        {1002000, "PET GEAR", "Pet Gear"},
        {1002000, "ONE-HANDED SWORD", "One-Handed Sword"},
        {1002000, "a  b", "A  B"},
        {1002000, "", ""},
        {1002000, "MOUNT2 X\xC3\x89Z", "Mount2 X\xC3\x89z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(equip_kind_text(c.id, c.type), c.expected) << c.id << " " << c.type;
    }
}

TEST(AttackSpeedTextTest, Words) {
    struct Case {
        int speed;
        const char* expected;
    };
    const Case cases[] = {{-1, ""}, {0, ""}, {1, "Fast"}, {4, "Fast"}, {5, "Normal"},
                          {6, "Normal"}, {7, "Slow"}, {20, "Slow"}};
    for (const Case& c : cases) {
        EXPECT_EQ(attack_speed_text(c.speed), c.expected) << c.speed;
    }
}

}  // namespace
}  // namespace pq
