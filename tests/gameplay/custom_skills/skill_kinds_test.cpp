/*
 * Checks the lookups that read a custom skill's kind and base skill from the skill archive, and
 * the cache behind them. Each test writes a small archive to a temporary folder and points the
 * global nx_skill at its root. The lookups read through that global and remember their answers, so
 * they are reset both before and after a test.
 */
#include "gameplay/custom_skills/skill_kinds.h"

#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "nxwrite/nx_writer.h"

#include "../../support/nx_temp_dir.h"

#include <gtest/gtest.h>

#include <memory>

namespace pq {
namespace {

class SkillKinds : public ::testing::Test {
protected:
    void SetUp() override {
        reset_skill_kinds();
        NxWriter writer;
        auto& skills = writer.root()["001.img"]["skill"];
        // These two ids lie just outside the custom range but carry a valid kind, so an empty
        // answer for them comes from the range and not from missing data.
        skills["0009999"]["quillZone"] = "trap";
        skills["0020000"]["quillZone"] = "trap";
        skills["0010001"]["quillZone"] = "Trap";
        skills["0010002"]["quillZone"] = "mend";
        skills["0010003"]["quillZone"] = "door";
        skills["0010004"]["quillBase"] = 2001002;
        skills["0010005"]["quillZone"] = "rescue";
        writer.save(dir.file("Skill.nx"));
        file = std::make_unique<NxFile>(dir.file("Skill.nx"));
        nx_skill = file->root();
    }
    void TearDown() override {
        // nx_skill is a global that outlives the fixture, so it lets go of the archive's nodes
        // before file is destroyed.
        nx_skill = NxNode();
        reset_skill_kinds();
    }

    test::NxTempDir dir;
    std::unique_ptr<NxFile> file;
};

TEST_F(SkillKinds, KindsOfTheCustomRangeOnly) {
    EXPECT_EQ(skill_zone_kind(9999), "");
    EXPECT_EQ(skill_zone_kind(20000), "");
    EXPECT_EQ(skill_zone_kind(10001), "");  // "Trap" is not a kind
    EXPECT_EQ(skill_zone_kind(10003), "door");
    EXPECT_TRUE(is_support_skill(10002));
    EXPECT_FALSE(is_support_skill(10003));
    EXPECT_FALSE(is_rescue_or_revive("mend"));
    EXPECT_TRUE(is_rescue_or_revive(skill_zone_kind(10005)));
    EXPECT_EQ(skill_quill_base(10004), 2001002);
    EXPECT_EQ(skill_quill_base(9999), 0);
}

TEST_F(SkillKinds, ASecondLookupReadsNothing) {
    EXPECT_EQ(skill_zone_kind(10004), "");
    EXPECT_EQ(skill_zone_kind(10003), "door");
    nx_skill = NxNode();  // the archive is gone: only the cache can answer
    // 10004 has no quillZone, so this shows that an empty answer is cached as well.
    EXPECT_EQ(skill_zone_kind(10004), "");
    EXPECT_EQ(skill_zone_kind(10003), "door");
    // The archive held 2001002 for this skill, but the base is remembered apart from the kind and
    // was not asked for while the archive was there.
    EXPECT_EQ(skill_quill_base(10004), 0);  // never looked up
}

TEST_F(SkillKinds, CustomSkillNodesAndAnchors) {
    EXPECT_TRUE(custom_skill_node(10003).exists());
    EXPECT_FALSE(custom_skill_node(10099).exists());
    EXPECT_FALSE(SkillObjectManager::is_anchor_skill(9999));
    EXPECT_FALSE(SkillObjectManager::is_anchor_skill(10003));
}

}  // namespace
}  // namespace pq
