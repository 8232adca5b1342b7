// The open-boss packet (425): the clock of mode 0 kept by the display, the
// result window of mode 1, what a map change and an unknown mode do, and cut
// bodies that must change nothing.
#include "../../../support/stage_handler_fixture.h"

#include "features/open_boss/boss_clock_display.h"
#include "features/open_boss/ui_open_boss_result.h"
#include "gameplay/stage/stage.h"
#include "testserver/open_boss_wire.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::WireBossClock;
using testserver::WireBossResult;

// A fight on the boss's channel with two leading fighters.
WireBossClock boss_state_fight() {
    // Fields not set here keep the wire struct's defaults. The first test's expected text shows
    // them: on_channel 1, phase_seconds 0, an empty woken_by and leave_seconds 300.
    WireBossClock c;
    c.opaque1 = 41;
    c.opaque2 = -7;
    c.boss_name = "Grimmaw";
    c.altar_x = 300;
    c.altar_y = -40;
    c.channel = 3;
    c.phase = 3;
    c.has_fight = true;
    c.fight.hp_percent = 80;
    c.fight.fight_seconds = 95;
    c.fight.score_tenths = 300;
    c.fight.rank = 2;
    c.fight.fighters = 9;
    c.fight.clock_on = true;
    c.fight.clock_window = 5;
    c.fight.share_tenths = 45;
    c.fight.top = {{"Ann", 900}, {"Bo", 700}};
    c.fight.prize_points = {10, 30, 0, 100};
    return c;
}

// The name is a parameter so that a test can tell two results apart by the window's first label.
WireBossResult boss_state_result(const std::string& name) {
    WireBossResult r;
    r.boss_name = name;
    r.fight_seconds = 300;
    r.score_tenths = 1234;
    r.rank = 3;
    r.fighters = 12;
    r.prizes = {{4030000, 2, 1}};
    r.rows = {{"Ann", 900, 4, true}};
    return r;
}

// The display is global and outlives a test, so the fixture puts a fresh one in place before and
// after. Without that, a clock left active by one test would show up in the next.
class OpenBossState : public test::StageHandlerTest {
protected:
    OpenBossState() { display() = BossClockDisplay(); }
    ~OpenBossState() override { display() = BossClockDisplay(); }

    static BossClockDisplay& display() { return boss_clock_display(); }
    // The reference reads the live state, so it shows a new packet or step without being fetched
    // again.
    static const BossClockState& clock() { return display().state; }

    // Every field of the clock and the count, as text, to compare.
    static std::string clock_text() {
        // The braces turn small integer fields into int, because a stream would print an int8_t as
        // a character. An empty woken_by leaves two blanks in a row, as in the "0  1" of the first
        // test.
        const BossClockDisplay& d = display();
        const BossClockState& s = d.state;
        std::ostringstream out;
        out << s.active << ' ' << s.opaque1 << ' ' << s.opaque2 << ' ' << s.boss_name << ' ' << s.altar.x() << ','
            << s.altar.y() << ' ' << int{s.channel} << ' ' << s.on_channel << ' ' << int{s.phase} << ' '
            << s.phase_seconds << ' ' << s.woken_by << ' ' << s.has_fight << ' ' << int{s.hp_percent} << ' '
            << s.fight_seconds << ' ' << s.leave_seconds << ' ' << s.score_tenths << ' ' << s.rank << ' '
            << s.fighters << ' ' << s.clock_on << ' ' << int{s.clock_window} << ' ' << s.share_tenths;
        for (const TopFighter& f : s.top)
            out << " [" << f.name << ' ' << f.score_tenths << ']';
        for (const int16_t p : s.prize_points)
            out << ' ' << p;
        // These three belong to the display and not to the packet's state. With them in the text,
        // a comparison also notices a step count that was restarted or a status line that was
        // rebuilt.
        out << " steps " << d.steps << ' ' << d.shown_second << " status " << d.status_text.get_text();
        return out.str();
    }
    // Null while no result window is open. result_labels() uses the pointer without a check, so
    // call it only once the window is known to exist.
    UIOpenBossResult* result_window() { return UI::get().get_element<UIOpenBossResult>(); }
    // The texts of the window's labels, in order.
    std::vector<std::string> result_labels() {
        std::vector<std::string> out;
        for (const auto& label : result_window()->get_labels())
            out.push_back(label.text.get_text());
        return out;
    }
    // A step is 8 ms, so 125 steps make one second of the clock.
    static void steps(int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            display().update();
    }
};

