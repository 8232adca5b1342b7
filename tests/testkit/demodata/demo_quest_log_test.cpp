// The demo's quests as the quest log lists them for Rowan (level 10, job
// 100, on the first demo map, with the quests of the character data).

#include <gtest/gtest.h>

#include "../../support/demo_set_fixture.h"
#include "../../support/ui_frame_fixture.h"
#include "character/social/quest_log.h"
#include "character/stats/basic_stat.h"
#include "ui/framework/ui.h"
#include "ui/windows/quest/ui_quest_log.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

// Fills a recording UI host with a character's level, job, map and quest records, opens a quest
// log on them, and checks what the log sorts into its lists and shows in its details panel. The
// host must be filled before the log is created, since the tests read the log straight after
// set-up. The first test goes through the lists and then the two filter buttons, whose state
// carries over from one press to the next. The second opens the panel for one recommended quest.
class DemoQuestLog : public test::DemoSetTest {
protected:
    void SetUp() override {
        DemoSetTest::SetUp();
        ui = std::make_unique<test::UIFixture>();
        // The region cache belongs to the class, not to one window, so it is cleared before the
        // log exists and again in TearDown; otherwise regions could carry over between tests.
        UIQuestLog::reset_region_cache();
        // The cast is to a reference, so a host of another type throws here instead of giving a
        // null pointer.
        auto& host = dynamic_cast<test::RecordingHost&>(UI::get().host());
        host.stats.set_stat(BasicStat::LEVEL, 10);
        host.stats.set_stat(BasicStat::JOB, 100);
        host.map = 100000000;
        host.quests.add_started(1000, "002");
        host.quests.add_started(1025, "");
        for (int16_t id : {1030, 1031, 1032})
            host.quests.add_completed(id, 0);
        log = UI::get().emplace<UIQuestLog>(host.quests);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the
        // pointer without checking it; TearDown still runs.
        ASSERT_NE(log, nullptr);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the UI goes before the demo set it was built on.
        ui.reset();
        UIQuestLog::reset_region_cache();
        DemoSetTest::TearDown();
    }

    // Copies the texts, so a result keeps the state of its moment even when a later button press
    // changes the log's lists.
    static std::vector<std::string> names(const std::vector<UIQuestLog::QuestEntry>& entries) {
        std::vector<std::string> out;
        for (const auto& entry : entries)
            out.push_back(entry.name.get_text());
        return out;
    }
    static bool has(const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    }

    // Held by pointer so that it can be built after the base SetUp and destroyed before the base
    // TearDown.
    std::unique_ptr<test::UIFixture> ui;
    // Borrowed from the UI; the fixture never deletes it.
    UIQuestLog* log = nullptr;
};

