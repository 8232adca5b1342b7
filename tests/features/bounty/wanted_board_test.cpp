// The wanted board's frame: which buttons and fields it offers for the
// bounty state, the balance it reads, its place on the screen, the busy
// phase of an action and the confirmations of the refresh, and the status
// line.
#include "../../support/app_temp_dir.h"
#include "../../support/ui_frame_fixture.h"

#include "app/core/configuration.h"
#include "app/game_clock.h"
#include "character/inventory/inventory.h"
#include "character/quill_bounty_state.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "features/bounty/ui_wanted_board.h"
#include "nxwrite/nx_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

// Time for the board under test, in milliseconds. Busy time-outs and safe times run only when a
// test adds to it.
int64_t wanted_board_test_now_ms = 0;

// State 0 is open. The level is left at its default, as no text checked here depends on it.
BountyEntry wanted_entry(int32_t id, const std::string& name, int64_t gold, uint8_t state = 0) {
    BountyEntry entry;
    entry.character_id = id;
    entry.name = name;
    entry.total_gold = gold;
    entry.state = state;
    entry.skin = 1;
    entry.face = 20000;
    entry.hair = 30000;
    return entry;
}

// Takes the open flag before the safe seconds. Both default to "free", so wanted_claim(21) is a
// claim on which a bounty can be opened at once.
BountyClaim wanted_claim(int32_t id, bool bounty_open = false, int32_t safe_seconds = 0) {
    BountyClaim claim;
    claim.character_id = id;
    claim.name = "Hero" + std::to_string(id);
    claim.bounty_open = bounty_open;
    claim.safe_seconds = safe_seconds;
    claim.seconds_left = 3600;
    return claim;
}

// The ids start at first_id but the names always start at N0: wanted_entries(3, 105) gives ids 105
// to 107 named N0 to N2. The ids, not the names, tell two lists apart.
std::vector<BountyEntry> wanted_entries(int32_t count, int32_t first_id = 100) {
    std::vector<BountyEntry> entries;
    for (int32_t i = 0; i < count; ++i)
        entries.push_back(wanted_entry(first_id + i, "N" + std::to_string(i), 1000));
    return entries;
}

// Sets up one board with its own clock, bag and balance. Clock, bounty state, window place, Etc
// root and inventory are shared by the whole process, so the destructor puts each of them back.
class WantedBoard : public ::testing::Test {
protected:
    WantedBoard() {
        wanted_board_test_now_ms = 5000000;
        GameClock::set_source([] { return wanted_board_test_now_ms; });
        QuillBountyState::get().reset_list();
        Configuration::get<PosQUILLBOUNTY>().set_point({340, 90});
        saved_etc_ = nx_etc;
        // Without Etc data the board uses its built-in balance, so tests that don't call balance()
        // work with a 10% fee and a buy-off at 100%.
        nx_etc = NxNode();
        host().inventory = &bag_;
        bag_.set_gold(1000000);
    }
    ~WantedBoard() override {
        // Must happen here: bag_ is destroyed before ui, and the host would be left with a pointer
        // to a dead bag.
        host().inventory = nullptr;
        nx_etc = saved_etc_;
        QuillBountyState::get().reset_list();
        Configuration::get<PosQUILLBOUNTY>().set_point({340, 90});
        GameClock::set_source(nullptr);
    }

    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    static QuillBountyState& bounty() { return QuillBountyState::get(); }

