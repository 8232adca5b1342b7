/*
 * Checks when a quest log lets a started quest be completed, and how entries move between its
 * started, in-progress and completed lists. The fixture mounts a small Quest.nx whose Check.img
 * keeps requirements per quest id, under child "0" for starting and child "1" for completing.
 * can_complete weighs the completion child against the progress text given to add_started and the
 * items held in the inventory.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/inventory/inventory.h"
#include "character/social/quest_log.h"
#include "data/nx/nx_files.h"
#include "../../support/records_archives.h"

namespace pq {
namespace {

constexpr int32_t kPelt = 4000400;

class QuestLogTest : public test::RecordArchives {
protected:
    void SetUp() override {
        RecordArchives::SetUp();
        NxWriter quest;
        auto& check = quest.root()["Check.img"];
        const auto mob = [](NxWriter::Node& end, const char* index, int id, int count) {
            end["mob"][index]["id"] = id;
            end["mob"][index]["count"] = count;
        };
        mob(check["200"]["1"], "0", 100, 10);
        mob(check["200"]["1"], "1", 101, 5);
        mob(check["201"]["1"], "0", 100, 0);
        mob(check["201"]["1"], "1", 101, 5);
        check["202"]["1"]["item"]["0"]["id"] = kPelt;
        check["202"]["1"]["item"]["0"]["count"] = 20;
        check["203"]["1"]["npc"] = 9000;
        check["204"]["0"]["item"]["0"]["id"] = kPelt;  // only start requirements
        check["204"]["0"]["item"]["0"]["count"] = 1;
        check["205"]["1"]["item"]["0"]["id"] = kPelt;
        check["205"]["1"]["item"]["0"]["count"] = 2;
        mob(check["205"]["1"], "0", 102, 3);
        check["-5"]["1"]["item"]["0"]["id"] = kPelt;
        check["-5"]["1"]["item"]["0"]["count"] = 1;
        mount(quest, "Quest.nx", nx_quest);
    }
    // nx_quest is a global node, so it is emptied here to keep this archive from showing through
    // in a later test.
    void TearDown() override {
        nx_quest = NxNode();
        RecordArchives::TearDown();
    }

    void hold_pelts(int16_t count) {
        inventory.add_item(InventoryType::ETC, 1, kPelt, false, 0, count, "", 0);
    }

    QuestLog log;
    Inventory inventory;
};

TEST_F(QuestLogTest, MonsterRequirements) {
    struct Case { int16_t quest; const char* progress; bool complete; };
    // The progress text carries three characters per mob child, in child order: "010004" reads as
    // 10 and 4 against the required 10 and 5. For quest 201, "005000" spends its 5 on the child
    // whose count is 0 and leaves 0 for monster 101, so it fails.
    const Case cases[] = {
        {200, "010004", false},      // second count 4 < 5
        {200, "010005", true},
        {200, "011009", true},       // more than needed
        {200, "01000", false},       // too short for the second requirement
        {200, "", false},
        {200, "abc005", false},      // letters where a number belongs
        {200, " 10005", true},       // leading blank accepted
        {200, "+10005", true},
        {200, "9x0005", false},      // 9 < 10, parsing stops at x
        {201, "000005", true},       // the first child is skipped but keeps its place
        {201, "005000", false},
    };
    for (const auto& c : cases) {
        // Quest 200 is started again on each of its rows, so the table relies on add_started
        // replacing the text stored for an id that is already started.
        log.add_started(c.quest, c.progress);
        EXPECT_EQ(log.can_complete(c.quest, inventory), c.complete) << c.quest << " '" << c.progress << "'";
    }
}

TEST_F(QuestLogTest, ItemRequirements) {
    log.add_started(202, "");
    log.add_started(205, "003");
    log.add_started(-5, "");
    EXPECT_FALSE(log.can_complete(202, inventory));
    hold_pelts(19);
    EXPECT_FALSE(log.can_complete(202, inventory));
    EXPECT_TRUE(log.can_complete(205, inventory));  // items and monsters both met
    EXPECT_TRUE(log.can_complete(-5, inventory));   // negative ids are looked up with their sign
    hold_pelts(20);
    EXPECT_TRUE(log.can_complete(202, inventory));
    // The pelts still suffice for quest 205, but "002" is below the 3 kills it needs: one unmet
    // requirement is enough to block completion.
    log.add_started(205, "002");
    EXPECT_FALSE(log.can_complete(205, inventory));
}

TEST_F(QuestLogTest, QuestsWithoutRequirementsOrNotStarted) {
    // With 50 pelts in hand, a refusal below cannot come from a lack of items.
    hold_pelts(50);
    log.add_started(203, "");
    log.add_started(204, "");
    log.add_started(299, "");
    EXPECT_FALSE(log.can_complete(203, inventory));  // neither item nor mob
    EXPECT_FALSE(log.can_complete(204, inventory));  // no completion node
    EXPECT_FALSE(log.can_complete(299, inventory));  // no entry at all
    log.add_completed(202, 1234);
    EXPECT_FALSE(log.can_complete(202, inventory));  // only completed
}

TEST_F(QuestLogTest, StartedListFromCharacterData) {
    // The character data's reader files a repeated id under the last started quest.
    const std::pair<int16_t, std::string> entries[] = {{2, "x"}, {7, "y"}, {5, "A"}, {5, "B"}};
    // Ids 2, 7 and 5 are new and get started; the second 5 takes the other branch.
    // get_last_started gives the highest started id, not the newest, so "B" is filed under 7
    // although 5 was added after it.
    for (const auto& [id, text] : entries) {
        if (log.is_started(id)) {
            log.add_in_progress(log.get_last_started(), id, text);
        } else {
            log.add_started(id, text);
        }
    }
    const std::map<int16_t, std::string> started = {{2, "x"}, {5, "A"}, {7, "y"}};
    EXPECT_EQ(log.get_started(), started);
    ASSERT_EQ(log.get_in_progress().size(), 1u);
    EXPECT_EQ(log.get_in_progress().at(7), (std::pair<int16_t, std::string>{5, "B"}));
}

TEST_F(QuestLogTest, CompletingAndForfeiting) {
    EXPECT_EQ(log.get_last_started(), 0);
    log.add_started(10, "a");
    log.add_started(12, "b");
    log.add_in_progress(12, 3, "c");
    EXPECT_EQ(log.get_last_started(), 12);

    // Completing 12 takes it out of the started list and also drops the in-progress entry that was
    // filed under it.
    log.add_completed(12, 99);
    EXPECT_FALSE(log.is_started(12));
    EXPECT_TRUE(log.get_in_progress().empty());
    EXPECT_EQ(log.get_completed().at(12), 99);
    // Completing the same quest again overwrites the stored value instead of keeping the first
    // one.
    log.add_completed(12, 100);
    EXPECT_EQ(log.get_completed().at(12), 100);

    log.forfeit(10);
    log.forfeit(11);  // absent: nothing happens
    EXPECT_TRUE(log.get_started().empty());
    // Forfeiting affects started quests; the completed entry for 12 survives.
    log.forfeit(12);
    EXPECT_EQ(log.get_completed().size(), 1u);
}

}  // namespace
}  // namespace pq