TEST_F(DemoQuestLog, EachRuleHasItsQuest) {
    EXPECT_EQ(names(log->get_recommended()),
              (std::vector<std::string>{"Seeds for Wren", "Meadow Patrol", "Wisp Lanterns", "Sword Drills"}));
    const std::vector<std::string> available = names(log->get_available());
    for (const char* shown : {"Bandit Camp", "Express Delivery", "Guild Banners", "Party at the Well", "Daily Herbs",
                              "Harvest Festival", "Lantern Repairs", "The Old Road", "Errand for Anyone",
                              "A Farmer's Request", "A Walk in the Meadow"})
        EXPECT_TRUE(has(available, shown)) << shown;
    for (const char* hidden : {"Beyond the Old Road", "Veteran's Trial", "Mage Lessons", "Opening Scene",
                               "Last Year's Fair", "First Steps Again"})
        EXPECT_FALSE(has(available, hidden)) << hidden;
    // The eleven names looked up above plus a size of exactly 11 rule out any further entry, which
    // the lookups alone would let through.
    EXPECT_EQ(available.size(), 11u) << "no Hangul name";

    const std::map<std::string, uint8_t> icons = {{"Bandit Camp", 0},     {"Express Delivery", 8},
                                                  {"Guild Banners", 7},   {"Party at the Well", 6},
                                                  {"Daily Herbs", 9},     {"Harvest Festival", 10}};
    // Entries without an expected icon are passed over, and a missing quest would go unnoticed
    // here; the name checks above cover that case.
    for (const auto& entry : log->get_available())
        if (auto it = icons.find(entry.name.get_text()); it != icons.end()) {
            EXPECT_EQ(entry.icon, it->second) << it->first;
        }

    EXPECT_EQ(names(log->get_in_progress()), (std::vector<std::string>{"Slime Hunt", "Lost Lantern"}));
    // Three rows for two quests: 0 and 1 are positions in the list just checked, and the -1
    // between them is a row without a quest.
    EXPECT_EQ(log->get_in_progress_rows(), (std::vector<int16_t>{0, -1, 1}));
    EXPECT_EQ(names(log->get_completed()),
              (std::vector<std::string>{"Fox Tracks", "Meet the Meadow", "Corbin's Crates"}));

    log->button_pressed(UIQuestLog::BT_MY_LEVEL);
    // The names are fetched again because the earlier copy predates the press; both quests were
    // absent from it.
    EXPECT_TRUE(has(names(log->get_available()), "Veteran's Trial"));
    EXPECT_TRUE(has(names(log->get_available()), "First Steps Again"));
    log->button_pressed(UIQuestLog::BT_MY_LEVEL);

    // Only Wren's and Hollis's quests stand in the first region.
    log->button_pressed(UIQuestLog::BT_MY_LOCATION);
    EXPECT_FALSE(has(names(log->get_available()), "A Farmer's Request"));
    EXPECT_FALSE(has(names(log->get_available()), "A Walk in the Meadow"));
    EXPECT_TRUE(has(names(log->get_available()), "Bandit Camp"));
    // The location filter leaves the recommended list at the four quests found at the start.
    EXPECT_EQ(log->get_recommended().size(), 4u);
}

TEST_F(DemoQuestLog, WrensQuestFillsEveryPartOfThePanel) {
    // Starts at -1 to mean not found. In the order the first test expects, Wisp Lanterns stands
    // third, so the loop gives 2.
    int16_t index = -1;
    for (size_t i = 0; i < log->get_recommended().size(); ++i)
        if (log->get_recommended()[i].id == 1040)
            index = static_cast<int16_t>(i);
    // Stops the test before -1 could be passed on as a list position.
    ASSERT_GE(index, 0);
    log->show_details(index, true);
    ASSERT_TRUE(log->is_details_open());
    EXPECT_EQ(log->get_details_title().get_text(), "Wisp Lanterns");
    EXPECT_EQ(log->get_details_area().get_text(), "Meadow - Area 10");
    EXPECT_EQ(log->get_npc_id(), 1002010);
    EXPECT_EQ(log->get_time_limit(), 300);
    EXPECT_EQ(log->get_medal_name(), "Lantern Keeper");
    EXPECT_EQ(log->get_say_lines().size(), 1u);
    // EXP, gold, fame, the buff item, the fixed item and the skill; one
    // item to choose and one by chance; the pelts and two monsters.
    EXPECT_EQ(log->get_rewards().size(), 6u);
    EXPECT_EQ(log->get_rewards_selective().size(), 1u);
    EXPECT_EQ(log->get_rewards_random().size(), 1u);
    // Fatal on a wrong size, because the next line reads element 1.
    ASSERT_EQ(log->get_requirements().size(), 3u);
    EXPECT_EQ(log->get_requirements()[1].name.get_text(), "Meadow Slime 0/3");
    for (uint16_t id : {UIQuestLog::BT_START, UIQuestLog::BT_CLOSE_DETAILS, UIQuestLog::BT_NPC})
        EXPECT_NE(log->get_button(id), nullptr) << id;
    EXPECT_NE(log->details_size().x(), 0);
}

}  // namespace
}  // namespace pq