    // The UI state holds the board and board_ only points at it. After a second call, state_of()
    // and active() speak of the new board.
    UIWantedBoard& open_board() {
        board_ = ui.state().put<UIWantedBoard>();
        return *board_;
    }
    // A new list in the state, refreshed on the board as the packet would.
    void list(std::vector<BountyEntry> entries, std::map<int32_t, int64_t> mine = {},
              std::vector<BountyClaim> claims = {}, int32_t on_me = 0) {
        bounty().set_list(std::move(entries), std::move(mine), std::move(claims), on_me);
        if (board_ != nullptr)
            board_->refresh();
    }
    // Etc.nx with a QuillBalance.img of these keys.
    void balance(const std::map<std::string, int64_t>& keys) {
        NxWriter etc;
        auto& node = etc.root()["QuillBalance.img"];
        // Keeps the image in the archive when there are no keys, which the table of balance values
        // needs for its "image without keys" case.
        node["other"] = 1;
        for (const auto& [key, value] : keys)
            node[key] = value;
        // Numbered by the files so far, so a new archive never overwrites one that is still open
        // for nx_etc.
        const std::string path = (dir.path() / ("Etc" + std::to_string(etc_files_.size()) + ".nx")).string();
        etc.save(path);
        etc_files_.push_back(std::make_unique<NxFile>(path));
        nx_etc = etc_files_.back()->root();
    }
    // Goes through focus and single characters, so whatever the field does with typed input also
    // happens here.
    static void type(Textfield& field, const std::string& text) {
        field.set_state(Textfield::FOCUSED);
        for (const char c : text)
            field.send_char(static_cast<uint8_t>(c));
    }
    // A button can be shown but greyed out (state DISABLED) or not be there at all (not active).
    // The tests keep the two apart.
    Button::State state_of(uint16_t id) { return board_->get_button(id)->get_state(); }
    bool active(uint16_t id) { return board_->get_button(id)->is_active(); }

    test::AppTempDir dir;
    test::UIFixture ui;
    Inventory bag_;

private:
    UIWantedBoard* board_ = nullptr;
    NxNode saved_etc_;
    // Keeps the archives open as long as the fixture lives. The destructor has restored nx_etc by
    // the time they close.
    std::vector<std::unique_ptr<NxFile>> etc_files_;
};

// What has no target is hidden, while Open stays visible and greyed out because a claim could
// still be picked. The open field can be typed into even then.
TEST_F(WantedBoard, WithoutEntriesNothingCanBeAddedOrTakenBack) {
    UIWantedBoard& board = open_board();
    board.update();
    EXPECT_EQ(board.get_selected_target(), 0);
    EXPECT_FALSE(active(UIWantedBoard::BT_ADD));
    EXPECT_FALSE(active(UIWantedBoard::BT_TAKE_BACK));
    EXPECT_FALSE(active(UIWantedBoard::BT_BUY_OFF));
    EXPECT_FALSE(active(UIWantedBoard::BT_PAY_DEBT));
    EXPECT_EQ(board.add_field().get_state(), Textfield::DISABLED);
    EXPECT_EQ(board.debt_field().get_state(), Textfield::DISABLED);
    EXPECT_NE(board.open_field().get_state(), Textfield::DISABLED);
    EXPECT_EQ(state_of(UIWantedBoard::BT_OPEN), Button::DISABLED) << "no claim picked";
    EXPECT_EQ(board.get_dimension(), Point<int16_t>(800, 448));
}