TEST_F(OpenBossState, AFightPacketFillsEveryFieldInOrder) {
    // An empty string from dispatch() means the handler read the packet without an error. A cut
    // body gives text with "Opcode [425] Error:" instead.
    ASSERT_EQ(dispatch(testserver::open_boss_clock(boss_state_fight())), "");
    // Of the two 300s in a row, the first is leave_seconds at its default and the second is
    // score_tenths.
    EXPECT_EQ(clock_text(), "1 41 -7 Grimmaw 300,-40 3 1 3 0  1 80 95 300 300 2 9 1 5 45 [Ann 900] [Bo 700] 10 30 0 "
                            "100 steps 0 0 status Grimmaw is awake!");
    EXPECT_TRUE(display().art_loaded);
    EXPECT_EQ(display().name_text.get_text(), "Grimmaw");
}

TEST_F(OpenBossState, AnInactivePacketHidesTheClockAndResetsTheChannel) {
    ASSERT_EQ(dispatch(testserver::open_boss_clock(boss_state_fight())), "");
    // The steps make the count nonzero, so the 0 expected below can only come from the reset.
    steps(300);
    ASSERT_EQ(dispatch(testserver::open_boss_clock_off()), "");
    EXPECT_FALSE(clock().active);
    // The channel goes back to 1, not to 0.
    EXPECT_EQ(clock().channel, 1);
    EXPECT_EQ(clock().boss_name, "");
    EXPECT_EQ(display().steps, 0);
    EXPECT_TRUE(display().status_text.empty());
    EXPECT_TRUE(display().altar_text.empty());
    // The bottom edge tells what is drawn: 0 for nothing, 84 for the pill and more than 84 for the
    // fight panel.
    EXPECT_EQ(display().panel_bottom(), 0);
    // The art is loaded by any clock packet, active or not.
    EXPECT_TRUE(display().art_loaded);
}

TEST_F(OpenBossState, AnEmptyNameReadsTheBossInEveryText) {
    WireBossClock c = boss_state_fight();
    c.boss_name = "";
    // Being on another channel changes the status line: it names channel 3 and loses the
    // exclamation mark. The altar text stays free of the channel.
    c.on_channel = false;
    ASSERT_EQ(dispatch(testserver::open_boss_clock(c)), "");
    EXPECT_EQ(clock().boss_name, "The boss");
    EXPECT_EQ(display().altar_text.get_text(), "The boss is awake");
    EXPECT_EQ(display().status_text.get_text(), "The boss is awake on channel 3");
    EXPECT_EQ(display().name_text.get_text(), "The boss");
    // Phase 2 counts down to the waking, so both lines now carry phase_seconds, here 12.
    c.phase = 2;
    c.phase_seconds = 12;
    ASSERT_EQ(dispatch(testserver::open_boss_clock(c)), "");
    EXPECT_EQ(display().altar_text.get_text(), "The boss wakes in 12");
    EXPECT_EQ(display().status_text.get_text(), "The boss wakes in 12 (channel 3 only)");
}

TEST_F(OpenBossState, APacketWithoutFightDataFallsBackToNoScore) {
    ASSERT_EQ(dispatch(testserver::open_boss_clock(boss_state_fight())), "");
    WireBossClock c = boss_state_fight();
    // c.fight still holds a rank of 2 and 300 tenths, and so did the packet before. The zeros
    // below show that neither gets through once has_fight is off.
    c.has_fight = false;
    ASSERT_EQ(dispatch(testserver::open_boss_clock(c)), "");
    EXPECT_FALSE(clock().has_fight);
    EXPECT_EQ(clock().score_tenths, 0);
    EXPECT_EQ(clock().rank, 0);
    EXPECT_EQ(clock().fighters, 0);
    EXPECT_TRUE(clock().top.empty());
    EXPECT_EQ(clock().prize_points, (std::array<int16_t, 4>{}));
    // The pill takes the panel's place.
    EXPECT_EQ(display().panel_bottom(), 84);
}

TEST_F(OpenBossState, AMapChangeHidesTheClockUntilTheNextPacket) {
    ASSERT_EQ(dispatch(testserver::open_boss_clock(boss_state_fight())), "");
    steps(200);
    Stage::get().clear();
    EXPECT_FALSE(clock().active);
    EXPECT_EQ(display().steps, 0);
    // A fight packet leaves 0 here, so -1 marks a display that has no second to show.
    EXPECT_EQ(display().shown_second, -1);
    EXPECT_EQ(display().panel_bottom(), 0);
    // While inactive the clock does not tick.
    steps(500);
    EXPECT_EQ(display().steps, 0);
    ASSERT_EQ(dispatch(testserver::open_boss_clock(boss_state_fight())), "");
    EXPECT_TRUE(clock().active);
    EXPECT_GT(display().panel_bottom(), 84);
}

