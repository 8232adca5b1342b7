// The board, union and family packets reaching their windows.
#include "social_fixture.h"

#include "ui/framework/ui.h"
#include "ui/windows/guild/ui_alliance.h"
#include "ui/windows/guild/ui_family.h"
#include "ui/windows/guild/ui_family_tree.h"
#include "ui/windows/guild/ui_guild_bbs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Writes operation 6 of the board packet: a notice flag, the notice itself, then the total and the
// number of rows that follow. The total is independent of the rows sent, so a page of 2 rows can
// claim 21 posts. Row ids start at 10, which keeps them apart from the notice's id 1.
Packet social_board_page(int32_t posts, int32_t total) {
    Packet p(59);
    p.i8(6).i8(1);
    p.i32(1).i32(42).str("Rules").i64(0).i32(0).i32(0);
    p.i32(total).i32(posts);
    for (int32_t i = 0; i < posts; ++i) p.i32(10 + i).i32(42).str("Post " + std::to_string(i)).i64(0).i32(0).i32(0);
    return p;
}

// Starts a union packet with its operation byte. It comes back by value, so a caller can append
// the fields of that operation.
Packet social_union_op(int8_t op) {
    Packet p(66);
    p.i8(op);
    return p;
}

// Appends the block shared by operations 12 and 16: id 77, the name and five titles. It returns
// the packet it was given, so the caller can go on writing behind the titles.
Packet& social_union_name(Packet& p, const std::string& name) {
    p.i32(77).str(name);
    for (int i = 0; i < 5; ++i) p.str("Title");
    return p;
}

// Writes operation 12. The guild count is a single signed byte, so the list must stay at 127 ids
// or fewer, and the limit of 200 stands between the count and the ids.
Packet social_union_info(const std::vector<int32_t>& ids) {
    Packet p = social_union_op(12);
    p.i8(1);
    social_union_name(p, "Oaks").i8(static_cast<int8_t>(ids.size())).i32(200);
    for (const int32_t id : ids) p.i32(id);
    return p.str("Be kind");
}

// Each row gives an id and the id of its senior, 0 for the head of the chart. The six numbers 1 to
// 6 all differ, so a reader that takes one from the wrong place shows a wrong value.
Packet social_family_chart(int32_t subject, const std::vector<std::pair<int32_t, int32_t>>& rows) {
    Packet p(94);
    p.i32(subject).i32(static_cast<int32_t>(rows.size()));
    for (const auto& [id, senior] : rows)
        p.i32(id).i32(senior).i16(110).i8(30).i8(1).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).str(
            "M" + std::to_string(id));
    return p;
}

Packet social_family_record() {
    Packet p(95);
    p.i32(10).i32(20).i32(3).i16(0).i16(0).i16(0).i32(501).str("Oak").str("");
    // A count of 2 comes first, then two pairs of numbers: 0 with 2, and 1 with 1.
    return p.i32(2).i32(0).i32(2).i32(1).i32(1);
}

class SocialWindowHandlers : public test::SocialHandlerTest {
protected:
    // Copies the guild names in window order, so a comparison also catches rows that are present
    // but in the wrong place.
    static std::vector<std::string> union_rows(const UIAlliance& window) {
        std::vector<std::string> rows;
        for (const UIAlliance::Guild& guild : window.get_guilds()) rows.push_back(guild.name);
        return rows;
    }
};

