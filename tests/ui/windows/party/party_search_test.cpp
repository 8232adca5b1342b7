// Party search: the window's register message and looks, and the range
// popup's checks of the typed levels.
#include "app/core/configuration.h"
#include "character/stats/char_stats.h"
#include "ui/framework/ui.h"
#include "ui/windows/party/ui_party_search.h"
#include "ui/windows/party/ui_party_search_start.h"

#include "../../../support/ui_frame_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

// Opcode 222 and its body: min, max, 6, 0x3FFFFFF, all int32.
std::vector<int8_t> search_request(int32_t min_level, int32_t max_level) {
    // Opcode 222 does not fit a signed byte, so its low byte is written as 222 - 256 = -34.
    std::vector<int8_t> bytes = {-34, 0};
    // Each value goes out lowest byte first. 0x3FFFFFF becomes FF FF FF 03, which is -1, -1, -1, 3
    // as signed bytes, and the whole message is 2 + 4 * 4 = 18 bytes long.
    for (const int32_t value : {min_level, max_level, 6, 0x3FFFFFF})
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<int8_t>((value >> shift) & 0xFF));
    return bytes;
}

class PartySearch : public ::testing::Test {
protected:
    // Both window positions live in the global Configuration, so they are put back before and
    // after each test, or a moved window would carry over to the next one. The member fx already
    // exists when this body runs and still exists in the destructor's body.
    PartySearch() { reset(); }
    ~PartySearch() override { reset(); }
    static void reset() {
        Configuration::get<PosPARTYSEARCH>().set_point({200, 100});
        Configuration::get<PosPARTYSETTINGS>().set_point({420, 200});
    }

    void set_level(int32_t level) { host().stats.set_stat(BasicStat::LEVEL, level); }
    // The cast is to a reference, so a host of another type throws std::bad_cast here instead of
    // giving a null to check.
    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    std::vector<std::vector<int8_t>>& sent() { return fx.host.packets; }
    bool active(const UIPartySearch& window, uint16_t id) { return window.get_button(id)->is_active(); }

    test::UIFixture fx;
};

TEST_F(PartySearch, RegisterAsksForTenLevelsEitherSideWithinOneToTwoHundred) {
    const struct {
        // The lower end stops at 1 and the upper at 200, each on its own: level 250 asks for 240
        // to 200, a minimum above the maximum. The last case shows that just the low 16 bits of
        // the level count, so 0x10000 + 50 acts as 50.
        int32_t level, min_level, max_level;
    } cases[] = {{1, 1, 11}, {11, 1, 21}, {12, 2, 22}, {100, 90, 110}, {189, 179, 199}, {190, 180, 200},
                 {250, 240, 200}, {0x10000 + 50, 40, 60}};
    auto* window = fx.state().put<UIPartySearch>();
    for (const auto& c : cases) {
        // One window serves all the cases, so the packets must be emptied each time, and the level
        // is read at the press and not when the window is built.
        sent().clear();
        set_level(c.level);
        window->button_pressed(UIPartySearch::BT_REGISTER);
        EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{search_request(c.min_level, c.max_level)}) << c.level;
    }
}

TEST_F(PartySearch, StartStopAndRegisterLooks) {
    auto* window = fx.state().put<UIPartySearch>();
    EXPECT_EQ(window->get_status().get_text(), "Click Start to search for parties");
    EXPECT_TRUE(active(*window, UIPartySearch::BT_START));
    EXPECT_FALSE(active(*window, UIPartySearch::BT_STOP));
    EXPECT_FALSE(active(*window, UIPartySearch::BT_PAUSE));

    window->button_pressed(UIPartySearch::BT_START);
    EXPECT_EQ(window->get_status().get_text(), "Searching...");
    // Start has already changed the text, yet the buttons are checked after Register: Start goes
    // off while Stop and Pause come on. Pause then turns this round again.
    window->button_pressed(UIPartySearch::BT_REGISTER);
    EXPECT_EQ(window->get_status().get_text(), "Registered for party search!");
    EXPECT_FALSE(active(*window, UIPartySearch::BT_START));
    EXPECT_TRUE(active(*window, UIPartySearch::BT_STOP));
    EXPECT_TRUE(active(*window, UIPartySearch::BT_PAUSE));

    window->button_pressed(UIPartySearch::BT_PAUSE);
    EXPECT_EQ(window->get_status().get_text(), "Search stopped");
    EXPECT_TRUE(active(*window, UIPartySearch::BT_START));
    EXPECT_FALSE(active(*window, UIPartySearch::BT_STOP));
    // The single packet is the one from Register. Start and Pause change the looks and send
    // nothing.
    EXPECT_EQ(sent().size(), 1u);

    for (const uint16_t close : {UIPartySearch::BT_CLOSE, UIPartySearch::BT_CANCEL}) {
        window->make_active();
        window->button_pressed(close);
        EXPECT_FALSE(window->is_active()) << close;
    }
    window->make_active();
    // The key code is 0, so the window has to hide on the escape flag, the third argument,
    // whatever the code says.
    window->send_key(0, true, true);
    EXPECT_FALSE(window->is_active());
}

