/*
 * Checks the fixed tables that tie buff stats and basic stats to bit masks and equipment stats to
 * caps. The mask tables are tested in both directions: from an id to its mask, and from received
 * masks back to a list of stats in a set order. Caps come from a table, except that speed can take
 * its cap from the balance archive. That value is remembered after the first read, so the tests
 * that touch it use a fixture that forgets it before and after each run.
 */
#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <stdexcept>
#include <string>

#include "character/stats/stat_tables.h"
#include "data/nx/nx_files.h"
#include "../../support/records_archives.h"

namespace pq {
namespace {

// The one is 64 bits wide before the shift, so bits above 31 work; n must lie in 0 to 63.
constexpr uint64_t bit(int n) { return uint64_t{1} << n; }

// Keeps the order of the input, because the decoding tests compare order as well as content.
std::vector<int32_t> ids(const std::vector<BuffStat>& stats) {
    std::vector<int32_t> out;
    for (BuffStat s : stats) out.push_back(buff_stat_id(s));
    return out;
}

TEST(BuffMaskTablesTest, EveryIdBelongsToExactlyOneTableExcept29And45) {
    const auto& first = buff_masks_first_word();
    const auto& second = buff_masks_second_word();
    // 13 and 55 entries plus the gaps 29 and 45 account for ids 0 to 69. The sizes also catch
    // entries that the loop over known ids would not visit.
    EXPECT_EQ(first.size(), 13u);
    EXPECT_EQ(second.size(), 55u);
    for (int32_t id = 0; id < static_cast<int32_t>(BUFF_STAT_COUNT); ++id) {
        const bool in_first = first.count(buff_stat(id)) != 0;
        const bool in_second = second.count(buff_stat(id)) != 0;
        if (id == 29 || id == 45) {
            EXPECT_FALSE(in_first || in_second) << id;
        } else {
            // On two bools, inequality means exactly one is true: the id is neither missing nor in
            // both tables.
            EXPECT_NE(in_first, in_second) << id;
            EXPECT_EQ(in_first, id >= 55 && id <= 67) << id;
        }
    }
}

TEST(BuffMaskTablesTest, MasksMatchTheWire) {
    struct Case { int32_t id; bool first; uint64_t mask; };
    // The same bit number means different stats in the two words: bit 33 is id 57 in the first and
    // part of 21 in the second. Id 0 has an entry, but its mask is empty.
    const Case cases[] = {
        {55, true, bit(52)}, {56, true, bit(51)}, {57, true, bit(33)}, {64, true, bit(50)},
        {67, true, bit(56)}, {0, false, 0},      {1, false, bit(1)},  {6, false, bit(6)},
        {7, false, bit(8)},  {12, false, bit(13)}, {13, false, bit(15)}, {16, false, bit(19)},
        {17, false, bit(27)}, {20, false, bit(31)}, {21, false, bit(6) | bit(33) | bit(35)},
        {22, false, bit(32)}, {28, false, bit(38)}, {30, false, bit(39)}, {44, false, bit(53)},
        {46, false, bit(54)}, {51, false, bit(59)}, {52, false, bit(14)}, {53, false, bit(60)},
        {54, false, bit(62)}, {68, false, bit(0)}, {69, false, bit(7)},
    };
    for (const auto& c : cases) {
        const uint64_t got = c.first ? first_word_mask(buff_stat(c.id)) : second_word_mask(buff_stat(c.id));
        EXPECT_EQ(got, c.mask) << c.id;
    }
    // Every mask but 21's is a single bit (or none for id 0), and no two share a bit.
    std::set<uint64_t> seen;
    for (const auto& [stat, mask] : buff_masks_second_word()) {
        // Id 21 is left out because its three bits also belong to 6, 23 and 25, and id 0 because
        // it has no bit to count.
        if (buff_stat_id(stat) == 21 || buff_stat_id(stat) == 0) continue;
        EXPECT_EQ(std::popcount(mask), 1) << buff_stat_id(stat);
        EXPECT_TRUE(seen.insert(mask).second) << buff_stat_id(stat);
    }
}

TEST(BuffMaskTablesTest, MissingIdRaisesOutOfRange) {
    for (int32_t id : {29, 45, 70, -1}) {
        try {
            (void)second_word_mask(buff_stat(id));
            ADD_FAILURE() << id;
        } catch (const std::out_of_range& e) {
            // The message text is part of the expectation, not just the exception type.
            EXPECT_STREQ(e.what(), "invalid unordered_map<K, T> key");
        }
    }
    // Id 21 exists only in the second word's table, so asking the first one throws too.
    EXPECT_THROW((void)first_word_mask(buff_stat(21)), std::out_of_range);
}

TEST(BuffMaskDecodingTest, MasksGiveStatsInHandlingOrder) {
    struct Case { const char* what; uint64_t first; uint64_t second; std::vector<int32_t> expected; };
    // Id 21 is reported only when the second word equals its mask exactly, and then the first word
    // is ignored: bit 52 alone would give 55. With one more bit set, the parts are reported singly
    // as 6, 23 and 25.
    const Case cases[] = {
        {"exact combined mask yields 21 alone", bit(52), bit(6) | bit(33) | bit(35), {21}},
        {"one bit of the combined mask", 0, bit(6), {6}},
        {"combined mask plus a bit", 0, bit(0) | bit(6) | bit(33) | bit(35), {68, 6, 23, 25}},
        {"first word by mask order, not id order", bit(51) | bit(52), 0, {56, 55}},
        {"first word before second word", bit(33), bit(33), {57, 23}},
        {"second word in bit order", 0, bit(7) | bit(8), {69, 7}},
        {"unowned bits are ignored", bit(0) | bit(63), bit(16) | bit(61) | bit(63), {}},
        {"nothing set", 0, 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ids(buff_stats_in_masks(c.first, c.second)), c.expected) << c.what;
    }
}

TEST(BuffMaskDecodingTest, SortedCopiesAreAscendingAndComplete) {
    const auto& first = sorted_buff_masks_first_word();
    const auto& second = sorted_buff_masks_second_word();
    ASSERT_EQ(first.size(), 13u);
    ASSERT_EQ(second.size(), 55u);
    for (std::size_t i = 1; i < second.size(); ++i) {
        // Strictly ascending also rules out two entries with equal masks.
        EXPECT_LT(second[i - 1].mask, second[i].mask);
    }
    EXPECT_EQ(buff_stat_id(second.front().stat), 0);  // mask 0, never reported
    // The same address on a second call shows that the sorted copy is not rebuilt.
    EXPECT_EQ(&first, &sorted_buff_masks_first_word());
}

TEST(StatChangeMaskTest, MasksGiveBasicStatsInIndexOrder) {
    struct Case { uint32_t mask; std::vector<int32_t> expected; };
    // Stat 18 answers to several bits: 0x80000 or 0x8 is enough, and all of 0x180008 still reports
    // it once. Bit 0x400000 has no owner and is skipped.
    const Case cases[] = {
        {0x80000, {18}},
        {0x8, {18}},
        {0x180008, {18}},
        {0x30, {3, 4}},
        {0x10000, {15}},
        {0x200000 | 0x1, {0, 19}},
        {0xFFFFFFFF, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {0x400000, {}},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> got;
        for (BasicStat s : basic_stats_in_mask(c.mask)) got.push_back(static_cast<int32_t>(s));
        EXPECT_EQ(got, c.expected) << std::hex << c.mask;
    }
    EXPECT_EQ(stat_change_mask(BasicStat::LEVEL), 0x10u);
    EXPECT_THROW((void)stat_change_mask(static_cast<BasicStat>(20)), std::out_of_range);
}

TEST(EquipStatCapTest, CapsPerStat) {
    EXPECT_EQ(equip_stat_caps().size(), 15u);
    for (int32_t id = 0; id <= 12; ++id) {
        EXPECT_EQ(equip_stat_cap(static_cast<EquipStat>(id)), 999999) << id;
    }
    EXPECT_EQ(equip_stat_cap(EquipStat::SPEED), 140);
    EXPECT_EQ(equip_stat_cap(EquipStat::JUMP), 123);
    EXPECT_THROW((void)equip_stat_cap(static_cast<EquipStat>(15)), std::out_of_range);
}

// Speed's cap is read once per run: each case starts as a fresh run.
class SpeedCapTest : public test::RecordArchives {
protected:
    void SetUp() override {
        RecordArchives::SetUp();
        forget_speed_cap();
    }
    void TearDown() override {
        // Without this, a cap read from this test's archive would carry over to later tests in the
        // same process.
        forget_speed_cap();
        RecordArchives::TearDown();
    }
};

TEST_F(SpeedCapTest, TablesCapTotalsWithoutBalanceNode) {
    NxWriter etc;
    // The image exists but lacks the speed key, so the table's 140 applies.
    etc.root()["QuillBalance.img"]["otherKey"] = 5;
    mount(etc, "Etc.nx", nx_etc);
    EXPECT_EQ(cap_equip_stat(EquipStat::SPEED, 150), 140);
    EXPECT_EQ(cap_equip_stat(EquipStat::SPEED, 120), 120);
    EXPECT_EQ(cap_equip_stat(EquipStat::JUMP, 200), 123);
    EXPECT_EQ(cap_equip_stat(EquipStat::STR, 1000000), 999999);
    // The cap is an upper limit only; negative totals pass through.
    EXPECT_EQ(cap_equip_stat(EquipStat::STR, -5), -5);
}

TEST_F(SpeedCapTest, BalanceNodeSetsSpeedCapOnce) {
    NxWriter etc;
    etc.root()["QuillBalance.img"]["moveSpeedCapPct"] = 180;
    mount(etc, "Etc.nx", nx_etc);
    // The archive value replaces the table's 140 for speed, while jump keeps its own cap.
    EXPECT_EQ(cap_equip_stat(EquipStat::SPEED, 200), 180);
    EXPECT_EQ(cap_equip_stat(EquipStat::JUMP, 200), 123);

    NxWriter changed;
    changed.root()["QuillBalance.img"]["moveSpeedCapPct"] = 100;
    mount(changed, "Etc2.nx", nx_etc);
    EXPECT_EQ(speed_cap(), 180);  // kept from the first read
}

}  // namespace
}  // namespace pq