TEST_F(WantedBoard, ButtonsFollowTheSelectionTheClaimsGoldAndBusy) {
    UIWantedBoard& board = open_board();
    // One open bounty with the player's gold on it and one closed; one free claim, one with an
    // open bounty and one with 60 safe seconds. The first entry becomes the selection without a
    // click.
    list({wanted_entry(11, "Ann", 5000), wanted_entry(12, "Bob", 3000, 1)}, {{11, 1005}},
         {wanted_claim(21), wanted_claim(22, true), wanted_claim(23, false, 60)});
    bounty().set_debt(500);
    board.update();
    EXPECT_EQ(board.get_selected_target(), 11);
    EXPECT_TRUE(active(UIWantedBoard::BT_ADD));
    EXPECT_TRUE(active(UIWantedBoard::BT_TAKE_BACK));
    EXPECT_TRUE(active(UIWantedBoard::BT_PAY_DEBT));
    EXPECT_EQ(board.add_field().get_state(), Textfield::NORMAL);
    EXPECT_EQ(board.debt_field().get_state(), Textfield::NORMAL);

    struct ClaimCase {
        int32_t claim;
        bool can_open;
    };
    // 21 is free, 22 already has a bounty, 23 is in its safe time and 99 is not in the claims at
    // all.
    for (const ClaimCase c : {ClaimCase{21, true}, ClaimCase{22, false}, ClaimCase{23, false}, ClaimCase{99, false}}) {
        board.set_selected_claim(c.claim);
        // The button's state is worked out in update(), so each new selection needs one before the
        // check.
        board.update();
        EXPECT_EQ(state_of(UIWantedBoard::BT_OPEN) != Button::DISABLED, c.can_open) << c.claim;
    }
    // The claim's safe minute runs out.
    board.set_selected_claim(23);
    wanted_board_test_now_ms += 60000;
    board.update();
    EXPECT_NE(state_of(UIWantedBoard::BT_OPEN), Button::DISABLED);

    board.set_busy_status("Working...");
    board.update();
    for (const uint16_t id : {UIWantedBoard::BT_ADD, UIWantedBoard::BT_TAKE_BACK, UIWantedBoard::BT_OPEN,
                              UIWantedBoard::BT_PAY_DEBT})
        EXPECT_EQ(state_of(id), Button::DISABLED) << id;

    // A closed bounty selected: no add, no take-back.
    list({wanted_entry(12, "Bob", 3000, 1)});
    board.update();
    EXPECT_FALSE(active(UIWantedBoard::BT_ADD));
    EXPECT_FALSE(active(UIWantedBoard::BT_TAKE_BACK));
    EXPECT_EQ(board.add_field().get_state(), Textfield::DISABLED);

    bag_.set_gold(0);
    // Lets the busy phase run out, so that the empty bag is the only reason left for the disabled
    // button.
    wanted_board_test_now_ms += UIWantedBoard::BUSY_TIMEOUT_MS;
    board.update();
    EXPECT_EQ(state_of(UIWantedBoard::BT_PAY_DEBT), Button::DISABLED) << "no gold to pay with";
}

TEST_F(WantedBoard, TheBuyOffLabelShowsThePriceInTheButtonsColour) {
    UIWantedBoard& board = open_board();
    list({}, {}, {}, 5000);
    // At the default 100% the price is exactly the 5,000 on the player's head. One gold less greys
    // the button out, and the exact amount is enough.
    bag_.set_gold(4999);
    board.update();
    board.draw(1.0f);
    EXPECT_EQ(state_of(UIWantedBoard::BT_BUY_OFF), Button::DISABLED);
    EXPECT_EQ(board.buy_off_label().get_text(), "Buy off for 5,000");
    EXPECT_EQ(board.buy_off_label().get_color(), Text::CHARCOAL);

    bag_.set_gold(5000);
    board.update();
    // The label takes its colour while it is drawn, so it is read after draw() and not straight
    // after update().
    board.draw(1.0f);
    EXPECT_EQ(state_of(UIWantedBoard::BT_BUY_OFF), Button::NORMAL);
    EXPECT_EQ(board.buy_off_label().get_color(), Text::WHITE);

    // No bounty on the player: neither button nor label.
    list({});
    board.update();
    EXPECT_FALSE(active(UIWantedBoard::BT_BUY_OFF));
}

TEST_F(WantedBoard, AHugeBuyOutPercentCapsThePrice) {
    // The literal is 64 bits wide because shifting a plain int by 62 would be undefined.
    balance({{"bountyBuyoutPercent", int64_t{1} << 62}});
    UIWantedBoard& board = open_board();
    list({}, {}, {}, 2000000000);
    // 2,000,000,000 times 2^62 is far beyond an int64. The price has to stop at the largest value;
    // if it wrapped, it could come out small or negative and look affordable.
    EXPECT_EQ(board.buy_off_price_now(), std::numeric_limits<int64_t>::max());
    board.update();
    EXPECT_EQ(state_of(UIWantedBoard::BT_BUY_OFF), Button::DISABLED);
    board.draw(1.0f);
    // Only the beginning is compared, so the check does not depend on how much of the long number
    // the label shows.
    EXPECT_EQ(board.buy_off_label().get_text().rfind("Buy off for 9,223,372", 0), 0u)
        << board.buy_off_label().get_text();
}

