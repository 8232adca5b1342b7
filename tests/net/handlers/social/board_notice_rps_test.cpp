// The guild board, members' level-up and job notices, rock-paper-scissors.
#include "social_fixture.h"

#include "net/handlers/social/guild_board_records.h"
#include "features/minigames/ui_rps_game.h"
#include "net/handlers/social/rps_game_handler.h"
#include "net/packet_reader.h"
#include "ui/framework/ui.h"
#include "ui/windows/guild/ui_guild_bbs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Checks guild board pages and posts, the level-up and job notices, and the rock-paper-scissors
// game. Board packets mostly go straight to their reading functions, where counts, pinned notices
// and author names can be compared. The notices and the game go through dispatch() and are judged
// by chat lines, status lines or the open window. The fixture registers a single guild member, so
// author 501 has a name while other ids show as a number. The game tests depend on packet order,
// since each result acts on the window left by the packets before it.
Packet& put_entry(Packet& p, int32_t post, int32_t author, const std::string& title) {
    return p.i32(post).i32(author).str(title).i64(132000000000000000).i32(0).i32(post * 10);
}

class BoardNoticeRps : public test::SocialHandlerTest {
protected:
    // Ann is the only member known to the board tests. Author 501 therefore reads as "Ann", and an
    // unknown author such as 42 as "#42".
    BoardNoticeRps() {
        guild_set(300, "Oak", 30);
        guild_upsert_member({501, "Ann", 2, 30, 100, true});
    }

    // The body after the opcode and the operation byte.
    static PacketReader after_op(const Packet& packet, size_t length = SIZE_MAX) {
        // The body must hold the opcode and the operation byte, three bytes in all, or the
        // unsigned subtraction below would wrap.
        const std::vector<uint8_t>& body = packet.body();
        return PacketReader(reinterpret_cast<const int8_t*>(body.data()) + 3, std::min(body.size() - 3, length));
    }

    std::string last_line() const { return chat_lines().empty() ? "" : chat_lines().back().text; }
};

TEST_F(BoardNoticeRps, PageWithPinnedNoticeAndPageCount) {
    Packet notice_only(59);
    notice_only.i8(6).i8(1);
    // The pinned entry comes before the totals: 25 posts in all, then 0 rows on this page. At 12
    // posts a page, 25 posts need 3 pages.
    put_entry(notice_only, 1, 501, "Rules").i32(25).i32(0);
    PacketReader reader = after_op(notice_only);
    const GuildBoardPage page = read_board_page(reader);
    ASSERT_EQ(page.entries.size(), 1u);
    EXPECT_TRUE(page.entries[0].is_notice);
    EXPECT_EQ(page.entries[0].author, "Ann");
    EXPECT_EQ(page.entries[0].title, "Rules");
    EXPECT_EQ(page.entries[0].value, 10);
    EXPECT_EQ(page.entries[0].time, 132000000000000000);
    EXPECT_EQ(page.page_count(), 3);

    struct Case {
        int32_t total;
        int32_t pages;
    };
    // Pages are rounded up in twelves, with 1 as the least: 12 posts fit on one page and 13 need
    // two. For INT32_MAX the result is 178956971, and adding 11 before dividing would overflow an
    // int32.
    for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{12, 1}, Case{13, 2}, Case{INT32_MAX, 178956971}}) {
        GuildBoardPage counted;
        counted.total_posts = c.total;
        EXPECT_EQ(counted.page_count(), c.pages) << c.total;
    }

    // Rows after a has-notice other than 1; a count larger than the rows.
    Packet rows(59);
    // Has-notice is 2, so no pinned entry is read and the totals follow at once: 2 posts in all,
    // then a count of 5 although two rows come.
    rows.i8(6).i8(2).i32(2).i32(5);
    put_entry(put_entry(rows, 7, 42, "Hello"), 8, 501, "Hi");
    PacketReader rows_reader = after_op(rows);
    const GuildBoardPage listed = read_board_page(rows_reader);
    ASSERT_EQ(listed.entries.size(), 2u);
    EXPECT_FALSE(listed.entries[0].is_notice);
    EXPECT_EQ(listed.entries[0].author, "#42");
    EXPECT_EQ(listed.entries[1].author, "Ann");
    EXPECT_EQ(guild_author_name(-7), "#-7");

    // A cut page hands nothing on.
    for (size_t length = 0; length < rows.body().size() - 3; ++length) {
        // The has-notice byte and the two int32 totals take 9 bytes. The first row takes 31: 24
        // for its numbers, 2 for the title's length and 5 for "Hello". A cut at 9 or 40 falls on a
        // row border, which ends the list without an error.
        if (length == 9 || length == 9 + 31)
            continue;  // no row or one whole row: a list shorter than its count
        PacketReader cut = after_op(rows, length);
        EXPECT_THROW(read_board_page(cut), PacketError) << length;
    }
}

TEST_F(BoardNoticeRps, PostWithReplies) {
    Packet post(59);
    // The last value is the reply count. It says 3 while two replies follow, and those two are
    // kept.
    post.i8(7).i32(9).i32(501).i64(5).str("Title").str("Body").i32(0).i32(3);
    post.i32(1).i32(42).i64(6).str("First").i32(2).i32(501).i64(7).str("Second");
    PacketReader reader = after_op(post);
    const GuildBoardPost read = read_board_post(reader);
    EXPECT_EQ(read.post_id, 9);
    EXPECT_EQ(read.author, "Ann");
    EXPECT_EQ(read.title, "Title");
    EXPECT_EQ(read.body, "Body");
    ASSERT_EQ(read.replies.size(), 2u);
    EXPECT_EQ(read.replies[0].author, "#42");
    EXPECT_EQ(read.replies[1].text, "Second");
}

