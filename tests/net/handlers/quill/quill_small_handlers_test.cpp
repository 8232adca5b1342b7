// The small Quill packets: domes, boss warnings, the day clock, the stat
// rules, critical reports, balloons, moves, heals and the quest goals, and
// the three opcodes of the family that have no handler.
#include "../../../support/stage_handler_fixture.h"

#include "character/char.h"
#include "character/other_char.h"
#include "character/stats/basic_stat.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "gameplay/map/day_cycle.h"
#include "gameplay/stage/stage.h"
#include "nxwrite/nx_writer.h"
#include "testserver/field_wire.h"
#include "ui/windows/quest/quest_tracker_data.h"
#include "ui/windows/quest/ui_quest_tracker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// A dome packet of id 7 with the given counts; the ids 100 + i.
Packet quill_dome_packet(int32_t duration, int32_t first_count, int32_t second_count) {
    Packet p(408);
    // The dome's id, owner, centre, radius, height and depth stay fixed, so a second packet meets
    // the same dome 7.
    p.i32(7).i32(11).i32(2001).i16(300).i16(-40).i16(120).i16(90).i16(5).i32(duration);
    // The cast keeps the low 16 bits, so a count of 0xFFFF goes out as two 0xff bytes.
    p.i16(static_cast<int16_t>(first_count));
    // At most 300 ids are written, whatever the count says. With 0xFFFF the packet therefore holds
    // fewer ids than it announces.
    for (int32_t i = 0; i < first_count && i < 300; ++i) p.i32(100 + i);
    p.i16(static_cast<int16_t>(second_count));
    for (int32_t i = 0; i < second_count && i < 300; ++i) p.i32(200 + i);
    return p;
}

// A stat-rules packet of n entries (i + 1, i + 10, i + 100).
Packet quill_stats_packet(int n) {
    Packet p(411);
    // The stat points, then the count of entries in one byte.
    p.i16(25).i8(static_cast<int8_t>(n));
    for (int i = 0; i < n; ++i) p.i16(static_cast<int16_t>(i + 1)).i16(static_cast<int16_t>(i + 10)).i32(i + 100);
    // The limit comes behind the entries, so it is read correctly only if the reader has gone past
    // every one of them.
    p.i16(999);
    return p;
}

// Tests of small handlers that write to several global places: the day clock, the quest goals,
// nx_etc and two environment variables. The state is reset before and after each test, because a
// test may start after one that stopped half-way.
class QuillHandlers : public test::StageHandlerTest {
protected:
    QuillHandlers() { reset_quill_small_state(); }
    ~QuillHandlers() override {
        reset_quill_small_state();
        // A failed ASSERT leaves a test before its own clean-up, and nx_etc would then still refer
        // to that test's file.
        nx_etc = NxNode();
    }
    static void reset_quill_small_state() {
        DayCycle::reset();
        // The variables may also be set in the shell that runs the tests. A local test clock makes
        // packet 410 do nothing, which would fail the clock tests.
        unsetenv("LARKSPIRE_DAYTIME");
        unsetenv("LARKSPIRE_DAYSPEED");
        reset_quest_tracker_data();
    }

    Combat& combat() { return Stage::get().get_combat(); }

    // Another character at once, with that name.
    OtherChar& spawn_other(int32_t oid, const std::string& name) {
        testserver::WireCharSpawn wire;
        wire.oid = oid;
        wire.name = name;
        EXPECT_EQ(dispatch(testserver::spawn_char(wire)), "");
        Stage& stage = Stage::get();
        // The characters are updated once between the packet and the lookup, so the caller gets
        // one it can use without running the stage.
        stage.get_chars().update(stage.get_physics());
        OtherChar* other = stage.get_chars().get_char(oid);
        EXPECT_NE(other, nullptr);
        return *other;
    }

