// NPC answers: dialogue and shop tell the response tracker, poses and scripts.
#include "world_fixture.h"

#include "net/handlers/world/npc_dialogue_handler.h"
#include "net/handlers/world/open_npc_shop_handler.h"

namespace pq {
namespace {

using testserver::Packet;
using test::spawn_npc;

// Type 0 is the default. For type 3 a test appends the three numbers of the range behind the text.
Packet dialogue(int32_t npc, int8_t type = 0) {
    return std::move(Packet(304).i8(4).i32(npc).i8(type).i8(0).str("Hello there"));
}

// A shop row: k = 1 leaves value 3 out.
Packet& row(Packet& packet, int32_t item, int16_t k) {
    // The number k decides the length of the row: 22 bytes when it is 1, and 28 otherwise, because
    // four zero bytes and value 3 are added.
    packet.i32(item).i32(100).i32(1).i32(2).zeros(2).i16(k);
    if (k != 1)
        packet.zeros(4).i16(3);
    return packet.i16(4);
}

// Each test starts with an answer from NPC 2100 outstanding, as if the player had just spoken to
// it.
class NpcAnswers : public test::WorldHandlerTest {
protected:
    NpcAnswers() { NpcResponseTracker::get().mark_pending(2100); }
    // Puts a test window in the shop's place, so a shop packet finds one open.
    void open_shop() { ui.state().put<test::TypedWindow<UIElement::SHOP>>(&ui.events); }
};

TEST_F(NpcAnswers, DialogueAndShopResolveTheNamedNpc) {
    NpcResponseTracker& tracker = NpcResponseTracker::get();
    const uint64_t revision = tracker.get_revision();
    // Input is switched off first, so that the later check proves the dialogue switched it on
    // again.
    ui.ui().disable();
    EXPECT_EQ(dispatch(dialogue(2100)), "");
    EXPECT_FALSE(tracker.is_pending(2100));
    // Resolving a request moves the revision by exactly one.
    EXPECT_EQ(tracker.get_revision(), revision + 1);
    EXPECT_TRUE(ui.ui().is_enabled());

    tracker.mark_pending(2100);
    // The packet names the NPC and ends there, without a row count; that is enough to resolve the
    // request.
    EXPECT_EQ(dispatch(Packet(305).i32(2100)), "");
    EXPECT_FALSE(tracker.is_pending(2100));

    tracker.mark_pending(2100);
    open_shop();
    Packet shop(305);
    // One short row followed by the currency, so this shop is complete, unlike the one above.
    row(shop.i32(2100).i16(1), 2000000, 1).i32(4001000);
    EXPECT_EQ(dispatch(shop), "");
    EXPECT_FALSE(tracker.is_pending(2100));
}

TEST_F(NpcAnswers, AnAnswerForANeverAskedNpcMovesNothing) {
    NpcResponseTracker& tracker = NpcResponseTracker::get();
    const uint64_t revision = tracker.get_revision();
    dispatch(dialogue(2200));
    dispatch(Packet(305).i32(2200));
    // An unchanged revision shows that neither answer was taken for the one 2100 still owes.
    EXPECT_EQ(tracker.get_revision(), revision);
    EXPECT_TRUE(tracker.is_pending(2100));
    EXPECT_FALSE(tracker.is_pending(2200));
}

TEST_F(NpcAnswers, ACutAnswerLeavesTheNpcPending) {
    // Disabled here so that a cut dialogue which re-enabled input would be noticed.
    ui.ui().disable();
    expect_cuts_change_nothing(dialogue(2100));
    EXPECT_FALSE(ui.ui().is_enabled());
    EXPECT_TRUE(NpcResponseTracker::get().is_pending(2100));
    open_shop();
    Packet shop(305);
    // The inner call writes its row first: item 2000000 in the short form, then 2000001 in the
    // long one.
    row(row(shop.i32(2100).i16(2), 2000000, 1), 2000001, 0);
    expect_cuts_change_nothing(shop);
    EXPECT_TRUE(NpcResponseTracker::get().is_pending(2100));
    // Three seconds later the request runs out.
    test::TrackerClock::now_ns += 3'000'000'000;
    // The clock alone was moved; the request is dropped during this step.
    step();
    EXPECT_FALSE(NpcResponseTracker::get().is_pending(2100));
}

TEST_F(NpcAnswers, ShopRowsByTheirForm) {
    const struct {
        const char* name;
        Packet body;
        size_t length;
        size_t rows;
        int32_t currency;
    } cases[] = {
        {"k = 1", std::move(row(Packet(305).i16(1), 2000000, 1)), 2 + 22, 1, 0},
        {"k = 0", std::move(row(Packet(305).i16(1), 2000000, 0)), 2 + 28, 1, 0},
        {"with a currency", std::move(row(Packet(305).i16(1), 2000000, 2).i32(4001000)), 2 + 28 + 4, 1, 4001000},
        {"a negative count", std::move(Packet(305).i16(-1).i32(4001000)), 2 + 4, 0, 4001000},
        {"no rows", std::move(Packet(305).i16(0)), 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::Body body(c.body);
        // Checks the helper itself: 2 bytes of count, 22 or 28 for the row, and 4 for a currency.
        EXPECT_EQ(body.bytes.size(), c.length);
        PacketReader reader = body.reader();
        const ShopContents contents = read_shop_contents(reader);
        EXPECT_FALSE(reader.available());
        EXPECT_EQ(contents.rows.size(), c.rows);
        // The currency may be missing and is then 0. A negative count gives no rows, but the
        // currency behind it is still read.
        EXPECT_EQ(contents.currency, c.currency);
    }
    // A short row followed by a long one shows that the second starts at the right byte: six bytes
    // too many read for the first would shift its fields.
    const test::Body body(std::move(row(row(Packet(305).i16(2), 2000000, 1), 2000001, 0)));
    PacketReader reader = body.reader();
    const ShopContents contents = read_shop_contents(reader);
    ASSERT_EQ(contents.rows.size(), 2u);
    EXPECT_EQ(contents.rows[0].item_id, 2000000);
    EXPECT_FALSE(contents.rows[0].has_value3);
    // Without value 3 the field is 0, so has_value3 is what tells a missing value from a real 0.
    EXPECT_EQ(contents.rows[0].value3, 0);
    EXPECT_EQ(contents.rows[0].value4, 4);
    EXPECT_TRUE(contents.rows[1].has_value3);
    EXPECT_EQ(contents.rows[1].value3, 3);
    EXPECT_EQ(contents.rows[1].price, 100);
    EXPECT_EQ(contents.rows[1].value1, 1);
    EXPECT_EQ(contents.rows[1].value2, 2);
}

TEST_F(NpcAnswers, ANumberQuestionCarriesItsRangeWhenWhole) {
    // Default, minimum and maximum follow the text in that order, 12 bytes together.
    const test::Body whole(std::move(dialogue(2100, 3).i32(5).i32(1).i32(10)));
    PacketReader reader = whole.reader();
    const NpcDialogue line = read_npc_dialogue(reader);
    EXPECT_EQ(line.npc, 2100);
    EXPECT_EQ(line.text, "Hello there");
    EXPECT_TRUE(line.has_range);
    EXPECT_EQ(line.default_number, 5);
    EXPECT_EQ(line.minimum, 1);
    EXPECT_EQ(line.maximum, 10);

    // The tail has 4 + 4 + 2 + 1 = 11 bytes, one too few, so the range is dropped as a whole
    // instead of being half filled.
    const test::Body short_tail(std::move(dialogue(2100, 3).i32(5).i32(1).i16(10).i8(0)));
    PacketReader short_reader = short_tail.reader();
    EXPECT_FALSE(read_npc_dialogue(short_reader).has_range);

    // The same 12 bytes behind a type 0 line are not taken as a range.
    const test::Body other(std::move(dialogue(2100, 0).i32(5).i32(1).i32(10)));
    PacketReader other_reader = other.reader();
    EXPECT_FALSE(read_npc_dialogue(other_reader).has_range);
}

TEST_F(NpcAnswers, ActionsSetTheStance) {
    dispatch(spawn_npc(1, 2100));
    step();
    // The order matters: 0 follows "move" and 7 follows "say", so both must set "stand"
    // themselves. Action 7 shows that an unknown number also ends in "stand".
    const struct {
        int8_t action;
        const char* stance;
    } cases[] = {{1, "move"}, {0, "stand"}, {2, "say"}, {7, "stand"}};
    for (const auto& c : cases) {
        EXPECT_EQ(dispatch(Packet(260).i32(1).i8(c.action).i8(9)), "");
        EXPECT_EQ(npc(1)->get_stance(), c.stance) << int{c.action};
    }
    // Too short, no action byte, or another oid: nothing.
    dispatch(Packet(260).i32(1).i8(1));
    // Recorded while the NPC is in its "move" stance, so a missing action byte read as 0 would
    // show as a change to "stand".
    const std::string before = world();
    EXPECT_EQ(dispatch(Packet(260).i16(1)), "");
    EXPECT_EQ(dispatch(Packet(260).i32(1)), "");
    EXPECT_EQ(dispatch(Packet(260).i32(99).i8(0)), "");
    EXPECT_EQ(world(), before);
}

TEST_F(NpcAnswers, ScriptedTemplatesMarkEveryNpcOfThem) {
    // Two NPCs share template 2100 and one has 2200: a script is tied to the template, so one
    // record has to mark both of the first.
    dispatch(spawn_npc(1, 2100));
    dispatch(spawn_npc(2, 2100));
    dispatch(spawn_npc(3, 2200));
    step();
    // An empty body, or a count without records, is whole.
    expect_cuts_change_nothing(std::move(Packet(263).i8(1).i32(2100).str("script").i32(0).i32(0)), {0, 1});
    Packet scripts(263);
    // No NPC of template 9999 is on the map; its record is read and has no effect on the others.
    scripts.i8(2).i32(2100).str("script").i32(0).i32(0).i32(9999).str("").i32(0).i32(0);
    EXPECT_EQ(dispatch(scripts), "");
    EXPECT_TRUE(npc(1)->is_scripted());
    EXPECT_TRUE(npc(2)->is_scripted());
    EXPECT_FALSE(npc(3)->is_scripted());
    // A count beyond the records stops where the bytes end.
    EXPECT_EQ(dispatch(std::move(Packet(263).i8(100).i32(2200).str("").i32(0).i32(0))), "");
    // The count claims 100 records and one is present; that one must still be applied.
    EXPECT_TRUE(npc(3)->is_scripted());
}

}  // namespace
}  // namespace pq
