// The guild window's towns tab: the citizenships without a guild (rows,
// scrolling, payments, safe areas, leaving), the fee and citizens in a guild
// (the fee field's checks and prompts, rows, removal), the requests, stale
// prompts and results, and the number formats of the tab.
#include "guild_city_fixture.h"

namespace pq::guild_city_test {
namespace {

// Lists reach the window through send_towns, whose arguments are the guild's fee, the ceiling for
// that fee, the guild's citizens and the player's own towns. A test sends a new list whenever the
// state on the server is meant to have changed.
class GuildTowns : public GuildCityTest {
protected:
    // Sets only the id, name and fees. City, seconds and areas keep the entry's defaults, and
    // tests that depend on them set them afterwards.
    static CityTownEntry town(int32_t id, std::string name, int32_t fee = 0, int32_t next_fee = 0) {
        CityTownEntry entry;
        entry.id = id;
        entry.name = std::move(name);
        entry.fee = fee;
        entry.next_fee = next_fee;
        return entry;
    }
    // Ids and names run in step from 701 and T1, so a name in a row tells which entry it came
    // from: T3 is the third entry, id 703.
    static std::vector<CityTownEntry> towns(int32_t n) {
        std::vector<CityTownEntry> list;
        for (int32_t i = 1; i <= n; ++i) list.push_back(town(700 + i, "T" + std::to_string(i)));
        return list;
    }
    // Ids start at 5001 with C1, and the fourth field is true for odd numbers only. Each entry has
    // paid 150000, which a row shows as "Paid 150K".
    static std::vector<CityCitizenEntry> citizens(int32_t n) {
        std::vector<CityCitizenEntry> list;
        for (int32_t i = 1; i <= n; ++i) list.push_back({5000 + i, "C" + std::to_string(i), 10, i % 2 == 1, 150000});
        return list;
    }
    void open_citizenships() { open_window(UIGuild::BT_TAB_CITIZENSHIP); }
    void open_citizens() { open_window(UIGuild::BT_TAB_TOWNS); }
    // The buttons of a column have consecutive ids, so the row on screen is added to the first id.
    // The row counts from the top of the visible part, not from the start of the list.
    bool leave_shown(int16_t row) const { return window->get_button(UIGuild::BT_CIT_LEAVE + row)->is_active(); }
    bool remove_shown(int16_t row) const { return window->get_button(UIGuild::BT_CZ_REMOVE + row)->is_active(); }
};

TEST_F(GuildTowns, CitizenshipRowsScrollAndReturnToTheTop) {
    open_citizenships();
    // Opening the tab sends exactly one request, and the first row reads "Loading..." until a list
    // arrives.
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{city_request({8})});
    frame();
    EXPECT_EQ(window->get_town_name(0).get_text(), "Loading...");

    send_towns(0, 0, {}, towns(2));
    auto quads = frame();
    EXPECT_EQ(count(quads, "citRow"), 2u);
    EXPECT_TRUE(leave_shown(0));
    EXPECT_TRUE(leave_shown(1));
    EXPECT_FALSE(leave_shown(2));
    EXPECT_FALSE(window->get_towns_slider().is_enabled());

    send_towns(0, 0, {}, towns(5));
    frame();
    EXPECT_TRUE(window->get_towns_slider().is_enabled());
    // Three rows fit, so five towns can scroll by 5 - 3 = 2. The five notches go past that end on
    // purpose and must stop at 2, where the rows show T3 to T5.
    for (int i = 0; i < 5; ++i) window->send_scroll(-1.0);
    EXPECT_EQ(window->get_towns_scroll(), 2);
    frame();
    EXPECT_EQ(window->get_town_name(0).get_text(), "T3");
    EXPECT_EQ(window->get_town_name(2).get_text(), "T5");

    // The scroll is still 2 when the list shrinks to two towns. Unless it returns to 0, the first
    // row would start past the end of the list.
    send_towns(0, 0, {}, towns(2));
    frame();
    EXPECT_EQ(window->get_towns_scroll(), 0);
    EXPECT_EQ(window->get_town_name(0).get_text(), "T1");
    EXPECT_EQ(window->get_towns_drawn(), 2);

