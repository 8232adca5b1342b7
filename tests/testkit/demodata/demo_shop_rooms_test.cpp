// The demo's shop rooms: the room art the two windows load (every button
// they name, the backgrounds, the rooms' scroll bar), and the scenario's
// room packets as the client's handler takes them: Maren's merchant room on
// a visit, its answers to a purchase and a chat line, and later Rowan's own
// personal shop with a visitor and a sale.

#include <gtest/gtest.h>

#include "../../support/demo_set_fixture.h"
#include "../../support/stage_handler_fixture.h"
#include "data/nx/nx_files.h"
#include "render/texture.h"
#include "testserver/scenario.h"
#include "ui/framework/ui.h"
#include "ui/windows/commerce/ui_hired_merchant.h"
#include "ui/windows/commerce/ui_personal_shop.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::Scenario;

// Checks the shop rooms from two sides: the pictures in the demo archives, and the windows that
// the scenario's packets build. The scenario text is parsed into steps, whose packets go to the
// client's handler through dispatch. An ON step is looked up by the request it replies to, while
// SEND steps are walked in file order. The tests then read the window back through UI, so the
// packets that open a room have to go in before those that change it.
Scenario demo_rooms_scenario() {
    std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
    // Stream buffer iterators keep the spaces and line breaks, and the braces keep this from being
    // parsed as a function declaration.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
}

class DemoShopRoomArt : public test::DemoSetTest {};

TEST_F(DemoShopRoomArt, EveryPartTheRoomsLoad) {
    const NxNode main = nx_ui["UIWindow.img"]["PersonalShop"]["main"];
    EXPECT_EQ(Texture(main["backgrnd"]).get_dimensions(), Point<int16_t>(520, 545));
    for (const char* sprite : {"backgrnd2", "backgrnd3", "select", "soldout"})
        EXPECT_TRUE(Texture(main[sprite]).is_valid()) << sprite;
    // Eleven buttons in four states make 44 pictures, each the frame "0". EXPECT goes on after a
    // miss, so one run names every missing picture.
    for (const char* button : {"BtClose", "BtBuy", "BtArrange", "BtEnter", "BtExit", "BtCoin", "BtStart", "BtItem",
                               "BtInfo", "BtBan", "BtBlackList"})
        for (const char* state : {"normal", "mouseOver", "pressed", "disabled"})
            EXPECT_TRUE(Texture(main[button][state]["0"]).is_valid()) << button << " " << state;
    const NxNode bar = nx_ui["Basic.img"]["VScr16"];
    for (const char* part : {"enabled/prev0", "enabled/next0", "enabled/thumb0", "enabled/base", "disabled/prev",
                             "disabled/next", "disabled/base"})
        EXPECT_TRUE(Texture(bar.resolve(part)).is_valid()) << part;
}

class DemoShopRoomScenario : public test::StageHandlerTest {
protected:
    // The whole request has to match, opcode bytes and payload included: a visit with another room
    // number finds no step and gives null. With two equal rules the first one wins.
    const Scenario::Step* answer_to(const std::vector<uint8_t>& request) const {
        for (const Scenario::Step& step : scenario.steps())
            if (step.kind == Scenario::Step::Kind::ON && step.reply_to == request)
                return &step;
        return nullptr;
    }
    // The request needs at least three bytes, as a failure prints its third. ASSERT_NE leaves this
    // helper but not the calling test, so a test checks for the window itself afterwards.
    void answer(const std::vector<uint8_t>& request) {
        const Scenario::Step* step = answer_to(request);
        ASSERT_NE(step, nullptr) << int{request[2]};
        for (const Packet& packet : step->packets)
            EXPECT_EQ(dispatch(packet), "") << step->text;
    }

    const Scenario scenario = demo_rooms_scenario();
};

