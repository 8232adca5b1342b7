/*
 * Writes skill and text nodes into archives, mounts them and checks what SkillData makes of them:
 * statistics per level, flags, requirements, cooldowns and level texts. Each case fills the
 * writers first, then calls mount_all, then reads through SkillData::get. Records stay cached for
 * the whole program, so cases read ids of their own, with 3221007 as the shared exception. A new
 * case needs an unused id, or it may see a record built from another case's archive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/cache/skill_class_table.h"
#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"
#include "../../support/records_archives.h"

namespace pq {
namespace {

using test::RecordArchives;

class SkillDataTest : public RecordArchives {
protected:
    void SetUp() override {
        // The base fixture is set up first, because the assertion below may leave this function
        // early.
        RecordArchives::SetUp();
        ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
    }
    // The pool is process-wide: later cases, whatever their order, find the
    // built-in one.
    void TearDown() override {
        replace_skill_pool(builtin_skill_pool());
        RecordArchives::TearDown();
    }

    // The skill node of id in the usual place.
    NxWriter::Node& skill_node(int32_t id) {
        // Dividing by 10000 gives the job: 1001004 lies in 100.img and 11101005 in 1110.img. For
        // 1004 the job is 0, padded to 000.img, and the skill name becomes 0001004. An id that
        // already has enough digits is left unpadded.
        std::string job = std::to_string(id / 10000);
        while (job.size() < 3) job.insert(0, "0");
        std::string name = std::to_string(id);
        while (name.size() < 7) name.insert(0, "0");
        return skill_.root()[job + ".img"]["skill"][name];
    }
    // Texts lie directly under Skill.img by padded skill id, without the job level that the skill
    // archive has.
    NxWriter::Node& text_node(int32_t id) {
        // Padded in one step: inserting a byte at a time trips g++ 12's
        // -Wrestrict false positive at -O2.
        std::string name = std::to_string(id);
        if (name.size() < 7) name = std::string(7 - name.size(), '0') + name;
        return strings_.root()["Skill.img"][name];
    }
    // Levels 1 to count with damage 100 + level and mpCon level.
    void add_levels(int32_t id, int count) {
        for (int n = 1; n <= count; ++n) {
            // The reference comes from a fresh lookup by name each time, so calling this again for
            // the same id adds to or overwrites the same levels.
            auto& level = skill_node(id)["level"][std::to_string(n)];
            level["damage"] = 100 + n;
            level["mpCon"] = n;
            level["cooltime"] = n;
        }
    }
    // 3221007 has rules of its own (plain damage 300, a fixed cooldown); the
    // record is cached for the whole program, so every case that reads it
    // writes the same node: one level without damage, a ball.
    void add_damageless_heavy_strike() {
        skill_node(3221007)["level"]["1"]["mpCon"] = 4;
        skill_node(3221007)["ball"]["0"] = 1;  // a class 0 row: the ball makes it an attack
    }
    // Call this after all nodes are written and before the first SkillData::get of the case.
    void mount_all() {
        mount(skill_, "Skill.nx", nx_skill);
        mount(strings_, "String.nx", nx_string);
    }

    NxWriter skill_;
    NxWriter strings_;
};

TEST_F(SkillDataTest, NodesByPaddedJobAndSkillId) {
    for (int32_t id : {1001004, 1004, 11101005}) {
        skill_node(id)["icon"] = NxPixels::pattern(3, 3, 1);
        skill_node(id)["iconDisabled"] = NxPixels::pattern(3, 3, 2);
        skill_node(id)["level"]["1"]["damage"] = 150;
        text_node(id)["name"] = "skill " + std::to_string(id);
        text_node(id)["desc"] = "does things";
    }
    mount_all();
    for (int32_t id : {1001004, 1004, 11101005}) {
        const SkillData& data = SkillData::get(id);
        EXPECT_EQ(data.get_name(), "skill " + std::to_string(id));
        EXPECT_EQ(data.get_desc(), "does things");
        EXPECT_EQ(data.get_levels(), 1) << id;
        // Damage is stored in percent and read as a factor: 150 becomes 1.5.
        EXPECT_FLOAT_EQ(data.get_stats(1).damage, 1.5f) << id;
        EXPECT_TRUE(data.get_icon(SkillData::NORMAL).is_valid()) << id;
        EXPECT_TRUE(data.get_icon(SkillData::DISABLED).is_valid()) << id;
        EXPECT_FALSE(data.get_icon(SkillData::MOUSEOVER).is_valid()) << id;
        // Index 3 lies past the three icon states and must give an invalid texture instead of
        // reading beyond them.
        EXPECT_FALSE(data.get_icon(3).is_valid());
    }
}

TEST_F(SkillDataTest, LevelsAndMasterLevels) {
    add_levels(1001005, 20);
    // Only the two highest levels get x, with different values, so the checks can tell the top
    // properties from those one level below.
    skill_node(1001005)["level"]["20"]["x"] = 20;
    skill_node(1001005)["level"]["19"]["x"] = 19;
    add_levels(1121001, 20);
    add_levels(1000002, 3);
    add_levels(4211005, 10);
    mount_all();

    const SkillData& plain = SkillData::get(1001005);
    EXPECT_EQ(plain.get_levels(), 20);
    EXPECT_EQ(plain.get_masterlevel(), 20);
    EXPECT_EQ(plain.get_top_properties().at("x"), 20);
    EXPECT_EQ(plain.get_top_properties().at("damage"), 120);
    EXPECT_EQ(plain.get_below_top_properties().at("x"), 19);
    // The archive has 20 levels here, yet the master level is 30. The next two ids also differ
    // from their level counts, 3 giving 100 and 10 giving 20, while 1001005 above simply takes its
    // level count.
    EXPECT_EQ(SkillData::get(1121001).get_masterlevel(), 30);
    EXPECT_EQ(SkillData::get(1000002).get_masterlevel(), 100);
    EXPECT_EQ(SkillData::get(4211005).get_masterlevel(), 20);
    // An id without any node still yields a usable record, with zero levels.
    const SkillData& none = SkillData::get(1001099);
    EXPECT_EQ(none.get_levels(), 0);
    EXPECT_EQ(none.get_masterlevel(), 0);
}

TEST_F(SkillDataTest, LevelStatisticsAndDefaults) {
    auto& full = skill_node(1001006)["level"]["1"];
    full["damage"] = 250;
    full["mad"] = 30;
    full["fixdamage"] = 40;
    full["mastery"] = 15;
    full["attackCount"] = 3;
    full["mobCount"] = 6;
    full["bulletCount"] = 2;
    full["bulletConsume"] = 5;
    full["hpCon"] = 7;
    full["mpCon"] = 8;
    full["prop"] = 60;
    full["range"] = 150;
    full["lt"] = NxVector{-100, -50};
    full["rb"] = NxVector{20, 10};
    full["time"] = 120;
    auto& bare = skill_node(1001006)["level"]["2"];
    // Every other field is left out, so level 2 shows the defaults.
    bare["bulletCount"] = 4;
    auto& garbled = skill_node(1001006)["level"]["3"];
    garbled["damage"] = "lots";
    garbled["mobCount"] = "several";
    garbled["prop"] = "often";
    skill_node(3201005)["level"]["1"]["mpCon"] = 1;  // no bulletCount
    mount_all();

    const SkillData& data = SkillData::get(1001006);
    const SkillData::Stats& s = data.get_stats(1);
    EXPECT_FLOAT_EQ(s.damage, 2.5f);
    EXPECT_EQ(s.matk, 30);
    EXPECT_EQ(s.fixdamage, 40);
    EXPECT_EQ(s.mastery, 15);
    EXPECT_EQ(s.attackcount, 3);
    EXPECT_EQ(s.mobcount, 6);
    EXPECT_EQ(s.bulletcount, 2);
    EXPECT_EQ(s.bulletcost, 5);
    EXPECT_EQ(s.hpcost, 7);
    EXPECT_EQ(s.mpcost, 8);
    // Chance and horizontal range are percentages too: 60 becomes 0.6 and 150 becomes 1.5.
    EXPECT_FLOAT_EQ(s.chance, 0.6f);
    EXPECT_FLOAT_EQ(s.hrange, 1.5f);
    // The rectangle takes left, right, top, bottom, while the archive stores two corners. Corners
    // (-100, -50) and (20, 10) therefore become -100, 20, -50, 10.
    EXPECT_EQ(s.range, Rectangle<int16_t>(-100, 20, -50, 10));
    EXPECT_FLOAT_EQ(s.critical, 0.0f);
    EXPECT_FLOAT_EQ(s.ignoredef, 0.0f);
    EXPECT_EQ(data.get_time(1), 120);

    const SkillData::Stats& d = data.get_stats(2);
    EXPECT_EQ(d.attackcount, 1);
    EXPECT_EQ(d.mobcount, 1);
    EXPECT_EQ(d.bulletcount, 4);
    EXPECT_EQ(d.bulletcost, 4);  // the bullet count when absent
    EXPECT_FLOAT_EQ(d.chance, 1.0f);
    EXPECT_FLOAT_EQ(d.hrange, 1.0f);
    EXPECT_FLOAT_EQ(d.damage, 0.0f);

    // Numeric fields stored as text that is no number read as their defaults.
    const SkillData::Stats& g = data.get_stats(3);
    EXPECT_FLOAT_EQ(g.damage, 0.0f);
    EXPECT_EQ(g.mobcount, 1);
    EXPECT_FLOAT_EQ(g.chance, 1.0f);

    // No record for the level: the shared zero record.
    EXPECT_EQ(data.get_stats(0).mobcount, 0);
    // Comparing addresses shows that levels without a record share one object. Its mobcount is 0,
    // unlike the default of 1 for a level that exists but lacks the field.
    EXPECT_EQ(&data.get_stats(0), &data.get_stats(-5));

    const SkillData::Stats& arrows = SkillData::get(3201005).get_stats(1);
    // The level has no bulletCount, yet this skill fires 2 at a cost of 1. The cost does not
    // follow the count here, as it did for level 2 of 1001006.
    EXPECT_EQ(arrows.bulletcount, 2);
    EXPECT_EQ(arrows.bulletcost, 1);
}

// The counts are 8 bits wide: an archive value beyond holds at the edge
// instead of wrapping (256 read as 0 would make an attack hit nobody).
TEST_F(SkillDataTest, CountsBeyondEightBitsHoldAtTheEdge) {
    struct Case {
        int64_t value;
        uint8_t count;
    };
    // The value 255 still fits and must stay exact, 256 and above hold at 255, and negative values
    // hold at 0. The value 2^40 has all its low 32 bits clear, so narrowing it before the limit is
    // applied would give 0.
    const Case cases[] = {{255, 255}, {256, 255}, {257, 255}, {int64_t{1} << 40, 255}, {-1, 0}, {-256, 0}};
    int level = 0;
    for (const Case& c : cases) {
        // Each value gets its own level, counted from 1. The loop after mounting counts the same
        // way, so both must walk the cases in the same order.
        auto& node = skill_node(2001099)["level"][std::to_string(++level)];
        node["mobCount"] = c.value;
        node["attackCount"] = c.value;
        node["bulletCount"] = c.value;
    }
    mount_all();
    level = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const SkillData::Stats& s = SkillData::get(2001099).get_stats(++level);
        EXPECT_EQ(s.mobcount, c.count);
        EXPECT_EQ(s.attackcount, c.count);
        EXPECT_EQ(s.bulletcount, c.count);
    }
}

TEST_F(SkillDataTest, DescriptionIsCutBeforeRequiredSkills) {
    // The marker starts with a backslash and the letter n as two characters, not with a line
    // break. The text before it is kept, and everything from the backslash on is dropped.
    text_node(1001007)["desc"] = "Hits hard.\\nRequired Skill : Level 5 Slash";
    text_node(1001008)["desc"] = "\\nRequired Skil";  // 15 characters: never cut
    text_node(1001009)["desc"] = "Plain text without the marker";
    // The text is the 16-character marker and nothing else, so the cut leaves an empty
    // description.
    text_node(1001010)["desc"] = "\\nRequired Skill";
    mount_all();
    EXPECT_EQ(SkillData::get(1001007).get_desc(), "Hits hard.");
    EXPECT_EQ(SkillData::get(1001008).get_desc(), "\\nRequired Skil");
    EXPECT_EQ(SkillData::get(1001009).get_desc(), "Plain text without the marker");
    EXPECT_EQ(SkillData::get(1001010).get_desc(), "");
}

TEST_F(SkillDataTest, PassiveAndAttackFlags) {
    skill_node(1000)["level"]["1"]["mpCon"] = 1;
    skill_node(4001334)["level"]["1"]["damage"] = 0;
    skill_node(2001002)["level"]["1"]["damage"] = 200;  // class 1 row, but deals damage
    skill_node(2101002)["level"]["1"]["mad"] = 50;      // class 3: magic does not count
    skill_node(2001006)["ball"]["0"] = 1;               // no class row: ball ignored
    skill_node(1001011)["summon"]["0"] = 1;
    skill_node(1001011)["level"]["1"]["damage"] = 100;
    skill_node(1001012)["invisible"] = 1;
    skill_node(1001013)["invisible"] = "1";
    skill_node(1001012)["elemAttr"] = "f";
    mount_all();

    // Passive and attack are separate answers, and several skills here are neither. The passive
    // fallback for ids without a row looks at the last four digits: 5000000 ends in 0000 and is
    // passive, 1000 ends in 1000 and is not.
    struct Case { int32_t id; bool passive; bool attack; };
    const Case cases[] = {
        {5000000, true, false},   // no row, last four digits below 1000
        {4001334, false, false},  // class 0 row, but no ball, damage or flags
        {1000, false, true},      // no row, last four digits 1000; flag table
        {1000000, true, false},   // class 4 row
        {2001002, false, true},   // damage > 0
        {2101002, false, false},  // magic attack alone, not a class 0 row
        {2001006, false, false},
        {1001011, false, false},  // summons are never attacks
    };
    for (const auto& c : cases) {
        const SkillData& data = SkillData::get(c.id);
        EXPECT_EQ(data.is_passive(), c.passive) << c.id;
        EXPECT_EQ(data.is_attack(), c.attack) << c.id;
    }
    EXPECT_TRUE(SkillData::get(1001011).is_summon());
    EXPECT_TRUE(SkillData::get(1001012).is_invisible());
    // The flag counts only when stored as a number; the text "1" leaves the skill visible.
    EXPECT_FALSE(SkillData::get(1001013).is_invisible());
    EXPECT_EQ(SkillData::get(1001012).get_element(), "f");
    EXPECT_EQ(SkillData::get(2001004).get_flags(), 3);
}

TEST_F(SkillDataTest, ClassZeroRowsLetBallsAndMagicMarkAttacks) {
    // Both skills have class 0 rows, where a ball or magic attack is enough. The case above shows
    // the same nodes without effect on skills of other classes or without a row.
    skill_node(2201005)["ball"]["0"] = 1;
    skill_node(2201004)["level"]["1"]["mad"] = 40;
    mount_all();
    EXPECT_TRUE(SkillData::get(2201005).is_attack());
    const SkillData& magic = SkillData::get(2201004);
    EXPECT_TRUE(magic.is_attack());
    // The skill is an attack with no damage field, but its magic attack keeps the weapon damage
    // default of 1.0 from being filled in.
    EXPECT_FLOAT_EQ(magic.get_stats(1).damage, 0.0f);  // magic attack counts as damage
}

TEST_F(SkillDataTest, CustomSkillsFollowQuillType) {
    skill_node(10005)["quillType"] = "attack";
    skill_node(10006)["quillType"] = "passive";
    skill_node(10007)["quillType"] = "Passive";
    mount_all();
    // The new pool goes in before the first get, since a record is kept once it is built. Its
    // first id, 10005, lies in the custom range.
    ASSERT_TRUE(replace_skill_pool({{10005, 4, 0, 0, 1}, {10006, 0, 1, 0, 1}, {10007, 4, 0, 0, 1}}));
    // The skill has a class 4 row, which makes 1000000 passive in the built-in pool, but quillType
    // "attack" decides against it.
    EXPECT_TRUE(SkillData::get(10005).is_passive() == false);
    EXPECT_TRUE(SkillData::get(10005).get_flags() & SkillData::ATTACK_FLAG);
    EXPECT_TRUE(SkillData::get(10006).is_passive());  // against its class row
    // The comparison is case-sensitive, so "Passive" does not match, and the class 4 row does not
    // make the skill passive either.
    EXPECT_FALSE(SkillData::get(10007).is_passive());
}

TEST_F(SkillDataTest, AttacksWithoutDamageHitAtWeaponDamage) {
    skill_node(1111003)["level"]["1"]["mpCon"] = 4;
    skill_node(1111003)["level"]["2"]["mpCon"] = 5;
    add_damageless_heavy_strike();
    skill_node(1111005)["level"]["1"]["mpCon"] = 4;
    skill_node(1111005)["level"]["1"]["damage"] = "300";  // a numeric text is damage too
    mount_all();

    const SkillData& plain = SkillData::get(1111003);
    ASSERT_TRUE(plain.is_attack());
    EXPECT_FLOAT_EQ(plain.get_stats(1).damage, 1.0f);
    EXPECT_FLOAT_EQ(plain.get_stats(2).damage, 1.0f);
    // The filled-in damage also reaches the top level's properties, in percent: 1.0 in the
    // statistics is 100 here.
    EXPECT_EQ(plain.get_top_properties().at("damage"), 100);

    const SkillData& heavy = SkillData::get(3221007);
    // This skill's own rule gives 300 percent in place of the usual 100.
    EXPECT_FLOAT_EQ(heavy.get_stats(1).damage, 3.0f);
    EXPECT_EQ(heavy.get_top_properties().at("damage"), 300);

    const SkillData& text = SkillData::get(1111005);
    // The text "300" is parsed as a number, so the default of 100 must not replace it.
    EXPECT_FLOAT_EQ(text.get_stats(1).damage, 3.0f);
    EXPECT_EQ(text.get_top_properties().at("damage"), 300);
}

TEST_F(SkillDataTest, RequiredWeaponAndSkills) {
    skill_node(1001014)["weapon"] = 30;
    skill_node(1001015)["weapon"] = 34;
    skill_node(9001000)["weapon"] = 30;
    skill_node(9101000)["weapon"] = 45;
    skill_node(1001016)["req"]["1001004"] = 3;
    skill_node(1001016)["req"]["1001005"] = 5;
    skill_node(1001016)["req"]["junk"] = 2;
    mount_all();
    // The weapon type is the stored number plus 100, so 30 gives 130. The value 34 would give 134,
    // which is not accepted and reads as 0, meaning no required weapon.
    EXPECT_EQ(SkillData::get(1001014).get_required_weapon(), 130);
    EXPECT_EQ(SkillData::get(1001015).get_required_weapon(), 0);
    EXPECT_EQ(SkillData::get(1001017).get_required_weapon(), 0);  // absent
    // The same value 30 gave 130 for 1001014, but for this id it is ignored.
    EXPECT_EQ(SkillData::get(9001000).get_required_weapon(), 0);
    EXPECT_EQ(SkillData::get(9101000).get_required_weapon(), 0);
    const auto& req = SkillData::get(1001016).get_reqskills();
    EXPECT_EQ(req.size(), 3u);
    EXPECT_EQ(req.at(1001004), 3);
    EXPECT_EQ(req.at(1001005), 5);
    // A name that is no number is kept under the key -1 with its level, so callers walking this
    // map can meet an id that belongs to no skill.
    EXPECT_EQ(req.at(-1), 2);
}

TEST_F(SkillDataTest, Cooldowns) {
    add_levels(1001018, 20);
    add_levels(3101005, 2);
    add_damageless_heavy_strike();
    mount_all();
    const SkillData& data = SkillData::get(1001018);
    // The helper stores the level number as cooltime, so level 5 gives 5. Level 25 lies above the
    // archive and uses the top level's 20, and level 0 gives none.
    EXPECT_EQ(data.get_cooldown(5), 5);
    EXPECT_EQ(data.get_cooldown(25), 20);
    EXPECT_EQ(data.get_cooldown(0), 0);
    // The archive says 1 and 2 for this skill, but a fixed cooldown of 4 wins at any level asked
    // here, even 50.
    EXPECT_EQ(SkillData::get(3101005).get_cooldown(1), 4);
    EXPECT_EQ(SkillData::get(3101005).get_cooldown(50), 4);
    EXPECT_EQ(SkillData::get(3221007).get_cooldown(2), 4);
}

TEST_F(SkillDataTest, LevelProperties) {
    auto& top = skill_node(1001019)["level"]["1"];
    top["a"] = 5;
    // Blanks around the number and a plus sign are accepted, so this reads as 12.
    top["b"] = " +12\t";
    top["c"] = "-5";
    // Unlike job skill names, a property must be a number to its end, so trailing letters drop the
    // key.
    top["d"] = "12abc";
    // Eleven digits are one too many, and the key is dropped instead of wrapped.
    top["e"] = "12345678901";
    top["f"] = "4294967297";  // ten digits: wraps to 32 bits
    top["g"] = 2.5;
    top["h"] = "+";
    // Integer nodes are cut to 32 bits as well, so 2^32 + 3 becomes 3. The real number 2.5 above
    // is left out altogether.
    top["i"] = (int64_t{1} << 32) + 3;
    mount_all();
    const auto& props = SkillData::get(1001019).get_top_properties();
    EXPECT_EQ(props, (SkillLevelProperties{{"a", 5}, {"b", 12}, {"c", -5}, {"f", 1}, {"i", 3}}));
}

TEST_F(SkillDataTest, LevelIntegersWithinAndAboveTheArchive) {
    add_levels(1001020, 20);
    // Both levels get the same values on purpose: growth above the archive does not depend on the
    // difference between them, only on the key being present in level 19 too.
    for (int n : {19, 20}) {
        auto& level = skill_node(1001020)["level"][std::to_string(n)];
        level["damage"] = 200;
        level["mpCon"] = 20;
        level["x"] = 5;
        level["time"] = 30;
    }
    skill_node(1001020)["level"]["3"]["y"] = 7;
    add_levels(1001021, 20);
    skill_node(1001021)["level"]["20"]["x"] = 5;  // not in level 19
    mount_all();

    const SkillData& data = SkillData::get(1001020);
    const SkillData::Stats& derived = data.get_stats(23);
    // Level 23 lies three above the top: 200 + 3 = 203 percent, read as 2.03. The MP cost stays at
    // 20.
    EXPECT_NEAR(derived.damage, 2.03f, 1e-6);
    EXPECT_EQ(derived.mpcost, 20);
    EXPECT_EQ(derived.mobcount, data.get_stats(20).mobcount);
    EXPECT_FLOAT_EQ(derived.chance, 1.0f);
    // The derived record must keep its address, since the reference taken above is still in use
    // after later calls.
    EXPECT_EQ(&data.get_stats(23), &derived);  // computed once
    EXPECT_EQ(data.get_stats(1000).mobcount, 0);  // beyond 999: zero record

    EXPECT_EQ(data.get_level_int("x", 23), 8);
    EXPECT_EQ(data.get_level_int("y", 3), 7);
    // Only level 3 has y, so nothing can be carried above the archive and the result is 0.
    EXPECT_EQ(data.get_level_int("y", 23), 0);
    EXPECT_EQ(data.get_level_int("x", 0), 0);
    EXPECT_EQ(data.get_level_int("", 3), 0);
    // Level 5000 is held at 999, which is 979 above the top level 20. Statistics treat such a
    // level differently and return the zero record.
    EXPECT_EQ(data.get_level_int("x", 5000), 5 + 979);  // taken as level 999
    // Without x in level 19 the value does not grow and stays 5 at level 23.
    EXPECT_EQ(SkillData::get(1001021).get_level_int("x", 23), 5);

    EXPECT_EQ(data.get_time(20), 30);
    EXPECT_EQ(data.get_time(25), 35);
    EXPECT_EQ(data.get_time(5000), 30 + 979);
    // Level 3 exists but has no time field, which reads as 0.
    EXPECT_EQ(data.get_time(3), 0);
}

TEST_F(SkillDataTest, LevelTexts) {
    add_levels(1001022, 20);
    auto& top = skill_node(1001022)["level"]["20"];
    top["damage"] = 200;
    top["mpCon"] = 20;
    auto& below = skill_node(1001022)["level"]["19"];
    below["damage"] = 199;
    below["mpCon"] = 19;
    for (int n = 1; n <= 20; ++n) {
        // Each text carries its own numbers, so a wrong level shows at once: level 5 reads 100 +
        // 25 = 125.
        text_node(1001022)["h" + std::to_string(n)] = "Costs " + std::to_string(n) + " MP, deals " +
                                                       std::to_string(100 + 5 * n) + "% damage";
    }
    text_node(1001022)["h20"] = "Costs 20 MP, deals 200% damage";
    // No level texts at all.
    auto& plain = skill_node(1001023)["level"]["1"];
    plain["mpCon"] = 15;
    plain["damage"] = 150;
    plain["mobCount"] = 3;
    auto& buff = skill_node(1001024)["level"]["1"];
    buff["mpCon"] = 10;
    buff["mad"] = 12;
    buff["attackCount"] = 2;
    buff["time"] = 60;
    mount_all();

    const SkillData& data = SkillData::get(1001022);
    EXPECT_EQ(data.get_level_desc(5), "Costs 5 MP, deals 125% damage");
    // Level 22 has no text, so the one of level 20 serves as a template. Damage 200 grows by two
    // to 202, while the MP cost keeps its 20.
    EXPECT_EQ(data.get_level_desc(22), "Costs 20 MP, deals 202% damage");
    EXPECT_EQ(&data.get_level_desc(22), &data.get_level_desc(22));  // kept
    EXPECT_EQ(data.get_level_desc(0), "Missing level description.");

    const SkillData& bare = SkillData::get(1001023);
    // Without texts the line is put together from the level's properties in a fixed order, and
    // fields the level lacks are left out.
    EXPECT_EQ(bare.get_level_desc(1), "MP -15; damage 150%; up to 3 monsters");
    // Above a one-level archive nothing grows: there is no level below the top.
    EXPECT_EQ(bare.get_level_desc(2), "MP -15; damage 150%; up to 3 monsters");
    EXPECT_EQ(SkillData::get(1001024).get_level_desc(1), "MP -10; magic attack 12; hits 2 times; lasts 60 sec.");

    // No levels at all: texts come from the "h" texts only.
    EXPECT_EQ(SkillData::get(1001025).get_level_desc(1), "Missing level description.");
}

}  // namespace
}  // namespace pq
