// The guild window's bank and Siege tab: the balance limits, deposits and
// Siege purchases with their request slot, results and time-out, the Siege
// pips and label, the givers' columns and the monument line.
#include "guild_city_fixture.h"

namespace pq::guild_city_test {
namespace {

class GuildBank : public GuildCityTest {};

// Zero and negative values fall back to the default, values too large for 32 bits are held at
// 2147483647, and a day under 60 seconds falls back as well. The day is shown in hours if it is a
// whole number of them, otherwise in whole minutes: 3600 is "1 h", 5400 is "90 min".
TEST_F(GuildBank, BalanceLimitsFallBackAndClampToTheirRange) {
    struct Case {
        // An empty key writes no setting, which tests the defaults alone.
        const char* key;
        int64_t value;
        int64_t deposit_min;
        int32_t min_members;
        int32_t fee_max;
        const char* day;
    };
    const Case cases[] = {
        {"", 0, 1000, 9, 1000000, "2 h"},
        {"cityDepositMin", 0, 1000, 9, 1000000, "2 h"},
        {"cityDepositMin", -5, 1000, 9, 1000000, "2 h"},
        {"cityDepositMin", 2500, 2500, 9, 1000000, "2 h"},
        {"cityMinMembers", int64_t{1} << 40, 1000, 2147483647, 1000000, "2 h"},
        {"citizenFeeMax", int64_t{1} << 40, 1000, 9, 2147483647, "2 h"},
        {"citizenFeeMax", -1, 1000, 9, 1000000, "2 h"},
        {"citizenDayS", 59, 1000, 9, 1000000, "2 h"},
        {"citizenDayS", 60, 1000, 9, 1000000, "1 min"},
        {"citizenDayS", 3600, 1000, 9, 1000000, "1 h"},
        {"citizenDayS", 5400, 1000, 9, 1000000, "90 min"},
        // Formatted in 64 bits: a huge day still gives minutes.
        {"citizenDayS", int64_t{1} << 40, 1000, 9, 1000000, "18325193796 min"},
    };
    // Gives each case an archive name of its own, so no case writes over the file of an earlier
    // one.
    int n = 0;
    for (const Case& c : cases) {
        NxWriter etc;
        auto& balance = etc.root()["QuillBalance.img"];
        // An unrelated setting, so that the balance node exists even in the case that sets
        // nothing.
        balance["flaskCap"] = 5;
        if (c.key[0] != '\0')
            balance[c.key] = c.value;
        const GuildBalance limits = read_guild_balance(open(etc, "Etc" + std::to_string(n++) + ".nx")["QuillBalance.img"]);
        EXPECT_EQ(limits.deposit_min, c.deposit_min) << c.key << " " << c.value;
        EXPECT_EQ(limits.siege_min_members, c.min_members) << c.key << " " << c.value;
        EXPECT_EQ(limits.citizen_fee_max, c.fee_max) << c.key << " " << c.value;
        EXPECT_EQ(limits.game_day_label, c.day) << c.key << " " << c.value;
    }

    // The window reads them from Etc.nx when it is made.
    NxWriter etc;
    etc.root()["QuillBalance.img"]["cityDepositMin"] = 5000;
    nx_etc = open(etc, "Etc.nx");
    join_guild(0);
    open_window(UIGuild::BT_TAB_BANK);
    EXPECT_EQ(window->get_balance().deposit_min, 5000);
    frame();
    EXPECT_EQ(window->get_field_hint().get_text(), "Gold to put in (min 5,000)");
}

// The checks run in the order empty, too small, too large, more than the player has. 2000000001 is
// therefore refused as too much at once although 3000000000 gold is there. The eleven nines don't
// fit in 32 bits and must still count as too large instead of wrapping round to a small amount.
TEST_F(GuildBank, DepositsAreCheckedBeforeTheyAreAsked) {
    join_guild(0);
    open_window(UIGuild::BT_TAB_BANK);
    send_alliance({});
    // Opening the bank tab has already sent a request for the data. It is dropped here so that the
    // check after the loop sees only what the deposits send.
    sent().clear();
    struct Case {
        const char* amount;
        int64_t gold;
        const char* line;  // the refusal; empty when the prompt opens
        const char* prompt;
    };
    const Case cases[] = {
        {"", 5000, "Type how much gold to put in.", ""},
        {"0999", 5000, "The smallest amount is 1,000 gold.", ""},
        {"1000", 1000, "", "Put 1,000 gold into the alliance bank? Nobody can take it out again."},
        {"2000000000", 3000000000, "", "Put 2,000,000,000 gold into the alliance bank? Nobody can take it out again."},
        {"2000000001", 3000000000, "That is too much gold at once (max 2,000,000,000).", ""},
        {"99999999999", 3000000000, "That is too much gold at once (max 2,000,000,000).", ""},
        {"1001", 1000, "You don't have that much gold.", ""},
    };
    for (const Case& c : cases) {
        // Takes away the prompt of the case before, or asked() would return its text for a case
        // that should open none.
        fx->state().remove(UIElement::NOTICE);
        inventory.set_gold(c.gold);
        window->get_deposit_field().change_text(c.amount);
        // The update notices the changed text and clears the old refusal, so it has to come before
        // the press. After it, the update would wipe the very line being checked.
        window->update();
        window->button_pressed(UIGuild::BT_PUT_IN);
        EXPECT_EQ(window->get_bank_line(), c.line) << c.amount;
        EXPECT_EQ(window->bank_line_is_error(), c.line[0] != '\0') << c.amount;
        EXPECT_EQ(asked(), c.prompt) << c.amount;
    }
    EXPECT_TRUE(sent().empty());

    // Typing takes a refusal away.
    window->get_deposit_field().change_text("5");
    window->button_pressed(UIGuild::BT_PUT_IN);
    EXPECT_TRUE(window->bank_line_is_error());
    // The update also strips what isn't a digit: "5x0" becomes "50".
    window->get_deposit_field().change_text("5x0");
    window->update();
    EXPECT_EQ(window->get_deposit_field().get_text(), "50");
    EXPECT_EQ(window->get_bank_line(), "");
}

TEST_F(GuildBank, ADepositWaitsForTheBankToShowIt) {
    join_guild(0);
    open_window(UIGuild::BT_TAB_BANK);
    send_alliance({});
    sent().clear();
    window->get_deposit_field().change_text("1000");
    window->get_deposit_field().send_key(KeyType::ACTION, KeyAction::RETURN, true);
    answer(true);
    // The amount follows the leading 1 in four bytes, low byte first: 1000 is 0x3E8, so E8, 03,
    // 00, 00. The cast is needed because 0xE8 doesn't fit a signed byte.
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{city_request({1, static_cast<int8_t>(0xE8), 3, 0, 0})});
    EXPECT_EQ(window->get_bank_line(), "Putting 1,000 gold in...");
    EXPECT_FALSE(window->bank_line_is_error());
    window->update();
    EXPECT_FALSE(enabled(UIGuild::BT_PUT_IN));

