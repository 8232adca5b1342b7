/*
 * Checks equipment records: the type text and slot derived from an item id, and the requirements
 * and default stats read from the item's info node. The kind depends on the id alone, while the
 * numbers need a mounted character archive. EquipData::get() therefore returns a usable record for
 * any id tested here, and is_valid() follows the item record behind it.
 */
#include <gtest/gtest.h>

#include "data/cache/equip_data.h"
#include "data/nx/nx_files.h"
#include "../../support/records_archives.h"

namespace pq {
namespace {

using test::RecordArchives;

class EquipDataTest : public RecordArchives {};

TEST(EquipKindTest, TypeTextsAndSlots) {
    struct Case { int32_t id; const char* type; int slot; };
    // The slot is 0 for ids that are no wearable kind listed here. An empty type is not the same
    // as "OTHER": 1342000 has no type text but still goes to weapon slot 11, while 1502000 is
    // "OTHER" with slot 0. The ids 1909999 and 1919999 mark the upper ends of the two mount
    // ranges.
    const Case cases[] = {
        {1812000, "PET GEAR", 0},    {1902000, "MOUNT", 18},        {1909999, "MOUNT", 18},
        {1912000, "MOUNT GEAR", 19}, {1919999, "MOUNT GEAR", 19},   {1920000, "OTHER", 0},
        {1002000, "HAT", 1},         {1012000, "FACE ACCESSORY", 2}, {1022000, "EYE ACCESSORY", 3},
        {1032000, "EARRINGS", 4},    {1040000, "TOP", 5},           {1050000, "OVERALL", 5},
        {1060000, "BOTTOM", 6},      {1072000, "SHOES", 7},         {1082000, "GLOVES", 8},
        {1092000, "SHIELD", 10},     {1102000, "CAPE", 9},          {1112000, "RING", 12},
        {1122000, "PENDANT", 17},    {1132000, "BELT", 50},         {1142000, "MEDAL", 49},
        {1152000, "OTHER", 0},       {1302000, "SWORD", 11},        {1312000, "WEAPON", 11},
        {1342000, "", 11},           {1352000, "", 11},             {1362000, "", 11},
        {1372000, "WEAPON", 11},     {1382000, "STAFF", 11},        {1392000, "", 11},
        {1402000, "WEAPON", 11},     {1452000, "BOW", 11},          {1492000, "WEAPON", 11},
        {1502000, "OTHER", 0},       {1522000, "OTHER", 0},         {1702000, "OTHER", 0},
        {2000000, "OTHER", 0},       {0, "OTHER", 0},
    };
    for (const auto& c : cases) {
        const EquipData::Kind kind = EquipData::kind_of(c.id);
        EXPECT_STREQ(kind.type, c.type) << c.id;
        EXPECT_EQ(static_cast<int>(kind.slot), c.slot) << c.id;
    }
}

TEST_F(EquipDataTest, RequirementsAndDefaultStats) {
    NxWriter character;
    auto& info = character.root()["Weapon"]["01302001.img"]["info"];
    const char* keys[] = {"reqLevel", "reqJob", "reqSTR", "reqDEX", "reqINT", "reqLUK",
                          "incSTR", "incDEX", "incINT", "incLUK", "incMHP", "incMMP", "incPAD",
                          "incMAD", "incPDD", "incMDD", "incACC", "incEVA", "incHANDS"};
    // The keys get 1 to 19 in list order: requirements 1 to 6, then the thirteen stats 7 to 19. A
    // swapped pair of keys would therefore show as a wrong number.
    int value = 1;
    for (const char* key : keys) info[key] = value++;
    info["incSpeed"] = 5;
    info["incSPEED"] = 7;
    info["incJUMP"] = 9;
    info["tuc"] = 7;
    info["cash"] = 1;
    info["tradeBlock"] = 1;
    auto& other = character.root()["Coat"]["01040001.img"]["info"];
    // Stored in 16 unsigned bits, so -1 reads back as 65535.
    other["reqJob"] = -1;
    other["incSTR"] = 70000;  // wraps at 16 bits
    other["reqLevel"] = "level";
    mount(character, "Character.nx", nx_character);

    const EquipData& weapon = EquipData::get(1302001);
    EXPECT_TRUE(weapon.is_valid());
    EXPECT_TRUE(weapon.is_weapon());
    EXPECT_EQ(weapon.get_type(), "SWORD");
    EXPECT_EQ(weapon.get_eqslot(), 11);
    // Must list the stats in the order of the first six keys, since the loop expects i + 1.
    const BasicStat requirements[] = {BasicStat::LEVEL, BasicStat::JOB, BasicStat::STR,
                                      BasicStat::DEX,   BasicStat::INT, BasicStat::LUK};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(weapon.get_reqstat(requirements[i]), i + 1) << i;
    }
    // HP is a basic stat without a requirement key, so it reads 0.
    EXPECT_EQ(weapon.get_reqstat(BasicStat::HP), 0);
    for (int stat = 0; stat <= 12; ++stat) {
        // Stat 0 was written as 7 and stat 12 as 19, hence the offset; this relies on the keys
        // following the EquipStat order.
        EXPECT_EQ(weapon.get_defstat(static_cast<EquipStat>(stat)), stat + 7) << stat;
    }
    EXPECT_EQ(weapon.get_defstat(EquipStat::SPEED), 5);  // "incSpeed" wins over "incSPEED"
    EXPECT_EQ(weapon.get_defstat(EquipStat::JUMP), 9);   // only "incJUMP"
    EXPECT_EQ(weapon.get_upgrade_slots(), 7);
    EXPECT_TRUE(weapon.is_cash());
    EXPECT_TRUE(weapon.is_untradable());
    EXPECT_EQ(&weapon.get_itemdata(), &ItemData::get(1302001));

    const EquipData& coat = EquipData::get(1040001);
    EXPECT_EQ(coat.get_reqstat(BasicStat::JOB), 65535);
    // 70000 - 65536 = 4464 remains.
    EXPECT_EQ(coat.get_defstat(EquipStat::STR), 70000 % 65536);
    EXPECT_EQ(coat.get_reqstat(BasicStat::LEVEL), 0);  // text that is no number
    EXPECT_EQ(coat.get_defstat(EquipStat::SPEED), 0);
    EXPECT_EQ(coat.get_type(), "TOP");
    EXPECT_FALSE(coat.is_weapon());
}

TEST_F(EquipDataTest, NonEquipmentStillGetsARecord) {
    NxWriter item, character;
    item.root()["Consume"]["0200.img"]["02000010"]["info"]["price"] = 1;
    character.root()["Weapon"]["01302001.img"]["info"]["reqLevel"] = 3;
    mount(item, "Item.nx", nx_item);
    mount(character, "Character.nx", nx_character);

    const EquipData& use = EquipData::get(2000010);
    EXPECT_TRUE(use.is_valid());  // the item record is valid
    EXPECT_EQ(use.get_type(), "OTHER");
    EXPECT_EQ(use.get_eqslot(), 0);

    // No node exists for this id. Type and slot are still filled because they come from the id,
    // but the requirements stay 0.
    const EquipData& missing = EquipData::get(1302999);
    EXPECT_FALSE(missing.is_valid());
    EXPECT_EQ(missing.get_type(), "SWORD");
    EXPECT_EQ(missing.get_eqslot(), 11);
    EXPECT_EQ(missing.get_reqstat(BasicStat::LEVEL), 0);
}

}  // namespace
}  // namespace pq