TEST_F(PartySearch, ThePopupOpensWithTheRangeAroundThePlayer) {
    const struct {
        int32_t level;
        const char* min_text;
        const char* max_text;
    } cases[] = {{5, "1", "15"}, {50, "40", "60"}, {195, "185", "200"}};
    for (const auto& c : cases) {
        set_level(c.level);
        // The level has to be set before the popup is put, because the fields are expected to hold
        // the range at once, with no update in between.
        auto* popup = fx.state().put<UIPartySearchStart>();
        EXPECT_EQ(popup->get_min_field().get_text(), c.min_text) << c.level;
        EXPECT_EQ(popup->get_max_field().get_text(), c.max_text) << c.level;
        EXPECT_EQ(popup->get_dimension(), Point<int16_t>(260, 103));
    }
}

TEST_F(PartySearch, ThePopupSendsAValidRangeCutToThirtyLevels) {
    // The range may span 30 levels above the minimum, so 10 to 50 goes out as 10 to 40. Leading
    // digits are enough ("5x" reads as 5) and 999 passes without an upper limit. A reversed range,
    // an empty field, a zero, a negative number or plain letters stop the request.
    const struct {
        const char* min_text;
        const char* max_text;
        int32_t sent_min, sent_max;  // 0: nothing sent, the popup stays
    } cases[] = {
        {"10", "50", 10, 40}, {"10", "40", 10, 40}, {"7", "7", 7, 7},     {"999", "999", 999, 999},
        {"5x", "9", 5, 9},    {"20", "10", 0, 0},   {"", "10", 0, 0},     {"10", "", 0, 0},
        {"0", "10", 0, 0},    {"10", "0", 0, 0},    {"ab", "10", 0, 0},   {"-5", "10", 0, 0},
    };
    for (const auto& c : cases) {
        sent().clear();
        auto* popup = fx.state().put<UIPartySearchStart>();
        popup->get_min_field().change_text(c.min_text);
        popup->get_max_field().change_text(c.max_text);
        popup->send_key(KeyAction::RETURN, true, false);
        // Zero can mark the refused cases because a typed minimum of 0 is itself refused, so no
        // valid case expects it.
        if (c.sent_min == 0) {
            EXPECT_TRUE(sent().empty()) << c.min_text << "-" << c.max_text;
            EXPECT_TRUE(popup->is_active()) << c.min_text << "-" << c.max_text;
        } else {
            EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{search_request(c.sent_min, c.sent_max)})
                << c.min_text << "-" << c.max_text;
            EXPECT_FALSE(popup->is_active()) << c.min_text << "-" << c.max_text;
        }
    }
}

TEST_F(PartySearch, ThePopupsSaveAndCancelButtons) {
    auto* popup = fx.state().put<UIPartySearchStart>();
    popup->get_min_field().change_text("10");
    popup->get_max_field().change_text("20");
    popup->button_pressed(UIPartySearchStart::BT_CANCEL);
    EXPECT_FALSE(popup->is_active());
    // Hiding the popup keeps what was typed. The Save press further down relies on this: its
    // request carries 10 and 20, entered before both cancels.
    popup->make_active();
    popup->send_key(KeyAction::ESCAPE, true, true);
    EXPECT_FALSE(popup->is_active());
    EXPECT_TRUE(sent().empty());
    popup->make_active();
    popup->button_pressed(UIPartySearchStart::BT_SAVE);
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{search_request(10, 20)});
    EXPECT_FALSE(popup->is_active());
}

}  // namespace
}  // namespace pq
