// The demo server's guild lines as the client's handlers take them: G bound
// to the guild window, the city packets after the guild record (Heathguard
// holds the map's region, Maren is a citizen and friendly, the alliance
// block), and Kim joining as the answer to an invitation.
#include <gtest/gtest.h>

#include "../../support/stage_handler_fixture.h"

#include "character/social/city_state.h"
#include "character/social/guild_state.h"
#include "features/city/quill_city_state.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "testserver/scenario.h"
#include "ui/framework/ui.h"
#include "ui/widgets/keyboard.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::Scenario;

class DemoGuildWindow : public test::StageHandlerTest {
protected:
    DemoGuildWindow() {
        reset_demo_guild();
        CharEntry rowan;
        rowan.id = 101;
        rowan.stats.name = "Rowan";
        Stage::get().load_player(rowan);
        std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        scenario = Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
    }
    ~DemoGuildWindow() override { reset_demo_guild(); }
    static void reset_demo_guild() {
        guild_reset();
        QuillCityState::get().reset();
        UI::get().get_keyboard() = Keyboard();
    }

    Scenario scenario;
};

TEST_F(DemoGuildWindow, KeyGuildAndCityPacketsReadWhole) {
    size_t city_packets = 0;
    for (const Scenario::Step& step : scenario.steps()) {
        if (step.kind != Scenario::Step::Kind::SEND)
            continue;
        for (const Packet& packet : step.packets) {
            const uint16_t opcode = packet.opcode();
            if (opcode == 335 || opcode == 65 || opcode == 428) {
                EXPECT_EQ(dispatch(packet), "") << step.text;
                city_packets += opcode == 428;
            }
        }
    }
    // The four guild lines, the monument and the town's two owner changes.
    EXPECT_EQ(city_packets, 7u);
    EXPECT_EQ(UI::get().get_keyboard().get_game_mapping(34).type, KeyType::MENU);
    EXPECT_EQ(UI::get().get_keyboard().get_game_mapping(34).action, 17);
    EXPECT_EQ(guild_name(), "Heathguard");
    const TownOwner* owner = QuillCityState::get().find_town(100000000);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->owner_id, 900);
    EXPECT_EQ(owner->owner_name, "Heathguard");
    EXPECT_TRUE(city_citizen_ids_contains(102));
    EXPECT_TRUE(city_friendly_ids_contains(102));
    EXPECT_TRUE(QuillCityState::get().alliance_known);
    EXPECT_EQ(guild_emblem_symbol(), 6);
    EXPECT_EQ(guild_emblem_colour(), 3);

    // An invitation is answered by Kim joining.
    const Scenario::Step* answer = nullptr;
    const std::vector<uint8_t> invite = {126, 0, 5};
    for (const Scenario::Step& step : scenario.steps())
        if (step.kind == Scenario::Step::Kind::ON && step.reply_to == invite)
            answer = &step;
    ASSERT_NE(answer, nullptr);
    for (const Packet& packet : answer->packets)
        EXPECT_EQ(dispatch(packet), "") << answer->text;
    const GuildMember* kim = guild_find_member(104);
    ASSERT_NE(kim, nullptr);
    EXPECT_EQ(kim->name, "Kim");
}

}  // namespace
}  // namespace pq