TEST_F(SocialWindowHandlers, ABoardPageOpensAndFillsTheBoard) {
    EXPECT_EQ(dispatch(social_board_page(2, 21)), "");
    auto* board = UI::get().get_element<UIGuildBBS>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->is_active());
    // The notice counts as a post and comes first: one notice and two rows make three, which puts
    // "Post 1" at index 2.
    ASSERT_EQ(board->get_posts().size(), 3u);
    EXPECT_TRUE(board->get_posts()[0].notice);
    EXPECT_EQ(board->get_posts()[0].author, "#42");
    EXPECT_EQ(board->get_posts()[2].title, "Post 1");
    // The page count follows from the total of 21, not from the two rows that came.
    EXPECT_EQ(board->get_page_count(), 2);

    // A hidden board comes back with the next page; the post fills the pane.
    board->button_pressed(UIGuildBBS::BT_QUIT);
    // With no rows and a total of 0 the notice is still in the packet, so one post remains. The
    // same window object must be reused, as the pointer comparison shows.
    dispatch(social_board_page(0, 0));
    EXPECT_EQ(UI::get().get_element<UIGuildBBS>(), board);
    EXPECT_TRUE(board->is_active());
    EXPECT_EQ(board->get_posts().size(), 1u);
    Packet post(59);
    // The 9 behind the operation byte is the id expected of the shown post; the title, the body
    // and a reply "Yes" come after it.
    post.i8(7).i32(9).i32(42).i64(0).str("Title").str("Body").i32(0).i32(1).i32(1).i32(42).i64(0).str("Yes");
    dispatch(post);
    EXPECT_TRUE(board->is_post_shown());
    EXPECT_EQ(board->get_shown_post_id(), 9);
}

TEST_F(SocialWindowHandlers, UnionInformationTogglesTheWindowAndNewsRefillsIt) {
    dispatch(social_union_info({5, 7, 9}));
    auto* window = UI::get().get_element<UIAlliance>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->is_active());
    EXPECT_EQ(window->get_name(), "Oaks");
    // The information carries ids without names, so the rows show a name made from the id until
    // the guild records arrive.
    EXPECT_EQ(union_rows(*window), (std::vector<std::string>{"Guild 5", "Guild 7", "Guild 9"}));
    window->draw(1.0f);
    EXPECT_EQ(window->get_drawn_count(), "3/200 guilds");
    // The information toggles an open window.
    dispatch(social_union_info({5, 7, 9}));
    EXPECT_FALSE(window->is_active());
    dispatch(social_union_info({5, 7, 9}));
    EXPECT_TRUE(window->is_active());

    Packet removed = social_union_op(16);
    // The list still contains 7; the last number names the guild that leaves, and the window has
    // to take it out itself. Here the number next to the list follows the ids, while operation 12
    // puts it before them.
    social_union_name(removed, "Oaks").i8(3).i32(5).i32(7).i32(9).i32(4).str("Hello").i32(7);
    dispatch(removed);
    EXPECT_EQ(union_rows(*window), (std::vector<std::string>{"Guild 5", "Guild 9"}));
    EXPECT_EQ(window->get_notice().get_text(), "Hello");

    // The guild records (op 13) are read for the open window: their names.
    Packet guilds = social_union_op(13);
    // This count takes 32 bits, unlike the one-byte count in front of a list of ids.
    guilds.i32(2);
    for (const auto& [id, name] : {std::pair<int32_t, const char*>{5, "Ash"}, {9, "Elm"}}) {
        guilds.i32(id).str(name);
        for (int i = 0; i < 5; ++i) guilds.str("T");
        guilds.i8(0).i32(30).i16(0).i8(0).i16(0).i8(0).str("notice").i32(0).i32(0);
    }
    EXPECT_EQ(dispatch(guilds), "");
    EXPECT_EQ(union_rows(*window), (std::vector<std::string>{"Ash", "Elm"}));

    // 77 is the id written by social_union_name, so this ends the union on show: name, rows and
    // title go back to the state without one.
    dispatch(social_union_op(29).i32(77));
    EXPECT_EQ(window->get_name(), "");
    EXPECT_TRUE(window->get_guilds().empty());
    EXPECT_EQ(window->get_title().get_text(), "No Alliance");
}

