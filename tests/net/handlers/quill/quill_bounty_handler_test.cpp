// The bounty packet (427): the list with its optional sections committed
// whole, the debt, the posters over the board NPC, the board it opens or
// refreshes, and the short texts of the feature.
#include "../../../support/stage_handler_fixture.h"

#include "app/game_clock.h"
#include "app/string_utils.h"
#include "character/quill_bounty_state.h"
#include "features/bounty/bounty_records.h"
#include "features/bounty/ui_wanted_board.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// The parts of a list entry that tests vary; bounty_list() writes fixed values for the rest. Rows
// are brace-initialised by position, as in {11, "Ann", 0, 7000, "", 2}, so a new field belongs at
// the end.
struct BountyListRow {
    int32_t id = 0;
    std::string name;
    uint8_t state = 0;
    int64_t gold = 1000;
    std::string stamp;
    uint8_t skin = 0;
};

// In milliseconds. It lives at namespace scope because the clock source is a lambda without
// captures; a test moves time by adding to it.
int64_t bounty_list_test_now_ms = 0;

// The header and the entries of a list; the optional sections follow with
// the Packet's own writers.
Packet bounty_list(bool open, int32_t on_me, int32_t poster1, int32_t poster2,
                   const std::vector<BountyListRow>& rows) {
    Packet p(427);
    // The header is 16 bytes after the opcode: mode 0, the open flag, three ints and the entry
    // count. The cuts and the patched count further down rely on these offsets.
    p.i8(0).i8(open ? 1 : 0).i32(on_me).i32(poster1).i32(poster2).i16(static_cast<int16_t>(rows.size()));
    for (const BountyListRow& row : rows) {
        // The order is the wire format. The 130 comes back as weapon_type and the 120 of the next
        // line as last_seen_age, so changing either breaks AWholeListFillsEveryPart.
        p.i32(row.id).str(row.name).i32(50).i32(130).i8(1).i8(static_cast<int8_t>(row.skin)).i32(20000).i32(30000);
        p.i64(row.gold).i32(100000000).i32(120).i8(1).i8(static_cast<int8_t>(row.state)).str(row.stamp);
    }
    return p;
}

const std::vector<BountyListRow>& three_bounties() {
    // Bob is the one closed entry (state 1) and sits between two open ones, so a search for an
    // open entry has to step over him. The rows are static because callers get a reference.
    static const std::vector<BountyListRow> rows = {
        {11, "Ann", 0, 6000}, {12, "Bob", 1, 3000, "CAUGHT"}, {13, "Cid", 0, 2500}};
    return rows;
}

// A whole list: posts, post lists for the three entries, a debt and a claim.
Packet whole_bounty_list(int64_t debt) {
    Packet p = bounty_list(false, 0, 11, 13, three_bounties());
    // The sections carry no tags, so their order alone tells them apart: own posts, post lists,
    // debt, claims. A section can be left out only together with those behind it.
    p.i16(1).i32(11).i64(500);
    p.i16(3);
    // Ann's record: a level cap of 90000 gold, one post written out (Dee, 500), then 2 more posts
    // worth 700 that are given as a sum.
    p.i32(11).i64(90000).i16(1).str("Dee").i64(500).i16(2).i64(700);
    p.i32(12).i64(80000).i16(0).i16(0).i64(0);
    p.i32(13).i64(70000).i16(0).i16(0).i64(0);
    p.i64(debt);
    // The 3600 is the claim's time left in seconds, counted from the arrival of the packet.
    p.i16(1).i32(21).str("Hero").i32(40).i64(50000).i32(3600).i8(0).i32(0);
    return p;
}

// Bounty tests on a clock that stands still until a test moves it. The bounty state and the clock
// source are both global, so the constructor sets them up and the destructor puts them back; a
// test that left its list behind would shift the revisions and debts the next one expects.
class BountyList : public test::StageHandlerTest {
protected:
    BountyList() {
        bounty_list_test_now_ms = 1000000;
        GameClock::set_source([] { return bounty_list_test_now_ms; });
        QuillBountyState::get().reset_list();
    }
    ~BountyList() override {
        QuillBountyState::get().reset_list();
        GameClock::set_source(nullptr);
    }
    static QuillBountyState& bounty() { return QuillBountyState::get(); }
    // Null until a packet has opened the board, so tests look it up afresh instead of keeping the
    // pointer.
    UIWantedBoard* board() { return ui.ui().get_element<UIWantedBoard>(); }
};