TEST_F(WantedBoard, BalanceValuesOutOfRangeTakeTheirDefaults) {
    struct Case {
        std::map<std::string, int64_t> keys;
        bool with_node;
        // The smallest post, the buy-off percent, the take-back fee percent and the claim days, in
        // this order.
        UIWantedBoard::Balance expected;
    };
    // Without the image the built-in values hold: 1000, 100, 10, 7. With the image, a missing key
    // is not the same: the smallest post becomes 1 and the fee 0, while percent and days keep 100
    // and 7. A fee is taken from 0 to 100; 150 and -5 both become 10.
    const std::vector<Case> cases = {
        {{}, false, {1000, 100, 10, 7}},
        {{}, true, {1, 100, 0, 7}},
        {{{"bountyTakebackFeePercent", 150}}, true, {1, 100, 10, 7}},
        {{{"bountyTakebackFeePercent", -5}}, true, {1, 100, 10, 7}},
        {{{"bountyTakebackFeePercent", 100}, {"bountyMinGold", 0}}, true, {1, 100, 100, 7}},
        {{{"bountyMinGold", 2500}, {"bountyBuyoutPercent", 150}, {"bountyClaimDays", 3}}, true, {2500, 150, 0, 3}},
        {{{"bountyBuyoutPercent", -1}, {"bountyClaimDays", -2}}, true, {1, 100, 0, 7}}};
    for (const Case& c : cases) {
        if (c.with_node)
            balance(c.keys);
        else
            nx_etc = NxNode();
        // Reads nx_etc at the moment of the call, so no board is needed.
        const UIWantedBoard::Balance b = UIWantedBoard::read_balance();
        // The four numbers are joined into one text, so a failing case shows them all at once.
        const std::string got = std::to_string(b.min_gold) + " " + std::to_string(b.buy_out_percent) + " " +
                                std::to_string(b.take_back_fee_percent) + " " + std::to_string(b.claim_days);
        const std::string want = std::to_string(c.expected.min_gold) + " " +
                                 std::to_string(c.expected.buy_out_percent) + " " +
                                 std::to_string(c.expected.take_back_fee_percent) + " " +
                                 std::to_string(c.expected.claim_days);
        EXPECT_EQ(got, want) << c.keys.size() << " keys";
    }
}

TEST_F(WantedBoard, ASavedPlaceOffTheScreenIsClampedIn) {
    // Set before the board opens, since the check is about the place a new board starts from.
    Configuration::get<PosQUILLBOUNTY>().set_point({30000, -5});
    UIWantedBoard& board = open_board();
    const Point<int16_t> screen = ui_screen_size();
    EXPECT_EQ(board.get_position(),
              Point<int16_t>(static_cast<int16_t>(std::max(0, screen.x() - 800)), 0));
}

TEST_F(WantedBoard, AShrinkingListPullsTheOffsetAndSelectionBack) {
    UIWantedBoard& board = open_board();
    list(wanted_entries(12));
    // Entry 111 has index 11, and seven rows fit, so the offset is 11 - 6 = 5. Entry 102 then lies
    // above the visible rows and the list scrolls up until it is the top row, offset 2.
    board.select_target(111);
    EXPECT_EQ(board.get_list_offset(), 5);
    EXPECT_EQ(board.get_selected_target(), 111);
    EXPECT_TRUE(board.list_bar().is_enabled());
    board.select_target(102);
    EXPECT_EQ(board.get_list_offset(), 2);
    board.select_target(999);
    EXPECT_EQ(board.get_selected_target(), 102) << "no such entry: nothing happens";
    // Back to offset 5, so the shorter list that follows has something to pull back.
    board.select_target(111);

    // Nine entries allow an offset of at most 9 - 7 = 2. Entry 111 no longer exists, so the first
    // entry is selected.
    list(wanted_entries(9));
    EXPECT_EQ(board.get_list_offset(), 2);
    EXPECT_EQ(board.get_selected_target(), 100) << "the selection left the list";
    EXPECT_EQ(board.get_looks().size(), 9u);
    // Three entries fit without scrolling: offset 0 and the bar switched off. The ids now start at
    // 105, so the selection moves once more.
    list(wanted_entries(3, 105));
    EXPECT_EQ(board.get_list_offset(), 0);
    EXPECT_EQ(board.get_selected_target(), 105);
    EXPECT_FALSE(board.list_bar().is_enabled());
    // There is one look for each entry of the list, not only for the visible rows, and it has to
    // shrink along with the list.
    EXPECT_EQ(board.get_looks().size(), 3u);
    EXPECT_EQ(board.get_looks()[0].hair, 30000);

    // An empty list keeps the old selection.
    list({});
    EXPECT_EQ(board.get_selected_target(), 105);
    EXPECT_TRUE(board.get_looks().empty());
}

