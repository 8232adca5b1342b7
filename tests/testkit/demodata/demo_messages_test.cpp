// The demo's message lines: the second named quest and the long-named cash
// item in the archives, and the server's message packets of the demo
// scenario as the client's handlers take them.

#include <gtest/gtest.h>

#include "../../support/demo_set_fixture.h"
#include "../../support/stage_handler_fixture.h"
#include "app/string_utils.h"
#include "data/cache/item_data.h"
#include "net/handlers/messaging/status_info_text.h"
#include "net/handlers/quests/quest_names.h"
#include "testserver/scenario.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::Scenario;

// Checks the demo's messages from two sides. One fixture reads quest and item names from the
// archives; the other parses the scenario text and hands its message packets to the client's
// handlers in step order. The handlers leave their results in shared UI state, so the notice,
// status lines and chat are read after the last packet.
class DemoMessages : public test::DemoSetTest {};

TEST_F(DemoMessages, NameTheSecondQuestAndALongCashItem) {
    EXPECT_EQ(quest_name(1002), "Slime Sample Delivery");
    EXPECT_EQ(quest_name(1001), "A Walk in the Meadow");
    const ItemData& lanterns = ItemData::get(5010000);
    ASSERT_TRUE(lanterns.is_valid());
    EXPECT_EQ(utf8_length(lanterns.get_name()), 30u);
    // The full name has 30 characters, but the line keeps the first 21, "Meadow Festival Lante",
    // and puts two dots for the other 9.
    EXPECT_EQ(item_pickup_text(5010000, 1), "You have gained an item in the Cash tab (Meadow Festival Lante..)");
}

class DemoMessageScenario : public test::StageHandlerTest {};

TEST_F(DemoMessageScenario, EveryMessagePacketReadsWhole) {
    std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
    ASSERT_TRUE(file);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const Scenario scenario =
        Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
    // This set both filters the packets and is the expected result: an opcode listed here that no
    // step carries fails the comparison with seen.
    const std::set<uint16_t> messages = {39, 49, 68, 134, 162};
    std::set<uint16_t> seen;
    for (const Scenario::Step& step : scenario.steps()) {
        // Packets of ON steps are dispatched in file order too, without the request they answer.
        if (step.kind != Scenario::Step::Kind::SEND && step.kind != Scenario::Step::Kind::ON)
            continue;
        for (const Packet& packet : step.packets) {
            if (messages.count(packet.opcode()) == 0)
                continue;
            seen.insert(packet.opcode());
            const std::string printed = dispatch(packet);
            // Output without "Error" in it passes, so a handler may print other text.
            EXPECT_EQ(printed.find("Error"), std::string::npos) << step.text << ": " << printed;
        }
    }
    EXPECT_EQ(seen, messages);
    EXPECT_EQ(UI::get().get_scrolling_notice().get_text().get_text(),
              "Welcome to the meadow! The slimes are restless today.");
    const std::vector<std::string> status = status_lines();
    EXPECT_NE(std::find(status.begin(), status.end(), "You have gained gold (+50)"), status.end());
    EXPECT_NE(std::find(status.begin(), status.end(), "Quest completed!"), status.end());
    const auto& chat = chat_lines();
    // A match needs the whole line, at any position in the chat.
    const auto shown = [&chat](const std::string& text) {
        return std::any_of(chat.begin(), chat.end(), [&text](const UIChatBar::Line& line) { return line.text == text; });
    };
    EXPECT_TRUE(shown("Lovely weather for a hunt."));
    EXPECT_TRUE(shown("[Alliance] Maren: Allies, gather by the well."));
}

}  // namespace
}  // namespace pq