    // Everything these packets write beside the fixture's snapshot.
    std::string quill_state() {
        // The state as one text, so that a single comparison covers it and a failure prints both
        // sides. What a new handler writes has to be added here, or the checks that nothing
        // changed will miss it.
        std::ostringstream out;
        out << snapshot() << "\ndomes";
        for (const Combat::Dome& dome : combat().get_domes())
            out << ' ' << dome.id << ':' << dome.steps << ':' << dome.member_chars.size() << ':'
                << dome.member_mobs.size();
        out << "\ncrits";
        for (const Combat::CritNote& note : combat().get_pending_crits())
            out << ' ' << note.mob << ':' << note.damage << ':' << note.value;
        // The speed stands for the clock; the minute may move on between two calls and would make
        // equal states differ.
        out << "\nclock " << DayCycle::speed();
        const CharStats& stats = player().get_stats();
        out << "\ncustom " << stats.has_custom_stats() << ' ' << stats.get_stat_points() << ' ' << stats.get_custom_limit();
        for (size_t i = 0; i < CharStats::CUSTOM_STAT_COUNT; ++i)
            out << ' ' << stats.get_custom_points()[i] << '/' << stats.get_custom_gain()[i] << '/'
                << stats.get_custom_value()[i];
        const QuestTrackerList& goals = quest_tracker_list();
        // With the version in the text, replacing the goals by an equal list shows as a change
        // too.
        out << "\ngoals v" << goals.version;
        for (const QuestTrackerEntry& goal : goals.entries)
            out << ' ' << goal.objective_id << ':' << goal.item_id << ':' << goal.needed;
        return out.str();
    }

    // Every cut of the packet before its end fails and changes nothing.
    void expect_every_cut_changes_nothing(const Packet& packet) {
        const std::string before = quill_state();
        // body() starts with the two opcode bytes, while a cut counts from behind them. The full
        // length is left out, since that packet would succeed.
        const size_t length = packet.body().size() - 2;
        for (size_t cut = 0; cut < length; ++cut) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            EXPECT_NE(dispatch(packet, cut).find("Error:"), std::string::npos);
            EXPECT_EQ(quill_state(), before);
        }
    }
};

TEST_F(QuillHandlers, DomeIsHandedOnWhole) {
    EXPECT_EQ(dispatch(quill_dome_packet(800, 2, 3)), "");
    ASSERT_EQ(combat().get_domes().size(), 1u);
    const Combat::Dome& dome = combat().get_domes()[0];
    EXPECT_EQ(dome.id, 7);
    EXPECT_EQ(dome.owner, 11);
    EXPECT_EQ(dome.centre, Point<int16_t>(300, -40));
    EXPECT_EQ(dome.radius, 120);
    EXPECT_EQ(dome.height, 90);
    EXPECT_EQ(dome.depth, 5);
    // The duration of 800 comes back as 100 steps, so one step stands for 8 of its units.
    EXPECT_EQ(dome.steps, 100);
    EXPECT_EQ(dome.member_chars, (decltype(dome.member_chars){100, 101}));
    EXPECT_EQ(dome.member_mobs, (decltype(dome.member_mobs){200, 201, 202}));

    // Lists of 200 ids are the most a dome holds.
    EXPECT_EQ(dispatch(quill_dome_packet(800, 200, 200)), "");
    // The packet has id 7 again, so it replaces the dome instead of adding a second. The list is
    // fetched anew, as the reference above belongs to the replaced dome.
    ASSERT_EQ(combat().get_domes().size(), 1u);
    EXPECT_EQ(combat().get_domes()[0].member_chars.size(), 200u);
    EXPECT_EQ(combat().get_domes()[0].member_mobs.size(), 200u);
}

