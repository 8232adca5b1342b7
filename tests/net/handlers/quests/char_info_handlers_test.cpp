// The character information answer (61) and the window it opens, refills
// or replaces; the bot inventory (373) and the own-body click on that window.
#include "../../../support/stage_handler_fixture.h"

#include "gameplay/stage/stage.h"
#include "testserver/field_wire.h"
#include "ui/windows/character/ui_char_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Dispatches character information answers and bot inventories, and clicks on the player's body,
// then looks at the one UICharInfo window that results. A window that is newly built sends a
// request with opcode 97, while one that is merely refilled sends none. The number of recorded
// requests therefore tells a rebuild from a refill, next to comparing window pointers.
constexpr int32_t MAREN = 102;
constexpr int32_t TOBIN = 103;

class CharInfoHandlers : public test::StageHandlerTest {
protected:
    UICharInfo* window() { return UI::get().get_element<UICharInfo>(); }

    size_t requests() const {
        size_t n = 0;
        // The opcode is the first two bytes of a recorded packet, low byte first, so 97 followed
        // by 0 is opcode 97. The size test keeps shorter packets from being indexed past their
        // end.
        for (const auto& p : ui.host.packets)
            if (p.size() >= 2 && p[0] == 97 && p[1] == 0)
                ++n;
        return n;
    }

    static Packet answer(int32_t id, int16_t number, bool extra = false) {
        testserver::WireCharInfo info;
        info.id = id;
        // The number comes back as the text of row 1, which lets each test see which answer the
        // window shows last.
        info.number = number;
        info.mount = true;
        info.mount_level = 4;
        info.wishes = 2;
        info.extra = extra;
        info.extra_values = {1500, -7};
        return testserver::char_info(info);
    }
};

TEST_F(CharInfoHandlers, AnAnswerOpensRefillsOrReplacesTheWindow) {
    dispatch(answer(MAREN, 42));
    // The pointer is kept so that the second answer can be shown to reach this same window.
    UICharInfo* first = window();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_cid(), MAREN);
    EXPECT_TRUE(first->is_active());
    EXPECT_EQ(requests(), 1u);
    EXPECT_EQ(first->get_row(1).get_text(), "42");
    ASSERT_EQ(first->get_pets().size(), 1u);
    EXPECT_EQ(first->get_pets()[0].name, "Kitty");
    EXPECT_TRUE(first->has_mount());
    // Two wishes in the answer become two consecutive item ids starting at 1000000.
    EXPECT_EQ(first->get_wish_list(), (std::vector<int32_t>{1000000, 1000001}));
    // The two extra values are set in every answer, but without the extra flag row 3 has to stay
    // empty.
    EXPECT_TRUE(first->get_row(3).empty());

    // The same character while the window shows: refilled, nothing asked.
    dispatch(answer(MAREN, 43));
    EXPECT_EQ(window(), first);
    EXPECT_EQ(first->get_row(1).get_text(), "43");
    EXPECT_EQ(requests(), 1u);

    // Another character: a new window, which asks again.
    dispatch(answer(TOBIN, 7));
    // From here on the test asks window() afresh, because first pointed to the window that has
    // just been replaced.
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->get_cid(), TOBIN);
    EXPECT_EQ(window()->get_row(1).get_text(), "7");
    EXPECT_EQ(requests(), 2u);

    // The same character with its window closed: rebuilt.
    window()->deactivate();
    // A deactivated window is still found by window() but is not refilled: the third request shows
    // that a new one was built for the same character.
    dispatch(answer(TOBIN, 8));
    EXPECT_TRUE(window()->is_active());
    EXPECT_EQ(requests(), 3u);
}

TEST_F(CharInfoHandlers, TheTailFillsTheLastTwoRows) {
    dispatch(answer(MAREN, 42, true));
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->get_row(3).get_text(), "1500");
    EXPECT_EQ(window()->get_row(4).get_text(), "-7");
}

TEST_F(CharInfoHandlers, CutAnswersAndBotInventoriesLeaveTheWindowAsItWas) {
    dispatch(answer(MAREN, 42, true));
    UICharInfo* shown = window();
    ASSERT_NE(shown, nullptr);
    const size_t asked = requests();

    // A cut 61 for another character: refused before the window is touched.
    const Packet other = answer(TOBIN, 9);
    // The fixed part ends with the five skipped values.
    const size_t fixed = other.body().size() - 2;
    for (size_t length = 0; length < fixed; ++length) {
        const std::string printed = dispatch(other, length);
        EXPECT_NE(printed.find("Error"), std::string::npos) << length;
        // This has to stop the test at once, since shown would be stale if a cut answer had
        // replaced the window.
        ASSERT_EQ(window(), shown) << length;
    }

    testserver::WireBotInventory bot;
    bot.bot = 3;
    bot.first = {{-11, testserver::wire_equip(1302000)}};
    bot.tabs = std::vector<testserver::WireBotTab>{{2, {{1, testserver::wire_stack(2000000, 5)}}}};
    const Packet inventory = testserver::bot_inventory(bot);
    size_t refused = 0;
    // The bound leaves out the uncut packet, so each length tried here lacks at least one byte.
    for (size_t length = 1; length + 2 < inventory.body().size(); ++length) {
        // A cut between entries is a shorter inventory, which is shown.
        shown->leave_bot_page();
        // Each round starts with the bot page closed. Otherwise a page opened by an accepted cut
        // would still be showing when the next refused one is checked.
        if (dispatch(inventory, length).find("Error") == std::string::npos)
            continue;
        ++refused;
        EXPECT_FALSE(shown->is_bot_page_shown()) << length;
    }
    shown->leave_bot_page();
    // Without a minimum the loop could skip every length as accepted and prove nothing about
    // refused packets.
    EXPECT_GT(refused, 5u);
    EXPECT_EQ(window(), shown);
    EXPECT_EQ(shown->get_cid(), MAREN);
    EXPECT_EQ(shown->get_row(1).get_text(), "42");
    EXPECT_EQ(shown->get_row(3).get_text(), "1500");
    EXPECT_EQ(requests(), asked);
}

TEST_F(CharInfoHandlers, ASecondClickOnTheOwnBodyChangesNothing) {
    Stage& stage = Stage::get();
    stage.load(0, 0);
    // Adding the camera position turns the player's place on the map into a screen point, and -20
    // lifts it from the feet onto the body.
    const Point<int16_t> body = stage.get_player().get_position() + stage.get_camera().get_position() +
                                Point<int16_t>(0, -20);
    // No answer is dispatched in this test: the click itself opens the window for the player's own
    // id and sends the first request.
    EXPECT_EQ(stage.send_cursor(true, body), Cursor::IDLE);
    UICharInfo* own = window();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->get_cid(), stage.get_player().get_oid());
    EXPECT_EQ(requests(), 1u);

    stage.send_cursor(true, body);
    EXPECT_EQ(window(), own);
    EXPECT_TRUE(own->is_active());
    // An unchanged count shows that the second click did not rebuild the window, which would have
    // asked again.
    EXPECT_EQ(requests(), 1u);

    // Closed, the next click opens it again.
    own->deactivate();
    stage.send_cursor(true, body);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->is_active());
    EXPECT_EQ(requests(), 2u);
}

}  // namespace
}  // namespace pq