    send_towns(0, 0, {}, {});
    quads = frame();
    EXPECT_EQ(count(quads, "citRowEmpty"), 1u);
    EXPECT_EQ(window->get_town_name(0).get_text(), "You are not a citizen anywhere.");
    EXPECT_TRUE(shows(window->get_bottom_line(), "Citizens are safe from that alliance in its towns' regions."));
}

TEST_F(GuildTowns, PaymentLinesNameTheFeesAndTheTime) {
    open_citizenships();
    struct Case {
        int32_t fee;
        int32_t next_fee;
        bool city;
        const char* line;
        Text::Color color;
    };
    // A line names both fees only when they differ. With 500 and 0 the next payment still costs
    // 500 and later ones are free. The last case has a fee of 500 but no city, and the missing
    // city wins: nothing is due.
    const Case cases[] = {
        {500, 0, true, "Next payment 500 in 1:00:00, then free", Text::CHARCOAL},
        {0, 300, true, "Next payment free in 1:00:00, then 300", Text::CHARCOAL},
        {400, 400, true, "Next payment 400 in 1:00:00", Text::CHARCOAL},
        {0, 0, true, "Fee 0: free. New game day in 1:00:00", Text::DARK_GREEN},
        {500, 500, false, "No city: free. New game day in 1:00:00", Text::DARK_GREEN},
    };
    // More than the highest fee in the cases, so that the colour for lack of gold stays out of
    // them.
    inventory.set_gold(1000);
    for (const Case& c : cases) {
        CityTownEntry entry = town(701, "Ashby", c.fee, c.next_fee);
        entry.city = c.city;
        send_towns(0, 0, {}, {entry});
        frame();
        EXPECT_EQ(window->get_town_payment(0).get_text(), c.line) << c.line;
        EXPECT_EQ(window->get_town_payment(0).get_color(), c.color) << c.line;
    }

    // 100 seconds left, received 101 seconds ago: now.
    CityTownEntry soon = town(701, "Ashby", 500, 500);
    soon.seconds = 100;
    send_towns(0, 0, {}, {soon});
    advance(101000);
    frame();
    EXPECT_EQ(window->get_town_payment(0).get_text(), "Next payment 500 now");

    // Short of gold: a red line and the warning below.
    inventory.set_gold(200);
    // No new list is sent here: the gold is compared again when the window runs its next frame,
    // and 200 does not cover the fee of 500.
    frame();
    EXPECT_EQ(window->get_town_payment(0).get_color(), Text::BROWN);
    EXPECT_TRUE(shows(window->get_bottom_line(), "Not enough gold for a payment: that citizenship would end."));
    EXPECT_EQ(window->get_bottom_line().get_color(), Text::BROWN);

    // An area id of 0 has no name and reads "Unknown", while a town with no areas at all, as Bree
    // here, gets a text of its own.
    soon.areas = {100000000, 0};
    send_towns(0, 0, {}, {soon, town(702, "Bree")});
    frame();
    EXPECT_EQ(window->get_town_safe_area(0).get_text(), "Safe area: Town 100000000, Unknown");
    EXPECT_EQ(window->get_town_safe_area(1).get_text(), "Safe area: none (it owns no town)");
}

TEST_F(GuildTowns, TheFeeFieldIsCheckedBeforeItIsAsked) {
    join_guild(0);
    open_citizens();
    send_towns(500, 0, {}, {});
    frame();
    EXPECT_EQ(window->get_field_hint().get_text(), "New fee (0 to 1,000,000)");
    EXPECT_EQ(window->get_fee_note().get_text(), "Now 500. A higher fee starts one payment later.");
    // The field takes the text as it is, and the next update drops what is not a digit: "12a5"
    // becomes "125".
    window->get_fee_field().change_text("12a5");
    window->update();
    EXPECT_EQ(window->get_fee_field().get_text(), "125");

    struct Case {
        const char* fee;
        const char* line;
        const char* prompt;
    };
    // All cases run against a current fee of 500. Each gives either a line in the tab or a prompt,
    // not both. 1000001 is the first value over the limit, and 0 has its own wording although it
    // is also lower than 500.
    const Case cases[] = {
        {"", "Type the new fee first.", ""},
        {"1000001", "The fee can be at most 1,000,000 gold.", ""},
        {"500", "That is the fee already.", ""},
        {"0", "", "Make citizenship free (fee 0)? It counts from the next payment."},
        {"800", "",
         "Raise the citizen fee to 800 gold per game day? Citizens pay the old fee once more first."},
        {"300", "", "Lower the citizen fee to 300 gold per game day? It counts from the next payment."},
    };
    for (const Case& c : cases) {
        // Removes the prompt of the case before, so that asked() can't report an old question for
        // this fee.
        fx->state().remove(UIElement::NOTICE);
        window->get_fee_field().change_text(c.fee);
        window->update();
        window->button_pressed(UIGuild::BT_SET_FEE);
        EXPECT_EQ(window->get_town_line(), c.line) << c.fee;
        EXPECT_EQ(asked(), c.prompt) << c.fee;
    }

    // The server's own ceiling goes first.
    send_towns(500, 600, {}, {});
    // 700 is below the general limit of 1,000,000 but above the 600 just sent. A ceiling of 0, as
    // in the lists before, left the general limit in force.
    window->get_fee_field().change_text("700");
    window->button_pressed(UIGuild::BT_SET_FEE);
    EXPECT_EQ(window->get_town_line(), "The fee can be at most 600 gold.");
}

TEST_F(GuildTowns, CitizenRowsScrollAndShowTheirButtonsToTheMaster) {
    join_guild(0);
    open_citizens();
    send_towns(0, 0, citizens(11), {});
    auto quads = frame();
    EXPECT_TRUE(window->get_citizens_slider().is_enabled());
    EXPECT_EQ(count(quads, "czRow"), 10u);
    EXPECT_EQ(window->get_citizen_count().get_text(), "11 citizens");
    // Ten rows fit, so eleven citizens scroll by one at most, and the two extra notches change
    // nothing.
    for (int i = 0; i < 3; ++i) window->send_scroll(-1.0);
    EXPECT_EQ(window->get_citizens_scroll(), 1);
    frame();
    EXPECT_EQ(window->get_citizen_name(0).get_text(), "C2");
    EXPECT_EQ(window->get_citizen_paid(0).get_text(), "Paid 150K");
    EXPECT_EQ(window->get_citizen_paid_x(0), 226);
    for (int16_t j = 0; j < 10; ++j) EXPECT_TRUE(remove_shown(j)) << j;

    // Without C1 exactly ten citizens are left, which fit without scrolling. C2 was on top before
    // because of the scroll and is now the first entry, so the last row is checked for C11 as
    // well.
    std::vector<CityCitizenEntry> ten = citizens(11);
    ten.erase(ten.begin());
    send_towns(0, 0, ten, {});
    frame();
    EXPECT_FALSE(window->get_citizens_slider().is_enabled());
    EXPECT_EQ(window->get_citizens_scroll(), 0);
    EXPECT_EQ(window->get_citizen_name(0).get_text(), "C2");
    EXPECT_EQ(window->get_citizen_name(9).get_text(), "C11");

    send_towns(0, 0, citizens(1), {});
    frame();
    EXPECT_EQ(window->get_citizen_count().get_text(), "1 citizen");
    EXPECT_FALSE(remove_shown(1));

    // A member who does not lead: no buttons, the fee as a value, paid
    // further right.
    guild_set_member_rank(CITY_OWN_ID, 3);
    frame();
    EXPECT_FALSE(remove_shown(0));
    EXPECT_FALSE(enabled(UIGuild::BT_SET_FEE));
    EXPECT_EQ(window->get_citizen_paid_x(0), 286);
    EXPECT_EQ(window->get_fee_value().get_text(), "0 gold");
    EXPECT_EQ(window->get_fee_note().get_text(), "Only the leader can change the fee.");
    EXPECT_EQ(window->get_bottom_line().get_text(), "Citizens join at the Town Flag of a town you own.");
}

TEST_F(GuildTowns, NumbersAreShortenedForTheRows) {
    struct Case {
        int64_t gold;
        const char* text;
    };
    // From 100,000 on, the digits that don't fit are cut off, not rounded: 999999 gives 999K, not
    // 1,000K. Millions keep one decimal below ten million, as in 9.9M, and none above.
    const Case cases[] = {{99999, "99,999"}, {100000, "100K"},  {150000, "150K"},  {999999, "999K"},
                          {2500000, "2.5M"}, {9999999, "9.9M"}, {12000000, "12M"}, {1234567890, "1,234M"}};
    for (const Case& c : cases) EXPECT_EQ(format_gold_short(c.gold), c.text) << c.gold;
    // 3725 is 3600 + 2 * 60 + 5. Negative time counts as zero, and hours go on past 24 without
    // turning into days.
    EXPECT_EQ(format_duration_hms(3725), "1:02:05");
    EXPECT_EQ(format_duration_hms(0), "0:00:00");
    EXPECT_EQ(format_duration_hms(-5), "0:00:00");
    EXPECT_EQ(format_duration_hms(360000), "100:00:00");
}

TEST_F(GuildTowns, RequestsGoOutByteExactAndTheirResultsFollowTheLists) {
    join_guild(0);
    open_citizens();
    send_towns(500, 0, citizens(2), {});
    // Drops what opening the tab sent, so that the comparison further down sees only the three
    // actions.
    sent().clear();
    window->get_fee_field().change_text("700");
    window->update();
    window->button_pressed(UIGuild::BT_SET_FEE);
    answer(true);
    EXPECT_EQ(window->get_town_line(), "Setting the fee to 700 gold...");
    // The button's state follows the pending request at the next update, which keeps a second fee
    // from being sent meanwhile.
    window->update();
    EXPECT_FALSE(enabled(UIGuild::BT_SET_FEE));
    // The result is read from the list: its fee of 700 matches the one asked for, so the request
    // counts as done and the field is emptied.
    send_towns(700, 0, citizens(2), {});
    EXPECT_EQ(window->get_town_line(), "The citizen fee is now 700 gold per game day.");
    EXPECT_EQ(window->get_fee_field().get_text(), "");

    window->button_pressed(UIGuild::BT_CZ_REMOVE + 1);
    EXPECT_EQ(asked(), "Remove C2 as a citizen? They get no gold back.");
    answer(true);
    EXPECT_EQ(window->get_town_line(), "Removing C2...");
    // Removal is confirmed the same way, by C2 being absent from the new list.
    send_towns(700, 0, citizens(1), {});
    EXPECT_EQ(window->get_town_line(), "C2 is no longer a citizen.");

    // Without a guild the tab shows the player's citizenships again, so the leave buttons can be
    // used.
    guild_clear();
    window->update();
    send_towns(0, 0, {}, towns(2));
    window->update();
    window->button_pressed(UIGuild::BT_CIT_LEAVE + 1);
    EXPECT_EQ(asked(), "Stop being a citizen of T2? You get no gold back.");
    answer(true);
    EXPECT_EQ(window->get_town_line(), "Leaving T2...");
    send_towns(0, 0, {}, towns(1));
    EXPECT_EQ(window->get_town_line(), "You are no longer a citizen of T2.");

    // The first byte is the kind of request, followed by a four-byte value with the lowest byte
    // first. 700 is 0x02BC, C2's id 5002 is 0x138A and T2's id 702 is 0x02BE. Bytes above 127 need
    // the cast to fit int8_t.
    const std::vector<std::vector<int8_t>> expected = {
        city_request({5, static_cast<int8_t>(0xBC), 2, 0, 0}),
        city_request({7, static_cast<int8_t>(0x8A), 0x13, 0, 0}),
        city_request({6, static_cast<int8_t>(0xBE), 2, 0, 0}),
    };
    EXPECT_EQ(sent(), expected);

    // The towns tab asks for its list at most once per three seconds.
    sent().clear();
    window->button_pressed(UIGuild::BT_TAB_CREATE);
    window->button_pressed(UIGuild::BT_TAB_CITIZENSHIP);
    EXPECT_TRUE(sent().empty());
    advance(3000);
    window->button_pressed(UIGuild::BT_TAB_CREATE);
    window->button_pressed(UIGuild::BT_TAB_CITIZENSHIP);
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{city_request({8})});
}