TEST_F(OpenBossState, AResultWithNoPrizesAndNoRowsStillOpensTheWindow) {
    WireBossResult r;
    r.boss_name = "";
    ASSERT_EQ(dispatch(testserver::open_boss_result(r)), "");
    ASSERT_NE(result_window(), nullptr);
    EXPECT_TRUE(result_window()->is_active());
    EXPECT_EQ(result_labels().front(), "The boss is down!");
    // The clock is not touched.
    EXPECT_FALSE(clock().active);
    EXPECT_FALSE(display().art_loaded);
}

TEST_F(OpenBossState, AnUnknownModeChangesNothing) {
    ASSERT_EQ(dispatch(testserver::open_boss_clock(boss_state_fight())), "");
    // Some steps first, so that a restarted count would make the texts differ.
    steps(130);
    const std::string before = clock_text();
    for (const int8_t mode : {int8_t{2}, int8_t{7}, int8_t{-1}}) {
        Packet p(testserver::OPEN_BOSS_OPCODE);
        p.i8(mode).i8(1).i32(0).i32(0);
        // An unknown mode is not an error: the handler returns normally and leaves the rest of the
        // body unread.
        EXPECT_EQ(dispatch(p), "");
        EXPECT_EQ(clock_text(), before);
        EXPECT_EQ(result_window(), nullptr);
    }
}

TEST_F(OpenBossState, ASecondResultReplacesTheWindowAndRestartsItsCountdown) {
    ASSERT_EQ(dispatch(testserver::open_boss_result(boss_state_result("Grimmaw"))), "");
    UIOpenBossResult* first = result_window();
    ASSERT_NE(first, nullptr);
    for (int32_t i = 0; i < 300; ++i)
        first->update();
    // 300 steps are 2.4 s, which leaves 7.6 of the 10 seconds, shown rounded up as 8.
    ASSERT_EQ(first->get_closes_text().get_text(), "Closes in 8 s");

    ASSERT_EQ(dispatch(testserver::open_boss_result(boss_state_result("Vexa"))), "");
    UIOpenBossResult* second = result_window();
    ASSERT_NE(second, nullptr);
    // From the second packet on, first is only compared and must not be dereferenced, since its
    // window has been replaced.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->is_active());
    EXPECT_EQ(second->get_closes_text().get_text(), "Closes in 10 s");
    EXPECT_EQ(result_labels().front(), "Vexa is down!");
}

TEST_F(OpenBossState, BytesAfterTheLastFieldAreIgnored) {
    Packet longer = testserver::open_boss_clock(boss_state_fight());
    longer.i32(99).str("extra");
    ASSERT_EQ(dispatch(longer), "");
    EXPECT_EQ(clock().prize_points[3], 100);
    Packet off = testserver::open_boss_clock_off();
    off.i8(1).i32(5);
    ASSERT_EQ(dispatch(off), "");
    EXPECT_FALSE(clock().active);
    Packet result = testserver::open_boss_result(boss_state_result("Grimmaw"));
    result.i8(3);
    ASSERT_EQ(dispatch(result), "");
    EXPECT_NE(result_window(), nullptr);
}

TEST_F(OpenBossState, EveryCutCopyChangesNothing) {
    // Without a fight but with a waker's name the body is laid out differently, so the cuts fall
    // at other fields.
    WireBossClock no_fight = boss_state_fight();
    no_fight.has_fight = false;
    no_fight.woken_by = "Maren";
    const std::vector<Packet> packets = {
        testserver::open_boss_clock(boss_state_fight()),
        testserver::open_boss_clock(no_fight),
        testserver::open_boss_result(boss_state_result("Grimmaw")),
    };
    // A clock that the cut packets must leave alone.
    WireBossClock earlier = boss_state_fight();
    // The name and the top list differ from those in the cut packets, so even a single field
    // stored too early changes the text.
    earlier.boss_name = "Earlier";
    earlier.fight.top = {{"Cy", 10}};
    ASSERT_EQ(dispatch(testserver::open_boss_clock(earlier)), "");
    steps(250);
    const std::string before = clock_text();
    // A body of 10 bytes has 8 after the opcode, so the cuts run from 0 to 7 and the whole packet
    // is left out.
    for (const Packet& packet : packets) {
        // The body after the two opcode bytes, cut anywhere before its end.
        for (size_t cut = 0; cut + 2 < packet.body().size(); ++cut) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            EXPECT_NE(dispatch(packet, cut).find("Opcode [425] Error:"), std::string::npos);
            EXPECT_EQ(clock_text(), before);
            // This matters most for the result packet, whose window may open only after its last
            // field has been read.
            EXPECT_EQ(result_window(), nullptr);
        }
    }
}

}  // namespace
}  // namespace pq
