// The demo's open boss: its art and prize items in the archives, and the
// server's open-boss packets of the demo scenario as the client takes them.

#include <gtest/gtest.h>

#include "../../support/demo_set_fixture.h"
#include "../../support/stage_handler_fixture.h"
#include "data/nx/nx_files.h"
#include "features/open_boss/boss_clock_display.h"
#include "features/open_boss/ui_open_boss_result.h"
#include "render/texture.h"
#include "testserver/scenario.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::Scenario;

class DemoOpenBoss : public test::DemoSetTest {};

TEST_F(DemoOpenBoss, HasEveryPictureAndBothPrizes) {
    const NxNode art = nx_ui["UIWindow2.img"]["QuillOpenBoss"];
    for (const char* path : {"board/top", "board/mid", "board/bottom", "icon", "bar/track", "bar/frame", "bar/fill",
                             "rowlight", "line", "pill/left", "pill/mid", "pill/right", "result/top", "result/mid",
                             "result/bottom", "result/band", "result/slot", "result/line", "result/topbadge"}) {
        NxNode node = art;
        std::string rest = path;
        for (size_t cut = rest.find('/'); cut != std::string::npos; cut = rest.find('/')) {
            node = node[rest.substr(0, cut)];
            rest = rest.substr(cut + 1);
        }
        const Texture picture(node[rest]);
        EXPECT_GT(picture.width(), 0) << path;
    }
    // The fight panel's board is as wide as the panel's layout needs.
    EXPECT_EQ(Texture(art["board"]["top"]).width(), 234);
    // The prizes straight from the archives: the item records live for the
    // process, and a case before this one may have built them without the set.
    const NxNode prizes = nx_string["Etc.img"]["Etc"];
    EXPECT_EQ(prizes["4032101"]["name"].to_string(), "Gold Chest");
    EXPECT_EQ(prizes["4032102"]["name"].to_string(), "Safe Stone");
    EXPECT_GT(Texture(nx_item["Etc"]["0403.img"]["04032101"]["info"]["icon"]).width(), 0);
}

class DemoOpenBossScenario : public test::StageHandlerTest {
protected:
    DemoOpenBossScenario() { boss_clock_display() = BossClockDisplay(); }
    ~DemoOpenBossScenario() override { boss_clock_display() = BossClockDisplay(); }
};

TEST_F(DemoOpenBossScenario, EveryOpenBossPacketReadsWhole) {
    std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
    ASSERT_TRUE(file);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const Scenario scenario =
        Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
    std::vector<std::string> pills;
    bool fought = false;
    for (const Scenario::Step& step : scenario.steps()) {
        if (step.kind != Scenario::Step::Kind::SEND)
            continue;
        for (const Packet& packet : step.packets) {
            if (packet.opcode() != 425)
                continue;
            const std::string printed = dispatch(packet);
            EXPECT_EQ(printed, "") << step.text;
            const BossClockDisplay& display = boss_clock_display();
            pills.push_back(display.status_text.get_text());
            if (display.shows_fight_panel()) {
                fought = true;
                // Five leading fighters and Rowan seventh, 4 px apart.
                EXPECT_EQ(display.rows.size(), 6u);
                EXPECT_EQ(display.rows.back().name().get_text(), "You");
                EXPECT_EQ(display.prize_text.get_text(), "Next prize: Iron Chest at 30");
            }
        }
    }
    EXPECT_TRUE(fought);
    EXPECT_EQ(pills, (std::vector<std::string>{"Grimmaw rests: ready in 0:20", "Grimmaw wakes in 10 - woken by Maren",
                                               "Grimmaw is awake!", "Grimmaw is awake!",
                                               "Grimmaw rests: ready in 30:00"}));
    const UIOpenBossResult* result = UI::get().get_element<UIOpenBossResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->get_prize_icons().size(), 2u);
    EXPECT_EQ(result->get_labels().front().text.get_text(), "Grimmaw is down!");
}

}  // namespace
}  // namespace pq