TEST_F(GuildTowns, StalePromptsSendNothingAndUnansweredRequestsLapse) {
    join_guild(0);
    open_citizens();
    send_towns(500, 0, citizens(2), {});
    sent().clear();

    window->get_fee_field().change_text("700");
    window->button_pressed(UIGuild::BT_SET_FEE);
    // The prompt was asked against a fee of 500. Saying yes after the fee became 600 must not send
    // the 700.
    send_towns(600, 0, citizens(2), {});  // the fee moved meanwhile
    answer(true);
    window->button_pressed(UIGuild::BT_CZ_REMOVE);
    // C2 now stands in the row whose button was pressed. Acting on the row instead of the person
    // asked about would remove the wrong citizen.
    send_towns(600, 0, {citizens(2)[1]}, {});  // C1 went meanwhile
    answer(true);
    EXPECT_TRUE(sent().empty());

    window->get_fee_field().change_text("800");
    window->button_pressed(UIGuild::BT_SET_FEE);
    answer(true);
    ASSERT_EQ(sent().size(), 1u);
    // The fee in this list is still 600, not the 800 asked for, so it doesn't settle the request,
    // which stays pending.
    send_towns(600, 0, {}, {});
    EXPECT_TRUE(window->get_town_request().pending);
    // After three seconds without the expected result the request is given up at the next frame:
    // the line is cleared and the button works again, so the player can retry.
    advance(3000);
    frame();
    EXPECT_FALSE(window->get_town_request().pending);
    EXPECT_EQ(window->get_town_line(), "");
    EXPECT_TRUE(enabled(UIGuild::BT_SET_FEE));

    guild_clear();
    window->update();
    send_towns(0, 0, {}, towns(1));
    sent().clear();
    window->button_pressed(UIGuild::BT_CIT_LEAVE);
    // T1 leaves the list while the prompt is open, so a yes has no citizenship left to end and
    // sends nothing.
    send_towns(0, 0, {}, {});
    answer(true);
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace pq::guild_city_test