    // While it is pending, Enter and the button do nothing.
    window->get_deposit_field().change_text("2000");
    window->update();
    window->get_deposit_field().send_key(KeyType::ACTION, KeyAction::RETURN, true);
    window->button_pressed(UIGuild::BT_PUT_IN);
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(sent().size(), 1u);

    // 999 more is not the deposit; the line goes at 3000 ms.
    AllianceBlock block;
    // The bank stood at 5,000, so 5,999 falls one short of the deposit. A smaller gain may be
    // somebody else's gold, and the request has to stay open.
    block.gold = 5999;
    send_alliance(block);
    EXPECT_TRUE(window->get_alliance_request().pending);
    // The request still stands after 2999 ms and ends with the next one, which also frees the
    // button again.
    advance(2999);
    window->update();
    EXPECT_EQ(window->get_bank_line(), "Putting 1,000 gold in...");
    advance(1);
    window->update();
    EXPECT_FALSE(window->get_alliance_request().pending);
    EXPECT_EQ(window->get_bank_line(), "");
    EXPECT_TRUE(enabled(UIGuild::BT_PUT_IN));

    // A confirmed deposit empties the field only when it is untouched.
    for (const bool retyped : {true, false}) {
        window->get_deposit_field().change_text("1000");
        window->update();
        window->button_pressed(UIGuild::BT_PUT_IN);
        answer(true);
        if (retyped) {
            window->get_deposit_field().change_text("3000");
            window->update();
        }
        // The deposit counts as done when the bank has grown by the full 1,000. The result line
        // names that amount even if another was typed meanwhile, and the newly typed "3000" must
        // not be lost.
        block.gold += 1000;
        send_alliance(block);
        EXPECT_FALSE(window->get_alliance_request().pending) << retyped;
        EXPECT_EQ(window->get_bank_line(), "You put 1,000 gold into the alliance bank.") << retyped;
        EXPECT_EQ(window->get_deposit_field().get_text(), retyped ? "3000" : "") << retyped;
    }
}

TEST_F(GuildBank, SiegeShowsTenAtMostAndIsBoughtByTheMaster) {
    // Nine others and the player make ten members, enough for the nine that monuments need, so the
    // monument line speaks of something else here.
    join_guild(9);
    open_window(UIGuild::BT_TAB_BANK);
    frame();
    EXPECT_EQ(window->get_bank_gold().get_text(), "...");
    EXPECT_EQ(window->get_monument_line().get_text(), "Loading the alliance gold...");
    EXPECT_EQ(window->get_siege_label().get_text(), "Upgrade Siege");
    EXPECT_FALSE(enabled(UIGuild::BT_SIEGE));

    AllianceBlock block;
    // Above the highest level on purpose: the label and the pips stop at 10, and the button is
    // off.
    block.siege = 12;
    block.price = 0;
    send_alliance(block);
    auto quads = frame();
    EXPECT_EQ(window->get_siege_level_text().get_text(), "Siege 10 / 10");
    EXPECT_EQ(count(quads, "pip/on"), 10u);
    EXPECT_EQ(count(quads, "pip/off"), 0u);
    EXPECT_EQ(window->get_siege_label().get_text(), "Siege is at the max level");
    EXPECT_EQ(window->get_siege_label().get_color(), Text::CHARCOAL);
    EXPECT_FALSE(enabled(UIGuild::BT_SIEGE));
    EXPECT_EQ(window->get_monument_line().get_text(), "Your members' hits on town monuments count.");

    block.siege = 0;
    block.price = 3000;
    send_alliance(block);
    quads = frame();
    EXPECT_EQ(count(quads, "pip/off"), 10u);
    EXPECT_EQ(find(quads, "pip/off").left_top(), at(140, 190));
    EXPECT_EQ(window->get_siege_label().get_text(), "Upgrade Siege (3,000)");
    EXPECT_EQ(window->get_siege_label().get_color(), Text::WHITE);
    EXPECT_TRUE(enabled(UIGuild::BT_SIEGE));
    // The button opens a question, and the request leaves only after a yes. It names no level or
    // price, just the single byte 2, so the window has to make sure that what was asked still
    // holds.
    window->button_pressed(UIGuild::BT_SIEGE);
    EXPECT_EQ(asked(), "Buy Siege level 1 for 3,000 alliance gold?");
    sent().clear();
    answer(true);
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{city_request({2})});
    EXPECT_EQ(window->get_bank_line(), "Buying Siege level 1...");
    window->update();
    EXPECT_FALSE(enabled(UIGuild::BT_SIEGE));
    // The purchase is confirmed by the level going up in the next block. The 2,000 gold left is
    // below the price of 3,000, which sets up the refusal further down.
    block.siege = 1;
    block.gold = 2000;
    send_alliance(block);
    EXPECT_EQ(window->get_bank_line(), "Siege is now level 1.");
    frame();
    EXPECT_EQ(window->get_lit_pips(), 1);

