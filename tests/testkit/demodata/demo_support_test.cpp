// The demo's doors and support skills: their art and values in the demo
// archives, and the demo server's zone packets for them as the client reads
// them.

#include <gtest/gtest.h>

#include "../../support/demo_set_fixture.h"
#include "../../support/stage_handler_fixture.h"
#include "data/nx/nx_files.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/custom_skills/support_zone_manager.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "testserver/scenario.h"
#include "testserver/zone_wire.h"

#include <fstream>
#include <iterator>
#include <string>

namespace pq {
namespace {

// Checks the support skills twice: as nodes in the demo's skill archive, and as the objects that
// the scenario's zone packets create in the client. The second part filters the SEND steps by
// opcode and operation, dispatches them in file order and then counts what the two managers hold.
// Both managers are shared by the whole process, so the fixture resets them around each test.
class DemoSupportArt : public test::DemoSetTest {};

TEST_F(DemoSupportArt, EverySupportSkillHasItsArtAndValues) {
    // Skill ids are padded to seven digits here: 0010013 is the skill 10013 that the door packet
    // carries below.
    const NxNode skills = nx_skill.resolve("001.img/skill");
    for (const char* path : {"0010013/door/0", "0010013/wait/0", "0010013/enter/0", "0010014/siphon/0",
                             "0010015/ring/0", "0010016/mark/0", "0010016/wave/0", "0010017/link/0",
                             "0010017/hook/0", "0010018/pillar/0", "0010007/doll/0"})
        EXPECT_TRUE(skills.resolve(path).exists()) << path;
    EXPECT_EQ(skills.resolve("0010013/level/1/doorReach").get_integer(), 40);
    EXPECT_EQ(skills.resolve("0010015/ringRx").get_integer(), 100);
    EXPECT_EQ(skills.resolve("0010015/ringRy").get_integer(), 50);
    for (const char* skill : {"0010015", "0010017", "0010018"}) {
        // The std::string is needed for the +, as two C strings cannot be added.
        EXPECT_EQ(skills.resolve(std::string(skill) + "/level/1/aidRange").get_integer(), 300) << skill;
        EXPECT_EQ(skills.resolve(std::string(skill) + "/level/1/aidHeight").get_integer(), 120) << skill;
    }
    EXPECT_EQ(skills.resolve("0010016/quillZone").get_string(), "roar");
    EXPECT_EQ(skills.resolve("0010007/level/1/puppetLure").get_integer(), 300);
}

class DemoSupportScenario : public test::StageHandlerTest {
protected:
    // The resets come first, so that objects left by an earlier test cannot enter the counts. The
    // player then gets id 101, the key under which the door and the mark are looked up.
    DemoSupportScenario() {
        SkillObjectManager::reset();
        SupportZoneManager::reset();
        CharEntry rowan;
        rowan.id = 101;
        rowan.stats.name = "Rowan";
        Stage::get().load_player(rowan);
    }
    ~DemoSupportScenario() override {
        SkillObjectManager::reset();
        SupportZoneManager::reset();
    }
};

TEST_F(DemoSupportScenario, TheDoorMarkChainAndPillarReadWhole) {
    std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
    ASSERT_TRUE(file);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const testserver::Scenario scenario =
        testserver::Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
    for (const testserver::Scenario::Step& step : scenario.steps()) {
        if (step.kind != testserver::Scenario::Step::Kind::SEND)
            continue;
        for (const testserver::Packet& packet : step.packets) {
            // The operation is the byte after the two-byte opcode. Packets of other opcodes get 0,
            // which lies outside both ranges below and so skips them.
            const int sub_op = packet.opcode() == testserver::QUILL_ZONE_OPCODE ? packet.body().at(2) : 0;
            // Operations 20 to 22 fall between the two ranges and are left out, even though they
            // share the opcode.
            if ((sub_op >= 17 && sub_op <= 19) || (sub_op >= 23 && sub_op <= 28)) {
                EXPECT_EQ(dispatch(packet), "") << step.text;
            }
        }
    }
    const auto& doors = SkillObjectManager::get().get_doors();
    ASSERT_EQ(doors.count(101), 1u);
    EXPECT_EQ(doors.at(101).kind, 2);
    EXPECT_EQ(doors.at(101).skill, 10013);
    const SupportZoneManager& support = SupportZoneManager::get();
    ASSERT_EQ(support.get_marks().count(101), 1u);
    EXPECT_EQ(support.get_marks().at(101).skill, 10016);
    // These are totals after the last packet, with no update called in between: eight waves belong
    // to the scenario as a whole, so adding a support step there can change them.
    EXPECT_EQ(support.get_waves().size(), 8u);
    EXPECT_EQ(support.get_links().size(), 2u);
    EXPECT_EQ(support.get_pillars().size(), 1u);
}

}  // namespace
}  // namespace pq
