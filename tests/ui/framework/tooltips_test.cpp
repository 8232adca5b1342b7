/*
 * Tests what the item, skill and map tooltips show for given game data. The data is written into
 * small archives by the tests and opened into the global archive nodes; the player's level comes
 * from a host installed in the UI. A tooltip is then given an id or a name, and its rows,
 * sentences and size are compared with expected values. Archives, flask state and host are global,
 * so the shared fixture sets up and clears state around each test.
 */
#include "data/nx/nx_files.h"
#include "features/flask/flask_state.h"
#include "ui/framework/item_tooltip.h"
#include "ui/framework/map_tooltip.h"
#include "ui/framework/skill_tooltip.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_element.h"

#include "../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace test {
namespace {

// The player's level as the tooltips read it.
class LevelHost : public UIHost {
public:
    // The fixture uses level 30, which the equipment test relies on: a requirement of 30 is met
    // and one of 31 is not.
    explicit LevelHost(int32_t level) : level_(level) {}
    int32_t player_level() override { return level_; }

private:
    int32_t level_;
};

class TooltipArchives : public WidgetTest {
protected:
    void SetUp() override {
        // The base fixture comes up first and goes down last, so the UI is ready when the host is
        // handed over. The UI owns the host from then on.
        WidgetTest::SetUp();
        flask_reset();
        UI::get().set_host(std::make_unique<LevelHost>(30));
    }
    void TearDown() override {
        UI::get().set_host(nullptr);
        flask_reset();
        // make_map() fills these two nodes. Emptying them keeps one test's map and monsters from
        // being found by the next.
        nx_map = NxNode();
        nx_mob = NxNode();
        WidgetTest::TearDown();
    }
};

using Row = ::pq::ItemTooltip::Row;

// Joins each row as "label=value" in display order, so one comparison covers text, number and
// order of the rows.
std::vector<std::string> row_texts(const ::pq::ItemTooltip& tooltip) {
    std::vector<std::string> out;
    for (const Row& row : tooltip.content().rows)
        out.push_back(row.label + "=" + row.value);
    return out;
}

// The fixture has the same name as the widget it tests, so the widget has to be written as
// ::pq::ItemTooltip in this namespace. The skill and map fixtures follow the same pattern.
class ItemTooltip : public TooltipArchives {};

TEST_F(ItemTooltip, KindSubtitles) {
    // The kind follows from the leading digits of the id. Among the 2xxxxxx ids, 200, 204, 206 and
    // 246 have names of their own and 201 gets the general "Use item"; the id starting with 5 has
    // no subtitle.
    const std::pair<int32_t, const char*> cases[] = {
        {2000000, "Potion"},   {2040000, "Upgrade stone"}, {2060000, "Arrow"},    {2460000, "Reforge scroll"},
        {2010000, "Use item"}, {3010000, "Set-up item"},   {4000000, "Material"}, {5000000, ""},
    };
    for (const auto& [id, text] : cases)
        EXPECT_EQ(::pq::ItemTooltip::item_kind_text(id), text) << id;
}

TEST_F(ItemTooltip, RebuildsOnlyWhenSomethingShownChanged) {
    NxWriter strings;
    strings.root()["Consume.img"]["2000001"]["name"] = "Orange Potion";
    strings.root()["Consume.img"]["2000001"]["desc"] = "Restores 150 HP.";
    nx_string = open(strings, "String.nx");

    ::pq::ItemTooltip tooltip;
    // set_item() returns true when it rebuilt the content. The same id with unchanged data returns
    // false and leaves the size alone.
    EXPECT_TRUE(tooltip.set_item(2000001));
    EXPECT_EQ(tooltip.content().subtitle, "Potion");
    const int16_t height = tooltip.height();
    EXPECT_GE(height, 68);
    EXPECT_FALSE(tooltip.set_item(2000001));
    EXPECT_EQ(tooltip.height(), height);
    // Id 0 empties the tooltip and returns false. The content is gone, so the same item afterwards
    // counts as a change and is built again.
    EXPECT_FALSE(tooltip.set_item(0));
    EXPECT_EQ(tooltip.height(), 0);
    EXPECT_TRUE(tooltip.set_item(2000001));
    EXPECT_EQ(tooltip.height(), height);
}

TEST_F(ItemTooltip, FlaskBankAndAutoFill) {
    ::pq::ItemTooltip tooltip;
    flask_set_capacity(500000);
    flask_set_amounts(1000, -5);
    EXPECT_TRUE(tooltip.set_item(HP_FLASK_ID));
    EXPECT_EQ(tooltip.content().subtitle, "Refill flask (HP)");
    // Amounts are written with thousands separators. Auto fill is off after the reset in SetUp(),
    // and its row then carries the hint and the silver colour.
    EXPECT_EQ(row_texts(tooltip), (std::vector<std::string>{"Bank=1,000 / 500,000 HP", "Auto fill=Off (right-click)"}));
    EXPECT_EQ(tooltip.content().rows[1].color, Text::SILVER);

    // The same id with a new fill is rebuilt.
    flask_set_amounts(1200, 0);
    EXPECT_TRUE(tooltip.set_item(HP_FLASK_ID));
    EXPECT_EQ(tooltip.content().rows[0].value, "1,200 / 500,000 HP");
    EXPECT_FLOAT_EQ(tooltip.content().flask_fraction, 1200.0f / 500000.0f);

    // The setting is not a plain 0 or 1; 2 also reads as "On".
    flask_set_auto_fill(2);
    EXPECT_TRUE(tooltip.set_item(MP_FLASK_ID));
    EXPECT_EQ(tooltip.content().subtitle, "Refill flask (MP)");
    EXPECT_EQ(row_texts(tooltip), (std::vector<std::string>{"Bank=0 / 500,000 MP", "Auto fill=On"}));
    EXPECT_EQ(tooltip.content().rows[0].color, Text::LIGHT_BLUE);
    EXPECT_FLOAT_EQ(tooltip.content().flask_fraction, 0.0f);
    EXPECT_TRUE(tooltip.content().flask_mp);
}

TEST_F(ItemTooltip, FlaskCapacityFromTheArchiveOrTheDefault) {
    NxWriter etc;
    etc.root()["QuillBalance.img"]["flaskCap"] = -1;
    // A negative capacity in the archive is not used, and the default of 500000 applies.
    nx_etc = open(etc, "Etc.nx");
    EXPECT_EQ(flask_capacity(), 500000);
    // The flask state is reset between the two archives, so that the capacity of 2000 is what the
    // next tooltip reads.
    flask_reset();
    NxWriter etc2;
    etc2.root()["QuillBalance.img"]["flaskCap"] = 2000;
    nx_etc = open(etc2, "Etc2.nx");
    flask_set_amounts(4000, 0);
    ::pq::ItemTooltip tooltip;
    tooltip.set_item(HP_FLASK_ID);
    // More in the bank than the capacity is shown as it is, but the fill fraction stops at 1.0
    // instead of reaching 4000 / 2000 = 2.0.
    EXPECT_EQ(tooltip.content().rows[0].value, "4,000 / 2,000 HP");
    EXPECT_FLOAT_EQ(tooltip.content().flask_fraction, 1.0f);
}

TEST_F(ItemTooltip, EquipmentRowsAndRequirement) {
    NxWriter character;
    // Item id 1302001 is looked up under its category with the id padded to eight digits.
    auto& sword = character.root()["Weapon"]["01302001.img"]["info"];
    sword["reqLevel"] = 31;
    sword["incPAD"] = 17;
    sword["attackSpeed"] = 6;
    auto& cap = character.root()["Cap"]["01002001.img"]["info"];
    cap["reqLevel"] = 30;
    cap["incPDD"] = 5;
    cap["incACC"] = 3;
    cap["incMHP"] = 10;
    cap["incSpeed"] = 4;
    // This value must not show up for a cap, since attackSpeed names a speed for weapons alone: 6
    // on the sword reads "Normal". The cap's "+1 step" comes from quillSpeedSteps.
    cap["attackSpeed"] = 2;
    cap["quillSpeedSteps"] = 1;
    cap["quillGoldPct"] = 7;
    nx_character = open(character, "Character.nx");

    ::pq::ItemTooltip tooltip;
    tooltip.set_item(1302001);
    EXPECT_EQ(tooltip.content().requirement, "Requires level 31");
    EXPECT_EQ(row_texts(tooltip), (std::vector<std::string>{"Weapon Attack=17", "Attack Speed=Normal"}));

    // The player's level meets the requirement; a cap is no weapon.
    tooltip.set_item(1002001);
    EXPECT_EQ(tooltip.content().requirement, "");
    // The row order is fixed by the tooltip, not by the archive. incACC appears as crit chance,
    // and the weapon's attack row has no plus sign while bonuses such as max HP do.
    EXPECT_EQ(row_texts(tooltip), (std::vector<std::string>{"Weapon Def=5", "Crit Chance=+3%", "Max HP=+10",
                                                            "Attack Speed=+1 step", "Move Speed=+4%", "Gold=+7%"}));
}

TEST_F(ItemTooltip, StaysOnTheScreenAtTheLowerRightCorner) {
    ::pq::ItemTooltip tooltip;
    tooltip.set_item(4000001);
    const Point<int16_t> screen = ui_screen_size();
    // At the corner the tooltip is moved back by 248 pixels across and by its own height plus 24
    // down, so the position depends on the item's content.
    EXPECT_EQ(tooltip.place(screen), Point<int16_t>(static_cast<int16_t>(screen.x() - 248),
                                                    static_cast<int16_t>(screen.y() - tooltip.height() - 24)));
    // The left side is not corrected: a negative x comes back unchanged.
    EXPECT_EQ(tooltip.place({-20, 5}), Point<int16_t>(-20, 5));
}

class SkillTooltip : public TooltipArchives {};

TEST_F(SkillTooltip, DescriptionEdits) {
    struct Case {
        const char* desc;
        int64_t expiration;
        int32_t cooldown;
        const char* expected;
    };
    // The master level heading goes with its line break, but only when the bracket is closed. The
    // "Available until" passage goes when the expiration is 0, and the spaces on both sides of it
    // stay. "\\n" is a backslash and an "n", the line break mark of the text data, not a newline
    // character.
    const Case cases[] = {
        {"[Master Level: 20]\\nHits twice.", 0, 0, "Hits twice."},
        {"[Master Level 20 no close", 0, 0, "[Master Level 20 no close"},
        {"[Master Lev", 0, 0, "[Master Lev"},
        {"Fast. #cAvailable until 2030# Done.", 0, 0, "Fast.  Done."},
        {"Fast. #cAvailable until 2030# Done.", 1, 0, "Fast. #cAvailable until 2030# Done."},
        {"Hit.", 0, 45, "Hit.\\nCooldown: 45 sec"},
        {"Hit.", 0, 120, "Hit.\\nCooldown: 2 min"},
        {"Hit.", 0, 90, "Hit.\\nCooldown: 1 min 30 sec"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(::pq::SkillTooltip::edit_description(c.desc, c.expiration, c.cooldown), c.expected) << c.desc;
}

TEST_F(SkillTooltip, RequirementSentences) {
    NxWriter skills;
    // Skill 10002 is found under its id padded to seven digits, in the image named after the
    // digits before the last four. Of the three base skills just 1001005 gets a name, so the
    // others must read "its base skill".
    skills.root()["001.img"]["skill"]["0010002"]["quillBase"] = 1001004;
    skills.root()["001.img"]["skill"]["0010003"]["quillBase"] = 1001005;
    skills.root()["001.img"]["skill"]["0010003"]["quillBase2"] = 1001006;
    nx_skill = open(skills, "Skill.nx");
    NxWriter strings;
    strings.root()["Skill.img"]["1001005"]["name"] = "Power Strike";
    nx_string = open(strings, "String.nx");

    // With the bit of each listed weapon type set, the mask reads "Any", the same as an empty mask
    // of 0.
    uint32_t all = 0;
    for (int32_t type : {130, 131, 132, 133, 137, 138, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149})
        all |= weapon_mask_bit(type);
    struct Case {
        SkillPoolEntry row;
        const char* expected;
    };
    // The third value is the weapon mask: bit 0 gives Sword, bit 8 Staff and bit 15 Bow. The last
    // is the level, which adds a sentence when above 1: 5 gives "Needs level 5." and 30 gives
    // "From level 30." The second value picks the wording, as in "Always on." for 4.
    const Case cases[] = {
        {{1001004, 0, (1u << 0) | (1u << 15), 0, 1}, "Weapon: Sword or Bow"},
        {{1001004, 0, (1u << 15), 1, 1}, "Weapon: Bow\\nAmmo: Arrows"},
        {{1001004, 0, (1u << 1), 0, 1}, "Weapon: "},
        {{1001004, 0, all, 0, 1}, "Weapon: Any"},
        {{1001004, 0, 0, 0, 1}, "Weapon: Any"},
        {{1001004, 3, 0, 0, 30}, "Any weapon. From level 30."},
        {{1001004, 4, 0, 0, 1}, "Always on. Any weapon."},
        {{1001004, 1, 0, 0, 1}, "Any weapon."},
        {{10001, 0, 1u, 0, 5}, "Weapon: Sword. Needs level 5."},
        {{10002, 0, 1u << 8, 0, 1}, "Weapon: Staff\\nAlways on. Needs its base skill learned."},
        {{10003, 0, 0, 0, 1}, "Weapon: Any\\nAlways on. Needs Power Strike and its base skill learned."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(::pq::SkillTooltip::requirement_text(c.row), c.expected) << c.row.skill_id;
}

TEST_F(SkillTooltip, LevelBlocks) {
    struct Case {
        int32_t level;
        int32_t master;
        const char* level_line;
        const char* current;
        const char* next;
    };
    // The current block needs a level above 0, and the next block needs a level below the master
    // level: 3 of 10 shows both, 0 of 10 just the next and 10 of 10 just the current.
    const Case cases[] = {
        {3, 10, "Level 3 / 10", "Current level 3", "Next level 4"},
        {0, 10, "Level 0 / 10", "", "Next level 1"},
        {10, 10, "Level 10 / 10", "Current level 10", ""},
        {2, 0, "Level 2", "Current level 2", ""},  // the data has no master level
        {0, 0, "", "", ""},
    };
    ::pq::SkillTooltip tooltip;
    for (const Case& c : cases) {
        tooltip.set_skill(9000001, c.level, c.master, 0);
        EXPECT_EQ(tooltip.level_line(), c.level_line) << c.level;
        EXPECT_EQ(tooltip.current_level(), c.current) << c.level;
        EXPECT_EQ(tooltip.next_level(), c.next) << c.level;
        EXPECT_GE(tooltip.height(), 68);
    }
    // Skill id 0 clears the tooltip, and its height falls to 0.
    tooltip.set_skill(0, 0, 0, 0);
    EXPECT_EQ(tooltip.height(), 0);
}

class MapTooltip : public TooltipArchives {
protected:
    // A map whose life holds the given monsters (twice each) and NPCs.
    void make_map(int32_t map_id, int32_t mobs, int32_t npcs) {
        NxWriter map;
        NxWriter mob;
        NxWriter strings;
        // The map ids used here start with 1, which matches the Map1 folder.
        auto& life = map.root()["Map"]["Map1"][std::to_string(map_id) + ".img"]["life"];
        int32_t entry = 0;
        for (int32_t i = 0; i < mobs; ++i) {
            const int32_t id = 100100 + i;
            // Each monster gets two spawn points, so a tooltip that listed life entries instead of
            // distinct ids would show it twice.
            for (int32_t twice = 0; twice < 2; ++twice) {
                life[std::to_string(entry)]["id"] = std::to_string(id);
                // The entry number moves on here, after id and type have both gone into the same
                // entry.
                life[std::to_string(entry++)]["type"] = "m";
            }
            // Monster images use the id padded to seven digits. The levels rise from 3, so the
            // first monster reads "Mob0(Lv. 3)".
            mob.root()["0" + std::to_string(id) + ".img"]["info"]["level"] = 3 + i;
            strings.root()["Mob.img"][std::to_string(id)]["name"] = "Mob" + std::to_string(i);
        }
        for (int32_t i = 0; i < npcs; ++i) {
            const int32_t id = 2000 + i;
            life[std::to_string(entry)]["id"] = std::to_string(id);
            life[std::to_string(entry++)]["type"] = "n";
            strings.root()["Npc.img"][std::to_string(id)]["name"] = "Npc" + std::to_string(i);
        }
        nx_map = open(map, "Map.nx");
        nx_mob = open(mob, "Mob.nx");
        nx_string = open(strings, "String.nx");
    }
};

TEST_F(MapTooltip, OnlyTheMapOwnersGetATitle) {
    ::pq::MapTooltip tooltip;
    // A shop is not a map owner, so its name is ignored and the title stays empty.
    tooltip.set_name(Tooltip::SHOP, "Town", false);
    EXPECT_EQ(tooltip.title(), "");
    tooltip.reset();
    tooltip.set_name(::pq::MapTooltip::WORLDMAP, "Town", true);
    EXPECT_EQ(tooltip.title(), "Town");
    // Same owner, new name, no reset: nothing changes.
    tooltip.set_name(::pq::MapTooltip::WORLDMAP, "Harbour", true);
    EXPECT_EQ(tooltip.title(), "Town");
    // The reset makes the tooltip accept a name again, and it also returns the size to its start:
    // width 166 and height 0.
    tooltip.reset();
    EXPECT_EQ(tooltip.title(), "");
    EXPECT_EQ(tooltip.width(), 166);
    EXPECT_EQ(tooltip.height(), 0);
    tooltip.set_name(Tooltip::MINIMAP, "Harbour", false);
    EXPECT_EQ(tooltip.title(), "Harbour");
}

TEST_F(MapTooltip, RepeatedShowsKeepTheSize) {
    make_map(100000001, 2, 1);
    ::pq::MapTooltip tooltip;
    // Repeats the three calls without a reset in between. If any of them added to the size again,
    // the tooltip would grow with each pass.
    const auto show = [&] {
        tooltip.set_name(::pq::MapTooltip::WORLDMAP, "Field", false);
        tooltip.set_desc("A quiet field.");
        tooltip.set_mapid(100000001);
    };
    show();
    const int16_t width = tooltip.width();
    const int16_t height = tooltip.height();
    EXPECT_GT(height, 0);
    for (int i = 0; i < 5; ++i)
        show();
    EXPECT_EQ(tooltip.width(), width);
    EXPECT_EQ(tooltip.height(), height);
    // Monsters with several spawn points are listed once.
    std::vector<std::string> mobs;
    for (size_t i = 0; i < ::pq::MapTooltip::MAX_ROWS; ++i)
        if (!tooltip.monster_row(i).empty())
            mobs.push_back(tooltip.monster_row(i));
    // Sorted because the order of the monster rows is not part of what this test checks.
    std::sort(mobs.begin(), mobs.end());
    EXPECT_EQ(mobs, (std::vector<std::string>{"Mob0(Lv. 3)", "Mob1(Lv. 4)"}));
    EXPECT_EQ(tooltip.npc_row(0), "Npc0");
}

TEST_F(MapTooltip, AtMostTenMonstersAreListed) {
    make_map(100000002, 12, 0);
    ::pq::MapTooltip tooltip;
    tooltip.set_name(::pq::MapTooltip::WORLDMAP, "Den", false);
    // Measured before the map is set, so the rest of the height comes from the monster rows alone.
    const int16_t title_height = tooltip.height();
    tooltip.set_mapid(100000002);
    for (size_t i = 0; i < ::pq::MapTooltip::MAX_ROWS; ++i)
        EXPECT_FALSE(tooltip.monster_row(i).empty()) << i;
    // Built in the style of a row so that the expected height follows the font: ten rows with 2
    // pixels between them and 8 at the end. The two monsters beyond ten add nothing.
    const Text row(Text::REGULAR_12, Text::LEFT, Text::BRIGHT_GREEN, tooltip.monster_row(0), 0, true);
    EXPECT_EQ(tooltip.height(), title_height + 10 * (row.height() + 2) + 8);
}

}  // namespace
}  // namespace test
}  // namespace pq
