// Event and minigame news, the event list and the avatar megaphone.
#include "../../../support/stage_handler_fixture.h"

#include "net/handlers/events/event_info_handler.h"
#include "net/handlers/events/pyramid_score_handler.h"
#include "net/handlers/events/set_avatar_megaphone_handler.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_avatar_banner.h"
#include "net/packet_reader.h"
#include "testserver/login_wire.h"
#include "ui/windows/system/ui_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Feeds hand-built event packets to the client and checks what the player would notice: chat
// lines, a status message, the event window's list and the avatar megaphone banner. The tests work
// at two levels: body_reader gives the packet parsers a reader of their own, while dispatch sends
// a packet through its handler and returns the text printed on the way, empty for a well-formed
// packet. Bad input is judged by comparing snapshot() before and after, so the baseline must
// follow any setup. A length given to dispatch or body_reader does not count the two opcode bytes.
class EventHandlers : public test::StageHandlerTest {
protected:
    // The parsers start behind the opcode, so the reader begins two bytes in and length is clamped
    // to what follows. The reader is built on a pointer into the packet's own bytes: keep the
    // packet in a named variable and append nothing to it while reading.
    static PacketReader body_reader(const Packet& packet, size_t length = SIZE_MAX) {
        const std::vector<uint8_t>& body = packet.body();
        return PacketReader(reinterpret_cast<const int8_t*>(body.data()) + 2, std::min(body.size() - 2, length));
    }

    // The chat lines one packet adds.
    std::vector<std::string> lines_of(const Packet& packet) {
        // Counting first lets many packets share one chat log: a packet that adds nothing gives an
        // empty vector, whatever earlier cases left there.
        const size_t before = chat_lines().size();
        dispatch(packet);
        std::vector<std::string> lines;
        for (size_t i = before; i < chat_lines().size(); ++i) {
            EXPECT_EQ(chat_lines()[i].type, ChatLineType::NOTICE);
            lines.push_back(chat_lines()[i].text);
        }
        return lines;
    }

    // Appends one event entry and returns the same packet, so calls can be nested to write several
    // entries in a row. The entry count in front of them is the caller's job: write it first and
    // keep it in step with the calls.
    static Packet& put_event(Packet& p, const std::string& name, std::vector<std::pair<int32_t, int16_t>> rewards) {
        p.i8(2).str(name).str("Double drops").i32(90).i16(150).i8(5).i16(static_cast<int16_t>(rewards.size()));
        for (const auto& [item, count] : rewards) p.i32(item).i16(count);
        return p;
    }
};

