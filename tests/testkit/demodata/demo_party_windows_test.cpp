// The demo server's party lines as the client's handlers take them: the
// party size after map ready, P bound to the party window, and the answers
// to the party window's requests (create, invite Maren, expel her, leave).
#include <gtest/gtest.h>

#include "../../support/stage_handler_fixture.h"

#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "testserver/scenario.h"
#include "ui/framework/ui.h"
#include "ui/widgets/keyboard.h"
#include "ui/windows/party/party_rows.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::Scenario;

// Plays the scenario's party packets into a stage that holds the player Rowan, then reads the
// party, the size limit and the keyboard. Each test starts from a freshly parsed scenario and
// finds its packets by opcode or by the request they answer. The size limit and the key mappings
// outlive a test, so they are put back both before and after it.
class DemoPartyWindows : public test::StageHandlerTest {
protected:
    DemoPartyWindows() {
        reset();
        CharEntry rowan;
        rowan.id = 101;
        rowan.stats.name = "Rowan";
        Stage::get().load_player(rowan);
        std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        scenario = Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
    }
    ~DemoPartyWindows() override { reset(); }
    static void reset() {
        // Starting from 3 makes the later check for 4 meaningful: the value has to come from the
        // packet.
        party_set_max_members(3);
        UI::get().get_keyboard() = Keyboard();
    }

    // The answer to a request whose body starts with these bytes.
    const Scenario::Step* answer_to(const std::vector<uint8_t>& request) const {
        // The whole request is compared, length included, and the first match wins. The returned
        // pointer leads into the fixture's own scenario and is good for as long as the fixture
        // lives.
        for (const Scenario::Step& step : scenario.steps())
            if (step.kind == Scenario::Step::Kind::ON && step.reply_to == request)
                return &step;
        return nullptr;
    }
    std::string members() {
        std::string out;
        // A space follows each name, the last one too, so two members give "Rowan Maren " and an
        // empty party gives "".
        for (const PartyMember& member : player().get_party().get_members())
            out += member.name + " ";
        return out;
    }

    Scenario scenario;
};

TEST_F(DemoPartyWindows, SizeAndKeyAfterMapReady) {
    bool sized = false;
    for (const Scenario::Step& step : scenario.steps()) {
        if (step.kind != Scenario::Step::Kind::SEND)
            continue;
        for (const Packet& packet : step.packets) {
            if (packet.opcode() == 414) {
                // The first two bytes are the opcode, low byte first: 158 + 1 * 256 = 414. The
                // third is the new size, 4.
                EXPECT_EQ(packet.body(), (std::vector<uint8_t>{158, 1, 4}));
                EXPECT_EQ(dispatch(packet), "");
                sized = true;
            } else if (packet.opcode() == 335) {
                EXPECT_EQ(dispatch(packet), "");
            }
        }
    }
    EXPECT_TRUE(sized);
    EXPECT_EQ(party_get_max_members(), 4);
    EXPECT_EQ(UI::get().get_keyboard().get_game_mapping(25).type, KeyType::MENU);
    EXPECT_EQ(UI::get().get_keyboard().get_game_mapping(25).action, 19);
}

TEST_F(DemoPartyWindows, RequestsGetAnswersTheClientReadsWhole) {
    // The order of the cases matters, as all four act on one party: Maren can be expelled only
    // after the second case brought her in. In that request, 5, 0 is the length of the name that
    // follows.
    const struct {
        std::vector<uint8_t> request;
        std::string members;  // after the answer
    } cases[] = {
        {{124, 0, 1}, "Rowan "},
        {{124, 0, 4, 5, 0, 'M', 'a', 'r', 'e', 'n'}, "Rowan Maren "},
        {{124, 0, 5}, "Rowan "},
        {{124, 0, 2}, ""},
    };
    for (const auto& c : cases) {
        const Scenario::Step* step = answer_to(c.request);
        // Stops here on a missing answer, since step is dereferenced next; the number shown is the
        // request's third byte, which tells the cases apart.
        ASSERT_NE(step, nullptr) << int{c.request[2]};
        for (const Packet& packet : step->packets)
            EXPECT_EQ(dispatch(packet), "") << step->text;
        EXPECT_EQ(members(), c.members) << step->text;
    }
    // An empty member list alone would not show that the party itself is gone.
    EXPECT_FALSE(player().get_party().has_party());
}

}  // namespace
}  // namespace pq