    // Too little alliance gold: a refusal, nothing asked.
    window->button_pressed(UIGuild::BT_SIEGE);
    EXPECT_EQ(window->get_bank_line(), "The alliance needs 3,000 gold for the next level.");
    EXPECT_TRUE(window->bank_line_is_error());
}

TEST_F(GuildBank, AStalePromptOrAMemberBuysNothing) {
    join_guild(0);
    open_window(UIGuild::BT_TAB_BANK);
    AllianceBlock block;
    send_alliance(block);
    window->button_pressed(UIGuild::BT_SIEGE);
    // The open question was about level 1, which the alliance now has. A yes would buy the next
    // level, which nobody agreed to, so it must send nothing.
    block.siege = 1;
    send_alliance(block);  // somebody else bought it meanwhile
    sent().clear();
    answer(true);
    EXPECT_TRUE(sent().empty());

    // With rank 3 the player isn't the leader. The handler is called directly and has to refuse
    // without opening a question.
    guild_set_member_rank(CITY_OWN_ID, 3);
    window->button_pressed(UIGuild::BT_SIEGE);
    EXPECT_EQ(question(), nullptr);
    frame();
    EXPECT_EQ(window->get_bottom_line().get_text(), "Only the leader can buy Siege levels.");
}

TEST_F(GuildBank, GiversFillTheLeftColumnFirst) {
    join_guild(0);
    open_window(UIGuild::BT_TAB_BANK);
    AllianceBlock block;
    send_alliance(block);
    frame();
    EXPECT_EQ(window->get_givers_drawn(), 0);

    for (int32_t i = 0; i < 3; ++i) block.givers.push_back({"G" + std::to_string(i), 1000 + i});
    send_alliance(block);
    frame();
    ASSERT_EQ(window->get_givers_drawn(), 3);
    for (int16_t k = 0; k < 3; ++k) EXPECT_EQ(window->get_giver_rank_at(k), at(29, 283 + 16 * k)) << k;

    block.givers.clear();
    // Below a million the amount is written out. From one million there is one decimal, cut off
    // and not rounded, so 1999999 gives "1.9M". From ten million the decimal goes.
    const int64_t amounts[] = {2500000, 12000000, 999999, 1000000, 10000000, 1999999, 5};
    for (int32_t i = 0; i < 7; ++i) block.givers.push_back({"G" + std::to_string(i), amounts[i]});
    send_alliance(block);
    frame();
    ASSERT_EQ(window->get_givers_drawn(), 7);
    // A column holds five rows, 16 px apart. Index 4 is the last on the left at y 347, index 5
    // starts the right column at the top, and index 6 is one row below.
    EXPECT_EQ(window->get_giver_rank_at(4), at(29, 283 + 64));
    EXPECT_EQ(window->get_giver_rank_at(5), at(180, 283));
    EXPECT_EQ(window->get_giver_rank_at(6), at(180, 299));
    const char* shown[] = {"2.5M", "12M", "999,999", "1.0M", "10M", "1.9M", "5"};
    for (int16_t k = 0; k < 7; ++k) EXPECT_EQ(window->get_giver_amount(k).get_text(), shown[k]) << k;
    EXPECT_EQ(format_gold_millions(2500000), "2.5M");
    EXPECT_EQ(format_gold_millions(12000000), "12M");
}

