#include "net/handlers/login/login_records.h"
#include "net/packet_reader.h"
#include "testserver/scenario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace pq::testserver {
namespace {

std::string demo_scenario() {
    std::ifstream in(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The demo answers creation, sign-up and recovery; the new character it
// sends must read whole, as the client's handler reads it.
TEST(DemoScenario, AnswersCreationAndAccountFormsWithBodiesTheClientReads) {
    const Scenario scenario = Scenario::parse(demo_scenario(), {{"port", "1"}, {"redirect_port", "2"}, {"host", "h"}});
    std::vector<uint16_t> answered;
    for (const Scenario::Step& step : scenario.steps()) {
        if (step.kind != Scenario::Step::Kind::ON)
            continue;
        ASSERT_GE(step.reply_to.size(), 2u);
        answered.push_back(static_cast<uint16_t>(step.reply_to[0] | step.reply_to[1] << 8));
        ASSERT_EQ(step.packets.size(), 1u);
        if (step.packets[0].opcode() != 14)
            continue;
        std::vector<uint8_t> body = step.packets[0].body();
        PacketReader reader(reinterpret_cast<const int8_t*>(body.data() + 2), body.size() - 2);
        reader.skip(1);
        const CharEntry entry = parse_char_entry(reader);
        EXPECT_FALSE(reader.available());
        EXPECT_EQ(entry.stats.name, "Rowan");
    }
    EXPECT_EQ(answered, (std::vector<uint16_t>{21, 22, 270, 271, 271}));
}

}  // namespace
}  // namespace pq::testserver