TEST_F(WantedBoard, GoldFieldsKeepOnlyDigits) {
    UIWantedBoard& board = open_board();
    type(board.open_field(), "12a3");
    // The text is checked after an update(), with the letter gone and the digits in their typed
    // order.
    board.update();
    EXPECT_EQ(board.open_field().get_text(), "123");
}

TEST_F(WantedBoard, TypingClearsAStatusUnlessBusy) {
    UIWantedBoard& board = open_board();
    // A first update() with the empty field, so the typed 5 is the only change that the next one
    // can see.
    board.update();
    board.set_error_status("You need 5,000 gold.");
    board.draw(1.0f);
    EXPECT_EQ(board.status_text().get_color(), Text::YELLOW);
    // A new character in a gold field means the player has moved on, so the message goes and its
    // error mark with it. The colour follows at the next draw().
    type(board.open_field(), "5");
    board.update();
    EXPECT_EQ(board.get_status(), "");
    EXPECT_FALSE(board.is_status_error());
    board.draw(1.0f);
    EXPECT_EQ(board.status_text().get_color(), Text::WHITE);

    board.set_busy_status("Opening...");
    // Going busy takes the focus away from the field. The typing below puts it back by hand to
    // show that even then the working text stays.
    EXPECT_NE(board.open_field().get_state(), Textfield::FOCUSED);
    type(board.open_field(), "6");
    board.update();
    EXPECT_EQ(board.get_status(), "Opening...");
    EXPECT_TRUE(board.is_busy());
}

TEST_F(WantedBoard, HintMapButtonsWrapAround) {
    UIWantedBoard& board = open_board();
    // Without hint maps the buttons leave the index alone.
    board.button_pressed(UIWantedBoard::BT_MAP_NEXT);
    board.button_pressed(UIWantedBoard::BT_MAP_PREV);
    EXPECT_EQ(board.get_hint_index(), 0);

    // Five maps, starting at index 0: one step back lands on 4, one forward returns to 0, and the
    // next goes on to 1.
    board.set_hint_maps({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}});
    board.button_pressed(UIWantedBoard::BT_MAP_PREV);
    EXPECT_EQ(board.get_hint_index(), 4);
    board.button_pressed(UIWantedBoard::BT_MAP_NEXT);
    EXPECT_EQ(board.get_hint_index(), 0);
    board.button_pressed(UIWantedBoard::BT_MAP_NEXT);
    EXPECT_EQ(board.get_hint_index(), 1);
}

