/*
 * Checks what an Equip derives from its constructor arguments: rarity from the owner text, quality
 * from the distance to the item's default statistics, and bonus values unpacked from one 64-bit
 * field. The pieces come from make_hat, whose item id points at the hat record mounted by the
 * shared fixture, so quality has known defaults to compare with. Each test builds its own constant
 * pieces, so no state passes from one to the next.
 */
#include <gtest/gtest.h>

#include "character/inventory/equip.h"
#include "item_archives.h"

namespace pq {
namespace {

using EquipRecordTest = test::ItemArchives;

// The fixed arguments are checked again in StoresWhatItWasGiven: expiration -1, flags 3, slots 7,
// extra byte 1 and extra value 2. Changing one here means changing it there.
Equip make_hat(EquipStats stats, uint8_t level, const std::string& owner = "", uint64_t bonus_bits = 0,
               int32_t bonus_word = 0) {
    return Equip(test::kHat, -1, owner, 3, 7, level, stats, 1, 2, bonus_word, bonus_bits);
}

TEST_F(EquipRecordTest, RarityFromTheWholeOwnerText) {
    struct Case { const char* owner; EquipRarity rarity; };
    const Case cases[] = {
        {"Rare", EquipRarity::RARE},      {"Epic", EquipRarity::EPIC},   {"Unique", EquipRarity::UNIQUE},
        {"Legendary", EquipRarity::LEGENDARY}, {"legendary", EquipRarity::NONE}, {"Rare ", EquipRarity::NONE},
        {"", EquipRarity::NONE},          {"Bob", EquipRarity::NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(make_hat({3, 2}, 0, c.owner).get_rarity(), c.rarity) << '"' << c.owner << '"';
    }
}

// The hat's defaults are STR 3 and DEX 2; d is how far the piece lies from them.
TEST_F(EquipRecordTest, QualityFromTheDeviation) {
    struct Case { int32_t d; EquipQuality plain; EquipQuality upgraded; };
    const Case cases[] = {
        {-6, EquipQuality::POOR, EquipQuality::UPGRADED},
        {-5, EquipQuality::NORMAL, EquipQuality::UPGRADED},
        {0, EquipQuality::NORMAL, EquipQuality::UPGRADED},
        {6, EquipQuality::NORMAL, EquipQuality::UPGRADED},
        {7, EquipQuality::GOOD, EquipQuality::GOOD},
        {13, EquipQuality::GOOD, EquipQuality::GOOD},
        {14, EquipQuality::GREAT, EquipQuality::GREAT},
        {20, EquipQuality::GREAT, EquipQuality::GREAT},
        {21, EquipQuality::EXCEPTIONAL, EquipQuality::EXCEPTIONAL},
    };
    // With d = 7, STR is 9 (6 above its default) and the entry at index 13 adds 1, which gives 7
    // and so GOOD.
    for (const auto& c : cases) {
        // Spread over two statistics so the sum, not one value, decides.
        const EquipStats stats = {3 + c.d - 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        EXPECT_EQ(make_hat(stats, 0).get_quality(), c.plain) << c.d;
        // A level above 0 replaces only POOR and NORMAL with UPGRADED; from a distance of 7 on,
        // the quality is the same as at level 0.
        EXPECT_EQ(make_hat(stats, 3).get_quality(), c.upgraded) << c.d;
    }
}

TEST_F(EquipRecordTest, QualityDistanceWrapsInSixteenBits) {
    // 65536 + 3 reads as 3 in the low 16 bits: no deviation.
    EXPECT_EQ(make_hat({65536 + 3, 2}, 0).get_quality(), EquipQuality::NORMAL);
    // 40000 wraps to a negative distance.
    EXPECT_EQ(make_hat({40000, 2}, 0).get_quality(), EquipQuality::POOR);
    // An item without data has zero defaults.
    EXPECT_EQ(Equip(test::kMissingEquip, 0, "", 0, 0, 0, {7}, 0, 0, 0, 0).get_quality(), EquipQuality::GOOD);
}

TEST_F(EquipRecordTest, BonusFields) {
    // With every bit set, each field shows its own width: 511 is nine bits and 31 is five. Six
    // bonuses and two counters fill 6 * 9 + 5 + 5 = 64 bits.
    const Equip full = make_hat({3, 2}, 10, "", ~uint64_t{0}, -1);
    EXPECT_EQ(full.get_reforge_count(), 31);
    EXPECT_EQ(full.get_reforge_max(), 31);
    for (int32_t id = 6; id <= 11; ++id) {
        EXPECT_EQ(full.get_bonus(static_cast<EquipStat>(id)), 511) << id;
    }
    // These statistics have no bonus field, so they must read 0 even when every bit is set.
    for (int32_t id : {0, 5, 12, 13, 14}) {
        EXPECT_EQ(full.get_bonus(static_cast<EquipStat>(id)), 0) << id;
    }
    EXPECT_EQ(full.get_bonus_by_index(-1), 0);
    EXPECT_EQ(full.get_bonus_by_index(6), 0);
    EXPECT_EQ(full.get_bonus_stats(), 0xFFFFFFFFu);

    // Each field sits at its own place: Attack 1, Magic 2, ... Avoid 6, count 7, limit 9.
    uint64_t bits = 0;
    // The values all differ, so two swapped fields would show. For i = 2, the value 3 starts at
    // bit 18.
    for (int i = 0; i < 6; ++i) bits |= static_cast<uint64_t>(i + 1) << (9 * i);
    bits |= uint64_t{7} << 54;
    bits |= uint64_t{9} << 59;
    const Equip packed = make_hat({3, 2}, 0, "", bits);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(packed.get_bonus(static_cast<EquipStat>(6 + i)), i + 1);
        EXPECT_EQ(packed.get_bonus_by_index(i), i + 1);
    }
    EXPECT_EQ(packed.get_reforge_count(), 7);
    EXPECT_EQ(packed.get_reforge_max(), 9);
}

TEST_F(EquipRecordTest, StoresWhatItWasGiven) {
    const Equip hat = make_hat({3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}, 4, "Rare");
    EXPECT_EQ(hat.get_item_id(), test::kHat);
    EXPECT_EQ(hat.get_stat(EquipStat::JUMP), 9);
    EXPECT_EQ(hat.get_level(), 4);
    EXPECT_EQ(hat.get_slots(), 7);
    EXPECT_EQ(hat.get_flags(), 3);
    EXPECT_EQ(hat.get_extra_byte(), 1);
    EXPECT_EQ(hat.get_extra_value(), 2);
    EXPECT_EQ(hat.get_expiration(), -1);
    EXPECT_EQ(hat.get_owner(), "Rare");
}

}  // namespace
}  // namespace pq