TEST_F(BountyList, AWholeListFillsEveryPart) {
    EXPECT_EQ(dispatch(whole_bounty_list(400)), "");
    const std::vector<BountyEntry>& entries = bounty().get_entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "Ann");
    EXPECT_EQ(entries[0].weapon_type, 130);
    EXPECT_EQ(entries[0].total_gold, 6000);
    EXPECT_EQ(entries[0].last_seen_age, 120);
    EXPECT_EQ(entries[0].level_cap_gold, 90000);
    ASSERT_EQ(entries[0].posts.size(), 1u);
    EXPECT_EQ(entries[0].posts[0].name, "Dee");
    EXPECT_EQ(entries[0].more_posts, 2);
    EXPECT_EQ(entries[0].more_gold, 700);
    EXPECT_EQ(entries[1].stamp, "CAUGHT");
    EXPECT_EQ(bounty().get_target_ids(), (std::set<int32_t>{11, 13}));
    EXPECT_EQ(bounty().mine_on(11), 500);
    EXPECT_EQ(bounty().get_debt(), 400);
    ASSERT_EQ(bounty().get_claims().size(), 1u);
    EXPECT_EQ(bounty().get_claims()[0].name, "Hero");
    // List, debt and claims of one packet count as a single revision, not one for each section.
    EXPECT_EQ(bounty().get_revision(), 1);
    EXPECT_EQ(board(), nullptr) << "the open flag was off";

    // The seconds count on from the arrival, and the last-seen age is capped.
    bounty_list_test_now_ms += 61500;
    // 61500 ms are 61 whole seconds; the half second is dropped. Ann's age of 120 thus becomes
    // 181.
    EXPECT_EQ(bounty().seconds_since_update(), 61);
    EXPECT_EQ(bounty().last_seen_age_now(entries[0]), 181);
    EXPECT_EQ(bounty().claim_seconds_left(bounty().get_claims()[0]), 3600 - 61);
    // This time was 0 on arrival and stays there instead of going down to -61.
    EXPECT_EQ(bounty().safe_seconds_left(bounty().get_claims()[0]), 0);
    // A copy, so that the extreme ages do not end up in the stored list.
    BountyEntry old = entries[0];
    // The largest int32 plus 61 would overflow; the sum stops at the maximum.
    old.last_seen_age = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(bounty().last_seen_age_now(old), std::numeric_limits<int32_t>::max());
    // A negative age is handed back as it is. Adding the 61 seconds would turn -1 into 60.
    old.last_seen_age = -1;
    EXPECT_EQ(bounty().last_seen_age_now(old), -1);
}

TEST_F(BountyList, DebtModeWithoutItsLongChangesNothingYetRefreshesTheBoard) {
    // An empty list with the open flag is enough to create the board, whose status line is checked
    // below.
    EXPECT_EQ(dispatch(bounty_list(true, 0, 0, 0, {})), "");
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(dispatch(std::move(Packet(427).i8(1).i64(700))), "");
    EXPECT_EQ(bounty().get_debt(), 700);
    const int32_t revision = bounty().get_revision();

    // The board waits for a payment out of a debt of 900: the refresh of the
    // short packet is what shows it arrived.
    board()->set_pending_debt(900);
    // Seven bytes follow the mode, one short of the long. That is no error: the debt stays at 700
    // and the board is still refreshed.
    EXPECT_EQ(dispatch(std::move(Packet(427).i8(1).i32(1).i16(2).i8(3))), "");
    EXPECT_EQ(bounty().get_debt(), 700);
    // The revision stands still, so the board's refresh cannot depend on a change of it.
    EXPECT_EQ(bounty().get_revision(), revision);
    // The amount paid is the pending debt less the current one: 900 - 700 = 200.
    EXPECT_EQ(board()->get_status(), "You paid 200 gold. Debt left: 700 gold.");
}

TEST_F(BountyList, DebtModeStoresNothingBelowZero) {
    struct Case {
        int64_t sent;
        int64_t debt;
    };
    for (const Case c : {Case{-5, 0}, Case{std::numeric_limits<int64_t>::min(), 0}, Case{500, 500}}) {
        // A debt of 123 makes sure that an expected 0 comes from the packet. The revision is read
        // after this call, so that just the packet's own step is counted.
        bounty().set_debt(123);
        const int32_t revision = bounty().get_revision();
        EXPECT_EQ(dispatch(std::move(Packet(427).i8(1).i64(c.sent))), "");
        EXPECT_EQ(bounty().get_debt(), c.debt) << c.sent;
        EXPECT_EQ(bounty().get_revision(), revision + 1);
    }
    // Another mode is ignored whole.
    const int32_t revision = bounty().get_revision();
    // The long is there in full, so it is the mode alone that keeps 900 from being stored.
    EXPECT_EQ(dispatch(std::move(Packet(427).i8(7).i64(900))), "");
    EXPECT_EQ(bounty().get_debt(), 500);
    EXPECT_EQ(bounty().get_revision(), revision);
}

