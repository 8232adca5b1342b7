// The family: chart, record, privileges, news, join requests and summonses.
#include "social_fixture.h"

#include "character/social/family_privileges.h"
#include "net/handlers/social/family_records.h"
#include "net/packet_reader.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_toast_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Checks the family packets, from the chart, the record and the privilege list to chat news and
// requests that need an answer. Charts and records are parsed directly, then cut short to see
// which lengths throw and which give a shorter list. The other packets go through dispatch() and
// are judged by the privilege table, chat lines, notifications and the packets sent back. The
// privilege table outlives a single test, so the fixture restores it around each one. Request
// tests connect first, because their answers are read back from the connection.
struct ChartRow {
    int32_t id = 0;
    int32_t senior = 0;
    std::string name;
};

Packet& put_chart_entry(Packet& p, const ChartRow& row) {
    return p.i32(row.id).i32(row.senior).i16(110).i8(30).i8(1).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).str(row.name);
}

// `count` is given apart from the rows so that a test can promise more entries than it sends.
Packet chart(int32_t subject, int32_t count, const std::vector<ChartRow>& rows) {
    Packet p(94);
    p.i32(subject).i32(count);
    for (const ChartRow& row : rows) put_chart_entry(p, row);
    return p;
}

// Ends after the precept, without a list of privilege uses. Callers append that list when they
// need it.
Packet family_record() {
    Packet p(95);
    return p.i32(10).i32(20).i32(30).i16(0).i16(0).i16(0).i32(501).str("Oakheart").str("Stand together");
}

class FamilyHandlers : public test::SocialHandlerTest {
protected:
    // The privilege table is shared between tests. Resetting it before and after keeps a test from
    // starting with changed costs or leaving its own behind.
    FamilyHandlers() { family_privileges_reset(); }
    ~FamilyHandlers() override { family_privileges_reset(); }

    static PacketReader body_reader(const Packet& packet, size_t length = SIZE_MAX) {
        // These packets have no operation byte, so just the two opcode bytes are skipped, and the
        // body must hold at least those.
        const std::vector<uint8_t>& body = packet.body();
        return PacketReader(reinterpret_cast<const int8_t*>(body.data()) + 2, std::min(body.size() - 2, length));
    }

    static FamilyChart chart_of(const Packet& packet) {
        PacketReader reader = body_reader(packet);
        return read_family_chart(reader);
    }

    std::string last_line() const { return chat_lines().empty() ? "" : chat_lines().back().text; }

    // Looks the stack up on each call, so no test keeps a pointer to it from one packet to the
    // next.
    UIToastStack& toasts() {
        UIToastStack* stack = UI::get().get_element<UIToastStack>();
        EXPECT_NE(stack, nullptr);
        return *stack;
    }
};

TEST_F(FamilyHandlers, ChartPlatesAndMemberNames) {
    const std::vector<ChartRow> rows = {{501, 0, "Ann"}, {502, 501, "Ben"}, {503, 501, "Cid"}};
    // No entry has id 999, so there is no subject to leave out and all three names are listed.
    const FamilyChart unmatched = chart_of(chart(999, 3, rows));
    EXPECT_EQ(unmatched.member_names(), (std::vector<std::string>{"Ann", "Ben", "Cid"}));

    const FamilyChart own = chart_of(chart(502, 3, rows));
    // The subject, Ben, is missing from the names but keeps his plate among the entries.
    EXPECT_EQ(own.member_names(), (std::vector<std::string>{"Ann", "Cid"}));
    ASSERT_EQ(own.entries.size(), 3u);
    const FamilyChartEntry& ben = own.entries[1];
    EXPECT_TRUE(ben.is_subject);
    EXPECT_EQ(ben.senior_id, 501);
    EXPECT_EQ(ben.job, 110);
    EXPECT_EQ(ben.level, 30);
    EXPECT_TRUE(ben.flag);
    EXPECT_EQ(ben.value1, 1);
    EXPECT_EQ(ben.value2, 2);
    EXPECT_EQ(ben.value4, 4);

    // Count 3 with two entries: two plates; the trailing lists are read.
    EXPECT_EQ(chart_of(chart(502, 3, {rows[0], rows[1]})).entries.size(), 2u);
    Packet trailing = chart(502, 1, {rows[0]});
    // These 18 bytes follow the single entry. available() must be false afterwards, which shows
    // that the reader went through them to the end.
    trailing.i32(1).i32(7).i32(8).i32(0).i16(3);
    PacketReader reader = body_reader(trailing);
    EXPECT_EQ(read_family_chart(reader).entries.size(), 1u);
    EXPECT_FALSE(reader.available());
}