TEST_F(BoardNoticeRps, OtherOperationsReadNothingMore) {
    const std::string printed = dispatch(Packet(59).i8(9).i32(1).i32(2));
    EXPECT_EQ(printed, "");
    // Any board operation opens the board, empty until a page comes.
    const auto* board = UI::get().get_element<UIGuildBBS>();
    // Asserted, not just expected, because the next lines use the pointer.
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->get_posts().empty());
    EXPECT_FALSE(board->is_post_shown());
}

TEST_F(BoardNoticeRps, LevelUpAndJobNotices) {
    struct Case {
        Packet packet;
        const char* line;
    };
    // The first byte picks the prefix, but differently for each opcode: in 105 the value 2 means
    // the alliance, in 107 the value 0 does. The other values tried here give "[Family]".
    const Case cases[] = {
        {Packet(105).i8(1).i32(30).str("Ann"), "[Family] Ann has reached level 30!"},
        {Packet(105).i8(0).i32(30).str("Ann"), "[Family] Ann has reached level 30!"},
        {Packet(105).i8(2).i32(-1).str("Ann"), "[Alliance] Ann has reached level -1!"},
        {Packet(107).i8(0).i32(0).str("Ann"), "[Alliance] Ann has made a job advancement!"},
        {Packet(107).i8(3).i32(0).str("Ann"), "[Family] Ann has made a job advancement!"},
        {Packet(107).i8(2).i32(0).str("Ann"), "[Family] Ann has made a job advancement!"},
    };
    for (const Case& c : cases) {
        const size_t before = chat_lines().size();
        dispatch(c.packet);
        ASSERT_EQ(chat_lines().size(), before + 1) << c.line;
        EXPECT_EQ(last_line(), c.line);
        EXPECT_EQ(chat_lines().back().type, ChatLineType::NOTICE);
    }
    const std::string before = snapshot();
    // The name is cut off here, so no line is shown, not even one with the level alone.
    dispatch(Packet(105).i8(1).i32(30));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(BoardNoticeRps, RockPaperScissors) {
    struct Case {
        int8_t own;
        int8_t other;
        int8_t outcome;
    };
    // Outcome 0 is a win for `own`, 1 a loss and 2 a draw. Equal hands draw even outside 0 to 2,
    // as 5 against 5 does, while 5 against 0 loses.
    const Case cases[] = {{1, 2, 1}, {2, 2, 2}, {5, 0, 1}, {0, 2, 0}, {1, 0, 0}, {2, 1, 0}, {0, 1, 1}, {5, 5, 2}};
    for (const Case& c : cases) EXPECT_EQ(rps_outcome(c.own, c.other), c.outcome) << int{c.own} << int{c.other};

    fresh_messenger();
    dispatch(Packet(312).i8(6));
    ASSERT_EQ(status_lines(), (std::vector<std::string>{"Not enough gold for Rock-Paper-Scissors."}));
    EXPECT_EQ(messenger().get_status_infos().front().text.get_color(), Text::RED);

    std::string before = snapshot();
    // Op 8 opens the game window and op 13 closes it again, so the snapshot below is taken after
    // the close. None of the four may leave a status or chat line behind.
    for (int8_t op : {int8_t{8}, int8_t{11}, int8_t{13}, int8_t{1}}) dispatch(Packet(312).i8(op).i32(0));
    EXPECT_EQ(snapshot(), before);
    close_messenger();
    before = snapshot();
    dispatch(Packet(312).i8(6));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(BoardNoticeRps, RockPaperScissorsWindowFollowsTheServer) {
    dispatch(Packet(312).i8(11).i8(0).i8(1));
    EXPECT_EQ(UI::get().get_element<UIRPSGame>(), nullptr) << "a result without a window is dropped";

    dispatch(Packet(312).i8(8).i32(5));
    // This pointer serves only until the second op 8, which replaces the window. The checks after
    // that look the element up again.
    UIRPSGame* game = UI::get().get_element<UIRPSGame>();
    ASSERT_NE(game, nullptr);
    game->button_pressed(UIRPSGame::BT_START);
    // The first byte is the player's own hand and the second the opponent's. The loss must leave
    // the win count alone.
    dispatch(Packet(312).i8(11).i8(3).i8(1));
    EXPECT_EQ(game->get_message_text().get_text(), "You lose!") << "a first hand of 3 beats nothing";
    EXPECT_EQ(game->get_wins_text().get_text(), "Wins: 0");
    dispatch(Packet(312).i8(11).i8(0).i8(2));
    EXPECT_EQ(game->get_message_text().get_text(), "You win!") << "rock beats scissors";
    EXPECT_EQ(game->get_wins_text().get_text(), "Wins: 1");

    // The count stood at 1 before this packet, so "Wins: 0" shows that it does not carry over to
    // the new window.
    dispatch(Packet(312).i8(8).i32(5));
    ASSERT_NE(UI::get().get_element<UIRPSGame>(), nullptr);
    EXPECT_EQ(UI::get().get_element<UIRPSGame>()->get_wins_text().get_text(), "Wins: 0") << "a new window replaces it";

    dispatch(Packet(312).i8(13));
    EXPECT_EQ(UI::get().get_element<UIRPSGame>(), nullptr);
}

}  // namespace
}  // namespace pq
