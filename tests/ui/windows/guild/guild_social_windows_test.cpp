// The guild board, the union window, the family window and the family tree:
// what they draw from their setters, and the requests they send.
#include "app/core/configuration.h"
#include "character/social/family_privileges.h"
#include "data/nx/nx_files.h"
#include "testserver/packet.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/guild/ui_alliance.h"
#include "ui/windows/guild/ui_family.h"
#include "ui/windows/guild/ui_family_tree.h"
#include "ui/windows/guild/ui_guild_bbs.h"
#include "ui/windows/notice/ui_enter_text.h"
#include "ui/windows/notice/ui_ok.h"
#include "ui/windows/notice/ui_yes_no.h"

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// The id the host reports as the player's own; the tree takes it as its first focus and the leave
// request carries it.
constexpr int32_t SOCIAL_WINDOWS_OWN_ID = 4242;
// The stamp from which the board counts: it formats as an empty date itself, and one unit later as
// 1970-01-01.
constexpr int64_t SOCIAL_BOARD_EPOCH = 116444736010800000LL;
// 86,400 seconds times 10,000,000, so the board counts in units of 100 nanoseconds.
constexpr int64_t SOCIAL_BOARD_DAY = 864000000000LL;

// The four windows over generated art, on the recording backend, with a
// recording host; the window positions and the privilege table are reset.
class SocialWindowTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Runs before any window is opened, so each one starts from the same position and
        // privilege table.
        reset_social_state();
        fx = std::make_unique<test::UIFixture>();
        host().oid = SOCIAL_WINDOWS_OWN_ID;
        host().own_name = "Tester";

        NxWriter ui;
        auto& family = ui.root()["UIWindow2.img"]["Family"];
        test::put_picture(family["backgrnd"], 214, 343);
        // The five icons share one size and get no label, so the draw log does not tell them
        // apart.
        for (const char* i : {"0", "1", "2", "3", "4"}) test::put_picture(family["RightIcon"][i], 32, 32);
        auto& tree = ui.root()["UIWindow2.img"]["FamilyTree"];
        test::put_picture(tree["backgrnd"], 578, 386);
        // The two plates differ by two pixels in height, which keeps leader and ordinary plates
        // distinct in the log.
        test::put_picture(tree["PlateLeader"]["0"], 134, 36);
        test::put_picture(tree["PlateOthers"]["0"], 134, 34);
        test::put_picture(tree["selected"], 140, 40);
        auto& union_art = ui.root()["GuildUI.img"];
        test::put_picture(union_art["backgrnd1"], 535, 391);
        test::put_picture(union_art["union"]["unionOff"]["layer:noUnion"], 500, 250);
        test::put_picture(union_art["union"]["unionOn"]["table"]["list"], 480, 20);
        for (const char* b : {"button:Invite", "button:LeaveUnion"})
            test::put_button_states(union_art["union"]["unionOn"][b], 60, 18);
        test::put_button_states(union_art["top"]["guildMember"]["button:Min"], 12, 12);
        auto& board = ui.root()["GuildBBS.img"]["GuildBBS"];
        test::put_picture(board["backgrnd"], 731, 526);
        test::put_picture(board["backgrnd3"], 330, 260);
        // All art has to be written by now, since the labels below are attached to nodes of the
        // opened file.
        nx_ui = open(ui, "UI.nx");

        name(nx_ui["UIWindow2.img"]["FamilyTree"]["selected"], "selected");
        name(nx_ui["UIWindow2.img"]["FamilyTree"]["PlateLeader"]["0"], "leader plate");
        name(nx_ui["UIWindow2.img"]["FamilyTree"]["PlateOthers"]["0"], "plate");
        name(nx_ui["GuildUI.img"]["union"]["unionOff"]["layer:noUnion"], "no union");
        name(nx_ui["GuildUI.img"]["union"]["unionOn"]["table"]["list"], "row");
    }
    void TearDown() override {
        // The windows go before the shared state that they read is reset.
        fx.reset();
        reset_social_state();
        WidgetTest::TearDown();
    }
    static void reset_social_state() {
        // One test changes the cost and the uses of privilege 0; without this, another that
        // expects 500 and "0/3" would depend on the order of the tests.
        family_privileges_reset();
        // orange_rows counts on the board's y of 100, so that helper must change along with this
        // point.
        Configuration::get<PosGUILDBBS>().set_point({220, 100});
        Configuration::get<PosALLIANCE>().set_point({200, 80});
        Configuration::get<PosFAMILY>().set_point({200, 100});
        Configuration::get<PosFAMILYTREE>().set_point({100, 50});
    }

    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    std::vector<std::vector<int8_t>>& sent() { return fx->host.packets; }
    // The packets sent since the last call, as bytes with the opcode first.
    std::vector<std::vector<uint8_t>> take_sent() {
        std::vector<std::vector<uint8_t>> out;
        // Copies signed bytes into unsigned ones, so a packet compares equal to the body of a
        // Packet built by the test.
        for (const std::vector<int8_t>& p : sent()) out.emplace_back(p.begin(), p.end());
        // Emptying the log makes each call return only what was sent since the one before.
        sent().clear();
        return out;
    }
    // The body includes the two opcode bytes, which is what the recorded packets start with.
    static std::vector<uint8_t> bytes(const Packet& p) { return p.body(); }

    template <typename W>
    W& open_window() {
        W* window = UI::get().emplace<W>();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Draws without an update, unlike the city fixture's frame. A test that needs time to pass
    // calls update itself.
    std::vector<test::DrawnQuad> frame(const UIElement& window) {
        new_frame();
        window.draw(1.0f);
        return drawn_pictures();
    }
    static size_t count(const std::vector<test::DrawnQuad>& quads, const std::string& label) {
        size_t n = 0;
        for (const test::DrawnQuad& q : quads) n += q.name == label;
        return n;
    }
    // Does not look at is_active, so it returns whatever element fills the notice slot, of any
    // kind.
    UIElement* notice() { return fx->state().get(UIElement::NOTICE); }
    // Types the text into the open prompt and presses its OK.
    void enter(const std::string& text) {
        // A notice of another kind casts to null just as a missing one does, and the assertion
        // reports both.
        auto* prompt = dynamic_cast<UIEnterText*>(notice());
        ASSERT_NE(prompt, nullptr);
        prompt->get_field().change_text(text);
        prompt->button_pressed(UIEntryNotice::BT_OK);
    }
    void answer(bool yes) {
        auto* question = dynamic_cast<UIYesNo*>(notice());
        ASSERT_NE(question, nullptr);
        question->button_pressed(yes ? UIYesNo::BT_OK : UIYesNo::BT_CANCEL);
    }

    std::unique_ptr<test::UIFixture> fx;
};