TEST_F(FamilyHandlers, CutChartHandsNothingOn) {
    const Packet whole = chart(502, 2, {{501, 0, "Ann"}, {502, 501, "Ben"}});
    // Cut inside the first entry or the second: the packet error, no plates.
    for (size_t length = 9; length < whole.body().size() - 2; ++length) {
        PacketReader reader = body_reader(whole, length);
        // The numbers are 4 bytes each for id and senior, 2 for job, 1 each for level and flag,
        // and 24 for six int32 values. The name adds 2 for its length and 3 letters. That makes
        // 41, so the skipped length is 49.
        const size_t one_entry = 4 + 4 + 2 + 1 + 1 + 24 + 2 + 3;
        if (length == 8 + one_entry)
            continue;  // a whole first entry: a list shorter than its count
        EXPECT_THROW(read_family_chart(reader), PacketError) << length;
    }
    const std::string before = snapshot();
    // 20 bytes are the 8 of the head and 12 of the first entry, up to its flag. The six values and
    // the name are gone, and the failed read must change nothing.
    dispatch(whole, 20);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FamilyHandlers, RecordWithAndWithoutPrivilegeUses) {
    const Packet record = family_record();
    PacketReader plain = body_reader(record);
    const FamilyInfo info = parse_family_info(plain);
    EXPECT_EQ(info.reputation, 10);
    EXPECT_EQ(info.total_reputation, 20);
    EXPECT_EQ(info.third_value, 30);
    EXPECT_EQ(info.leader_id, 501);
    EXPECT_EQ(info.name, "Oakheart");
    EXPECT_EQ(info.precept, "Stand together");
    EXPECT_TRUE(info.privilege_uses.empty());

    Packet with_uses = family_record();
    // The count says 3 but two pairs follow, {0, 2} and {7, 1}. The list ends there without an
    // error.
    with_uses.i32(3).i32(0).i32(2).i32(7).i32(1);
    PacketReader reader = body_reader(with_uses);
    EXPECT_EQ(parse_family_info(reader).privilege_uses,
              (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {7, 1}}));

    EXPECT_EQ(family_display_name(""), "(you do not have family name yet)");
    EXPECT_EQ(family_display_name("Oakheart"), "Oakheart");
    const std::string before = snapshot();
    dispatch(family_record());
    // 12 bytes hold just the three leading int32 values, so the read stops before the leader and
    // the name.
    dispatch(family_record(), 12);
    dispatch(Packet(95));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FamilyHandlers, PrivilegeListStoresTheFirstFive) {
    EXPECT_EQ(family_privileges()[0].cost, 500);
    EXPECT_EQ(family_privileges()[4].limit, 1);
    Packet list(100);
    list.i32(7);
    // Cost and limit differ in each entry, so a value stored in the wrong row shows up: row 3 must
    // have cost 103 and limit 3. Entries 5 and 6 have no row to go to.
    for (int32_t i = 0; i < 7; ++i) list.i8(0).i32(100 + i).i32(i).str("name").str("text");
    dispatch(list);
    for (int32_t i = 0; i < FAMILY_PRIVILEGE_COUNT; ++i) {
        EXPECT_EQ(family_privileges()[static_cast<size_t>(i)].cost, 100 + i);
        EXPECT_EQ(family_privileges()[static_cast<size_t>(i)].limit, i);
    }
    // Only cost and limit come from the packet. The row keeps its built-in name although the entry
    // says "name".
    EXPECT_STREQ(family_privileges()[1].name, "Summon Member");

    // A cut entry changes nothing; a short list changes its own rows.
    family_privileges_reset();
    // The count, the byte, the two numbers and the first text take 19 bytes, so a cut at 20 ends
    // inside the length of the second text. The first entry is incomplete and row 0 keeps its cost
    // of 500.
    dispatch(list, 20);
    EXPECT_EQ(family_privileges()[0].cost, 500);
    Packet one(100);
    // Promises 5 entries and sends one: row 0 takes the new cost of 9, and row 1 stays at the
    // default of 1000.
    one.i32(5).i8(0).i32(9).i32(9).str("").str("");
    dispatch(one);
    EXPECT_EQ(family_privileges()[0].cost, 9);
    EXPECT_EQ(family_privileges()[1].cost, 1000);

    // Valid rows are 0 to 4. The indexes just outside, 5 and -1, are ignored, and the last row
    // keeps its cost.
    family_set_privilege(5, 1, 1);
    family_set_privilege(-1, 1, 1);
    EXPECT_EQ(family_privileges()[4].cost, 2500);
}