TEST_F(DemoShopRoomScenario, TheMerchantRoomAndItsAnswers) {
    // A visit to room 6001.
    answer({123, 0, 4, 0x71, 0x17, 0, 0});
    const auto* room = UI::get().get_element<UIHiredMerchant>();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->is_active());
    EXPECT_FALSE(room->is_owner());
    EXPECT_EQ(room->get_title().get_text(), "Maren : Tonics and pelts's Shop");
    EXPECT_EQ(room->get_name(1), "Rowan");
    EXPECT_EQ(room->get_name(2), "Maren");
    EXPECT_EQ(room->get_chat_lines().size(), 2u);
    ASSERT_EQ(room->get_item_count(), 3);
    EXPECT_FALSE(room->get_items()[0].sold_out);
    EXPECT_TRUE(room->get_items()[1].sold_out);

    // The purchase changes the window already open, so the pointer taken after the visit is read
    // again: the first item goes from on sale to sold out.
    answer({123, 0, 23});
    EXPECT_TRUE(room->get_items()[0].sold_out);
    EXPECT_EQ(room->get_gold_text().get_text(), "600 gold");

    answer({123, 0, 6});
    EXPECT_EQ(room->get_chat_lines().back().get_text(), "Maren : Thanks for stopping by!");
}

TEST_F(DemoShopRoomScenario, RowansPersonalShopLater) {
    // Tells a scenario without any 314 packet apart from a handler that took one and made no
    // window.
    bool opened = false;
    for (const Scenario::Step& step : scenario.steps()) {
        if (step.kind != Scenario::Step::Kind::SEND)
            continue;
        for (const Packet& packet : step.packets) {
            if (packet.opcode() != 314)
                continue;
            EXPECT_EQ(dispatch(packet), "") << step.text;
            opened = true;
        }
    }
    ASSERT_TRUE(opened);
    const auto* shop = UI::get().get_element<UIPersonalShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->is_owner());
    EXPECT_EQ(shop->get_name(0), "Rowan");
    EXPECT_EQ(shop->get_name(1), "Maren");
    ASSERT_EQ(shop->get_item_count(), 2);
    EXPECT_TRUE(shop->get_items()[0].sold_out);
    EXPECT_FALSE(shop->get_items()[1].sold_out);
    // Only 314 packets were dispatched here, so this chat line comes from the sale and not from a
    // separate chat packet.
    EXPECT_EQ(chat_lines().back().text, "[Shop] Maren bought an item!");
}

// The client writes a room's title as the owner, " : ", the shop's name and
// "'s Shop": a name the demo sends must not bring its own "'s" to that.
class DemoShopTitles : public DemoShopRoomScenario {};

TEST_F(DemoShopTitles, EachReadsAsOnePossessive) {
    answer({123, 0, 4, 0x71, 0x17, 0, 0});
    const auto* room = UI::get().get_element<UIHiredMerchant>();
    ASSERT_NE(room, nullptr);
    // Copied now, so the comparison at the end does not need the merchant's window to outlast the
    // packets of the personal shop.
    const std::string merchant = room->get_title().get_text();

    for (const Scenario::Step& step : scenario.steps()) {
        if (step.kind != Scenario::Step::Kind::SEND)
            continue;
        for (const Packet& packet : step.packets) {
            if (packet.opcode() == 314) {
                EXPECT_EQ(dispatch(packet), "") << step.text;
            }
        }
    }
    const auto* shop = UI::get().get_element<UIPersonalShop>();
    ASSERT_NE(shop, nullptr);
    const std::string personal = shop->get_title().get_text();
    EXPECT_EQ(personal, "Rowan : Brook Tonic's Shop");
    // A shop named "Brook Tonic's" would read "Brook Tonic's's Shop" and fail. "pelts's Shop"
    // passes, since no apostrophe stands before its first s.
    for (const std::string& title : {merchant, personal})
        EXPECT_EQ(title.find("'s's"), std::string::npos) << title;
}

}  // namespace
}  // namespace pq