TEST_F(BountyList, AListEndingAfterTheEntriesLosesOnlyTheTrailingSections) {
    // Fills the sections first, so that the shorter list has something to clear.
    EXPECT_EQ(dispatch(whole_bounty_list(900)), "");
    EXPECT_EQ(dispatch(bounty_list(false, 0, 0, 0, three_bounties())), "");
    EXPECT_TRUE(bounty().get_my_posts().empty());
    EXPECT_TRUE(bounty().get_claims().empty());
    for (const BountyEntry& entry : bounty().get_entries()) {
        EXPECT_EQ(entry.level_cap_gold, 0);
        EXPECT_TRUE(entry.posts.empty());
    }
    // The debt is read behind the post lists. A list that stops before them says nothing about it,
    // unlike the next packet, which has them and so sets a missing debt to 0.
    EXPECT_EQ(bounty().get_debt(), 900) << "no post lists: the old debt stays";

    // Post lists without the debt's long: no debt.
    Packet no_debt = bounty_list(false, 0, 0, 0, three_bounties());
    // Zero own posts and zero post lists: both sections are present but empty, and the body ends
    // where the debt would start.
    no_debt.i16(0).i16(0);
    EXPECT_EQ(dispatch(no_debt), "");
    EXPECT_EQ(bounty().get_debt(), 0);
}

TEST_F(BountyList, ARecordCutInTheMiddleLeavesTheStateAsItWas) {
    EXPECT_EQ(dispatch(whole_bounty_list(900)), "");
    // Differs from the stored list in its entries, open flag, bounty on the player and posters, so
    // a partly applied packet would show in one of the checks below.
    const Packet next = bounty_list(true, 5, 12, 12, {{31, "Eve"}});
    const int32_t revision = bounty().get_revision();
    // Inside the header, inside the entry's name and inside its stamp.
    for (const size_t cut : {size_t{6}, size_t{22}, next.body().size() - 4}) {
        EXPECT_NE(dispatch(next, cut).find("Opcode [427] Error:"), std::string::npos) << cut;
        EXPECT_EQ(bounty().get_entries().size(), 3u);
        EXPECT_EQ(bounty().get_revision(), revision);
        EXPECT_EQ(bounty().get_debt(), 900);
        EXPECT_EQ(bounty().get_bounty_on_me(), 0);
        EXPECT_EQ(board(), nullptr);
    }
    // A huge entry count bounded by the bytes there: two entries, no error.
    Packet many = bounty_list(false, 0, 0, 0, {{1, "A"}, {2, "B"}});
    std::vector<uint8_t> body = many.body();
    Packet rewritten(427);
    // The count's low byte; the high byte follows. 0xff and 0x7f make 0x7fff, a count of 32767,
    // while the bytes of two entries are there.
    body[2 + 1 + 1 + 12] = 0xff;
    body[2 + 1 + 1 + 13] = 0x7f;
    // The opcode is skipped, because Packet(427) has already written its own.
    rewritten.bytes(std::vector<uint8_t>(body.begin() + 2, body.end()));
    EXPECT_EQ(dispatch(rewritten), "");
    EXPECT_EQ(bounty().get_entries().size(), 2u);
}

TEST_F(BountyList, PostListsMatchTheEntryAtTheirOwnPositionOnly) {
    Packet p = bounty_list(false, 0, 0, 0, three_bounties());
    p.i16(0);
    p.i16(3);
    // The count of -3 is stored as 0, yet the gold of 5 beside it is kept.
    p.i32(11).i64(1).i16(0).i16(-3).i64(5);
    p.i32(12).i64(2).i16(0).i16(0).i64(0);
    // Record 2 names Ann, listed at position 0: dropped.
    p.i32(11).i64(3).i16(1).str("Zed").i64(9).i16(0).i64(0);
    p.i64(0);
    EXPECT_EQ(dispatch(p), "");
    const std::vector<BountyEntry>& entries = bounty().get_entries();
    // Still 1 and not 3: the record at position 2 is not looked up by its id, or it would have
    // overwritten Ann's.
    EXPECT_EQ(entries[0].level_cap_gold, 1);
    EXPECT_EQ(entries[0].more_posts, 0) << "-3 more posts";
    EXPECT_EQ(entries[0].more_gold, 5);
    EXPECT_EQ(entries[1].level_cap_gold, 2);
    EXPECT_EQ(entries[2].level_cap_gold, 0);
    EXPECT_TRUE(entries[2].posts.empty());
}