TEST_F(WantedBoard, APostTheServerCutIsNotConfirmedAndBusyEnds) {
    UIWantedBoard& board = open_board();
    list({wanted_entry(11, "Ann", 5000)});
    // Target, whether it is a newly opened bounty, the total before and the gold sent. The post
    // counts as confirmed when the list shows 5000 + 1000 = 6000 for this target.
    board.set_pending_post(11, false, 5000, 1000);
    board.set_busy_status("Adding 1,000 gold...");
    board.update();

    // The server took less: 5,900 of 6,000.
    list({wanted_entry(11, "Ann", 5900)});
    board.update();
    EXPECT_TRUE(board.is_busy());
    EXPECT_EQ(board.get_status(), "Adding 1,000 gold...");

    // One millisecond before the limit the board is still busy; at exactly BUSY_TIMEOUT_MS it is
    // free and the working text is gone.
    wanted_board_test_now_ms += UIWantedBoard::BUSY_TIMEOUT_MS - 1;
    board.update();
    EXPECT_TRUE(board.is_busy());
    wanted_board_test_now_ms += 1;
    board.update();
    EXPECT_FALSE(board.is_busy());
    EXPECT_EQ(board.get_status(), "");

    // A confirmation after the time-out shows nothing.
    list({wanted_entry(11, "Ann", 7000)});
    EXPECT_EQ(board.get_status(), "");
}

TEST_F(WantedBoard, TheTimeOutKeepsAStatusThatReplacedTheWorkingText) {
    UIWantedBoard& board = open_board();
    board.set_busy_status("Paying...");
    // The message replaces the working text but does not end the busy phase. When the time runs
    // out, only the board's own working text may be removed.
    board.set_error_status("The server said no.");
    wanted_board_test_now_ms += UIWantedBoard::BUSY_TIMEOUT_MS;
    board.update();
    EXPECT_FALSE(board.is_busy());
    EXPECT_EQ(board.get_status(), "The server said no.");
}

TEST_F(WantedBoard, AConfirmedAddEmptiesTheFieldAndKeepsItsLine) {
    UIWantedBoard& board = open_board();
    list({wanted_entry(11, "Ann", 5000)});
    board.update();
    type(board.add_field(), "1000");
    board.update();
    // These three calls set by hand what sending would leave behind, so the confirmation can be
    // tested without a packet.
    board.set_sent_field_text(board.add_field().get_text());
    board.set_pending_post(11, false, 5000, 1000);
    board.set_busy_status("Adding 1,000 gold...");

    list({wanted_entry(11, "Ann", 6000)});
    // The total has reached 5000 + 1000, so the post is confirmed. This happens inside the
    // refresh, with no update() in between.
    const std::string added = "You added 1,000 gold. The bounty on Ann now holds 6,000 gold.";
    EXPECT_EQ(board.get_status(), added);
    EXPECT_EQ(board.add_field().get_text(), "");
    EXPECT_FALSE(board.is_busy());
    board.update();
    // Confirming emptied the field, and an update() that took this for typing would wipe the line
    // at once. Ten seconds later it is still there, so it does not time out either.
    wanted_board_test_now_ms += 10000;
    board.update();
    EXPECT_EQ(board.get_status(), added) << "emptying the field is no typing";
    type(board.add_field(), "7");
    board.update();
    EXPECT_EQ(board.get_status(), "");
}

TEST_F(WantedBoard, AConfirmedOpenSelectsTheNewBounty) {
    UIWantedBoard& board = open_board();
    list(wanted_entries(9), {}, {wanted_claim(21)});
    board.set_selected_claim(21);
    type(board.open_field(), "2000");
    board.update();
    board.set_sent_field_text("2000");
    // true marks an opening. There was no bounty before, so the total starts from 0 and 2,000
    // confirms it.
    board.set_pending_post(21, true, 0, 2000);
    board.set_busy_status("Opening...");

    std::vector<BountyEntry> entries = wanted_entries(9);
    // The new bounty is the tenth entry, index 9, so showing it on the last of seven rows needs
    // offset 9 - 6 = 3.
    entries.push_back(wanted_entry(21, "Hero21", 2000));
    list(entries, {}, {wanted_claim(21, true)});
    EXPECT_EQ(board.get_status(), "Bounty opened on Hero21: 2,000 gold. Your name is on it.");
    EXPECT_EQ(board.open_field().get_text(), "");
    EXPECT_EQ(board.get_selected_claim(), 0);
    EXPECT_EQ(board.get_selected_target(), 21);
    EXPECT_EQ(board.get_list_offset(), 3);
}