TEST_F(GuildBank, TheMonumentLineNamesTheMissingMembers) {
    // Four others and the player make the five in the text. The Siege level and the town are
    // there, so the member count is what the line has to complain about.
    join_guild(4);
    open_window(UIGuild::BT_TAB_BANK);
    AllianceBlock block;
    block.siege = 1;
    block.towns = {100000000};
    send_alliance(block);
    frame();
    EXPECT_EQ(window->get_monument_line().get_text(), "Monuments need 9+ members (you have 5).");
    EXPECT_EQ(window->get_monument_line().get_color(), Text::BROWN);
    EXPECT_EQ(window->get_owned_towns().get_text(), "Town 100000000");
    EXPECT_EQ(window->get_bank_gold().get_text(), "5,000");
}

// Both tabs share one timer. The bank tab asks at 0 ms, the emblem tab at 2999 ms is too early,
// and at 3000 ms the bank tab asks again. The tab the window opens on asks for nothing.
TEST_F(GuildBank, TabsOneAndTwoAskForTheAllianceDataOncePerThreeSeconds) {
    join_guild(0);
    open_window();
    EXPECT_TRUE(sent().empty());
    window->button_pressed(UIGuild::BT_TAB_BANK);
    advance(2999);
    window->button_pressed(UIGuild::BT_TAB_EMBLEM);
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{city_request({3})});
    advance(1);
    window->button_pressed(UIGuild::BT_TAB_BANK);
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(GuildBank, LeavingTheGuildDropsTheRequestAndTheLines) {
    join_guild(0);
    open_window(UIGuild::BT_TAB_BANK);
    send_alliance({});
    window->get_deposit_field().change_text("1000");
    window->button_pressed(UIGuild::BT_PUT_IN);
    answer(true);
    ASSERT_TRUE(window->get_alliance_request().pending);
    // The checks follow without an update in between, so the window has to drop the request and
    // its line on the change itself and not on its next tick.
    guild_clear();
    EXPECT_FALSE(window->get_alliance_request().pending);
    EXPECT_EQ(window->get_bank_line(), "");
}

}  // namespace
}  // namespace pq::guild_city_test