TEST_F(BountyList, OwnPostsKeepOnlyGoldAboveZero) {
    Packet p = bounty_list(false, 0, 0, 0, three_bounties());
    // Two pairs without gold, then two for the same id, so that one entry is left of four.
    p.i16(4).i32(11).i64(0).i32(12).i64(-4).i32(13).i64(300).i32(13).i64(800);
    EXPECT_EQ(dispatch(p), "");
    // For an id without a stored pair mine_on() gives 0, so the size below is what shows that the
    // pair was dropped.
    EXPECT_EQ(bounty().mine_on(11), 0);
    EXPECT_EQ(bounty().mine_on(12), 0);
    EXPECT_EQ(bounty().mine_on(13), 800) << "the later pair wins";
    EXPECT_EQ(bounty().get_my_posts().size(), 1u);
}

TEST_F(BountyList, PostersFollowTheirIdsWithFallbacks) {
    struct Case {
        int32_t first;
        int32_t second;
        std::vector<BountyListRow> rows;
        bool shown0;
        std::string name0;
        bool shown1;
        std::string name1;
    };
    const std::vector<BountyListRow> closed_then_open = {{12, "Bob", 1}, {11, "Ann"}, {13, "Cid"}};
    // Two equal ids give the second place to the first open entry not yet shown: 11/11 skips
    // closed Bob and takes Cid, 12/12 takes Ann. With no such entry the place stays hidden. An
    // unknown id gets no substitute; the other poster moves up, so 99/13 shows Cid first and
    // nothing second.
    for (const Case& c : {Case{11, 13, three_bounties(), true, "Ann", true, "Cid"},
                          Case{11, 11, three_bounties(), true, "Ann", true, "Cid"},
                          Case{12, 12, closed_then_open, true, "Bob", true, "Ann"},
                          Case{11, 11, {{11, "Ann"}, {12, "Bob", 1}}, true, "Ann", false, ""},
                          Case{99, 13, three_bounties(), true, "Cid", false, ""},
                          Case{99, 98, three_bounties(), false, "", false, ""}}) {
        SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
        EXPECT_EQ(dispatch(bounty_list(false, 0, c.first, c.second, c.rows)), "");
        const auto& posters = bounty().get_posters();
        EXPECT_EQ(posters[0].shown, c.shown0);
        EXPECT_EQ(posters[0].name.get_text(), c.name0);
        EXPECT_EQ(posters[1].shown, c.shown1);
        EXPECT_EQ(posters[1].name.get_text(), c.name1);
    }
    // A closed poster keeps its stamp and shows the short gold.
    EXPECT_EQ(dispatch(bounty_list(false, 0, 12, 0, three_bounties())), "");
    const BountyPoster& closed = bounty().get_posters()[0];
    EXPECT_FALSE(closed.open);
    EXPECT_EQ(closed.stamp, "CAUGHT");
    EXPECT_EQ(closed.reward.get_text(), "3,000");
    EXPECT_EQ(closed.name.get_color(), Text::CHARCOAL);
}

TEST_F(BountyList, APosterNameIsCutBetweenCharacters) {
    // Three-byte characters, far wider than the poster.
    std::string name;
    for (int i = 0; i < 12; ++i) name += "\xe6\xbc\xa2";
    EXPECT_EQ(dispatch(bounty_list(false, 0, 11, 0, {{11, name}})), "");
    const Text& shown = bounty().get_posters()[0].name;
    const std::string& text = shown.get_text();
    // On a shorter text size() - 2 would wrap around and substr would throw, so the test has to
    // stop here.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "..");
    const std::string kept = text.substr(0, text.size() - 2);
    EXPECT_EQ(kept.size() % 3, 0u) << "whole characters only";
    EXPECT_EQ(name.compare(0, kept.size(), kept), 0);
    // The limit of 50 covers the two dots as well, not just the kept characters.
    EXPECT_LE(shown.width(), 50);
}

