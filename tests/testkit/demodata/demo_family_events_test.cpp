// The demo server's family, event and farm packets as the client's handlers
// take them: Maren's level-up and job notices, a round of snowball and
// coconut lines, Rowan's farm of three monsters, Tobin's family join request
// and Maren's summons.

#include <gtest/gtest.h>

#include "../../support/stage_handler_fixture.h"
#include "features/monster_life/monster_life_state.h"
#include "testserver/scenario.h"

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::Scenario;

// Replays chosen SEND steps of the scenario script through the client's handlers in script order,
// then checks what they leave behind: the chat text, the farm state and the notifications. The
// checks run after the whole replay, so they see the combined result of the chosen packets.
// MonsterLifeState is one shared object that outlives a test, so the constructor and the
// destructor both reset it, and no farm is carried from one test into another.
class DemoFamilyEventsScenario : public test::StageHandlerTest {
protected:
    DemoFamilyEventsScenario() { MonsterLifeState::get().reset(); }
    ~DemoFamilyEventsScenario() override { MonsterLifeState::get().reset(); }
};

TEST_F(DemoFamilyEventsScenario, NoticesEventsFarmAndRequestsReadWhole) {
    std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
    ASSERT_TRUE(file);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const Scenario scenario =
        Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
    // Compared as a whole with the opcodes seen, so each must occur at least once; a set folds
    // repeats, and an opcode sent twice still counts once.
    const std::set<uint16_t> wanted = {97, 104, 105, 107, 281, 282, 283, 285, 286, 400};
    std::set<uint16_t> seen;
    for (const Scenario::Step& step : scenario.steps()) {
        if (step.kind != Scenario::Step::Kind::SEND)
            continue;
        for (const Packet& packet : step.packets) {
            if (wanted.count(packet.opcode()) == 0)
                continue;
            seen.insert(packet.opcode());
            EXPECT_EQ(dispatch(packet), "") << step.text;
        }
    }
    EXPECT_EQ(seen, wanted);

    std::vector<std::string> lines;
    for (const UIChatBar::Line& line : chat_lines()) lines.push_back(line.text);
    // The whole chat is compared, so an extra, missing or reordered line fails. The join request
    // and the summons each come twice, which gives four of these twelve lines and the four
    // notifications counted below.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[Welcome] Welcome to Brackenholme!",
                         "[Family] Maren has reached level 23!",
                         "[Family] Maren has made a job advancement!",
                         "[Snowball] Team 1 HP: 500 | Team 2 HP: 450",
                         "[Snowball] Hit! Damage: 75",
                         "[Snowball] Team 1 event update!",
                         "[Coconut] Hit id=3 type=1",
                         "[Coconut] Score: Team 1 = 2 | Team 2 = 1",
                         "[Family] Tobin wants to join your family!",
                         "[Family] Maren is summoning you!",
                         "[Family] Tobin wants to join your family!",
                         "[Family] Maren is summoning you!",
                     }));
    const MonsterLifeState& farm = MonsterLifeState::get();
    EXPECT_TRUE(farm.loaded());
    EXPECT_EQ(farm.owner_name(), "Rowan");
    // Stops the test on a wrong count, since index 2 below would run past a shorter list.
    ASSERT_EQ(farm.monsters().size(), 3u);
    EXPECT_EQ(farm.monsters()[2].unit_id, 9300002);
    ASSERT_EQ(notifications().size(), 4u);
    EXPECT_EQ(notifications()[0].title, "Family Join Request");
    EXPECT_EQ(notifications()[1].title, "Family Summon");
    EXPECT_EQ(notifications()[1].text, "Maren from the Heathfield family is summoning you.");
}

}  // namespace
}  // namespace pq
