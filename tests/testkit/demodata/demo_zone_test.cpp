// The demo server's zone packets (416) as the client reads them: Maren's hex
// on the monster this client moves, her trap tossed, rolled and sprung, and
// three charged hammer throws.

#include <gtest/gtest.h>

#include "../../support/demo_archive_copy.h"
#include "../../support/stage_handler_fixture.h"
#include "data/nx/nx_files.h"
#include "gameplay/custom_skills/skill_zone_manager.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "testserver/scenario.h"
#include "testserver/zone_wire.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace pq {
namespace {

using testserver::Packet;
using testserver::Scenario;

// The demo's skill archive, opened once: another character's charge and
// hammer show only for skills the archive describes, and the skill records
// built from it are kept for the process.
NxNode demo_skills() {
    static const NxNode root = [] {
        const std::filesystem::path folder = std::filesystem::current_path() / "demo-skills";
        test::put_demo_archives(folder);
        return nx_add_file((folder / "Skill.nx").string());
    }();
    return root;
}

class DemoZoneScenario : public test::StageHandlerTest {
protected:
    DemoZoneScenario() {
        SkillZoneManager::get().reset();
        nx_skill = demo_skills();
        CharEntry rowan;
        rowan.id = 101;
        rowan.stats.name = "Rowan";
        Stage::get().load_player(rowan);
    }
    ~DemoZoneScenario() override {
        SkillZoneManager::get().reset();
        nx_skill = NxNode();
    }
};

TEST_F(DemoZoneScenario, MarksTrapsAndThrowsReadWhole) {
    std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
    ASSERT_TRUE(file);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const Scenario scenario =
        Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
    SkillZoneManager& zone = SkillZoneManager::get();
    size_t throws = 0;
    for (const Scenario::Step& step : scenario.steps()) {
        if (step.kind != Scenario::Step::Kind::SEND)
            continue;
        for (const Packet& packet : step.packets) {
            if (packet.opcode() != testserver::QUILL_ZONE_OPCODE)
                continue;
            EXPECT_EQ(dispatch(packet), "") << step.text;
            if (packet.body().at(2) == 4)
                EXPECT_EQ(zone.get_charges().count(102), 1u) << "a charge before each throw";
            if (packet.body().at(2) == 5)
                ++throws;
        }
    }
    ASSERT_EQ(zone.get_mob_marks().count(1002), 1u);
    EXPECT_EQ(zone.get_mob_marks().at(1002).bonus, 20);
    EXPECT_EQ(zone.get_mark_skill(), 10001);
    EXPECT_TRUE(zone.get_traps().empty());
    ASSERT_EQ(zone.get_snaps().size(), 1u);
    EXPECT_EQ(zone.get_snaps()[0].position, (Point<int16_t>(660, 0)));
    EXPECT_TRUE(zone.get_charges().empty());
    EXPECT_EQ(throws, 3u);
    ASSERT_EQ(zone.get_hammers().size(), 3u);
    for (const ZoneHammer& hammer : zone.get_hammers()) {
        EXPECT_TRUE(hammer.confirmed);
        EXPECT_EQ(hammer.owner, 102);
        EXPECT_EQ(hammer.bounces.size(), 1u);
    }
}

}  // namespace
}  // namespace pq
