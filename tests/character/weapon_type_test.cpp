/*
 * Checks that to_weapon_type() returns listed weapon codes unchanged and maps other values, such
 * as neighbouring codes, negatives and whole item ids, to 0.
 */
#include <gtest/gtest.h>

#include "character/weapon_type.h"

namespace pq {
namespace {

TEST(WeaponTypeTest, KeepsOnlyWeaponTypeCodes) {
    for (int32_t code : {130, 131, 132, 133, 137, 138, 140, 141, 145, 146, 149, 170}) {
        EXPECT_EQ(to_weapon_type(code), code);
    }
    for (int32_t other : {0, 100, 129, 134, 135, 136, 139, 150, 169, 171, -130, 1302000}) {
        EXPECT_EQ(to_weapon_type(other), 0) << other;
    }
}

}  // namespace
}  // namespace pq
