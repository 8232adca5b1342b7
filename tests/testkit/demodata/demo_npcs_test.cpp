// The demo guide, its quest and the merchant's employee as the client takes
// them.

#include <gtest/gtest.h>

#include "../../support/demo_set_fixture.h"
#include "character/social/quest_log.h"
#include "data/nx/nx_files.h"
#include "gameplay/mapobjects/npc.h"
#include "gameplay/mapobjects/npc_response_tracker.h"
#include "render/animation.h"

namespace pq {
namespace {

class DemoNpcs : public test::DemoSetTest {
protected:
    void SetUp() override {
        DemoSetTest::SetUp();
        Npc::reset_quest_mark_art();
        NpcResponseTracker::get().reset();
    }
    void TearDown() override {
        Npc::reset_quest_mark_art();
        DemoSetTest::TearDown();
    }
};

TEST_F(DemoNpcs, GuideHasArtTextsALineAndOffersItsQuest) {
    Npc guide(1002000, 1, true, 0, {0, 0});
    EXPECT_EQ(guide.get_name(), "Tilda");
    EXPECT_EQ(guide.get_func(), "Meadow Guide");
    EXPECT_EQ(guide.get_states(), (std::vector<std::string>{"move", "stand"}));
    EXPECT_EQ(guide.get_lines().size(), 1u);
    EXPECT_TRUE(guide.inrange({0, -30}, {0, 0}));

    // A new character of level 10 sees mark 1; once the quest is started
    // here it shows mark 2.
    QuestLog log;
    guide.update_quest_mark({10, 0, &log, nullptr});
    EXPECT_EQ(guide.get_quest_mark(), Npc::AVAILABLE);
    log.add_started(1001, "");
    guide.update_quest_mark({10, 0, &log, nullptr});
    EXPECT_EQ(guide.get_quest_mark(), Npc::IN_PROGRESS);
}

TEST_F(DemoNpcs, QuestMarksAndEmployeeArt) {
    for (const char* mark : {"0", "1", "2"})
        EXPECT_GT(Animation(nx_ui.resolve(std::string("UIWindow.img/QuestIcon/") + mark)).get_dimensions().x(), 0)
            << mark;
    EXPECT_GT(Animation(nx_item.resolve("Cash/0503.img/05030000/employee/say")).get_dimensions().y(), 40);
}

}  // namespace
}  // namespace pq