// ---------------------------------------------------------------- the board

class GuildBoard : public SocialWindowTest {
protected:
    // Drops the page request that opening the board sends, so later checks see only what the test
    // itself causes.
    UIGuildBBS& board() {
        UIGuildBBS& window = open_window<UIGuildBBS>();
        take_sent();
        return window;
    }
    // The board sends this when it opens and again after a write or a delete, so several tests
    // expect it as their last packet.
    static Packet page_request() { return Packet(155).i8(2).i32(0); }
};

TEST_F(GuildBoard, ANoticeAndTwentyPostsShowTwelveRowsAndTheNoticeFirst) {
    UIGuildBBS& window = open_window<UIGuildBBS>();
    // Uses open_window rather than board, which would have swallowed this request.
    EXPECT_EQ(take_sent(), std::vector<std::vector<uint8_t>>{bytes(page_request())});
    frame(window);
    EXPECT_TRUE(window.get_drawn_rows().empty());
    EXPECT_EQ(window.get_page_label(), "1 / 1");

    window.clear_posts(0);
    window.add_post(1, "Ann", "Rules", SOCIAL_BOARD_EPOCH + SOCIAL_BOARD_DAY, 0, true);
    for (int32_t i = 0; i < 20; ++i) window.add_post(10 + i, "Ben", "Post " + std::to_string(i), 0, 0, false);
    // The total is given apart from the rows held; 21 posts at twelve to a page make two pages.
    window.set_post_count(21);
    frame(window);
    ASSERT_EQ(window.get_drawn_rows().size(), 12u);
    EXPECT_EQ(window.get_drawn_rows().front(), "[Notice] Rules");
    EXPECT_EQ(window.get_drawn_rows()[1], "Post 0");
    EXPECT_EQ(window.get_page_label(), "1 / 2");

    // The count is kept whole: a total near the int32 limit does not wrap.
    struct Case {
        int32_t total;
        const char* label;
    };
    // Pages are the total divided by twelve, rounded up, and at least one: 24 gives 2 and 25 gives
    // 3. The last total plus 11 would overflow 32 bits, while the right result is 178956971.
    for (const Case c : {Case{-5, "1 / 1"}, Case{0, "1 / 1"}, Case{24, "1 / 2"}, Case{25, "1 / 3"},
                         Case{2147483647, "1 / 178956971"}}) {
        window.set_post_count(c.total);
        frame(window);
        EXPECT_EQ(window.get_page_label(), c.label) << c.total;
    }
    // A negative total empties the rows and still reads as one page, as -5 did above.
    window.clear_posts(-1);
    frame(window);
    EXPECT_TRUE(window.get_drawn_rows().empty());
    EXPECT_EQ(window.get_page_label(), "1 / 1");
}

TEST_F(GuildBoard, APostWithSixRepliesShowsTheThirdToTheSixth) {
    UIGuildBBS& window = board();
    window.show_post(9, "Ann", "Title", "Body", 0);
    // The panel holds four replies and shows the newest, so the first two of six drop out.
    for (int32_t i = 1; i <= 6; ++i) window.add_reply(i, "Ben", "Reply " + std::to_string(i), 0);
    frame(window);
    EXPECT_EQ(window.get_drawn_replies(),
              (std::vector<std::string>{"Reply 3", "Reply 4", "Reply 5", "Reply 6"}));
    // A new post empties the replies.
    window.show_post(10, "Ann", "Next", "Body", 0);
    window.add_reply(1, "Ben", "Only", 0);
    frame(window);
    EXPECT_EQ(window.get_drawn_replies(), std::vector<std::string>{"Only"});
}

// The board's rows, laid out when they arrive and coloured when the open post
// changes.
class TextCut : public GuildBoard {};

