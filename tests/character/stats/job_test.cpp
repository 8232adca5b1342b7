/*
 * Checks what a job derives from its numeric id: level, name, the chain of jobs leading to it, the
 * skills it may use, and its primary and secondary stats. The chain is central, since is_sub_job
 * searches it and can_use depends on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/stats/job.h"

namespace pq {
namespace {

// Collects the chain from the base job at level 0 up to level 4; levels the job has not reached
// read 0.
std::vector<uint16_t> subjobs(const Job& job) {
    std::vector<uint16_t> out;
    for (uint16_t level = 0; level <= 4; ++level) out.push_back(job.get_subjob(level));
    return out;
}

TEST(JobTest, LevelsAndNames) {
    struct Case { uint16_t id; uint16_t level; const char* name; };
    // The digits set the level: 100 is 1, 110 is 2, 111 is 3 and 112 is 4. The GM branch differs:
    // 900 is itself a base job, so 910 is level 1 where 110 is level 2.
    const Case cases[] = {
        {0, 0, "Adventurer"},   {900, 0, "GM"},          {1000, 0, "Adventurer"}, {2000, 0, "Adventurer"},
        {100, 1, "Adventurer"}, {110, 2, "Adventurer"},  {111, 3, "Adventurer"},  {112, 4, "Adventurer"},
        {910, 1, "GM"},         {2111, 3, "Adventurer"}, {2112, 4, "Adventurer"}, {1500, 1, "Adventurer"},
    };
    for (const auto& c : cases) {
        const Job job(c.id);
        EXPECT_EQ(job.get_id(), c.id);
        EXPECT_EQ(job.get_level(), c.level) << c.id;
        EXPECT_EQ(job.get_name(), c.name) << c.id;
    }
    const Job beginner;
    EXPECT_EQ(beginner.get_id(), 0);
    EXPECT_EQ(beginner.get_name(), "Adventurer");
}

TEST(JobTest, ChangeJobRecomputesEverything) {
    Job job(910);
    // Moving from GM to another branch must leave nothing behind in name, level or chain.
    job.change_job(112);
    EXPECT_EQ(job.get_name(), "Adventurer");
    EXPECT_EQ(job.get_level(), 4);
    EXPECT_EQ(subjobs(job), (std::vector<uint16_t>{0, 100, 110, 111, 112}));
}

TEST(JobTest, SubJobsAlongThePath) {
    struct Case { uint16_t id; std::vector<uint16_t> expected; };
    const Case cases[] = {
        {112, {0, 100, 110, 111, 112}},
        {111, {0, 100, 110, 111, 0}},
        {910, {900, 910, 0, 0, 0}},
        {2111, {2000, 2100, 2110, 2111, 0}},
        {1000, {1000, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(subjobs(Job(c.id)), c.expected) << c.id;
    }
    EXPECT_TRUE(Job(111).is_sub_job(0));   // level 4 of a level-3 job reads 0
    EXPECT_TRUE(Job(111).is_sub_job(110));
    EXPECT_FALSE(Job(111).is_sub_job(112));
    EXPECT_FALSE(Job(2112).is_sub_job(0));  // level 4 with a non-zero base job
    EXPECT_TRUE(Job(2112).is_sub_job(2000));
}

TEST(JobTest, CanUseSkillsOfItsPathOnly) {
    struct Case { uint16_t job; int32_t skill; bool usable; };
    // A skill belongs to the job given by its id divided by 10000, and that job must be on the
    // chain. 1101004 gives 110, which job 100 lacks; 8 gives 0, the base job of 100; 21120001
    // gives 2112, one step beyond 2111.
    const Case cases[] = {
        {100, 1001003, true},    // level-1 sub job
        {100, 1101004, false},   // 110 is not on job 100's path yet
        {100, 8, true},          // beginner skill
        {0, 8, true},
        {910, 9101000, true},    // GM's level-1 sub job is 910
        {910, 9001000, true},    // and its base job 900
        {112, 1121008, true},
        {112, 1201000, false},   // another branch
        {2111, 20001000, true},  // 2000 base
        {2111, 21120001, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Job(c.job).can_use(c.skill), c.usable) << c.job << " " << c.skill;
    }
}

TEST(JobTest, PrimaryAndSecondaryStatistics) {
    struct Case { uint16_t job; int32_t weapon; EquipStat primary; EquipStat secondary; };
    // A weapon type other than 0 decides the pair whatever the job: job 200 with 130 gets STR and
    // DEX, and job 300 with 170 does too. Weapon 0 leaves the choice to the job, so 310 gets DEX
    // and STR.
    const Case cases[] = {
        {100, 133, EquipStat::LUK, EquipStat::DEX},  {100, 147, EquipStat::LUK, EquipStat::DEX},
        {100, 137, EquipStat::INT, EquipStat::LUK},  {100, 138, EquipStat::INT, EquipStat::LUK},
        {200, 145, EquipStat::DEX, EquipStat::STR},  {200, 149, EquipStat::DEX, EquipStat::STR},
        {200, 130, EquipStat::STR, EquipStat::DEX},  {300, 170, EquipStat::STR, EquipStat::DEX},
        {230, 0, EquipStat::INT, EquipStat::LUK},    {800, 0, EquipStat::INT, EquipStat::LUK},
        {310, 0, EquipStat::DEX, EquipStat::STR},    {412, 0, EquipStat::LUK, EquipStat::DEX},
        {2000, 0, EquipStat::STR, EquipStat::DEX},   {0, 0, EquipStat::STR, EquipStat::DEX},
    };
    for (const auto& c : cases) {
        const Job job(c.job);
        EXPECT_EQ(job.get_primary(c.weapon), c.primary) << c.job << " " << c.weapon;
        EXPECT_EQ(job.get_secondary(c.weapon), c.secondary) << c.job << " " << c.weapon;
    }
}

}  // namespace
}  // namespace pq
