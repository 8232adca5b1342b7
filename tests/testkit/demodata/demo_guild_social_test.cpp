// The demo server's guild board, family and union lines as the client's
// handlers take them: U bound to the family window, the board's answers to
// its requests (155), the family record and privileges (146), the chart
// (145) and the late board page and union information.
#include <gtest/gtest.h>

#include "../../support/stage_handler_fixture.h"

#include "character/social/family_privileges.h"
#include "character/social/guild_state.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "testserver/scenario.h"
#include "ui/framework/ui.h"
#include "ui/widgets/keyboard.h"
#include "ui/windows/guild/ui_alliance.h"
#include "ui/windows/guild/ui_family.h"
#include "ui/windows/guild/ui_family_tree.h"
#include "ui/windows/guild/ui_guild_bbs.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::Scenario;

// Plays both sides of the scenario against the client: SEND packets go straight to the handlers,
// while answer() looks up the ON rule for a request and dispatches its packets as if the client
// had just asked. The constructor clears the shared guild, family and keyboard state, loads Rowan
// as the player and parses the script before any packet is dispatched; the destructor clears that
// state again. The single test runs in stages on the same windows, so later checks build on what
// earlier answers left.
class DemoGuildSocial : public test::StageHandlerTest {
protected:
    DemoGuildSocial() {
        reset_demo_guild_social();
        CharEntry rowan;
        rowan.id = 101;
        rowan.stats.name = "Rowan";
        Stage::get().load_player(rowan);
        std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        scenario = Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
    }
    ~DemoGuildSocial() override { reset_demo_guild_social(); }
    static void reset_demo_guild_social() {
        guild_reset();
        family_privileges_reset();
        // The test's packets rebind keys on the shared keyboard, so a default one is put back for
        // whatever runs next.
        UI::get().get_keyboard() = Keyboard();
    }
    // Dispatches the answer of the rule for a request starting with these bytes.
    void answer(const std::vector<uint8_t>& request) {
        // The request is compared with a rule's whole reply_to, and the last rule that matches
        // wins.
        const Scenario::Step* rule = nullptr;
        for (const Scenario::Step& step : scenario.steps())
            if (step.kind == Scenario::Step::Kind::ON && step.reply_to == request)
                rule = &step;
        // A missing rule ends this call only; the test itself goes on to its next line.
        ASSERT_NE(rule, nullptr);
        for (const Packet& packet : rule->packets)
            EXPECT_EQ(dispatch(packet), "") << rule->text;
    }

    Scenario scenario;
};

TEST_F(DemoGuildSocial, TheBoardAndTheFamilyWindowsGetTheirAnswers) {
    for (const Scenario::Step& step : scenario.steps())
        if (step.kind == Scenario::Step::Kind::SEND)
            for (const Packet& packet : step.packets)
                if (packet.opcode() == 335 || packet.opcode() == 65) {
                    EXPECT_EQ(dispatch(packet), "") << step.text;
                }
    // Key 22 is U, and the menu action bound to it is 26.
    EXPECT_EQ(UI::get().get_keyboard().get_game_mapping(22).type, KeyType::MENU);
    EXPECT_EQ(UI::get().get_keyboard().get_game_mapping(22).action, 26);

    // Opcode 155 in two bytes, low byte first, then a mode byte. The test never creates the board
    // window itself, so finding it below shows that the dispatched packets opened it.
    answer({155, 0, 2});
    auto* board = UI::get().get_element<UIGuildBBS>();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->get_posts().size(), 4u);
    EXPECT_TRUE(board->get_posts()[0].notice);
    EXPECT_EQ(board->get_posts()[1].author, "Maren");
    // Modes 0 and 1 are checked only for having a rule whose packets dispatch without an error
    // text.
    for (const uint8_t mode : {0, 1}) answer({155, 0, mode});
    answer({155, 0, 3});
    EXPECT_EQ(board->get_shown_post_id(), 2);

    // Both windows are created before the answer because that one answer fills them both: the name
    // and motto in one, the leader's id in the other.
    UIFamily* family = UI::get().emplace<UIFamily>();
    UIFamilyTree* tree = UI::get().emplace<UIFamilyTree>();
    answer({146, 0});
    EXPECT_EQ(family->get_family_name(), "Oak");
    EXPECT_EQ(family->get_motto().get_text(), "Roots before branches");
    EXPECT_EQ(tree->get_leader_id(), 201);
    EXPECT_EQ(family_privileges()[4].cost, 2500);
    // The chart has its own request; its answer fills the tree's entries and the count text in the
    // family window.
    answer({145, 0});
    EXPECT_EQ(tree->get_entries().size(), 6u);
    EXPECT_EQ(family->get_name_count().get_text(), "5/2");

    // The late, unasked board page and union information.
    size_t late = 0;
    for (const Scenario::Step& step : scenario.steps())
        if (step.kind == Scenario::Step::Kind::SEND)
            for (const Packet& packet : step.packets)
                if (packet.opcode() == 59 || packet.opcode() == 66) {
                    EXPECT_EQ(dispatch(packet), "") << step.text;
                    ++late;
                }
    // Counts packets, not distinct opcodes, so a repeated send of either one would raise it above
    // 2 and fail.
    EXPECT_EQ(late, 2u);
    auto* alliance = UI::get().get_element<UIAlliance>();
    ASSERT_NE(alliance, nullptr);
    EXPECT_EQ(alliance->get_name(), "Heath and Vale");
    EXPECT_EQ(alliance->get_guilds().size(), 2u);
}

}  // namespace
}  // namespace pq
