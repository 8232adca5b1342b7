/*
 * Checks the table that maps a skill id to its class, weapon mask, ammunition and required level.
 * The pool behind it is process-wide: replace_skill_pool swaps all rows at once, and
 * find_skill_class then answers from the new rows. The fixture therefore restores the built-in
 * pool around each of its cases, while the first test runs without it to see the pool as the
 * program starts.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "character/player/skill_pool.h"
#include "data/cache/skill_class_table.h"

namespace pq {
namespace {

// Joins weapon types into one mask by or-ing their bits. A type outside the covered range adds
// nothing, so a mistyped number here would go unnoticed.
uint32_t mask(std::initializer_list<int32_t> types) {
    uint32_t m = 0;
    for (int32_t t : types) m |= weapon_mask_bit(t);
    return m;
}

// Declared first so that it also sees the untouched pool when the whole
// program runs in one process.
TEST(SkillPoolFirstUseTest, StartsAsCopyOfBuiltInRows) {
    EXPECT_EQ(get_skill_pool(), builtin_skill_pool());
    EXPECT_EQ(skill_class_table().size(), 220u);
    // An id from 10000 to 19999 in the first row is what marks custom-class mode, so the built-in
    // pool must not begin with one.
    const int32_t first = get_skill_pool().front().skill_id;
    EXPECT_FALSE(first >= 10000 && first <= 19999);  // never custom-class mode
}

// Every case starts from the built-in pool, whatever an earlier case did.
class SkillClassTableTest : public ::testing::Test {
protected:
    // A refused pool must stop the case here, or its checks would run against rows left by another
    // case.
    void SetUp() override { ASSERT_TRUE(replace_skill_pool(builtin_skill_pool())); }
    void TearDown() override { replace_skill_pool(builtin_skill_pool()); }
};

TEST_F(SkillClassTableTest, BuiltInRowsAreSortedUniqueAndComplete) {
    const auto& rows = builtin_skill_pool();
    ASSERT_EQ(rows.size(), 220u);
    std::map<int, int> per_class;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            // Strictly less, so this rejects duplicate ids as well as a wrong order.
            EXPECT_LT(rows[i - 1].skill_id, rows[i].skill_id);
        }
        ++per_class[rows[i].skill_class];
        if (rows[i].skill_class != skill_class::ATTACK) {
            EXPECT_EQ(rows[i].weapon_mask, 0u) << rows[i].skill_id;
            EXPECT_EQ(rows[i].ammunition, 0u) << rows[i].skill_id;
        } else {
            EXPECT_NE(rows[i].weapon_mask, 0u) << rows[i].skill_id;
        }
        EXPECT_TRUE(std::set<int>({10, 30, 70, 120}).count(rows[i].required_level)) << rows[i].skill_id;
    }
    // The classes add up to the full table: 81 + 70 + 10 + 4 + 55 = 220.
    EXPECT_EQ(per_class, (std::map<int, int>{{0, 81}, {1, 70}, {2, 10}, {3, 4}, {4, 55}}));
    EXPECT_EQ(rows.front().skill_id, 1000000);
}

TEST_F(SkillClassTableTest, RowsAsBuiltIn) {
    const uint32_t melee = mask({130, 131, 132, 140, 141, 142, 143, 144});
    const uint32_t all = mask({130, 131, 132, 133, 137, 138, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149});
    struct Case { int32_t id; SkillPoolEntry expected; };
    // Each expected row reads id, class, weapon mask, ammunition, required level. Only class 0
    // rows carry a mask or ammunition.
    const Case cases[] = {
        {1001004, {1001004, 0, melee, 0, 10}},
        {2001005, {2001005, 0, all, 0, 10}},
        {3001004, {3001004, 0, mask({145, 146}), 3, 10}},
        {4001344, {4001344, 0, mask({147}), 4, 10}},
        {3101005, {3101005, 0, mask({145}), 1, 30}},
        {3201005, {3201005, 0, mask({146}), 2, 30}},
        {11101005, {11101005, 3, 0, 0, 30}},
        {1111008, {1111008, 0, mask({130, 131, 140, 141}), 0, 70}},
        {2311006, {2311006, 2, 0, 0, 70}},
        {15000000, {15000000, 4, 0, 0, 10}},
        {4221007, {4221007, 0, mask({133}), 0, 120}},
        {3221007, {3221007, 0, mask({146}), 2, 120}},
    };
    for (const auto& c : cases) {
        const SkillPoolEntry* row = find_skill_class(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(*row, c.expected) << c.id;
    }
    EXPECT_EQ(all & weapon_mask_bit(170), 0u);
    EXPECT_EQ(find_skill_class(5001001), nullptr);
    EXPECT_EQ(find_skill_class(21110002), nullptr);
    // This id can resolve through the row of 21110002, but the built-in pool has no such row, so
    // both lookups fail.
    EXPECT_EQ(find_skill_class(21110008), nullptr);
}

TEST_F(SkillClassTableTest, WeaponMaskBits) {
    const SkillPoolEntry* row = find_skill_class(1111004);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->weapon_mask & weapon_mask_bit(141), 0u);
    EXPECT_EQ(row->weapon_mask & weapon_mask_bit(130), 0u);
    // The bit is the weapon type minus 130: 141 gives bit 11 and 161 gives bit 31, the last one in
    // 32 bits. Types just outside, 129 and 162, give 0 instead of an invalid shift.
    EXPECT_EQ(weapon_mask_bit(141), 1u << 11);
    EXPECT_EQ(weapon_mask_bit(161), 1u << 31);
    EXPECT_EQ(weapon_mask_bit(129), 0u);
    EXPECT_EQ(weapon_mask_bit(162), 0u);
}

TEST_F(SkillClassTableTest, ServerPoolReplacesEverything) {
    ASSERT_NE(find_skill_class(1001004), nullptr);  // lookup built from the built-in pool
    ASSERT_TRUE(replace_skill_pool({{10001, 0, mask({130}), 0, 1}, {10002, 4, 0, 0, 5}}));
    // The old id must be gone although it was looked up before the swap, so the lookup has to
    // follow the pool and not keep its earlier state.
    EXPECT_EQ(find_skill_class(1001004), nullptr);
    ASSERT_NE(find_skill_class(10002), nullptr);
    EXPECT_EQ(find_skill_class(10002)->skill_class, 4);
    EXPECT_EQ(get_skill_pool().size(), 2u);
    EXPECT_EQ(get_skill_pool().front().skill_id, 10001);  // custom-class mode
    EXPECT_EQ(skill_class_table().size(), 2u);
}

TEST_F(SkillClassTableTest, AliasesAndDuplicateIds) {
    ASSERT_TRUE(replace_skill_pool({
        {21110002, 0, mask({144}), 0, 70},
        {21120002, 1, 0, 0, 120},
        {21110002, 4, 0, 0, 10},  // later duplicate: the first row is kept
    }));
    // Three ids share one row: the two aliases return the row of 21110002 itself, so skill_id in
    // the result differs from the id asked for.
    for (int32_t id : {21110002, 21110007, 21110008}) {
        const SkillPoolEntry* row = find_skill_class(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->skill_id, 21110002);
        EXPECT_EQ(row->skill_class, 0) << id;
    }
    for (int32_t id : {21120009, 21120010}) {
        ASSERT_NE(find_skill_class(id), nullptr) << id;
        EXPECT_EQ(find_skill_class(id)->skill_id, 21120002);
    }
    // Aliases are single ids and not a range: the next number finds nothing.
    EXPECT_EQ(find_skill_class(21110009), nullptr);
}

TEST_F(SkillClassTableTest, CountOutsideRangeChangesNothing) {
    ASSERT_NE(find_skill_class(1001004), nullptr);
    EXPECT_FALSE(replace_skill_pool({}));
    EXPECT_FALSE(replace_skill_pool(std::vector<SkillPoolEntry>(600, {10001, 0, 1, 0, 1})));
    // The limit is 512 rows: 513 is refused and 512 is accepted below. A refused call leaves both
    // the pool and the lookup as they were.
    EXPECT_FALSE(replace_skill_pool(std::vector<SkillPoolEntry>(513, {10001, 0, 1, 0, 1})));
    EXPECT_EQ(get_skill_pool(), builtin_skill_pool());
    EXPECT_NE(find_skill_class(1001004), nullptr);
    EXPECT_EQ(find_skill_class(10001), nullptr);
    EXPECT_TRUE(replace_skill_pool(std::vector<SkillPoolEntry>(512, {10001, 0, 1, 0, 1})));
    // Repeated ids are not removed from the pool itself; all 512 equal rows stay, and only the
    // lookup settles on one.
    EXPECT_EQ(get_skill_pool().size(), 512u);
}

}  // namespace
}  // namespace pq