TEST_F(BountyList, AnUnchangedLookIsNotRebuilt) {
    BountyLook look;
    look.set(1, 20000, 30000);
    look.look.set_direction(false);  // a mark a rebuilt look would lose
    look.set(1, 20000, 30000);
    EXPECT_FALSE(look.look.get_flip());
    // One value of the three differs, which is enough to rebuild the look and turn the flip back
    // on.
    look.set(1, 20000, 30001);
    EXPECT_TRUE(look.look.get_flip());
    EXPECT_EQ(look.hair, 30001);

    // A poster showing the same face in the next list keeps its portrait;
    // another skin builds a new one.
    EXPECT_EQ(dispatch(bounty_list(false, 0, 11, 0, {{11, "Ann"}})), "");
    bounty().get_posters()[0].look.look.set_direction(false);
    // The gold goes from 1000 to 7000 while the face stays the same, so the text of a poster may
    // change without a new portrait.
    EXPECT_EQ(dispatch(bounty_list(false, 0, 11, 0, {{11, "Ann", 0, 7000}})), "");
    EXPECT_FALSE(bounty().get_posters()[0].look.look.get_flip());
    EXPECT_EQ(dispatch(bounty_list(false, 0, 11, 0, {{11, "Ann", 0, 7000, "", 2}})), "");
    EXPECT_TRUE(bounty().get_posters()[0].look.look.get_flip());
    EXPECT_EQ(bounty().get_posters()[0].look.skin, 2);
}

TEST_F(BountyList, TheOpenFlagOpensOrShowsTheBoard) {
    EXPECT_EQ(dispatch(bounty_list(false, 0, 0, 0, three_bounties())), "");
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(dispatch(bounty_list(true, 0, 0, 0, three_bounties())), "");
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->is_active());
    // Nothing was chosen yet, so the board selects the first entry.
    EXPECT_EQ(board()->get_selected_target(), 11);

    board()->deactivate();
    // The list no longer holds 11, so the hidden board has to move its selection to 13.
    EXPECT_EQ(dispatch(bounty_list(false, 0, 0, 0, {{13, "Cid"}})), "");
    EXPECT_FALSE(board()->is_active()) << "refreshed, still hidden";
    EXPECT_EQ(board()->get_selected_target(), 13);
    EXPECT_EQ(dispatch(bounty_list(true, 0, 0, 0, {{13, "Cid"}})), "");
    EXPECT_TRUE(board()->is_active());
}

TEST_F(BountyList, TimeAgoText) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Each unit is rounded down and changes exactly at its border: 3599 s are still 59 min, 3600 s
    // are 1 h. Times below a minute, negative ones included, are "just now", and the plural starts
    // at two days.
    for (const Case c : {Case{-5, "just now"}, Case{59, "just now"}, Case{60, "1 min ago"}, Case{3599, "59 min ago"},
                         Case{3600, "1 h ago"}, Case{86399, "23 h ago"}, Case{86400, "1 day ago"},
                         Case{172800, "2 days ago"}}) {
        EXPECT_EQ(time_ago_text(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(BountyList, ShortGoldText) {
    struct Case {
        int64_t gold;
        const char* text;
    };
    // Below a million the number is written out. From there it is cut, not rounded: 9,999,999
    // gives 9.9M rather than 10.0M, and from ten million on the decimal goes away.
    for (const Case c : {Case{0, "0"}, Case{999999, "999,999"}, Case{1000000, "1.0M"}, Case{9999999, "9.9M"},
                         Case{12345678, "12M"}, Case{1234567890123, "1,234,567M"}}) {
        EXPECT_EQ(short_gold_text(c.gold), c.text) << c.gold;
    }
}

TEST_F(BountyList, GoldArithmeticStaysInsideSixtyFourBits) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(buy_off_price(1001, 100), 1001);
    // The price is a percentage rounded up: 1001 * 150 / 100 = 1501.5 gives 1502.
    EXPECT_EQ(buy_off_price(1001, 150), 1502);
    EXPECT_EQ(buy_off_price(2000000000, int64_t{1} << 62), MAX);
    // The product leaves 64 bits, the price does not.
    EXPECT_EQ(buy_off_price(2000000000, 5000000000), 100000000000000000);
    // The fee is rounded down, the other way from the price: 100.5 gives 100, and 0.9 gives no
    // fee.
    EXPECT_EQ(take_back_fee(1005, 10), 100);
    EXPECT_EQ(take_back_fee(9, 10), 0);
    EXPECT_EQ(take_back_fee(MAX, 100), MAX);
    EXPECT_EQ(take_back_fee(MAX, 10), MAX / 10);
    EXPECT_EQ(add_gold_capped(MAX, 5), MAX);
    EXPECT_EQ(add_gold_capped(5000, 1000), 6000);
}

}  // namespace
}  // namespace pq