TEST_F(TextCut, GuildBoardRowOfTheOpenPostIsOrangeUntilAnotherOpensOrItIsDeleted) {
    // No server answers here: show_post and add_post are called as if its replies had come in.
    UIGuildBBS& window = board();
    // The rows whose glyphs are orange, counted from the top.
    const auto orange_rows = [&] {
        frame(window);
        // Many glyphs make up one row; the set reduces them to a single index.
        std::set<int32_t> rows;
        for (const test::DrawnQuad& q : drawn()) {
            // Orange here is green near 0.5 with blue near 0. The row comes from the glyph's top:
            // 100 is the board's y and rows are 30 high, so a top of 215 gives (215 - 178) / 30 =
            // 1.
            if (q.name == "glyph" && std::abs(q.color.g() - 0.5f) < 0.01f && q.color.b() < 0.01f)
                rows.insert((q.top - (100 + 93 - 15)) / 30);
        }
        return rows;
    };
    window.clear_posts(3);
    for (int32_t i = 0; i < 3; ++i) window.add_post(10 + i, "Ben", "Post " + std::to_string(i), 0, 0, false);
    EXPECT_EQ(orange_rows(), std::set<int32_t>{});
    window.show_post(11, "Ben", "Post 1", "Body", 0);
    EXPECT_EQ(orange_rows(), std::set<int32_t>{1});
    window.show_post(12, "Ben", "Post 2", "Body", 0);
    EXPECT_EQ(orange_rows(), std::set<int32_t>{2});
    // A new page colours its rows as they come.
    window.clear_posts(2);
    // Post 12 is still the open one, so its row is coloured on arrival without another show_post.
    window.add_post(12, "Ben", "Post 2", 0, 0, false);
    window.add_post(13, "Ben", "Post 3", 0, 0, false);
    EXPECT_EQ(orange_rows(), std::set<int32_t>{0});
    EXPECT_EQ(window.get_drawn_rows(), (std::vector<std::string>{"Post 2", "Post 3"}));
    // No reply to the delete is simulated, so the colour has to go with the press itself.
    window.button_pressed(UIGuildBBS::BT_DELETE);
    EXPECT_EQ(orange_rows(), std::set<int32_t>{});
}

TEST_F(GuildBoard, RegisterNeedsBothTextsAndSendsTheWriteThenThePage) {
    UIGuildBBS& window = board();
    window.button_pressed(UIGuildBBS::BT_WRITE);
    ASSERT_TRUE(window.is_writing());
    // Write mode puts the focus into the title at once, so typing can start without a click.
    EXPECT_EQ(window.get_title_field().get_state(), Textfield::FOCUSED);
    window.get_title_field().change_text("Subject");
    // The body is still empty: a notice opens, nothing is sent, and the title typed so far stays.
    window.button_pressed(UIGuildBBS::BT_REGISTER);
    EXPECT_NE(dynamic_cast<UIOk*>(notice()), nullptr);
    EXPECT_TRUE(take_sent().empty());
    EXPECT_TRUE(window.is_writing());
    EXPECT_EQ(window.get_title_field().get_text(), "Subject");

    struct Case {
        uint16_t mode;
        int8_t notice_byte;
    };
    // The first round starts while write mode is still on with "Subject" in the title, so it also
    // shows that pressing a mode button empties the fields.
    for (const Case c : {Case{UIGuildBBS::BT_NOTICE, 1}, Case{UIGuildBBS::BT_WRITE, 0}}) {
        window.button_pressed(c.mode);
        EXPECT_TRUE(window.get_title_field().get_text().empty());
        window.get_title_field().change_text("title");
        window.get_body_field().change_text("body");
        window.button_pressed(UIGuildBBS::BT_REGISTER);
        // The byte after the two zeros tells a notice from an ordinary post. The page request must
        // follow the write, so that the list it brings already holds the new post.
        EXPECT_EQ(take_sent(), (std::vector<std::vector<uint8_t>>{
                                   bytes(Packet(155).i8(0).i8(0).i8(c.notice_byte).str("title").str("body").i32(0)),
                                   bytes(page_request())}))
            << c.mode;
        EXPECT_FALSE(window.is_writing());
        // The write and register buttons trade places: each is shown only in its own mode.
        EXPECT_TRUE(window.get_button(UIGuildBBS::BT_WRITE)->is_active());
        EXPECT_FALSE(window.get_button(UIGuildBBS::BT_REGISTER)->is_active());
    }
}

TEST_F(GuildBoard, DeleteSendsTheShownPostThenThePageAndAsksNothing) {
    UIGuildBBS& window = board();
    // With no post shown there is no id to send, so both buttons do nothing.
    window.button_pressed(UIGuildBBS::BT_DELETE);
    window.button_pressed(UIGuildBBS::BT_REPLY);
    EXPECT_TRUE(take_sent().empty());

    window.show_post(77, "Ann", "Title", "Body", 0);
    window.button_pressed(UIGuildBBS::BT_DELETE);
    // The order matters as for a write: the page asked for last no longer holds the deleted post.
    EXPECT_EQ(take_sent(),
              (std::vector<std::vector<uint8_t>>{bytes(Packet(155).i8(1).i32(77)), bytes(page_request())}));
    EXPECT_EQ(notice(), nullptr);
    // The post closes on the press, without waiting for a reply.
    EXPECT_FALSE(window.is_post_shown());
}