TEST_F(QuillHandlers, DomeCountsOverTheLimitDropThePacket) {
    // A dome has to stand first: the packets below carry its id and a duration of 0, which would
    // remove it.
    ASSERT_EQ(dispatch(quill_dome_packet(800, 1, 1)), "");
    const std::string before = quill_state();
    struct Case {
        const char* name;
        int32_t first;
        int32_t second;
    };
    // 201 is the first count over the limit. 0xFFFF would be -1 as a signed short and slip under
    // an upper bound, so it shows that the count is taken as unsigned.
    const Case cases[] = {
        {"first count 201", 201, 0},
        {"first count 0xFFFF", 0xFFFF, 0},
        {"second count 201", 0, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Neither set nor removed, whatever follows the count.
        EXPECT_EQ(dispatch(quill_dome_packet(0, c.first, c.second)), "");
        EXPECT_EQ(quill_state(), before);
    }
    // A duration of 0 removes the dome of that id.
    EXPECT_EQ(dispatch(quill_dome_packet(0, 0, 0)), "");
    EXPECT_TRUE(combat().get_domes().empty());
}

TEST_F(QuillHandlers, DayClockSpeed) {
    struct Case {
        const char* name;
        std::vector<int32_t> speed;  // empty: the time alone
        int32_t expected;
    };
    const Case cases[] = {
        {"time alone", {}, 1},
        {"speed 60", {60}, 60},
        {"speed 0", {0}, 1},
        {"speed -5", {-5}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DayCycle::reset();
        // Sets a speed of 7 first, so that an expected 1 has to come from the second packet and
        // not from the reset.
        ASSERT_EQ(dispatch(Packet(410).i64(3600000).i32(7)), "");
        Packet p(410);
        p.i64(43200000);
        // Runs once or not at all: without a speed the packet ends after its eight bytes of time,
        // and the speed becomes 1.
        for (const int32_t speed : c.speed) p.i32(speed);
        EXPECT_EQ(dispatch(p), "");
        EXPECT_EQ(DayCycle::speed(), c.expected);
    }
}

TEST_F(QuillHandlers, DayClockWithACutSpeedChangesNothing) {
    ASSERT_EQ(dispatch(Packet(410).i64(0).i32(7)), "");
    // One to three bytes of speed: the read fails before the clock is set.
    for (const size_t extra : {1u, 2u, 3u}) {
        SCOPED_TRACE(extra);
        // The time takes 8 bytes, so these cuts leave 9 to 11. Exactly 8 is missing from both
        // loops because the time alone is a valid packet.
        EXPECT_NE(dispatch(Packet(410).i64(5).i32(60), 8 + extra).find("Opcode [410] Error:"), std::string::npos);
        EXPECT_EQ(DayCycle::speed(), 7);
    }
    // Cut inside the time: nothing either.
    for (size_t cut = 0; cut < 8; ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_NE(dispatch(Packet(410).i64(5).i32(60), cut).find("Opcode [410] Error:"), std::string::npos);
        EXPECT_EQ(DayCycle::speed(), 7);
    }
}

TEST_F(QuillHandlers, DayClockYieldsToTheLocalTestClock) {
    NxWriter etc;
    // The four phases add up to the whole cycle: 10 + 60 + 10 + 40 = 120 minutes.
    const std::pair<const char*, int64_t> keys[] = {
        {"dayCycleMin", 120}, {"dawnMin", 10},   {"dayMin", 60},          {"duskMin", 10},
        {"nightMin", 40},     {"dawnTint", 30},  {"duskTint", 40},        {"nightTint", 50},
        {"nightDarkness", 80}, {"dawnColor", 1}, {"duskColor", 2},        {"nightColor", 3}};
    for (const auto& [key, value] : keys) etc.root()["QuillBalance.img"][key] = value;
    const std::string path = (dir.path() / "Etc.nx").string();
    etc.save(path);
    // Stays in scope for the rest of the test, since nx_etc refers to its root.
    const NxFile etc_file(path);
    nx_etc = etc_file.root();
    // Has to be set before load(), after which test_override() is expected to be true.
    setenv("LARKSPIRE_DAYTIME", "midnight", 1);
    // Keeps what load() writes to stderr out of the test's output; the captured text is thrown
    // away.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(DayCycle::load());
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(DayCycle::test_override());
    const double minute = DayCycle::current_minute();

    // The packet is read without an error, but neither its time nor its speed of 60 is taken over.
    EXPECT_EQ(dispatch(Packet(410).i64(43200000).i32(60)), "");
    EXPECT_EQ(DayCycle::speed(), 1);
    // Half a minute of tolerance, because the clock may run on between the two readings.
    EXPECT_NEAR(DayCycle::current_minute(), minute, 0.5);
    // Cleared here while etc_file still exists; it is destroyed at the end of the test, before the
    // fixture's destructor runs.
    nx_etc = NxNode();
}

TEST_F(QuillHandlers, StatRulesFillSixSlotsAndRebuildTheStats) {
    // The totals are rebuilt from the basic statistics only by recalc_stats.
    player().get_stats().set_stat(BasicStat::STR, 321);
    // If the total were 321 already, the same check after the packet would prove nothing.
    ASSERT_NE(player().get_stats().get_total(EquipStat::STR), 321);

    EXPECT_EQ(dispatch(quill_stats_packet(6)), "");
    const CharStats& stats = player().get_stats();
    EXPECT_TRUE(stats.has_custom_stats());
    EXPECT_EQ(stats.get_stat_points(), 25);
    EXPECT_EQ(stats.get_custom_limit(), 999);
    EXPECT_EQ(stats.get_custom_points(), (CharStats::CustomValues{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(stats.get_custom_gain(), (CharStats::CustomValues{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(stats.get_custom_value(), (CharStats::CustomValues{100, 101, 102, 103, 104, 105}));
    // The total has caught up with set_stat, so the handler itself ran the recalculation.
    EXPECT_EQ(stats.get_total(EquipStat::STR), 321);

    // A shorter list clears the slots it does not fill, the gains too.
    EXPECT_EQ(dispatch(quill_stats_packet(2)), "");
    EXPECT_EQ(stats.get_custom_points(), (CharStats::CustomValues{1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(stats.get_custom_gain(), (CharStats::CustomValues{10, 11, 0, 0, 0, 0}));
    EXPECT_EQ(stats.get_custom_value(), (CharStats::CustomValues{100, 101, 0, 0, 0, 0}));

    // Entries past the sixth are read and dropped: the last value follows.
    EXPECT_EQ(dispatch(quill_stats_packet(8)), "");
    EXPECT_EQ(stats.get_custom_points(), (CharStats::CustomValues{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(stats.get_custom_limit(), 999);

    // Negative shorts keep their sign.
    EXPECT_EQ(dispatch(Packet(411).i16(-2).i8(1).i16(-3).i16(-4).i32(-5).i16(-6)), "");
    EXPECT_EQ(stats.get_custom_points()[0], -3);
    EXPECT_EQ(stats.get_custom_gain()[0], -4);
    EXPECT_EQ(stats.get_custom_value()[0], -5);
    EXPECT_EQ(stats.get_custom_limit(), -6);

    // The slots now hold the negative values from above, so even a cut behind the sixth entry
    // would show if the entries were stored while being read.
    expect_every_cut_changes_nothing(quill_stats_packet(8));
}

TEST_F(QuillHandlers, CriticalReportsInOrder) {
    Packet p(412);
    // Mob 1001 comes twice with another report in between: its two reports must be neither merged
    // nor moved together. The value 0 of the second report is kept as well.
    p.i8(3).i32(1001).i32(50).i32(75).i32(1002).i32(60).i32(0).i32(1001).i32(70).i32(140);
    // Runs before the full packet, while no reports are pending.
    expect_every_cut_changes_nothing(p);
    EXPECT_EQ(dispatch(p), "");
    std::vector<std::string> notes;
    for (const Combat::CritNote& note : combat().get_pending_crits())
        notes.push_back(std::to_string(note.mob) + ":" + std::to_string(note.damage) + ":" + std::to_string(note.value));
    EXPECT_EQ(notes, (std::vector<std::string>{"1001:50:75", "1002:60:0", "1001:70:140"}));

    // A count of 255 is read as unsigned.
    Packet many(412);
    many.i8(-1);
    for (int i = 0; i < 255; ++i) many.i32(i).i32(1).i32(2);
    EXPECT_EQ(dispatch(many), "");
    // The 3 reports from above are still pending and the 255 new ones are added behind them.
    EXPECT_EQ(combat().get_pending_crits().size(), 258u);
}

TEST_F(QuillHandlers, BalloonStylesAndText) {
    OtherChar& ann = spawn_other(40, "Ann");
    struct Case {
        int8_t sent;
        int8_t shown;
    };
    // The styles 0, 1, 2 and 4 are shown as sent, and the others tried here fall back to 0. 200 is
    // the byte -56, so it also covers the negative side.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 4}, {5, 0}, {static_cast<int8_t>(200), 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.sent});
        EXPECT_EQ(dispatch(std::move(Packet(413).i32(40).i8(c.sent).str("hi"))), "");
        EXPECT_EQ(ann.get_balloon_style(), c.shown);
        // The packet carries just "hi"; the name in front is that of the character with the id.
        EXPECT_EQ(ann.get_chat_balloon().get_text(), "Ann: hi");
        EXPECT_TRUE(ann.get_chat_balloon().is_shown());
    }

    // An id on nobody changes nothing; a cut packet neither.
    const std::string before = quill_state();
    EXPECT_EQ(dispatch(std::move(Packet(413).i32(41).i8(1).str("lost"))), "");
    EXPECT_EQ(quill_state(), before);
    // Ann's balloon is checked directly, since the part of quill_state() written here does not
    // list balloons.
    EXPECT_EQ(ann.get_chat_balloon().get_text(), "Ann: hi");
    expect_every_cut_changes_nothing(std::move(Packet(413).i32(40).i8(2).str("cut")));
    EXPECT_EQ(ann.get_chat_balloon().get_text(), "Ann: hi");
}

TEST_F(QuillHandlers, MovesAndHealsOnAnUnknownIdChangeNothing) {
    // Ann's id is one below the 41 used in the packets, so there is another character that must
    // stay untouched.
    spawn_other(40, "Ann");
    const std::string before = quill_state();
    Packet move(420);
    move.i32(41).i32(2001).i8(3).i8(1).i16(0).i16(0).i16(100).i16(0);
    Packet heal(421);
    heal.i32(41).i32(500).i32(0);
    EXPECT_EQ(dispatch(move), "");
    EXPECT_EQ(dispatch(heal), "");
    // The player is no "other character" either.
    EXPECT_EQ(dispatch(std::move(Packet(421).i32(player().get_oid()).i32(500).i32(0))), "");
    EXPECT_EQ(quill_state(), before);
    // The id 41 is on nobody and the cuts still have to fail, so the handler must read the whole
    // packet before it gives up on the id. Returning early would leave these errors out.
    expect_every_cut_changes_nothing(move);
    expect_every_cut_changes_nothing(heal);
}

TEST_F(QuillHandlers, HealShowsANumberOverAnotherCharacter) {
    OtherChar& ann = spawn_other(40, "Ann");
    // Counted before the packet, so the check holds whatever the spawn has left there.
    const size_t numbers = ann.get_damage_numbers().size();
    EXPECT_EQ(dispatch(std::move(Packet(421).i32(40).i32(500).i32(0))), "");
    EXPECT_EQ(ann.get_damage_numbers().size(), numbers + 1);
}

TEST_F(QuillHandlers, QuestGoalsReplaceTheListAndTheTrackerFollows) {
    auto* tracker = ui.state().put<UIQuestTracker>();
    ASSERT_NE(tracker, nullptr);
    // A first list with another goal, so that the next one has something to replace. The version
    // is taken after it and the checks below count from there.
    ASSERT_EQ(dispatch(std::move(Packet(426).i8(1).i32(9).i32(4000009).i16(1))), "");
    const int32_t version = quest_tracker_list().version;

    // n = 5 with two goals: the list ends where the body does.
    Packet p(426);
    // A goal takes 10 bytes: two ints and a short. The body is thus 1 + 2 * 10 = 21 bytes, though
    // its count announces five goals.
    p.i8(5).i32(1).i32(4000000).i16(10).i32(2).i32(4000001).i16(3);
    EXPECT_EQ(dispatch(p), "");
    const QuestTrackerList& goals = quest_tracker_list();
    ASSERT_EQ(goals.entries.size(), 2u);
    EXPECT_EQ(goals.entries[0].objective_id, 1);
    EXPECT_EQ(goals.entries[0].item_id, 4000000);
    EXPECT_EQ(goals.entries[0].needed, 10);
    EXPECT_EQ(goals.entries[1].item_id, 4000001);
    EXPECT_EQ(goals.version, version + 1);
    // The window takes the goals over in update(), not when the packet arrives.
    tracker->update();
    ASSERT_EQ(tracker->get_rows().size(), 2u);
    EXPECT_EQ(tracker->get_rows()[1].item_id, 4000001);

    // A goal cut mid-way keeps the old list and its version.
    for (size_t cut = 0; cut < p.body().size() - 2; ++cut) {
        // After the count (1) and after the first goal (1 + 10 = 11) the body ends between goals.
        // Such a packet is valid and would replace the list, so these two lengths are left out.
        if (cut == 1 || cut == 11)
            continue;  // before a goal: a whole list of none or one
        SCOPED_TRACE(cut);
        const std::string before = quill_state();
        EXPECT_NE(dispatch(p, cut).find("Opcode [426] Error:"), std::string::npos);
        EXPECT_EQ(quill_state(), before);
    }

    // An empty body after the count is an empty list.
    EXPECT_EQ(dispatch(std::move(Packet(426).i8(-1))), "");
    EXPECT_TRUE(goals.entries.empty());
    // Just one more than after the two goals: the failed cuts in between did not raise the
    // version.
    EXPECT_EQ(goals.version, version + 2);
}

TEST_F(QuillHandlers, QuestGoalsOf255) {
    Packet p(426);
    // The byte 0xff has to be read as 255; taken as -1 it would give an empty list.
    p.i8(-1);
    for (int i = 0; i < 255; ++i) p.i32(i).i32(4000000 + i).i16(1);
    EXPECT_EQ(dispatch(p), "");
    EXPECT_EQ(quest_tracker_list().entries.size(), 255u);
}

TEST_F(QuillHandlers, BossWarningIsRead) {
    // Without the mob's art nothing shows; the packet is read whole.
    EXPECT_EQ(dispatch(std::move(Packet(409).i32(8800000).i16(10).i16(20).i32(2000))), "");
    // Nothing is drawn here, so the errors on the cut packets are what proves that the fields are
    // read.
    expect_every_cut_changes_nothing(std::move(Packet(409).i32(8800000).i16(10).i16(20).i32(2000)));
}

TEST_F(QuillHandlers, OpcodesWithoutAHandlerAreLoggedUnhandled) {
    for (const uint16_t opcode : {417, 418, 419}) {
        SCOPED_TRACE(opcode);
        const std::string before = quill_state();
        // The full log text is compared, so that it differs from the error of a handler that
        // failed while reading.
        EXPECT_EQ(dispatch(std::move(Packet(opcode).i32(1))),
                  "Opcode [" + std::to_string(opcode) + "] Error: Unhandled packet detected\n");
        EXPECT_EQ(quill_state(), before);
    }
}

}  // namespace
}  // namespace pq
