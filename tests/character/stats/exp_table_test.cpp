/*
 * Checks the experience needed for the next level, which comes from a curve of four balance keys
 * or, if one of them is missing, from a built-in table. The choice is made on first use and then
 * kept in ExpTable, so the order of mounting, resetting and asking matters. The fixture resets the
 * table around each test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "balance_archives.h"
#include "character/stats/exp_table.h"

namespace pq {
namespace {

using ExpTableTest = test::BalanceArchives;

constexpr const char* kMissingLine = "[ExpTable] Etc.nx QuillBalance.img missing: EXP bar uses the old table\n";

TEST_F(ExpTableTest, CurveFromTheFourBalanceKeys) {
    mount_balance({{"killsBase", 10}, {"killsPerLevel", 2}, {"mobExpBase", 5}, {"mobExpPerLevel", 3}});
    // Capturing starts before the first lookup, because that is when the table loads and could
    // log.
    testing::internal::CaptureStderr();
    EXPECT_EQ(exp_to_next_level(0), 96);  // level 0 counts as 1: (3 + 5) x (2 + 10)
    EXPECT_EQ(exp_to_next_level(1), 96);
    EXPECT_EQ(exp_to_next_level(4), 306);  // 17 x 18
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(ExpTable::get().loaded);
    EXPECT_EQ(ExpTable::get().kills_base, 10);
}

TEST_F(ExpTableTest, MissingKeyLogsOnceAndUsesTheBuiltInTable) {
    // mobExpPerLevel is left out. One missing key discards the others too, which is why kills_base
    // reads 0 below and not 10.
    mount_balance({{"killsBase", 10}, {"killsPerLevel", 2}, {"mobExpBase", 5}});
    testing::internal::CaptureStderr();
    struct Case { uint16_t level; int64_t exp; };
    // The built-in values do not rise at each step: level 10 needs less than level 9, and 162
    // equals 163.
    const Case cases[] = {
        {0, 1},           {9, 1242},         {10, 1144},        {162, 223471711}, {163, 223471711},
        {200, 1697021059}, {201, 1713991270}, {202, 1731131182},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exp_to_next_level(c.level), c.exp) << c.level;
    }
    // Levels above 999 are treated as 999; the step up from 998 shows that the plateau does not
    // start earlier.
    EXPECT_EQ(exp_to_next_level(999), exp_to_next_level(1000));
    EXPECT_EQ(exp_to_next_level(999), exp_to_next_level(65535));
    EXPECT_GT(exp_to_next_level(999), exp_to_next_level(998));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kMissingLine);
    EXPECT_FALSE(ExpTable::get().loaded);
    EXPECT_EQ(ExpTable::get().kills_base, 0);
}

TEST_F(ExpTableTest, NoArchiveReadsAsMissingKeys) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(exp_to_next_level(10), 1144);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kMissingLine);
}

TEST_F(ExpTableTest, ArchiveIsReadOnlyOnce) {
    mount_balance({{"killsBase", 1}, {"killsPerLevel", 0}, {"mobExpBase", 7}, {"mobExpPerLevel", 0}});
    EXPECT_EQ(exp_to_next_level(5), 7);
    // Read again, these keys would give 7 x 2 = 14; the 7 shows that the first table is still in
    // use.
    mount_balance({{"killsBase", 2}, {"killsPerLevel", 0}, {"mobExpBase", 7}, {"mobExpPerLevel", 0}});
    EXPECT_EQ(exp_to_next_level(5), 7);
}

// The EXP bar divides by the result, so a degenerate curve still gives at
// least 1, and an overflowing one saturates instead of wrapping.
TEST_F(ExpTableTest, DegenerateCurvesStayPositive) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Case { const char* what; int64_t kills; int64_t kills_level; int64_t mob; int64_t mob_level; int64_t expected; };
    // With negatives counted as 0, the second row is 4 x 0 = 0, raised to 1. The third multiplies
    // 2^40 by 2^40, too much for 64 bits, and the fourth already overflows while forming the kills
    // factor.
    const Case cases[] = {
        {"all keys zero", 0, 0, 0, 0, 1},
        {"negative keys count as zero", -5, -1, 4, 0, 1},
        {"product overflows", 1LL << 40, 0, 1LL << 40, 0, kMax},
        {"factor overflows", 0, kMax / 2, 1, 0, kMax},
    };
    for (const auto& c : cases) {
        // Needed in each round, or the first row's table would answer for all.
        ExpTable::reset();
        mount_balance({{"killsBase", c.kills}, {"killsPerLevel", c.kills_level}, {"mobExpBase", c.mob},
                       {"mobExpPerLevel", c.mob_level}});
        EXPECT_EQ(exp_to_next_level(1000), c.expected) << c.what;
    }
}

TEST_F(ExpTableTest, KeyWithoutNumberReadsZero) {
    NxWriter etc;
    auto& balance = etc.root()["QuillBalance.img"];
    balance["killsBase"] = "lots";
    balance["killsPerLevel"] = 2;
    balance["mobExpBase"] = 5;
    balance["mobExpPerLevel"];  // a node without a value
    mount(etc, "EtcText.nx", nx_etc);
    // Both unusable keys exist, so the table counts as loaded and they read as 0. At level 4 that
    // leaves mob experience 5 and kills 2 x 4 = 8.
    EXPECT_TRUE(ExpTable::get().loaded);
    EXPECT_EQ(exp_to_next_level(4), 5 * 8);
}

}  // namespace
}  // namespace pq