TEST_F(GuildBoard, EnterInTheReplyFieldSendsTheReplyAndEmptiesIt) {
    UIGuildBBS& window = board();
    window.show_post(77, "Ann", "Title", "Body", 0);
    Textfield& reply = window.get_reply_field();
    // Return on an empty field sends nothing, although a post is open.
    reply.send_key(KeyType::ACTION, KeyAction::RETURN, true);
    EXPECT_TRUE(take_sent().empty());
    reply.change_text("Nice");
    reply.send_key(KeyType::ACTION, KeyAction::RETURN, true);
    // The reply carries the id of the shown post, so the server needs no other state to place it.
    EXPECT_EQ(take_sent(), std::vector<std::vector<uint8_t>>{bytes(Packet(155).i8(4).i32(77).str("Nice"))});
    // An emptied field also keeps a second Return from sending the same reply again.
    EXPECT_TRUE(reply.empty());
}

TEST_F(GuildBoard, ClicksOpenARowOrFocusTheReplyField) {
    UIGuildBBS& window = board();
    window.add_post(5, "Ann", "First", 0, 0, false);
    window.add_post(6, "Ann", "Second", 0, 0, false);
    const Point<int16_t> at = window.get_position();
    // Press and release at one point relative to the board.
    const auto click = [&](int16_t x, int16_t y) {
        window.send_cursor(true, at + Point<int16_t>(x, y));
        window.send_cursor(false, at + Point<int16_t>(x, y));
    };
    // Rows start at y 85 and are 30 high, so 119 falls in row (119 - 85) / 30 = 1, the post with
    // id 6.
    click(20, 85 + 30 + 4);  // the second row
    // The click only asks for the post; nothing is shown until show_post brings it.
    EXPECT_EQ(take_sent(), std::vector<std::vector<uint8_t>>{bytes(Packet(155).i8(3).i32(6))});
    // y 149 would be row 2, but only two posts are listed, so the click has no target.
    click(20, 85 + 60 + 4);  // under the last row
    click(384, 90);          // right of the list
    EXPECT_TRUE(take_sent().empty());
    window.show_post(6, "Ann", "Second", "Body", 0);
    click(500, 460);
    EXPECT_EQ(window.get_reply_field().get_state(), Textfield::FOCUSED);
    click(20, 90);  // a row again: the field lets go
    EXPECT_EQ(window.get_reply_field().get_state(), Textfield::NORMAL);
    // The one packet is the request of the row click just above; the click into the reply field
    // sent none.
    EXPECT_EQ(take_sent().size(), 1u);
}

TEST_F(GuildBoard, EscapeLeavesWriteModeFirstThenHides) {
    UIGuildBBS& window = board();
    window.button_pressed(UIGuildBBS::BT_NOTICE);
    // The first Escape is used up by write mode, so the window itself stays open.
    window.send_key(KeyAction::ESCAPE, true, true);
    EXPECT_FALSE(window.is_writing());
    EXPECT_TRUE(window.is_active());
    // Escape reaches the focused field first, which hands it on.
    window.button_pressed(UIGuildBBS::BT_WRITE);
    window.get_title_field().send_key(KeyType::ACTION, KeyAction::ESCAPE, true);
    EXPECT_FALSE(window.is_writing());
    // The release of the key does nothing; only a press hides the window.
    window.send_key(KeyAction::ESCAPE, false, true);
    EXPECT_TRUE(window.is_active());
    window.send_key(KeyAction::ESCAPE, true, true);
    EXPECT_FALSE(window.is_active());
}