TEST_F(FamilyHandlers, NewsLines) {
    struct Case {
        Packet packet;
        const char* line;
        ChatLineType type;
    };
    // In 96, results 72 and 65 have error texts of their own, while 70 and -3 fall back to the
    // number and the gold. In 101 the plus sign is fixed text, so -5 reads "+-5". In 102 the value
    // 1 is a login, and 2 and 0 are logouts.
    const Case cases[] = {
        {Packet(96).i32(70).i32(5), "[Family] Result type 70 (gold: 5)", ChatLineType::NOTICE},
        {Packet(96).i32(-3).i32(-8), "[Family] Result type -3 (gold: -8)", ChatLineType::NOTICE},
        {Packet(96).i32(72).i32(5), "Level difference is too great (max 20).", ChatLineType::ERROR},
        {Packet(96).i32(65).i32(0), "Player not found.", ChatLineType::ERROR},
        {Packet(98).i8(1).str("Ann"), "[Family] Ann accepted your request.", ChatLineType::NOTICE},
        {Packet(98).i8(0).str("Ann"), "[Family] Ann declined your request.", ChatLineType::ERROR},
        {Packet(99).str("Ann").i32(0), "[Family] Ann has joined your family!", ChatLineType::NOTICE},
        {Packet(101).i32(0).str("Ann"), "[Family] +0 rep from Ann", ChatLineType::NOTICE},
        {Packet(101).i32(-5).str("Ann"), "[Family] +-5 rep from Ann", ChatLineType::NOTICE},
        {Packet(102).i8(1).str("Ann"), "[Family] Ann has logged in.", ChatLineType::NOTICE},
        {Packet(102).i8(2).str("Ann"), "[Family] Ann has logged out.", ChatLineType::NOTICE},
        {Packet(102).i8(0).str("Ann"), "[Family] Ann has logged out.", ChatLineType::NOTICE},
    };
    for (const Case& c : cases) {
        const size_t before = chat_lines().size();
        dispatch(c.packet);
        ASSERT_EQ(chat_lines().size(), before + 1) << c.line;
        EXPECT_EQ(last_line(), c.line);
        EXPECT_EQ(chat_lines().back().type, c.type) << c.line;
    }
    // Cut bodies and a missing chat bar show nothing.
    std::string before = snapshot();
    // Each body stops after its first number, without the gold or the name, so no partial line may
    // appear.
    dispatch(Packet(96).i32(70));
    dispatch(Packet(101).i32(5));
    EXPECT_EQ(snapshot(), before);
    close_chat_bar();
    before = snapshot();
    dispatch(Packet(96).i32(70).i32(5));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FamilyHandlers, JoinRequestAcceptSendsTheIdDeclineNothing) {
    connect();
    dispatch(Packet(97).i32(4242).str("Ann"));
    ASSERT_EQ(notifications().size(), 1u);
    EXPECT_EQ(notifications()[0].title, "Family Join Request");
    EXPECT_EQ(notifications()[0].text, "Ann wants to join your family.");
    EXPECT_EQ(last_line(), "[Family] Ann wants to join your family!");
    toasts().answer_front(true);
    EXPECT_TRUE(notifications().empty());

    dispatch(Packet(97).i32(5353).str("Ben"));
    toasts().answer_front(false);
    // Has the id but no name. It must raise no notification, and the single body below shows that
    // neither it nor the decline was answered.
    dispatch(Packet(97).i32(1));
    EXPECT_TRUE(notifications().empty());

    const auto bodies = received();
    ASSERT_EQ(bodies.size(), 1u);
    // The accepted request's id is sent back with a closing byte of 1. It is 4242, not the 5353
    // that was declined.
    EXPECT_EQ(bodies[0], Packet(150).i32(4242).str("").i8(1).body());
}

TEST_F(FamilyHandlers, SummonsAnswersBothWays) {
    connect();
    dispatch(Packet(104).str("Ann").str("Oakheart"));
    ASSERT_EQ(notifications().size(), 1u);
    EXPECT_EQ(notifications()[0].title, "Family Summon");
    EXPECT_EQ(notifications()[0].text, "Ann from the Oakheart family is summoning you.");
    EXPECT_EQ(last_line(), "[Family] Ann is summoning you!");
    toasts().answer_front(true);
    dispatch(Packet(104).str("Ben").str("Elm"));
    // Unlike a join request, a declined summons is answered too.
    toasts().answer_front(false);
    dispatch(Packet(104).str("Ben"));
    EXPECT_TRUE(notifications().empty());

    const auto bodies = received();
    ASSERT_EQ(bodies.size(), 2u);
    // The answer names the family, not the summoner, and its last byte is 1 for yes and 0 for no.
    // The third summons lacks the family name and gets no answer.
    EXPECT_EQ(bodies[0], Packet(153).str("Oakheart").i8(1).body());
    EXPECT_EQ(bodies[1], Packet(153).str("Elm").i8(0).body());
}

}  // namespace
}  // namespace pq
