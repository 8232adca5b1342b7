/*
 * Writes small skill and string archives, mounts them and checks the icon, book name and skill ids
 * that JobData reads from them. Nodes are written before mount, and get comes last because a job's
 * record is kept once built. Job numbers are padded to three digits, so job 0 reads 000.img while
 * 2112 keeps its four digits.
 */
#include <gtest/gtest.h>

#include "data/cache/job_data.h"
#include "data/nx/nx_files.h"
#include "../../support/records_archives.h"

namespace pq {
namespace {

using test::RecordArchives;

class JobDataTest : public RecordArchives {};

TEST_F(JobDataTest, BooksByPaddedJobKey) {
    NxWriter skill, strings;
    auto& beginner = skill.root()["000.img"];
    beginner["info"]["icon"] = NxPixels::pattern(8, 8, 3);
    beginner["skill"]["0001000"]["icon"] = NxPixels::pattern(2, 2, 1);
    beginner["skill"]["0001004"];
    strings.root()["Skill.img"]["000"]["bookName"] = "Beginner";

    auto& warrior = skill.root()["100.img"]["skill"];
    // Parsing skips leading blanks and stops at the first non-digit, so " 7" gives 7 and "12abc"
    // gives 12.
    for (const char* name : {"1001003", "1001004", "info", "0", "12abc", " 7", "99999999999"}) {
        warrior[name];
    }
    strings.root()["Skill.img"]["100"]["bookName"] = "Swordsman";

    skill.root()["2112.img"]["skill"]["21120002"];
    skill.root()["211.img"]["skill"]["2110000"];  // never read for job 2112
    mount(skill, "Skill.nx", nx_skill);
    mount(strings, "String.nx", nx_string);

    const JobData& job0 = JobData::get(0);
    EXPECT_TRUE(job0.get_icon().is_valid());
    EXPECT_EQ(job0.get_name(), "Beginner");
    EXPECT_EQ(job0.get_skills(), (std::vector<int32_t>{1000, 1004}));

    // Children come in archive (name) order; names without a leading number,
    // or whose number is 0 or too large, are left out.
    const JobData& job100 = JobData::get(100);
    EXPECT_EQ(job100.get_name(), "Swordsman");
    EXPECT_FALSE(job100.get_icon().is_valid());
    // Names sort as text: the blank comes before the digits, and "1001003" before "12abc".
    EXPECT_EQ(job100.get_skills(), (std::vector<int32_t>{7, 1001003, 1001004, 12}));

    EXPECT_EQ(JobData::get(2112).get_skills(), (std::vector<int32_t>{21120002}));

    const JobData& none = JobData::get(555);
    EXPECT_TRUE(none.get_skills().empty());
    EXPECT_EQ(none.get_name(), "");
    // Even a job without nodes keeps one record at a fixed address.
    EXPECT_EQ(&JobData::get(555), &none);
}

}  // namespace
}  // namespace pq
