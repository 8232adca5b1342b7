/*
 * Exercises the skill book: storing, overwriting and removing entries, collecting passive skills,
 * and looking up the skills that a learned skill requires. The requirements come from a small
 * Skill.nx that the fixture mounts, while levels, master levels and expirations live in the book
 * itself.
 */
#include <gtest/gtest.h>

#include <map>

#include "character/social/skill_book.h"
#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"
#include "../../support/records_archives.h"

namespace pq {
namespace {

// Skill 1001005 requires 1000002 at level 3 and 1000001 at level 1.
class SkillBookTest : public test::RecordArchives {
protected:
    void SetUp() override {
        RecordArchives::SetUp();
        NxWriter skill;
        auto& req = skill.root()["100.img"]["skill"]["1001005"]["req"];
        req["1000002"] = 3;
        req["1000001"] = 1;
        skill.root()["100.img"]["skill"]["1001005"]["level"]["1"]["damage"] = 120;
        mount(skill, "Skill.nx", nx_skill);
    }
    void TearDown() override {
        nx_skill = NxNode();
        RecordArchives::TearDown();
    }

    SkillBook book;
};

TEST_F(SkillBookTest, SetQueryAndRemove) {
    EXPECT_FALSE(book.has_skill(1000001));
    EXPECT_EQ(book.get_level(1000001), 0);

    // The arguments after the id are level, master level and expiration. Since get_level gives 0
    // both for this entry and for an absent skill, has_skill is what tells the two apart.
    book.set_skill(1000001, 0, 10, 77);  // level 0 keeps an entry
    EXPECT_TRUE(book.has_skill(1000001));
    EXPECT_EQ(book.get_level(1000001), 0);
    EXPECT_EQ(book.get_masterlevel(1000001), 10);
    EXPECT_EQ(book.get_expiration(1000001), 77);

    book.set_skill(1000001, 4, 20, 88);  // overwrites all three
    EXPECT_EQ(book.get_level(1000001), 4);
    EXPECT_EQ(book.get_masterlevel(1000001), 20);
    EXPECT_EQ(book.get_expiration(1000001), 88);

    book.set_skill(1000003, -1, 5, 5);  // removing an absent skill changes nothing
    EXPECT_FALSE(book.has_skill(1000003));

    // A level of -1 removes the entry, after which the getters fall back to 0.
    book.set_skill(1000001, -1, 0, 0);
    EXPECT_FALSE(book.has_skill(1000001));
    EXPECT_EQ(book.get_level(1000001), 0);
    EXPECT_EQ(book.get_masterlevel(1000001), 0);
    EXPECT_EQ(book.get_expiration(1000001), 0);
}

TEST_F(SkillBookTest, PassivesInAscendingIdOrder) {
    ASSERT_TRUE(SkillData::get(4000000).is_passive());
    ASSERT_TRUE(SkillData::get(1000001).is_passive());
    ASSERT_FALSE(SkillData::get(1001005).is_passive());
    book.set_skill(4000000, 3, 20, 0);
    book.set_skill(1001005, 1, 20, 0);
    // Level 0 still counts as an entry, so this passive is collected, while the active skill
    // 1001005 is left out.
    book.set_skill(1000001, 0, 20, 0);
    const std::map<int32_t, int32_t> expected = {{1000001, 0}, {4000000, 3}};
    EXPECT_EQ(book.collect_passives(), expected);
}

TEST_F(SkillBookTest, RequiredSkillsOnlyForLearnedSkills) {
    EXPECT_TRUE(book.collect_required(1001005).empty());
    // Being in the book is enough, even at level 0; before this call the same lookup was empty.
    book.set_skill(1001005, 0, 20, 0);
    const auto required = book.collect_required(1001005);
    EXPECT_EQ(required.size(), 2u);
    EXPECT_EQ(required.at(1000002), 3);
    EXPECT_EQ(required.at(1000001), 1);
}

}  // namespace
}  // namespace pq