TEST_F(WantedBoard, TakeBackConfirmations) {
    UIWantedBoard& board = open_board();
    list({wanted_entry(11, "Ann", 5000)}, {{11, 1005}});
    // 905 is the player's 1005 less the 10% fee of 100, rounded down. It is used only for the
    // message.
    board.set_pending_take_back(11, "Ann", 905);
    board.set_busy_status("Taking back...");
    // The sign of success is that the player's gold for this target is gone. Here it still is in
    // the map, so the board goes on waiting.
    list({wanted_entry(11, "Ann", 5000)}, {{11, 1005}});
    EXPECT_TRUE(board.is_busy()) << "the gold is still there";

    // The total fell by the player's share, 5000 - 1005 = 3995, and the player's gold is no longer
    // in the map.
    list({wanted_entry(11, "Ann", 3995)});
    EXPECT_EQ(board.get_status(), "You took back your gold from the bounty on Ann (905 gold back).");
    EXPECT_FALSE(board.is_busy());

    // The bounty closed meanwhile: the working text goes, nothing is claimed.
    list({wanted_entry(11, "Ann", 5000)}, {{11, 1005}});
    board.set_pending_take_back(11, "Ann", 905);
    board.set_busy_status("Taking back...");
    // The player's gold is gone here too, but the bounty is closed, so it may not have come back
    // to the player. The board stops waiting without reporting a success.
    list({wanted_entry(11, "Ann", 5000, 1)});
    EXPECT_EQ(board.get_status(), "");
    EXPECT_FALSE(board.is_busy());
}

TEST_F(WantedBoard, DebtPaymentConfirmations) {
    struct Case {
        int64_t before;
        int64_t after;
        const char* status;
    };
    // The amount reported is how far the debt fell, not what was typed: 900 is typed in the second
    // case, but 900 - 300 = 600 is shown.
    for (const Case c : {Case{500, 0, "You paid 500 gold. Your debt is paid off!"},
                         Case{900, 300, "You paid 600 gold. Debt left: 300 gold."}}) {
        UIWantedBoard& board = open_board();
        bounty().set_debt(c.before);
        board.update();
        type(board.debt_field(), std::to_string(c.before));
        board.update();
        board.set_sent_field_text(board.debt_field().get_text());
        // Remembers the debt before the payment. A refresh confirms it only once the debt is lower
        // than this.
        board.set_pending_debt(c.before);
        board.set_busy_status("Paying...");
        board.refresh();
        EXPECT_TRUE(board.is_busy()) << "the debt did not fall";

        bounty().set_debt(c.after);
        board.refresh();
        EXPECT_EQ(board.get_status(), c.status);
        EXPECT_EQ(board.debt_field().get_text(), "");
        EXPECT_FALSE(board.is_busy());
    }
}

// The default line goes by rank: a debt comes before the count of bounties, the count before the
// claims, and the general explanation is left for when there is nothing else.
TEST_F(WantedBoard, StatusLineTable) {
    struct Case {
        const char* what;
        std::vector<BountyEntry> entries;
        std::vector<BountyClaim> claims;
        int64_t debt;
        const char* line;
    };
    std::vector<BountyEntry> nine = wanted_entries(9);
    // Closed, so the count stays 9 although the list holds ten entries.
    nine.push_back(wanted_entry(7, "Shut", 100, 1));
    // Only open bounties are counted, and the singular is used for 1 alone; 0 takes the plural.
    const std::vector<Case> cases = {
        {"nothing", {}, {}, 0,
         "A hero who beats you in PvP shows up under Open a bounty. Whoever beats them gets the gold."},
        {"claims only", {}, {wanted_claim(21)}, 0,
         "Pick a hero under Open a bounty. Whoever beats them in PvP gets the gold."},
        {"one", {wanted_entry(11, "Ann", 100), wanted_entry(12, "Bob", 100, 2)}, {}, 0,
         "1 open bounty. Click a row to see who posted and to add gold."},
        {"none open", {wanted_entry(12, "Bob", 100, 2)}, {}, 0,
         "0 open bounties. Click a row to see who posted and to add gold."},
        {"nine", nine, {}, 0, "9 open bounties. Click a row to see who posted and to add gold."},
        {"debt", nine, {}, 1, "Half of all gold you earn pays your debt. Pay more here to clear it faster."}};
    UIWantedBoard& board = open_board();
    for (const Case& c : cases) {
        list(c.entries, {}, c.claims);
        bounty().set_debt(c.debt);
        EXPECT_EQ(board.status_line(), c.line) << c.what;
    }

    // The player's own gold on the selected bounty comes first, the status
    // text before everything.
    list({wanted_entry(11, "Ann", 5000)}, {{11, 1005}});
    EXPECT_EQ(board.status_line(), "You have 1,005 gold on Ann. Take back gives 905 (10% fee).");
    board.set_error_status("Not enough gold.");
    EXPECT_EQ(board.status_line(), "Not enough gold.");
}

