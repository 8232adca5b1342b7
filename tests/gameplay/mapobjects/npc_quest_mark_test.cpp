/*
 * Each case builds an NPC, hands it a player's level, job, quest log and inventory, and reads back
 * the mark it chose from the generated Quest.nx. The marks are 0 for none, 1 for a quest on offer,
 * 2 for one in progress and 3 for one ready to be ended. Since nearly every rule has an NPC of its
 * own, a wrong mark points to a single rule. The response tracker also takes part, because a
 * pending talk hides the mark.
 */
#include "gameplay/mapobjects/npc.h"

#include "character/inventory/inventory.h"
#include "character/social/quest_log.h"
#include "data/nx/nx_files.h"

#include "../../support/map_ground_archive.h"
#include "npc_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

// Quest.nx with one quest per rule, each offered by an NPC of its own:
// 1001 lvmin 10 (NPC 3001); 1002 "autoStart" 0 (3002); 1003 started at 3003,
// ended at 3004 after three kills of mob 100100; 1005 for the 200 jobs
// (3005); 1006 after 1001 is completed (3006); 1007 while 1003 is started
// (3007); 1008 with an end date (3008); "abc" and "40000" (3009).
class NpcQuestMark : public ::testing::Test {
protected:
    void SetUp() override {
        NxWriter quest;
        test::write_quest(quest, "1001", 3001, 3001);
        quest.root()["Check.img"]["1001"]["0"]["lvmin"] = 10;
        test::write_quest(quest, "1002", 3002, 3002);
        // The value is 0 on purpose: the mere presence of the node keeps the quest from being
        // offered.
        quest.root()["Check.img"]["1002"]["0"]["autoStart"] = 0;
        test::write_quest(quest, "1003", 3003, 3004);
        quest.root()["Check.img"]["1003"]["1"]["mob"]["0"]["id"] = 100100;
        quest.root()["Check.img"]["1003"]["1"]["mob"]["0"]["count"] = 3;
        test::write_quest(quest, "1005", 3005, 3005);
        quest.root()["Check.img"]["1005"]["0"]["job"]["0"] = 200;
        test::write_quest(quest, "1006", 3006, 3006);
        quest.root()["Check.img"]["1006"]["0"]["quest"]["0"]["id"] = 1001;
        // State 2 asks for a completed quest, and state 1 in the next quest for a started one.
        quest.root()["Check.img"]["1006"]["0"]["quest"]["0"]["state"] = 2;
        test::write_quest(quest, "1007", 3007, 3007);
        quest.root()["Check.img"]["1007"]["0"]["quest"]["0"]["id"] = 1003;
        quest.root()["Check.img"]["1007"]["0"]["quest"]["0"]["state"] = 1;
        test::write_quest(quest, "1008", 3008, 3008);
        quest.root()["Check.img"]["1008"]["0"]["end"] = "2030010100";
        test::write_quest(quest, "abc", 3009, 3009);
        // Quest ids are held in 16 bits with a sign, at most 32767, so 40000 does not fit, and abc
        // is no number. Both hang on one NPC: if either were accepted, its mark would not be 0.
        test::write_quest(quest, "40000", 3009, 3009);
        nx_quest = archives.open(quest, "Quest.nx");
        test::FakeClock::install();
    }
    void TearDown() override {
        nx_quest = NxNode();
        // The tracker is shared by the whole process, so a pending NPC left behind would hide
        // marks in later tests.
        NpcResponseTracker::get().reset();
    }

    test::GeneratedArchives archives;
};

struct MarkCase {
    const char* what;
    int32_t npc;
    int16_t level;
    int16_t job;
    // Quest id and progress text. The text holds the kills as three digits: 002 is short of the
    // three that quest 1003 asks for, 003 meets them.
    std::vector<std::pair<int16_t, std::string>> started;
    std::vector<int16_t> completed;
    uint8_t mark;
};

TEST_F(NpcQuestMark, RulesOfTheQuestData) {
    const std::vector<MarkCase> cases = {
        {"lvmin 10 at level 10", 3001, 10, 0, {}, {}, 1},
        {"lvmin 10 at level 20", 3001, 20, 0, {}, {}, 1},
        {"lvmin 10 at level 21", 3001, 21, 0, {}, {}, 0},
        {"lvmin 10 at level 9", 3001, 9, 0, {}, {}, 0},
        {"completed quests are not offered", 3001, 10, 0, {}, {1001}, 0},
        {"autoStart 0 still counts", 3002, 10, 0, {}, {}, 0},
        {"offered before it starts", 3003, 10, 0, {}, {}, 1},
        {"started here: in progress", 3003, 10, 0, {{1003, "000"}}, {}, 2},
        {"ends here, short of kills", 3004, 10, 0, {{1003, "002"}}, {}, 2},
        {"ends here, kills done", 3004, 10, 0, {{1003, "003"}}, {}, 3},
        {"job 210 of the 200 line", 3005, 30, 210, {}, {}, 1},
        {"job 200 itself", 3005, 30, 200, {}, {}, 1},
        {"job 100 elsewhere", 3005, 30, 100, {}, {}, 0},
        {"job 0 a beginner", 3005, 30, 0, {}, {}, 0},
        {"needs 1001 completed", 3006, 10, 0, {}, {}, 0},
        {"1001 completed", 3006, 10, 0, {}, {1001}, 1},
        {"needs 1003 started", 3007, 10, 0, {}, {}, 0},
        {"1003 started", 3007, 10, 0, {{1003, "000"}}, {}, 1},
        {"an end date", 3008, 10, 0, {}, {}, 0},
        {"names abc and 40000", 3009, 10, 0, {}, {}, 0},
    };
    const Inventory inventory;
    for (const MarkCase& c : cases) {
        // A new log for each case keeps the quests of one row out of the next.
        QuestLog log;
        for (const auto& [id, progress] : c.started) log.add_started(id, progress);
        for (const int16_t id : c.completed) log.add_completed(id, 0);
        Npc npc(c.npc, 1, true, 0, {0, 0});
        npc.update_quest_mark({c.level, c.job, &log, &inventory});
        EXPECT_EQ(npc.get_quest_mark(), c.mark) << c.what;
    }
}

TEST_F(NpcQuestMark, PendingTalkHidesTheMark) {
    QuestLog log;
    Npc npc(3001, 1, true, 0, {0, 0});
    npc.update_quest_mark({10, 0, &log, nullptr});
    ASSERT_EQ(npc.get_quest_mark(), 1);
    NpcResponseTracker::get().mark_pending(3001);
    // The mark is worked out during an update, so the pending talk is followed by a second one.
    // The inventory may be null here because this quest asks for no items.
    npc.update_quest_mark({10, 0, &log, nullptr});
    EXPECT_EQ(npc.get_quest_mark(), 0);
}

}  // namespace
}  // namespace pq
