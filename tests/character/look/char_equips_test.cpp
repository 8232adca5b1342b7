/*
 * Checks how a set of worn items fills its slots and answers questions about them: the weapon
 * held, overall or top, cap cover, the standing pose that fits the weapon, and generated
 * single-image caps and weapons. Tests dress a CharEquips through wearing(), change it with
 * add_equip and remove_equip, and compare its answers or the boxes it draws. Items come from the
 * wardrobe fixture, and the Clothing objects sit in a cache shared between sets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/look/char_equips.h"
#include "wardrobe.h"

namespace pq::look_test {
namespace {

using namespace wardrobe;
using P = Point<int16_t>;

// The fixture has the same name as the class under test and hides it inside these tests, which is
// why they write pq::CharEquips in full.
class CharEquips : public Wardrobe {
protected:
    // Adds the items in the given order, so of two items for the same slot the later one stays.
    static pq::CharEquips wearing(const std::vector<int32_t>& items) {
        pq::CharEquips equips;
        for (const int32_t id : items) equips.add_equip(id, CharLook::get_drawinfo());
        return equips;
    }
};

TEST_F(CharEquips, EmptyAndIgnoredIds) {
    pq::CharEquips equips = wearing({0, -1, -1040200});
    for (int16_t slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) EXPECT_EQ(equips.get_equip(static_cast<EquipSlot>(slot)), 0);
    EXPECT_EQ(equips.get_weapon(), 0);
    EXPECT_FALSE(equips.has_weapon());
    EXPECT_FALSE(equips.is_twohanded());
    EXPECT_FALSE(equips.has_overall());
    EXPECT_EQ(equips.get_captype(), CapCover::NONE);

    // An item whose category has no slot lands in slot 0, which nothing draws.
    equips.add_equip(1812200, CharLook::get_drawinfo());
    EXPECT_EQ(equips.get_equip(EquipSlot::NONE), 1812200);
    // Out-of-range slots are empty.
    EXPECT_EQ(equips.get_equip(static_cast<EquipSlot>(60)), 0);
    // A negative slot number has to be caught as well as one that is too large; a check of the
    // upper bound alone would let it through as an index.
    EXPECT_EQ(equips.get_equip(static_cast<EquipSlot>(-3)), 0);
}

TEST_F(CharEquips, ItemsTakeTheirOwnSlots) {
    pq::CharEquips equips = wearing({TOP, SWORD});
    EXPECT_EQ(equips.get_equip(EquipSlot::TOP), TOP);
    EXPECT_TRUE(equips.has_weapon());
    EXPECT_FALSE(equips.has_overall());

    // Overalls and tops share one slot, so each replaces the other, and has_overall() follows
    // whichever item is there now.
    equips.add_equip(OVERALL, CharLook::get_drawinfo());
    EXPECT_EQ(equips.get_equip(EquipSlot::TOP), OVERALL);
    EXPECT_TRUE(equips.has_overall());
    equips.add_equip(TOP, CharLook::get_drawinfo());
    EXPECT_EQ(equips.get_equip(EquipSlot::TOP), TOP);
    EXPECT_FALSE(equips.has_overall());

    equips.add_equip(CLAYMORE, CharLook::get_drawinfo());
    EXPECT_EQ(equips.get_weapon(), CLAYMORE);
    EXPECT_TRUE(equips.is_twohanded());

    // One Clothing per id, shared by every look.
    const pq::CharEquips other = wearing({TOP});
    EXPECT_EQ(&clothing_cache().at(TOP), &clothing_cache().at(other.get_equip(EquipSlot::TOP)));
    const pq::CharEquips copy = equips;
    EXPECT_EQ(copy.get_weapon(), CLAYMORE);

    // The copy holds its own slots, so emptying one here leaves the copy's top in place even
    // though both refer to the same cached Clothing.
    equips.remove_equip(EquipSlot::TOP);
    EXPECT_EQ(equips.get_equip(EquipSlot::TOP), 0);
    EXPECT_EQ(copy.get_equip(EquipSlot::TOP), TOP);
}

TEST_F(CharEquips, OverallRange) {
    struct Case { int32_t id; bool overall; };
    // Tests both ends of the range and the id just outside each: 1050000 to 1059999 are the ids
    // that give 105 when divided by 10000.
    const Case cases[] = {{1050000, true}, {1059999, true}, {1049999, false}, {1060000, false}};
    for (const Case& c : cases) EXPECT_EQ(wearing({c.id}).has_overall(), c.overall) << c.id;
}

TEST_F(CharEquips, AdjustStance) {
    struct Case { int32_t weapon; Stance in; Stance out; };
    // Weapon 0 is ignored by add_equip, so those rows are bare-handed and keep either stance. A
    // one-handed weapon turns the second standing or walking stance into the first, a two-handed
    // one does the reverse, and alert, attack and ladder stances pass through unchanged.
    const Case cases[] = {
        {0, Stance::STAND1, Stance::STAND1},        {0, Stance::STAND2, Stance::STAND2},
        {SWORD, Stance::STAND2, Stance::STAND1},     {SWORD, Stance::WALK2, Stance::WALK1},
        {CLAYMORE, Stance::STAND1, Stance::STAND2},  {CLAYMORE, Stance::STAND2, Stance::STAND2},
        {CLAYMORE, Stance::WALK1, Stance::WALK2},    {CLAYMORE, Stance::ALERT, Stance::ALERT},
        {CLAYMORE, Stance::SWINGO1, Stance::SWINGO1}, {CLAYMORE, Stance::LADDER, Stance::LADDER},
    };
    for (const Case& c : cases) {
        const pq::CharEquips equips = wearing({c.weapon});
        EXPECT_EQ(equips.adjust_stance(c.in), c.out) << c.weapon << " " << stance_name(c.in);
    }
}

TEST_F(CharEquips, CapCoverFromTheVslot) {
    struct Case { int32_t cap; CapCover cover; };
    // The rows also fix the order of the tests: As outranks H1 and Ay outranks H5, so both give
    // FULL. A cap whose vslot is empty or absent counts as PARTIAL, not as NONE, which is the
    // answer for no cap.
    const Case cases[] = {
        {CAP_PARTIAL, CapCover::PARTIAL},  // "CpH1H5": H1 is tested before H5
        {CAP_BAND, CapCover::BAND},        // "CpH5"
        {CAP_FULL, CapCover::FULL},        // "CpH1As"
        {CAP_AY, CapCover::FULL},          // "CpAyH5"
        {CAP_PLAIN, CapCover::PARTIAL},    // empty
        {CAP_IMAGE, CapCover::PARTIAL},    // no info at all
    };
    for (const Case& c : cases) EXPECT_EQ(wearing({c.cap}).get_captype(), c.cover) << c.cap;
}

TEST_F(CharEquips, SingleImageWeaponAndCap) {
    pq::CharEquips equips = wearing({CAP_IMAGE, SWORD_IMAGE, TOP});
    EXPECT_TRUE(equips.has_cap_head());
    EXPECT_TRUE(equips.has_weapon_image());
    EXPECT_EQ(equips.get_weapon(), SWORD_IMAGE);

    // The generated cap draws in the cap layer; its Clothing has nothing.
    equips.draw(EquipSlot::CAP, Stance::STAND1, ClothingLayer::CAP, 0, DrawParams(P(400, 300)));
    const std::vector<Box> cap = drawn();
    ASSERT_EQ(cap.size(), 1u);
    EXPECT_EQ(cap[0].width, 25);

    // Only their own slots clear them.
    for (const EquipSlot slot : {EquipSlot::TOP, EquipSlot::NONE, EquipSlot::SHIELD}) equips.remove_equip(slot);
    EXPECT_TRUE(equips.has_cap_head());
    EXPECT_TRUE(equips.has_weapon_image());
    // Taken while both generated images are present, so the copy keeps them when they are removed
    // from the original below.
    pq::CharEquips copy = equips;
    equips.remove_equip(EquipSlot::WEAPON);
    EXPECT_FALSE(equips.has_weapon_image());
    EXPECT_TRUE(equips.has_cap_head());
    equips.remove_equip(EquipSlot::CAP);
    EXPECT_FALSE(equips.has_cap_head());
    EXPECT_TRUE(copy.has_weapon_image());

    // A weapon with stance frames of its own draws through its Clothing,
    // even with a "default" image, and clears an earlier generated one.
    copy.add_equip(SWORD_FRAMES, CharLook::get_drawinfo());
    EXPECT_FALSE(copy.has_weapon_image());
    copy.draw(EquipSlot::WEAPON, Stance::STAND1, ClothingLayer::WEAPON, 0, DrawParams(P(400, 300)));
    const std::vector<Box> weapon = drawn();
    // A count of one relies on the cap box read earlier not being reported again.
    ASSERT_EQ(weapon.size(), 1u);
    EXPECT_EQ(piece_of(weapon[0]).slot, 11);
    // A plain cap clears the generated one.
    copy.add_equip(CAP_BAND, CharLook::get_drawinfo());
    EXPECT_FALSE(copy.has_cap_head());
}

}  // namespace
}  // namespace pq::look_test