TEST_F(EventHandlers, ChatLines) {
    using Lines = std::vector<std::string>;
    struct Case {
        Packet packet;
        Lines lines;
    };
    // An empty list of lines means the packet must stay silent. Negative values show which fields
    // are signed, such as the quiz number -7 that prints as "3--7". Ranks past 4 print "?", and
    // the byte 255, which is -1 when read as signed, must do so too.
    const Case cases[] = {
        {Packet(145).i8(1).i8(3).i16(-7), {"[OX Quiz] Question 3--7: Move to O or X!"}},
        {Packet(145).i8(0).i8(3).i16(7), {}},
        {Packet(146).i8(9), {"[Event] A GM event is starting - follow the instructions."}},
        {Packet(157).i32(-40), {"[Pyramid] Gauge: -40"}},
        {Packet(158).i8(0).i32(1200), {"[Pyramid] Rank S - EXP: 1200"}},
        {Packet(158).i8(4).i32(0), {"[Pyramid] Rank D - EXP: 0"}},
        {Packet(158).i8(5).i32(0), {"[Pyramid] Rank ? - EXP: 0"}},
        {Packet(158).i8(static_cast<int8_t>(255)).i32(0), {"[Pyramid] Rank ? - EXP: 0"}},
        {Packet(207).i8(1).i8(2), {"[Dojo] Warping to next floor!"}},
        {Packet(271).i32(1).i32(2).str("Hello all").str("Ann").i16(0).i16(0), {"[Kite] Ann: Hello all"}},
        {Packet(272).i8(0).i32(5), {"[Kite] A kite has been removed."}},
        {Packet(281).i8(1).i32(300).i32(-2).i16(0).i8(0).i16(0).i8(0), {"[Snowball] Team 1 HP: 300 | Team 2 HP: -2"}},
        {Packet(281).i8(0).zeros(21), {}},
        {Packet(282).i8(0).i32(75), {"[Snowball] Hit! Damage: 75"}},
        {Packet(283).i8(-1).i32(0), {"[Snowball] Team -1 event update!"}},
        {Packet(285).i16(-3).i16(0).i8(2), {"[Coconut] Hit id=-3 type=2"}},
        {Packet(286).i16(4).i16(-1), {"[Coconut] Score: Team 1 = 4 | Team 2 = -1"}},
        {Packet(315).i8(-1).i8(3), {"[Tournament] State update: -1/3"}},
        {Packet(316), {"[Tournament] Match table received."}},
        {Packet(317).i8(0).i8(1).i32(0).i32(0), {"[Tournament] Prize items set."}},
        {Packet(317).i8(0).i8(0), {}},
        {Packet(318).i8(7), {"[Tournament] UEW state: 7"}},
    };
    for (const Case& c : cases) {
        // The failure message rebuilds the opcode from the first two bytes, low byte first: 281 is
        // stored as 25 and 1, and 25 + 256 = 281.
        EXPECT_EQ(lines_of(c.packet), c.lines) << c.packet.body()[0] + 256 * c.packet.body()[1];
    }
    EXPECT_STREQ(pyramid_rank_letter(1), "A");
    // A cut body shows nothing; without the chat bar nothing shows.
    std::string before = snapshot();
    dispatch(Packet(315).i8(1));
    dispatch(Packet(281).i8(1).i32(3));
    // Nineteen bytes, one short of the twenty that must follow a zero first byte.
    dispatch(Packet(281).i8(0).zeros(19));
    EXPECT_EQ(snapshot(), before);
    close_chat_bar();
    // Closing the chat bar may itself change the snapshot, so the baseline is taken again.
    before = snapshot();
    dispatch(Packet(146));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(EventHandlers, SnowballIdleReadsItsTwentyBytes) {
    Packet idle(281);
    idle.i8(0).zeros(20);
    const size_t lines = chat_lines().size();
    EXPECT_EQ(dispatch(idle), "");
    EXPECT_EQ(chat_lines().size(), lines);
}

// The refusal goes to the status messenger and not to the chat. With a fresh messenger the list
// holds just this message, so front() is the right one. Once the messenger is closed, the same
// packet has nowhere to write.
TEST_F(EventHandlers, KiteRefusalIsAStatusMessageOnly) {
    fresh_messenger();
    const size_t lines = chat_lines().size();
    dispatch(Packet(270));
    EXPECT_EQ(status_lines(), (std::vector<std::string>{"Cannot place a kite here."}));
    EXPECT_EQ(messenger().get_status_infos().front().text.get_color(), Text::RED);
    EXPECT_EQ(chat_lines().size(), lines);
    close_messenger();
    const std::string before = snapshot();
    dispatch(Packet(270));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(EventHandlers, EventList) {
    Packet list(195);
    list.i16(2);
    // The inner call writes Harvest and returns the list, to which the outer call adds Fair. That
    // makes the two entries announced by the count above.
    put_event(put_event(list, "Harvest", {{2000000, 3}, {2000001, -1}}), "Fair", {});
    PacketReader reader = body_reader(list);
    const auto entries = read_event_list(reader);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    const EventEntry& harvest = (*entries)[0];
    EXPECT_EQ(harvest.icon, 2);
    EXPECT_EQ(harvest.name, "Harvest");
    EXPECT_EQ(harvest.text, "Double drops");
    EXPECT_EQ(harvest.seconds_left, 90);
    EXPECT_EQ(harvest.longest, 90);
    EXPECT_EQ(harvest.rate, 150);
    EXPECT_TRUE(harvest.show_rewards);
    ASSERT_EQ(harvest.rewards.size(), 2u);
    EXPECT_EQ(harvest.rewards[1].item_id, 2000001);
    EXPECT_EQ(harvest.rewards[1].count, -1);
    EXPECT_TRUE((*entries)[1].rewards.empty());

    const Packet no_entries = Packet(195).i16(0);
    PacketReader empty = body_reader(no_entries);
    const auto none = read_event_list(empty);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    const Packet negative_count = Packet(195).i16(-1).i8(1);
    PacketReader negative = body_reader(negative_count);
    // A negative count is refused without an exception, and reading stops right behind it, so the
    // extra byte is still there. A count of 0 is different: it gives a valid list that is empty.
    EXPECT_FALSE(read_event_list(negative));
    EXPECT_EQ(negative.remaining(), 1u);

    // A cut list hands nothing on.
    for (size_t length = 0; length < list.body().size() - 2; ++length) {
        // Length 0 lacks even the entry count, and the longest cut lacks one byte of the last
        // entry.
        PacketReader cut = body_reader(list, length);
        EXPECT_THROW(read_event_list(cut), PacketError) << length;
    }
    const std::string before = snapshot();
    dispatch(list);
    dispatch(Packet(195).i16(-1));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(EventHandlers, EventListReachesTheEventWindowEvenHidden) {
    Packet list(195);
    list.i16(2);
    put_event(put_event(list, "Harvest", {{2000000, 3}}), "Fair", {});
    UIEvent* window = ui.state().put<UIEvent>();
    // A hidden window stays in the UI state, so the handler must find it there whether or not it
    // is active.
    window->deactivate();
    dispatch(list);
    ASSERT_EQ(window->get_events().size(), 2u);
    EXPECT_EQ(window->get_events()[0].name, "Harvest");
    EXPECT_EQ(window->get_events()[1].name, "Fair");

    // A cut list or a negative count leaves the window's list as it is.
    Packet one(195);
    put_event(one.i16(1), "Solo", {});
    // body() includes the two opcode bytes and the length does not, so size() - 3 drops exactly
    // the last byte.
    dispatch(one, one.body().size() - 3);
    dispatch(Packet(195).i16(-1));
    EXPECT_EQ(window->get_events().size(), 2u);
    dispatch(one);
    // The new list replaces the old one instead of being added to it: two entries become one.
    ASSERT_EQ(window->get_events().size(), 1u);
    EXPECT_EQ(window->get_events()[0].name, "Solo");
}

TEST_F(EventHandlers, AvatarMegaphoneReadsLinesAndLook) {
    testserver::WireLook look;
    look.female = true;
    look.face = 21000;
    look.equips = {{5, 1040002}};
    Packet banner(111);
    banner.i32(5390000).str("Ann").str("one").str("").str("three").str("four").i32(0).i8(0);
    testserver::put_look(banner, look);
    PacketReader reader = body_reader(banner);
    const AvatarBannerRecord record = read_avatar_banner(reader);
    // Nothing may be left over; a look read too short would show up here as unread bytes.
    EXPECT_FALSE(reader.available());
    EXPECT_EQ(record.item_id, 5390000);
    EXPECT_EQ(record.sender, "Ann");
    EXPECT_EQ(record.lines, (std::array<std::string, 4>{"one", "", "three", "four"}));
    EXPECT_TRUE(record.look.female);
    EXPECT_EQ(record.look.face, 21000);
    EXPECT_EQ(record.look.equips.at(5), 1040002);

    const std::string before = snapshot();
    EXPECT_EQ(dispatch(Packet(112).i8(0)), "");
    EXPECT_NE(dispatch(Packet(112)), "");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(dispatch(banner), "");
}

TEST_F(EventHandlers, AvatarMegaphoneReplacesTheBannerAndIsTakenDown) {
    const auto megaphone = [](const std::string& sender, const std::string& line) {
        Packet p(111);
        p.i32(5390002).str(sender).str(line).str("").str("").str("").i32(0).i8(0);
        testserver::put_look(p, testserver::WireLook{});
        return p;
    };
    EXPECT_EQ(dispatch(megaphone("Ann", "first")), "");
    UIAvatarBanner* first = UI::get().get_element<UIAvatarBanner>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->is_active());
    EXPECT_EQ(first->get_sender_name().get_text(), "Ann");

    // A second one takes the place of the showing banner.
    EXPECT_EQ(dispatch(megaphone("Bo", "second")), "");
    UIAvatarBanner* second = UI::get().get_element<UIAvatarBanner>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->is_active());
    EXPECT_EQ(second->get_sender_name().get_text(), "Bo");
    // The three empty strings add no line to the window, although the record has four slots.
    ASSERT_EQ(second->get_lines().size(), 1u);
    EXPECT_EQ(second->get_lines()[0].get_text(), "second");
    // The replacement starts with the full display time, not with what was left of the first
    // banner's.
    EXPECT_EQ(second->get_remaining(), AvatarBannerRecord::DISPLAY_MS);

    // A cut one leaves it as it was.
    const Packet cut = megaphone("Cy", "third");
    // This drops the last four bytes. Sender and lines are still complete, so a handler that
    // updated the banner while reading would show "Cy" here.
    EXPECT_NE(dispatch(cut, cut.body().size() - 6), "");
    ASSERT_EQ(UI::get().get_element<UIAvatarBanner>(), second);
    EXPECT_EQ(second->get_sender_name().get_text(), "Bo");
    EXPECT_TRUE(second->is_active());

    EXPECT_EQ(dispatch(Packet(112).i8(0)), "");
    EXPECT_EQ(UI::get().get_element<UIAvatarBanner>(), nullptr);
}

}  // namespace
}  // namespace pq
