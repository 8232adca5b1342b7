// The demo's messaging windows: their art and the megaphone item in the
// archives, and the scenario's avatar megaphones, take-down, whisper and
// report answer as the client's handlers take them.

#include <gtest/gtest.h>

#include "../../support/demo_set_fixture.h"
#include "../../support/stage_handler_fixture.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "render/animation.h"
#include "render/texture.h"
#include "testserver/scenario.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_avatar_banner.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::Scenario;

// Loads the demo scenario for a walk over its steps, while a separate fixture checks the art and
// the item in the archives. The walk dispatches the megaphone, take-down and whisper packets and
// looks at the banner or chat right after each one, because a later packet can change both. The
// answer to a report is compared byte by byte and not dispatched.
Scenario demo_scenario() {
    std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
}

class DemoMessagingArt : public test::DemoSetTest {};

TEST_F(DemoMessagingArt, WindowsSkinsAndTheMegaphoneItem) {
    const NxNode memo = nx_ui["UIWindow2.img"]["MemoInGame"];
    EXPECT_EQ(Texture(memo["backgrnd"]).get_dimensions(), Point<int16_t>(268, 244));
    // Node names are looked up letter by letter, so these strings must stay spelled as the archive
    // has them.
    for (const char* button : {"BtOK", "BtCancle"})
        EXPECT_TRUE(Texture(memo["Send"][button]["normal"]["0"]).is_valid()) << button;
    const NxNode report = nx_ui["UIWindow2.img"]["QuillReport"];
    EXPECT_EQ(Texture(report["backgrnd"]).get_dimensions(), Point<int16_t>(300, 308));
    for (const char* row : {"off", "hover", "on"})
        EXPECT_TRUE(Texture(report["row"][row]).is_valid()) << row;
    EXPECT_TRUE(Texture(nx_ui["UIWindow.img"]["AvatarMegaphone"]["backgrnd"]).is_valid());

    const NxNode banner = nx_map["MapHelper.img"]["AvatarMegaphone"];
    for (const char* skin : {"Burning", "Bright", "Heart", "Tiger1", "Tiger2"})
        EXPECT_TRUE(Animation(banner[skin]).is_animated()) << skin;
    EXPECT_TRUE(Texture(banner["name"]["1"]).is_valid());

    const ItemData& megaphone = ItemData::get(5390002);
    ASSERT_TRUE(megaphone.is_valid());
    EXPECT_EQ(megaphone.get_name(), "Heart Avatar Megaphone");
}

class DemoMessagingScenario : public test::StageHandlerTest {};

TEST_F(DemoMessagingScenario, MegaphonesWhisperAndReportAnswerReadWhole) {
    const Scenario scenario = demo_scenario();
    bool attacked = false;
    int megaphones = 0;
    int take_downs = 0;
    int whispers = 0;
    bool thanked = false;
    for (const Scenario::Step& step : scenario.steps()) {
        // The kind is tested first because expect is dereferenced after it. Once set, the flag
        // stays set, so it proves only that one such step came before a megaphone.
        if (step.kind == Scenario::Step::Kind::EXPECT && step.expect->opcode() == 44)
            attacked = true;
        // The size check guards the two index reads. Only the first two bytes are compared, the
        // opcode 106 with its low byte first, so the rest of the request may hold anything.
        if (step.kind == Scenario::Step::Kind::ON && step.reply_to.size() >= 2 && step.reply_to[0] == 106 &&
            step.reply_to[1] == 0) {
            ASSERT_EQ(step.packets.size(), 1u);
            EXPECT_EQ(step.packets[0].opcode(), 55);
            // The body includes the opcode: 55, 0 is 55 with the low byte first, and one more zero
            // byte follows.
            EXPECT_EQ(step.packets[0].body(), (std::vector<uint8_t>{55, 0, 0}));
            thanked = true;
        }
        if (step.kind != Scenario::Step::Kind::SEND)
            continue;
        for (const Packet& packet : step.packets) {
            const uint16_t opcode = packet.opcode();
            // Opcode 135 counts only if the byte after its two opcode bytes is 18. The && keeps
            // at(2) from running on other opcodes, and at() throws on a shorter body.
            if (opcode != 111 && opcode != 112 && !(opcode == 135 && packet.body().at(2) == 18))
                continue;
            const std::string printed = dispatch(packet);
            EXPECT_EQ(printed, "") << step.text;
            if (opcode == 111) {
                EXPECT_TRUE(attacked) << "a megaphone before the first attack";
                // The banner is looked up anew for each packet, since a take-down in between
                // removes it.
                const auto* banner = UI::get().get_element<UIAvatarBanner>();
                ASSERT_NE(banner, nullptr);
                EXPECT_EQ(banner->get_sender_name().get_text(), "Maren");
                EXPECT_EQ(banner->get_lines().size(), 2u);
                ++megaphones;
            } else if (opcode == 112) {
                EXPECT_EQ(UI::get().get_element<UIAvatarBanner>(), nullptr);
                ++take_downs;
            } else {
                // Searching backwards from position 0 can match only at the start, so this tests
                // the prefix and leaves the whispered text open.
                EXPECT_EQ(chat_lines().back().text.rfind("Maren <Whisper>: ", 0), 0u);
                ++whispers;
            }
        }
    }
    // Without these totals the test would pass on a scenario that lacks the packets, as the checks
    // in the loop would never run.
    EXPECT_EQ(megaphones, 2);
    EXPECT_EQ(take_downs, 1);
    EXPECT_EQ(whispers, 1);
    EXPECT_TRUE(thanked) << "no answer to a report";
}

}  // namespace
}  // namespace pq
