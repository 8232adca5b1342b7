// Cash items under X at 800 x 600: on the item window's cash tab a
// double-click on the appearance ticket opens the appearance window with
// the player's preview, whose ">" on Hair and Save send the look command
// with the next hair style; a double-click on a megaphone opens its dialog,
// where typed text and Enter send the message.
#include "game_fixture.h"

#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::cash_items_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int ITEMS_X = 300;
constexpr int ITEMS_Y = 160;
// The appearance window, centred on the 800 x 600 screen.
constexpr int LOOK_X = (800 - 300) / 2;
constexpr int LOOK_Y = (600 - 250) / 2;
constexpr uint32_t SAVE_BLUE = 0x0066AB;
constexpr int KEY_I = 23;
constexpr int32_t TICKET = 5150001;
constexpr int32_t MEGAPHONE = 5071000;

bool client_handles(uint16_t opcode) {
    PacketDispatcher dispatcher;
    register_handlers(dispatcher);
    return dispatcher.has_handler(opcode);
}

Point<int16_t> item_slot(int s) {
    const int d = s - 1;
    return {static_cast<int16_t>(ITEMS_X + 10 + (d % 4) * 36 + 16),
            static_cast<int16_t>(ITEMS_Y + 51 + (d / 4) * 35 + 16)};
}
constexpr Point<int16_t> CASH_TAB{ITEMS_X + 10 + 31 * 4 + 15, ITEMS_Y + 37};

// The text of a request that starts with a 16-bit length; empty when cut.
std::string text_at(const Body& body, size_t at) {
    if (body.size() < at + 2)
        return "";
    const size_t length = body[at] | body[at + 1] << 8;
    if (body.size() < at + 2 + length)
        return "";
    return std::string(body.begin() + static_cast<long>(at + 2), body.begin() + static_cast<long>(at + 2 + length));
}

class CashItemsEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::WireCharBlock block = character();
        block.tabs[3].push_back({1, testserver::wire_stack(TICKET, 1)});
        block.tabs[3].push_back({2, testserver::wire_stack(MEGAPHONE, 3)});
        testserver::Scenario scenario = entering(block);
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        launch(std::move(scenario));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));

        Packet keys(335);
        keys.i8(0);
        for (int key = 0; key < 90; ++key)
            keys.i8(key == KEY_I ? 4 : 0).i32(key == KEY_I ? 1 : 0);
        line.post(std::move(keys));
    }

    size_t save_button_pixels() {
        return e2e::find_colour(window.capture(), SAVE_BLUE, LOOK_X + 60, LOOK_Y + 214, 80, 24, 12).count;
    }
    // The first request of that opcode whose text (after the opcode, at
    // the given offset) passes the check.
    bool sent_text(uint16_t opcode, size_t at, const std::function<bool(const std::string&)>& check) {
        return line.wait_for(
            [&](const std::vector<Body>& bodies) {
                for (const Body& body : bodies)
                    if (e2e::opcode_of(body) == opcode && check(text_at(body, at)))
                        return true;
                return false;
            },
            15s);
    }
};

TEST_F(CashItemsEndToEnd, TheTicketOpensTheAppearanceWindowAndAMegaphoneSends) {
    if (!client_handles(335))
        GTEST_SKIP() << "the client does not read the key map (335) yet";
    enter();
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(open_with_key(XK_i, ITEMS_X, ITEMS_Y)) << "no item window";
    window.click(CASH_TAB.x(), CASH_TAB.y());
    ASSERT_EQ(save_button_pixels(), 0u);
    const Point<int16_t> ticket = item_slot(1);
    ASSERT_TRUE(double_click_until(ticket.x(), ticket.y(), [&] { return save_button_pixels() >= 800; }))
        << "no appearance window";
    // The preview: the character's skin beside the rows.
    EXPECT_TRUE(eventually([&] { return player_skin(window.capture(), LOOK_X + 10, LOOK_Y + 90, 100, 110).count >= 20; },
                           15s))
        << "no preview of the player";

    // ">" on the Hair row, then Save.
    window.click(LOOK_X + 276, LOOK_Y + 54);
    std::this_thread::sleep_for(700ms);
    window.click(LOOK_X + 100, LOOK_Y + 226);
    EXPECT_TRUE(sent_text(49, 2, [](const std::string& text) { return text.rfind("@look 30030 ", 0) == 0; }))
        << "no look command with the next hair style";
    EXPECT_TRUE(eventually([&] { return save_button_pixels() == 0; }, 15s)) << "the window stayed open";

    // The megaphone: its line takes the keyboard at once.
    std::this_thread::sleep_for(700ms);
    const Point<int16_t> megaphone = item_slot(2);
    const NxNode dialog = ui.root().resolve("UIWindow2.img/Megaphone/backgrnd");
    ASSERT_TRUE(double_click_until(megaphone.x(), megaphone.y(),
                                   [&] { return e2e::match_art(window.capture(), dialog, 320, 200).ratio() >= 0.9; }))
        << "no megaphone dialog";
    window.type("hello all");
    window.press(XK_Return);
    EXPECT_TRUE(sent_text(79, 8, [](const std::string& text) { return text == "hello all"; }))
        << "no megaphone request";
    const std::vector<Body> bodies = line.received();
    for (const Body& body : bodies)
        if (e2e::opcode_of(body) == 79) {
            ASSERT_GE(body.size(), 8u);
            EXPECT_EQ(body[2] | body[3] << 8, 2);
            EXPECT_EQ(static_cast<int32_t>(body[4] | body[5] << 8 | body[6] << 16 | body[7] << 24), MEGAPHONE);
        }
    end_and_check();
}

}  // namespace pq::cash_items_e2e