TEST_F(WantedBoard, RowsAnswerTheCursorAndTheWheelStepsTheList) {
    UIWantedBoard& board = open_board();
    list(wanted_entries(10), {}, {wanted_claim(21), wanted_claim(22)});
    const Point<int16_t> at = board.get_position();
    // Turns a place in the window into one on the screen, so the cases can use the window's own
    // numbers.
    const auto cursor = [&](int x, int y, bool clicked) {
        return board.send_cursor(clicked, at + Point<int16_t>(static_cast<int16_t>(x), static_cast<int16_t>(y)));
    };
    struct Case {
        int x;
        int y;
        Cursor::State hover;
    };
    // List rows span x 12 to 369, are 50 high and 54 apart, so 4 pixels between two rows belong to
    // neither. Claim rows span x 598 to 769, are 34 high and 36 apart. The eighth list row and the
    // third claim row don't exist, so their places stay idle.
    for (const Case c : {Case{12, 30, Cursor::CANCLICK}, Case{369, 30 + 6 * 54 + 49, Cursor::CANCLICK},
                         Case{200, 30 + 50, Cursor::IDLE}, Case{11, 40, Cursor::IDLE},
                         Case{200, 30 + 7 * 54, Cursor::IDLE}, Case{598, 56, Cursor::CANCLICK},
                         Case{769, 56 + 36 + 33, Cursor::CANCLICK}, Case{700, 56 + 34, Cursor::IDLE},
                         Case{700, 56 + 2 * 36, Cursor::IDLE}}) {
        EXPECT_EQ(cursor(c.x, c.y, false), c.hover) << c.x << "," << c.y;
    }
    EXPECT_EQ(cursor(100, 40, true), Cursor::CLICKING);
    // Ends the press before the wheel is tried, with the cursor still over the list.
    cursor(100, 40, false);

    // The wheel steps the list one row at a time, never past its end.
    ASSERT_TRUE(board.list_bar().is_enabled());
    EXPECT_FALSE(board.claims_bar().is_enabled()) << "two claims fit";
    // Ten entries in seven rows leave 10 - 7 = 3 steps, so the last two of the five must do
    // nothing. A negative value moves down the list.
    for (int i = 0; i < 5; ++i)
        board.send_scroll(-1.0);
    EXPECT_EQ(board.get_list_offset(), 3);
    board.send_scroll(1.0);
    EXPECT_EQ(board.get_list_offset(), 2);
}

TEST_F(WantedBoard, CloseAndEscapeOnlyHide) {
    UIWantedBoard& board = open_board();
    list({wanted_entry(11, "Ann", 5000)});
    // Closing only makes the board inactive. The object and its selection live on, so the pointer
    // stays good and the board can be shown again.
    board.button_pressed(UIWantedBoard::BT_CLOSE);
    EXPECT_FALSE(board.is_active());
    EXPECT_EQ(board.get_selected_target(), 11);
    // Shown again first, so that the key has an open board to hide.
    board.make_active();
    board.send_key(0, true, true);
    EXPECT_FALSE(board.is_active());
}

}  // namespace
}  // namespace pq
