// The demo server's family, event and farm section under X at 800 x 600:
// Maren's level-up and job notices (105, 107), the snowball and coconut
// lines, Rowan's farm (400 mode 0), Tobin's join request (97) and Maren's
// summons (104) are handled without a packet error, and the client still
// answers the next ping.
#include "game_fixture.h"
#include "map_view.h"

#include "testserver/scenario.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::family_events_e2e {

using namespace std::chrono_literals;
using e2e::eventually;
using testserver::Packet;

// The section's packets in the order the demo server sends them.
std::vector<Packet> demo_section() {
    std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const testserver::Scenario scenario =
        testserver::Scenario::parse(text, {{"port", "1"}, {"redirect_port", "2"}, {"host", "127.0.0.1"}});
    const std::set<uint16_t> wanted = {97, 104, 105, 107, 281, 282, 283, 285, 286, 400};
    std::vector<Packet> packets;
    for (const testserver::Scenario::Step& step : scenario.steps())
        if (step.kind == testserver::Scenario::Step::Kind::SEND)
            for (const Packet& packet : step.packets)
                if (wanted.count(packet.opcode()) != 0)
                    packets.push_back(packet);
    return packets;
}

class FamilyEventsEndToEnd : public e2e::GameEndToEndFixture {};

TEST_F(FamilyEventsEndToEnd, DemoSectionIsHandledAndThePingAnswered) {
    const std::vector<Packet> packets = demo_section();
    ASSERT_GE(packets.size(), 10u);

    testserver::Scenario scenario = entering();
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    launch(std::move(scenario));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();

    const size_t from = line.received().size();
    for (const Packet& packet : packets) line.post(packet);
    line.post(Packet(17));
    EXPECT_TRUE(line.wait_for(
        [&](const std::vector<e2e::Body>& received) {
            for (size_t i = from; i < received.size(); ++i)
                if (e2e::opcode_of(received[i]) == 24)
                    return true;
            return false;
        },
        20s))
        << "no answer to the ping";
    const std::string output = client->output();
    for (const Packet& packet : packets) {
        const std::string error = "Opcode [" + std::to_string(packet.opcode()) + "] Error:";
        EXPECT_EQ(output.find(error), std::string::npos) << output;
    }
    end_and_check();
}

}  // namespace pq::family_events_e2e