// Member 3 is the subject of a chain 1, 2, 3, 4. The subject is left out of the names, so three
// remain and the count reads "3/2". A second identical chart must replace the rows rather than
// append to them.
TEST_F(SocialWindowHandlers, TheSameChartTwiceKeepsTheNamesAndFillsTheTree) {
    UIFamily* family = UI::get().emplace<UIFamily>();
    UIFamilyTree* tree = UI::get().emplace<UIFamilyTree>();
    ASSERT_NE(family, nullptr);
    ASSERT_NE(tree, nullptr);
    const Packet chart = social_family_chart(3, {{1, 0}, {2, 1}, {3, 2}, {4, 3}});
    dispatch(chart);
    dispatch(chart);
    EXPECT_EQ(family->get_name_count().get_text(), "3/2");
    EXPECT_EQ(family->get_member_names(), (std::vector<std::string>{"M1", "M2", "M4"}));
    ASSERT_EQ(tree->get_entries().size(), 4u);
    // Entries keep the order of the packet: index 2 is member 3, the subject, and index 3 is
    // member 4.
    EXPECT_TRUE(tree->get_entries()[2].centre);
    EXPECT_EQ(tree->get_entries()[3].level, 30);
    EXPECT_EQ(tree->get_entries()[3].value4, 4);
    // Another member's chart replaces them.
    dispatch(social_family_chart(2, {{1, 0}, {2, 1}}));
    EXPECT_EQ(family->get_name_count().get_text(), "1/2");
    EXPECT_EQ(tree->get_entries().size(), 2u);
}

TEST_F(SocialWindowHandlers, TheFamilyRecordFillsBothWindows) {
    UIFamily* family = UI::get().emplace<UIFamily>();
    UIFamilyTree* tree = UI::get().emplace<UIFamilyTree>();
    dispatch(social_family_record());
    EXPECT_EQ(family->get_family_line().get_text(), "Family: Oak");
    EXPECT_EQ(family->get_reputation().get_text(), "10/20");
    EXPECT_EQ(family->get_gain().get_text(), "+3");
    EXPECT_EQ(family->get_privilege_uses().get_text(), "2/3");
    EXPECT_EQ(tree->get_leader_id(), 501);
    EXPECT_EQ(tree->get_family_name().get_text(), "Oak");
}

// The family windows start empty and the union window starts with one guild, so a partly applied
// packet would show as a filled field, an extra row or a toggled window.
TEST_F(SocialWindowHandlers, CutPacketsChangeNoWindow) {
    UIFamily* family = UI::get().emplace<UIFamily>();
    UIFamilyTree* tree = UI::get().emplace<UIFamilyTree>();
    dispatch(social_union_info({5}));
    auto* window = UI::get().get_element<UIAlliance>();
    ASSERT_NE(window, nullptr);
    const struct {
        Packet packet;
        int16_t opcode;
    } cases[] = {
        {social_board_page(2, 2), 59},
        {social_union_info({5, 7}), 66},
        {social_family_chart(3, {{1, 0}, {3, 1}}), 94},
        {social_family_record(), 95},
    };
    for (const auto& c : cases) {
        // The body begins with the two opcode bytes, which the length leaves out; five more bytes
        // are then cut from the end. In the family record that removes the last number and one
        // byte of the number before it.
        const std::string printed = dispatch(c.packet, c.packet.body().size() - 2 - 5);
        EXPECT_NE(printed.find("Opcode [" + std::to_string(c.opcode) + "] Error:"), std::string::npos) << printed;
    }
    // The board was not opened beforehand, so a cut page must not even create it.
    EXPECT_EQ(UI::get().get_element<UIGuildBBS>(), nullptr);
    EXPECT_TRUE(window->is_active());
    EXPECT_EQ(union_rows(*window), std::vector<std::string>{"Guild 5"});
    EXPECT_EQ(family->get_name_count().get_text(), "0/2");
    EXPECT_EQ(family->get_family_line().get_text(), "(you do not have family name yet)");
    EXPECT_TRUE(tree->get_entries().empty());
    EXPECT_EQ(tree->get_leader_id(), 0);
}

}  // namespace
}  // namespace pq
