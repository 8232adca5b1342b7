// The quest log's lists: which quests the archive, the player's records and
// the filters put on each tab, in which order, with which icon.
#include "quest_log_fixture.h"

#include "character/inventory/inventory.h"
#include "character/social/quest_log.h"
#include "ui/windows/quest/quest_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pq {
namespace {

using Strings = std::vector<std::string>;

class QuestLists : public test::QuestLogTest {};

TEST_F(QuestLists, WideScriptNamesAreInNoList) {
    const std::string hangul = "\xEB\xA7\x88\xEC\x9D\x84 Quest";  // two Hangul syllables
    startable(2001, hangul);
    startable(2002, "Plain Quest");
    named(2003, hangul);
    named(2004, "Plain " + hangul);
    host().quests.add_started(2003, "");
    host().quests.add_completed(2004, 0);
    UIQuestLog& log = open_log();
    EXPECT_EQ(names(log.get_available()), Strings{"Plain Quest"});
    EXPECT_TRUE(log.get_in_progress().empty());
    EXPECT_TRUE(log.get_completed().empty());
}

TEST_F(QuestLists, SearchFoldsAsciiOnly) {
    startable(2001, "Bandit Camp");
    startable(2002, "Caf\xC3\xA9 Chores");  // "Café"
    startable(2003, "Meadow Walk");
    UIQuestLog& log = open_log();
    struct Case {
        const char* search;
        Strings expected;
    };
    const Case cases[] = {
        {"bandit", {"Bandit Camp"}},
        {"BANDIT", {"Bandit Camp"}},
        {"caf\xC3\xA9", {"Caf\xC3\xA9 Chores"}},
        {"CAF\xC3\x89", {}},  // "CAFÉ": É does not fold to é
        {"a quest name longer than every name", {}},
        {"", {"Bandit Camp", "Caf\xC3\xA9 Chores", "Meadow Walk"}},
    };
    for (const Case& c : cases) {
        log.on_search(c.search);
        EXPECT_EQ(names(log.get_available()), c.expected) << c.search;
        EXPECT_EQ(log.get_search_text(), c.search) << "kept as typed";
    }
}

TEST_F(QuestLists, InfoChildNamesGiveTheQuestId) {
    for (const char* id : {"40000", "abc", "1234x", "99999999999"}) {
        info(id)["name"] = std::string("Quest ") + id;
        start(id)["npc"] = QUEST_GIVER;
    }
    UIQuestLog& log = open_log();
    EXPECT_EQ(names(log.get_available()), Strings{"Quest 1234x"});
    EXPECT_EQ(ids(log.get_available()), std::vector<int16_t>{1234});
}

TEST_F(QuestLists, TheLevelFilterComparesWide) {
    startable(2001, "From 30");
    start("2001")["lvmin"] = 30;
    startable(2002, "Up to 0");
    start("2002")["lvmin"] = 10;
    start("2002")["lvmax"] = 0;
    startable(2003, "Up to 29");
    start("2003")["lvmax"] = 29;
    startable(2004, "From 70000");
    start("2004")["lvmin"] = 70000;
    startable(2005, "Text level");
    start("2005")["lvmin"] = "abc";
    struct Case {
        int32_t level;
        bool filter;
        Strings expected;
    };
    const Case cases[] = {
        {29, true, {"Up to 29", "Text level", "Up to 0"}},
        {30, true, {"Text level", "Up to 0", "From 30"}},
        {200, true, {"Text level", "Up to 0", "From 30"}},
        {29, false, {"Up to 29", "Text level", "Up to 0", "From 30", "From 70000"}},
    };
    UIQuestLog& log = open_log();
    for (const Case& c : cases) {
        host().stats.set_stat(BasicStat::LEVEL, c.level);
        if (log.get_filter_my_level() != c.filter)
            log.button_pressed(UIQuestLog::BT_MY_LEVEL);
        log.load_lists();
        EXPECT_EQ(names(log.get_available()), c.expected) << c.level << " " << c.filter;
    }
}

TEST_F(QuestLists, JobRequirements) {
    startable(2001, "Warriors 110");
    start("2001")["job"]["0"] = 110;
    startable(2002, "Anyone or 500");
    start("2002")["job"]["0"] = 500;
    start("2002")["job"]["1"] = 0;
    startable(2003, "Empty job list");
    start("2003")["job"] = 0;
    startable(2004, "Any warrior");
    start("2004")["job"]["0"] = 100;
    UIQuestLog& log = open_log();
    struct Case {
        int32_t job;
        bool fighter;
    };
    for (const Case c : {Case{110, true}, {112, true}, {100, false}, {120, false}, {0, false}}) {
        host().stats.set_stat(BasicStat::JOB, c.job);
        log.load_lists();
        Strings shown = names(log.get_recommended());
        for (const std::string& name : names(log.get_available()))
            shown.push_back(name);
        const bool listed = std::find(shown.begin(), shown.end(), "Warriors 110") != shown.end();
        EXPECT_EQ(listed, c.fighter) << c.job;
        EXPECT_NE(std::find(shown.begin(), shown.end(), "Anyone or 500"), shown.end()) << c.job;
        EXPECT_NE(std::find(shown.begin(), shown.end(), "Empty job list"), shown.end()) << c.job;
        const bool warrior = std::find(shown.begin(), shown.end(), "Any warrior") != shown.end();
        EXPECT_EQ(warrior, c.job >= 100 && c.job < 200) << c.job;
    }
    // A positive job child recommends the quest wherever the player stands.
    host().stats.set_stat(BasicStat::JOB, 112);
    log.load_lists();
    EXPECT_EQ(names(log.get_recommended()), (Strings{"Warriors 110", "Anyone or 500", "Any warrior"}));
}

TEST_F(QuestLists, PrerequisiteStates) {
    const auto needs = [&](int32_t id, int32_t state) {
        const std::string key = std::to_string(id);
        startable(id, "Needs state " + std::to_string(state));
        start(key)["quest"]["0"]["id"] = 3000;
        start(key)["quest"]["0"]["state"] = state;
    };
    needs(2000, 0);
    needs(2001, 1);
    needs(2002, 2);
    needs(2003, 3);
    named(3000, "The earlier quest");
    UIQuestLog& log = open_log();
    EXPECT_EQ(names(log.get_available()), (Strings{"Needs state 0", "Needs state 3"}));
    host().quests.add_started(3000, "");
    log.load_lists();
    EXPECT_EQ(names(log.get_available()), (Strings{"Needs state 0", "Needs state 1", "Needs state 3"}));
    host().quests.add_completed(3000, 0);
    log.load_lists();
    EXPECT_EQ(names(log.get_available()), (Strings{"Needs state 0", "Needs state 2", "Needs state 3"}));
}

TEST_F(QuestLists, StartRulesLeaveQuestsOut) {
    startable(2001, "Auto start");
    info("2001")["autoStart"] = 1;
    startable(2002, "Normal auto start");
    start("2002")["normalAutoStart"] = 1;
    startable(2003, "Ends elsewhere");
    start("2003")["end"] = "2024010100";
    startable(2004, "No NPC", 0);
    info("2005")["name"] = "No start node";
    startable(2006, "Listed");
    startable(2007, "Already started");
    host().quests.add_started(2007, "");
    UIQuestLog& log = open_log();
    EXPECT_EQ(names(log.get_available()), Strings{"Listed"});
    EXPECT_EQ(names(log.get_in_progress()), Strings{"Already started"});
}

TEST_F(QuestLists, AnUnansweredNpcMovesItsQuestsAside) {
    constexpr int32_t SILENT = 9000002;
    startable(2001, "Silent offer", SILENT);
    named(2002, "Silent hand-in");
    finish("2002")["npc"] = SILENT;
    host().quests.add_started(2002, "");
    startable(2003, "Chatty offer");
    UIQuestLog& log = open_log();
    EXPECT_TRUE(log.get_not_available().empty());

    host().unresponsive_npcs.insert(SILENT);
    ++host().unresponsive_revision;
    log.update();
    EXPECT_EQ(names(log.get_not_available()), (Strings{"Silent hand-in", "Silent offer"}));
    EXPECT_EQ(names(log.get_available()), Strings{"Chatty offer"});
    EXPECT_TRUE(log.get_in_progress().empty());
    EXPECT_EQ(log.get_not_available_rows(), (std::vector<int16_t>{0, 1}));

    host().unresponsive_npcs.clear();
    log.update();
    EXPECT_EQ(names(log.get_not_available()).size(), 2u) << "no reload while the counter stands";
    ++host().unresponsive_revision;
    log.update();
    EXPECT_TRUE(log.get_not_available().empty());
    EXPECT_EQ(names(log.get_available()), (Strings{"Silent offer", "Chatty offer"}));
    EXPECT_EQ(names(log.get_in_progress()), Strings{"Silent hand-in"});
}

TEST_F(QuestLists, AreasSortAndSeparateTheRows) {
    named(2001, "Zeta", 0);
    named(2002, "Alpha", 3);
    named(2003, "Beta", 0);
    for (int16_t id : {2001, 2002, 2003})
        host().quests.add_started(id, "");
    UIQuestLog& log = open_log();
    EXPECT_EQ(names(log.get_in_progress()), (Strings{"Beta", "Zeta", "Alpha"}));
    EXPECT_EQ(log.get_in_progress_rows(), (std::vector<int16_t>{0, 1, -1, 2}));

    std::vector<int16_t> rows{7};
    UIQuestLog::build_rows({}, rows);
    EXPECT_TRUE(rows.empty());
}

TEST_F(QuestLists, StartableListsSortByLevelKeepingTies) {
    const auto offer = [&](int32_t id, const char* name, int32_t level) {
        startable(id, name);
        start(std::to_string(id))["lvmin"] = level;
    };
    offer(2001, "Level 20 first", 20);
    offer(2002, "Level 5", 5);
    offer(2003, "Level 20 second", 20);
    offer(2004, "Level 0", 0);
    UIQuestLog& log = open_log();
    EXPECT_EQ(names(log.get_available()), (Strings{"Level 0", "Level 5", "Level 20 first", "Level 20 second"}));
}

TEST_F(QuestLists, RecommendationsByAreaAndByNpcOnTheMap) {
    startable(2001, "In this area");
    info("2001")["area"] = HOME_MAP / 10000000;
    startable(2002, "Other area");
    info("2002")["area"] = 7;
    constexpr int32_t HERE = 9000005;
    startable(2003, "Giver on the map", HERE);
    npc.root()["9000005.img"]["info"]["speak"] = 0;
    auto& life = map.root()["Map"]["Map1"]["100000000.img"]["life"];
    life["0"]["type"] = "n";
    life["0"]["id"] = "9000005";
    constexpr int32_t NO_INFO = 9000006;
    startable(2004, "Giver without info", NO_INFO);
    life["1"]["type"] = "n";
    life["1"]["id"] = "9000006";
    UIQuestLog& log = open_log();
    EXPECT_EQ(names(log.get_recommended()), (Strings{"In this area", "Giver on the map"}));
    EXPECT_EQ(names(log.get_available()), (Strings{"Other area", "Giver without info"}));
}

TEST_F(QuestLists, TheLocationFilterKeepsQuestsOfTheRegionsNpcs) {
    auto& region = map.root()["Map"]["Map1"];
    region["100000000.img"]["life"]["0"]["type"] = "n";
    region["100000000.img"]["life"]["0"]["id"] = "9000011";
    region["100000100.img"]["life"]["0"]["type"] = 110;  // 'n' as a number
    region["100000100.img"]["life"]["0"]["id"] = 9000012;
    region["100000100.img"]["life"]["1"]["type"] = "m";
    region["100000100.img"]["life"]["1"]["id"] = "9000013";
    region["100000100.img"]["life"]["2"]["type"] = "n";
    region["100000100.img"]["life"]["2"]["id"] = "x9000014";
    startable(2011, "Npc 11", 9000011);
    startable(2012, "Npc 12", 9000012);
    startable(2013, "Monster 13", 9000013);
    startable(2014, "Garbled 14", 9000014);
    UIQuestLog& log = open_log();
    EXPECT_EQ(log.get_available().size(), 4u);
    log.button_pressed(UIQuestLog::BT_MY_LOCATION);
    EXPECT_TRUE(log.get_filter_my_location());
    EXPECT_EQ(names(log.get_available()), (Strings{"Npc 11", "Npc 12"}));
    // Another region has none of them.
    host().map = 200000000;
    log.load_lists();
    EXPECT_TRUE(log.get_available().empty());
}

TEST_F(QuestLists, IconsByListKind) {
    struct Case {
        const char* what;
        int32_t id;
        uint8_t startable;
        uint8_t started;
    };
    const Case cases[] = {
        {"plain", 2001, 0, 2},      {"event", 2002, 10, 10},   {"ends", 2003, 10, 10},
        {"timed", 2004, 8, 9},      {"timed2", 2005, 8, 9},    {"guild", 2006, 7, 7},
        {"party", 2007, 6, 6},      {"repeat", 2008, 9, 2},    {"items held", 2009, 0, 4},
        {"guild and party", 2010, 7, 7},
    };
    info("2002")["eventQuest"] = 1;
    start("2003")["end"] = "2024010100";
    info("2004")["timeLimit"] = 60;
    info("2005")["timeLimit2"] = 60;
    start("2006")["guild"] = 1;
    start("2007")["partyQuest"] = 1;
    start("2008")["interval"] = 60;
    finish("2009")["item"]["0"]["id"] = 4000000;
    finish("2009")["item"]["0"]["count"] = 2;
    start("2010")["guild"] = 1;
    start("2010")["partyQuest"] = 1;
    for (const Case& c : cases)
        named(c.id, c.what);
    Inventory inventory;
    inventory.add_item(InventoryType::ETC, 1, 4000000, false, 0, 2, "", 0);
    host().inventory = &inventory;
    UIQuestLog& log = open_log();
    for (const Case& c : cases) {
        const auto id = static_cast<int16_t>(c.id);
        host().quests.add_started(id, "");
        EXPECT_EQ(log.quest_icon(id, UIQuestLog::STARTABLE), c.startable) << c.what;
        EXPECT_EQ(log.quest_icon(id, UIQuestLog::STARTED), c.started) << c.what;
        EXPECT_EQ(log.quest_icon(id, UIQuestLog::DONE), 1) << c.what;
    }
}

TEST_F(QuestLists, RequirementsMet) {
    named(2001, "Hunt");
    finish("2001")["mob"]["0"]["id"] = 0;  // ignored, but counts for the position
    finish("2001")["mob"]["1"]["id"] = 100100;
    finish("2001")["mob"]["1"]["count"] = 5;
    named(2002, "Nothing asked");
    finish("2002")["npc"] = QUEST_GIVER;
    UIQuestLog& log = open_log();
    QuestLog& quests = host().quests;
    struct Case {
        const char* progress;
        bool met;
    };
    for (const Case c : {Case{"005", false}, {"000005", true}, {"000004", false}, {"000 9x", true}, {"000abc", false}}) {
        quests.add_started(2001, c.progress);
        EXPECT_EQ(log.requirements_met(2001, quests), c.met) << c.progress;
    }
    quests.add_started(2002, "");
    EXPECT_FALSE(log.requirements_met(2002, quests)) << "no requirement at all";
    EXPECT_FALSE(log.requirements_met(2003, quests)) << "not started";
    EXPECT_EQ(log.quest_icon(2002, UIQuestLog::STARTED), 2);
    EXPECT_EQ(UIQuestLog::job_text(0), "Any hero");
    EXPECT_EQ(UIQuestLog::job_text(212), "Job 212");
}

TEST_F(QuestLists, CleaningQuestTexts) {
    struct Case {
        const char* text;
        const char* cleaned;
    };
    const Case cases[] = {
        {"Talk to #p1002000# now", "Talk to  now"},
        {"#bBlue#k text", "Blue text"},
        {"100% done", "100% done"},
        {"Ends with #", "Ends with #"},
        {"a\r\nb\rc\nd", "a\nb\nc\nd"},
        {"lines\n\n\n", "lines"},
        {"tabs \t \n", "tabs"},
        {"open #m100000000 block", "open"},
        {"bell\x07 and del\x7F", "bell and del"},
        {"cut \xEB\xA7", "cut"},
        {"stray \x80 byte \xC3\xA9", "stray  byte \xC3\xA9"},
        {"emoji \xF0\x9F\x98\x80!", "emoji \xF0\x9F\x98\x80!"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clean_quest_text(c.text), c.cleaned) << c.text;
}

}  // namespace
}  // namespace pq