TEST_F(GuildBoard, FormatBoardDateCountsFromTheBoardEpoch) {
    const char* old_tz = std::getenv("TZ");
    // The text is copied at once, because the pointer from getenv may stop being valid when setenv
    // changes the variable.
    const std::optional<std::string> saved = old_tz ? std::optional<std::string>(old_tz) : std::nullopt;
    setenv("TZ", "UTC", 1);
    // The C library takes up a changed TZ here; without a fixed zone the dates would depend on the
    // machine running the test.
    tzset();
    // The epoch itself and anything below count as no date; the first stamp that shows one is a
    // single unit later.
    EXPECT_EQ(format_board_date(SOCIAL_BOARD_EPOCH), "");
    EXPECT_EQ(format_board_date(0), "");
    EXPECT_EQ(format_board_date(-1), "");
    EXPECT_EQ(format_board_date(SOCIAL_BOARD_EPOCH + 1), "1970-01-01");
    EXPECT_EQ(format_board_date(SOCIAL_BOARD_EPOCH + SOCIAL_BOARD_DAY), "1970-01-02");
    // A variable that was not set before is removed again, so the process ends up as it began. The
    // tzset below makes the old zone count for later tests.
    if (saved)
        setenv("TZ", saved->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// ---------------------------------------------------------------- the union

class AllianceWindow : public SocialWindowTest {
protected:
    // Empties the log after opening, so the tests see only the packets of their own button
    // presses.
    UIAlliance& alliance() {
        UIAlliance& window = open_window<UIAlliance>();
        take_sent();
        return window;
    }
    static bool shown(const UIAlliance& window, uint16_t id) { return window.get_button(id)->is_active(); }
};

// With no alliance set, the buttons that act on one stay hidden, and the count text is empty
// rather than "0/0 guilds".
TEST_F(AllianceWindow, AFreshWindowShowsNoAllianceAndOnlyTheMinimiseButton) {
    UIAlliance& window = alliance();
    EXPECT_TRUE(take_sent().empty());
    const auto quads = frame(window);
    EXPECT_EQ(window.get_title().get_text(), "No Alliance");
    EXPECT_EQ(count(quads, "no union"), 1u);
    EXPECT_EQ(window.get_drawn_count(), "");
    EXPECT_TRUE(shown(window, UIAlliance::MIN));
    EXPECT_FALSE(shown(window, UIAlliance::INVITE));
    EXPECT_FALSE(shown(window, UIAlliance::LEAVE_UNION));
}

TEST_F(AllianceWindow, NineGuildsCountNineButDrawEight) {
    UIAlliance& window = alliance();
    // The last argument is the capacity, the number after the slash.
    window.set_alliance("Oaks", 0, 5);
    window.set_notice("Be kind");
    for (int32_t id = 1; id <= 9; ++id) window.add_guild("Guild " + std::to_string(id), id);
    const auto quads = frame(window);
    EXPECT_EQ(window.get_title().get_text(), "Oaks");
    EXPECT_EQ(window.get_notice().get_text(), "Be kind");
    // The count is not held to the capacity, so nine guilds in a union of five read as 9/5.
    EXPECT_EQ(window.get_drawn_count(), "9/5 guilds");
    // Drawing stops at the eight rows that fit, while the count still takes in the ninth guild.
    EXPECT_EQ(window.get_drawn_rows().size(), 8u);
    EXPECT_EQ(window.get_drawn_rows().back(), "Guild 8");
    EXPECT_EQ(count(quads, "row"), 8u);
    EXPECT_EQ(count(quads, "no union"), 0u);
    EXPECT_TRUE(shown(window, UIAlliance::INVITE));

    // An empty name hides the requests and the rows, which stay listed.
    window.set_alliance("", 0, 0);
    const auto emptied = frame(window);
    EXPECT_EQ(window.get_title().get_text(), "No Alliance");
    EXPECT_FALSE(shown(window, UIAlliance::INVITE));
    EXPECT_FALSE(shown(window, UIAlliance::LEAVE_UNION));
    EXPECT_TRUE(window.get_drawn_rows().empty());
    EXPECT_EQ(count(emptied, "row"), 0u);
    // The names stay in the window's list, so hiding the rows is a matter of drawing alone.
    EXPECT_EQ(window.get_guilds().size(), 9u);
}

TEST_F(AllianceWindow, CapacityIsShownWholeInDecimal) {
    UIAlliance& window = alliance();
    // 127 and 200 lie on either side of the signed byte limit: 200 kept in such a byte would read
    // as -56.
    for (const int32_t capacity : {200, 127, 0, 100000}) {
        window.set_alliance("Oaks", 0, capacity);
        frame(window);
        EXPECT_EQ(window.get_drawn_count(), "0/" + std::to_string(capacity) + " guilds");
    }
}

TEST_F(AllianceWindow, InviteAndLeaveGoThroughTheirPrompts) {
    UIAlliance& window = alliance();
    window.set_alliance("Oaks", 0, 5);
    window.button_pressed(UIAlliance::INVITE);
    // An empty name ends the prompt without a packet, and INVITE has to be pressed again for a new
    // one.
    enter("");
    EXPECT_TRUE(take_sent().empty());
    window.button_pressed(UIAlliance::INVITE);
    enter("Ally");
    EXPECT_EQ(take_sent(), std::vector<std::vector<uint8_t>>{bytes(Packet(143).i8(3).str("Ally"))});

    window.button_pressed(UIAlliance::LEAVE_UNION);
    // Declining sends nothing; only the second round, answered with yes, does.
    answer(false);
    EXPECT_TRUE(take_sent().empty());
    window.button_pressed(UIAlliance::LEAVE_UNION);
    answer(true);
    EXPECT_EQ(take_sent(), std::vector<std::vector<uint8_t>>{bytes(Packet(143).i8(2))});

    // A released Escape leaves the window open, and the minimise button hides it.
    window.send_key(KeyAction::ESCAPE, false, true);
    EXPECT_TRUE(window.is_active());
    window.button_pressed(UIAlliance::MIN);
    EXPECT_FALSE(window.is_active());
}

// ---------------------------------------------------------------- the family

class FamilyWindows : public SocialWindowTest {
protected:
    // Swallows the request for the record that the window sends on opening.
    UIFamily& family() {
        UIFamily& window = open_window<UIFamily>();
        take_sent();
        return window;
    }
    // Swallows the chart request, which would otherwise stand before each test's own packets.
    UIFamilyTree& tree() {
        UIFamilyTree& window = open_window<UIFamilyTree>();
        take_sent();
        return window;
    }
    // Fills the values that these tests do not look at with constants. A senior of 0 marks an
    // entry with nobody above it.
    static void add(UIFamilyTree& tree, int32_t id, int32_t senior, const std::string& name, bool centre = false) {
        tree.add_entry(id, senior, 110, 30, 1, 0, 0, 0, 0, 0, 0, name, centre);
    }
    // The plates of the last frame at row y, by their x inside the window.
    static std::vector<int32_t> plates_at(const UIFamilyTree& tree, int32_t y) {
        std::vector<int32_t> xs;
        const Point<int16_t> at = tree.get_position();
        // Hit boxes are in screen coordinates, so the window's position is taken off both ways.
        // The order is that of the boxes, so the expected lists depend on it too.
        for (const PlateHitBox& plate : tree.get_hit_boxes())
            if (plate.box.top() - at.y() == y)
                xs.push_back(plate.box.left() - at.x());
        return xs;
    }
};

TEST_F(FamilyWindows, AFreshFamilyWindowShowsTheDefaultsAndAsksForTheRecord) {
    UIFamily& window = open_window<UIFamily>();
    // A bare opcode: the request has no body.
    EXPECT_EQ(take_sent(), std::vector<std::vector<uint8_t>>{bytes(Packet(146))});
    // These texts stand before any record has arrived, and the privilege lines come from the table
    // as reset.
    EXPECT_EQ(window.get_name_count().get_text(), "0/2");
    EXPECT_EQ(window.get_reputation().get_text(), "0/0");
    EXPECT_EQ(window.get_gain().get_text(), "+0");
    EXPECT_EQ(window.get_senior().get_text(), "Senior: None");
    EXPECT_EQ(window.get_family_line().get_text(), "(you do not have family name yet)");
    EXPECT_EQ(window.get_privilege_name().get_text(), "Teleport to Member");
    EXPECT_EQ(window.get_privilege_cost().get_text(), "500");
    EXPECT_EQ(window.get_privilege_uses().get_text(), "0/3");
    EXPECT_EQ(window.get_privilege_target().get_text(), "[target] Family Member");
    EXPECT_FALSE(window.get_button(UIFamily::MOTTO)->is_active());
}

TEST_F(FamilyWindows, TheFamilyNameShowsOnlyWhileTheMottoIsEmpty) {
    UIFamily& window = family();
    // The numbers are the two sides of the reputation, 12/40, and the gain, shown with a plus
    // sign.
    window.set_info("Oak", 12, 40, 3);
    frame(window);
    EXPECT_EQ(window.get_family_line().get_text(), "Family: Oak");
    EXPECT_FALSE(window.drew_motto());
    EXPECT_EQ(window.get_reputation().get_text(), "12/40");
    EXPECT_EQ(window.get_gain().get_text(), "+3");
    // A motto takes the place of the name line, and emptying it brings that line back.
    window.set_precept("Stand together");
    frame(window);
    EXPECT_TRUE(window.drew_motto());
    window.set_precept("");
    window.set_info("", 0, 0, 0);
    frame(window);
    EXPECT_FALSE(window.drew_motto());
    EXPECT_EQ(window.get_family_line().get_text(), "(you do not have family name yet)");
}

TEST_F(FamilyWindows, PrivilegesWrapAndShowTheTableAtTheNextRefresh) {
    UIFamily& window = family();
    // There are five privileges, 0 to 4, so going left from 0 lands on 4 and right from 4 returns
    // to 0.
    window.button_pressed(UIFamily::LEFT);
    EXPECT_EQ(window.get_selected(), 4);
    EXPECT_EQ(window.get_privilege_name().get_text(), "Drop + EXP Buff");
    window.button_pressed(UIFamily::RIGHT);
    EXPECT_EQ(window.get_selected(), 0);
    // Changes the shared table only; the window keeps its laid-out text until something refreshes
    // it.
    family_set_privilege(0, 700, 9);
    EXPECT_EQ(window.get_privilege_cost().get_text(), "500");
    window.set_privilege_used(0, 2);
    // 5 and -1 lie outside the five privileges and are ignored, so the uses stay at 2.
    window.set_privilege_used(5, 1);
    window.set_privilege_used(-1, 1);
    EXPECT_EQ(window.get_privilege_cost().get_text(), "700");
    EXPECT_EQ(window.get_privilege_uses().get_text(), "2/9");
}

TEST_F(FamilyWindows, SpecialSendsTheBuffsAtOnceAndAsksForATargetOtherwise) {
    UIFamily& window = family();
    // Three steps right of 0 select privilege 3, which needs no target and is sent with its index
    // alone.
    for (int i = 0; i < 3; ++i) window.button_pressed(UIFamily::RIGHT);
    window.button_pressed(UIFamily::SPECIAL);
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(take_sent(), std::vector<std::vector<uint8_t>>{bytes(Packet(151).i32(3))});

    // Two more steps go from 3 over 4 back to 0, a privilege that needs a member's name.
    for (int i = 0; i < 2; ++i) window.button_pressed(UIFamily::RIGHT);
    ASSERT_EQ(window.get_selected(), 0);
    window.button_pressed(UIFamily::SPECIAL);
    // The press only opens the prompt; the packet waits for the name.
    EXPECT_TRUE(take_sent().empty());
    enter("Ann");
    EXPECT_EQ(take_sent(), std::vector<std::vector<uint8_t>>{bytes(Packet(151).i32(0).str("Ann"))});

    window.button_pressed(UIFamily::JUNIOR);
    enter("Kid");
    EXPECT_EQ(take_sent(), std::vector<std::vector<uint8_t>>{bytes(Packet(147).str("Kid"))});
}

TEST_F(FamilyWindows, TheTreeButtonOpensTheTreeWhichAsksForTheOwnChart) {
    UIFamily& window = family();
    window.button_pressed(UIFamily::TREE);
    auto* tree = UI::get().get_element<UIFamilyTree>();
    ASSERT_NE(tree, nullptr);
    // The press sends 146 again and then 145 with the player's own name, in this order.
    EXPECT_EQ(take_sent(),
              (std::vector<std::vector<uint8_t>>{bytes(Packet(146)), bytes(Packet(145).str("Tester"))}));
    EXPECT_EQ(tree->get_focus_id(), SOCIAL_WINDOWS_OWN_ID);
    // A second press hides the same window object instead of building another, and asks for
    // nothing.
    window.button_pressed(UIFamily::TREE);
    EXPECT_EQ(UI::get().get_element<UIFamilyTree>(), tree);
    EXPECT_FALSE(tree->is_active());
    EXPECT_TRUE(take_sent().empty());
}

TEST_F(FamilyWindows, TheChartFindsLeaderSeniorsSiblingAndJuniors) {
    UIFamilyTree& window = tree();
    // Leader 1 > 2 > 3 (centre) with sibling 4; the centre's juniors 5, 6.
    add(window, 1, 0, "Lead");
    add(window, 2, 1, "Sen");
    add(window, 3, 2, "Me", true);
    add(window, 4, 2, "Sib");
    add(window, 5, 3, "J1");
    add(window, 6, 3, "J2");
    // Three entries under junior 5, of which the lowest row has room for two.
    add(window, 7, 5, "G1");
    add(window, 8, 5, "G2");
    add(window, 9, 5, "G3");
    frame(window);
    // All nine entries count, including the one without a plate.
    EXPECT_EQ(window.get_count().get_text(), "9");
    // The leader is found here by following the seniors up from the centre, without a call to
    // set_leader_id. The rows are the leader at y 39, the senior at 145, the centre and its
    // sibling at 200, the juniors at 248 and their juniors at 304.
    EXPECT_EQ(plates_at(window, 39), std::vector<int32_t>{224});
    EXPECT_EQ(plates_at(window, 145), std::vector<int32_t>{224});
    EXPECT_EQ(plates_at(window, 200), (std::vector<int32_t>{224, 363}));  // centre, sibling
    EXPECT_EQ(plates_at(window, 248), (std::vector<int32_t>{80, 364}));
    EXPECT_EQ(plates_at(window, 304), (std::vector<int32_t>{11, 149}));  // the first two of three

    // A senior that is the leader: only the leader stands above, no sibling.
    window.clear_entries();
    add(window, 1, 0, "Lead");
    add(window, 3, 1, "Me", true);
    add(window, 4, 1, "Sib");
    window.set_leader_id(1);
    frame(window);
    // The senior's place stays empty, since its holder already stands in the leader's.
    EXPECT_TRUE(plates_at(window, 145).empty());
    EXPECT_EQ(plates_at(window, 200), std::vector<int32_t>{224});

    // A centre that leads: the leader plate and the centre block.
    window.clear_entries();
    add(window, 3, 0, "Me", true);
    // The centre has no senior, so the same entry fills both the leader's plate and its own block.
    frame(window);
    EXPECT_EQ(plates_at(window, 39), std::vector<int32_t>{224});
    EXPECT_EQ(plates_at(window, 200), std::vector<int32_t>{224});
}

TEST_F(FamilyWindows, JuniorsAreCentredInThirtyTwoBits) {
    UIFamilyTree& window = tree();
    // Each call builds the chart anew with n juniors under the centre and returns the x of their
    // plates.
    const auto with_juniors = [&](int32_t n) {
        window.clear_entries();
        add(window, 3, 0, "Me", true);
        for (int32_t i = 0; i < n; ++i) add(window, 100 + i, 3, "J");
        frame(window);
        return plates_at(window, 248);
    };
    EXPECT_EQ(with_juniors(1), std::vector<int32_t>{222});
    // From three juniors on, plates are 140 apart and the first stands at 219 - 70 * (n - 1): 79
    // for three, 9 for four, -61 for five. One junior, like two, has a place of its own.
    EXPECT_EQ(with_juniors(3), (std::vector<int32_t>{79, 219, 359}));
    EXPECT_EQ(with_juniors(4), (std::vector<int32_t>{9, 149, 289, 429}));
    EXPECT_EQ(with_juniors(5), (std::vector<int32_t>{-61, 79, 219, 359, 499}));

    // 240 juniors spread far to both sides without wrapping: the plates
    // that reach into the window are the middle of the row, in order.
    const auto inside = [](const std::vector<int32_t>& xs) {
        // Keeps a plate that shows even partly: one at -131 still reaches past the left edge,
        // while the next at -271 does not.
        std::vector<int32_t> in;
        for (const int32_t x : xs)
            if (x + UIFamilyTree::PLATE_WIDTH > 0 && x < UIFamilyTree::WIDTH)
                in.push_back(x);
        return in;
    };
    const std::vector<int32_t> many = with_juniors(240);
    EXPECT_EQ(many.size(), 240u);
    // 219 - 70 * 239 = -16511.
    EXPECT_EQ(many.front(), -16511);
    EXPECT_EQ(inside(many), (std::vector<int32_t>{-131, 9, 149, 289, 429, 569}));
    // 500 juniors reach past the 16-bit screen: those plates are neither
    // drawn nor hit, and none wraps onto the window.
    const std::vector<int32_t> more = with_juniors(500);
    // The first of 500 would stand at 219 - 70 * 499 = -34711, below the 16-bit minimum of -32768,
    // so the outermost plates are left out.
    EXPECT_LT(more.size(), 500u);
    EXPECT_EQ(inside(more), (std::vector<int32_t>{-131, 9, 149, 289, 429, 569}));
    // An even step throughout shows that plates are missing at the ends only, not in the middle.
    for (size_t i = 1; i < more.size(); ++i) EXPECT_EQ(more[i] - more[i - 1], 140) << i;
}

TEST_F(FamilyWindows, AHoveredPlatePulsesTheCentreFrameStaysWhole) {
    UIFamilyTree& window = tree();
    add(window, 1, 0, "Lead");
    add(window, 3, 1, "Me", true);
    window.set_leader_id(1);
    frame(window);
    // The points below are offsets into plates placed by the frame just drawn, so that draw has to
    // come first.
    const Point<int16_t> at = window.get_position();
    window.send_cursor(false, at + Point<int16_t>(230, 45));  // over the leader plate
    // Runs the given number of updates, draws, and returns the opacity of each "selected" frame in
    // drawing order.
    const auto frame_opacity = [&](uint32_t updates) {
        for (uint32_t i = 0; i < updates; ++i) window.update();
        std::vector<float> opacities;
        for (const test::DrawnQuad& q : frame(window))
            if (q.name == "selected")
                opacities.push_back(q.color.a());
        return opacities;
    };
    // Ticks 15 and 45 of the 60-update period: the top and the bottom.
    std::vector<float> top = frame_opacity(15);
    ASSERT_EQ(top.size(), 2u);  // the leader's pulse, the centre's frame
    // The pulse moves 0.25 to either side of 0.5, while the centre's frame keeps full opacity.
    EXPECT_NEAR(top[0], 0.75f, 1e-4);
    EXPECT_NEAR(top[1], 1.0f, 1e-4);
    // The counter carries on between calls: 15 updates before plus 30 now make 45.
    std::vector<float> bottom = frame_opacity(30);
    EXPECT_NEAR(bottom[0], 0.25f, 1e-4);

    // Over the centre block: only its full frame.
    window.send_cursor(false, at + Point<int16_t>(230, 210));
    // No updates are needed, as the hovered plate is taken from the cursor call itself. The centre
    // gets no second, pulsing frame.
    const std::vector<float> centre = frame_opacity(0);
    EXPECT_EQ(centre, std::vector<float>{1.0f});
    // With the cursor gone no plate is hovered, so only the centre's frame is left.
    window.remove_cursor();
    EXPECT_EQ(frame_opacity(0), std::vector<float>{1.0f});
}

TEST_F(FamilyWindows, APlateClickAsksForThatChartOnce) {
    UIFamilyTree& window = tree();
    add(window, 1, 0, "Lead");
    add(window, 3, 1, "Me", true);
    // An entry with an empty name, for the last part of the test.
    add(window, 5, 3, "");
    window.set_leader_id(1);
    frame(window);
    const Point<int16_t> at = window.get_position();
    const Point<int16_t> leader = at + Point<int16_t>(230, 45);
    EXPECT_EQ(window.send_cursor(false, leader), Cursor::CANCLICK);
    EXPECT_EQ(window.send_cursor(true, leader), Cursor::CLICKING);
    // The button is still held, so this second press event must not ask for the chart again; the
    // single packet below checks that.
    EXPECT_EQ(window.send_cursor(true, leader), Cursor::CLICKING);
    window.send_cursor(false, leader);
    EXPECT_EQ(take_sent(), std::vector<std::vector<uint8_t>>{bytes(Packet(145).str("Lead"))});
    // The focus moves to the leader with the click, before any new chart has arrived.
    EXPECT_EQ(window.get_focus_id(), 1);
    // A nameless plate sends nothing.
    window.send_cursor(true, at + Point<int16_t>(230, 255));
    window.send_cursor(false, at + Point<int16_t>(230, 255));
    // A lone junior's plate starts at (222, 248), so the click at (230, 255) did land on it; the
    // empty name is what holds the request back.
    EXPECT_TRUE(take_sent().empty());
}

TEST_F(FamilyWindows, LeaveAsksThenSendsTheOwnId) {
    UIFamilyTree& window = tree();
    window.button_pressed(UIFamilyTree::LEAVE);
    // Declining sends nothing, and the button has to be pressed again for a new question.
    answer(false);
    EXPECT_TRUE(take_sent().empty());
    window.button_pressed(UIFamilyTree::LEAVE);
    answer(true);
    // Leaving names the player by id, although the click above may have been on any chart.
    EXPECT_EQ(take_sent(), std::vector<std::vector<uint8_t>>{bytes(Packet(149).i32(SOCIAL_WINDOWS_OWN_ID))});
    window.button_pressed(UIFamilyTree::JUNIOR);
    enter("Kid");
    // The same request as from the family window's junior button.
    EXPECT_EQ(take_sent(), std::vector<std::vector<uint8_t>>{bytes(Packet(147).str("Kid"))});
    window.send_key(KeyAction::ESCAPE, true, true);
    EXPECT_FALSE(window.is_active());
}

}  // namespace
}  // namespace pq
