/*
 * Checks the trail auto-play keeps of its recent steps, the stuck test that runs along with it,
 * and the report and debug log written from them. record_trail adds a line on every 8th step and
 * measures how long the hero stays near an anchor without attacking; after 1250 such steps it
 * writes one report and one chat line for the episode. Some cases set auto-play's fields and call
 * record_trail or a writer directly, others run whole steps to show that the step does the same.
 * The files are looked up by bare name, in the current directory.
 */
#include "gameplay/autoplay/auto_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/auto_play_fixture.h"
#include "../../support/process_state.h"
#include "gameplay/autoplay/autoplay_log.h"
#include "gameplay/combat/combat.h"
#include "gameplay/mapobjects/mob.h"

namespace pq {
namespace {

const char* const AUTO_TRAIL_STUCK_LINE = "[AutoPlay] Looks stuck - saved a report to autoplay_stuck.log.";

// A blank last line is kept: "a\n\n" gives "a" and "". The case on the ring relies on that when it
// counts the report's lines.
std::vector<std::string> auto_trail_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Overlapping matches count too, since the search moves on by one character; the report heading it
// is used for cannot overlap itself.
size_t auto_trail_count(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// The hero standing on the demo map with a sword, auto-play on and the
// files of earlier runs gone; no debug log unless a case asks for one.
class AutoPlayTrail : public test::AutoPlayTest {
protected:
    void SetUp() override {
        AutoPlayTest::SetUp();
        enter(100000000, 1302000);
        // These steps run before auto-play is on, so they leave no trail and a case starts with
        // its count at 0.
        step(30);
        autoplay().toggle();
    }

    std::string report() const {
        // No file reads as an empty text, so counting reports in it gives 0.
        return std::filesystem::exists("autoplay_stuck.log") ? test::read_text_file("autoplay_stuck.log") : "";
    }
    size_t stuck_lines() const {
        const std::vector<std::string> texts = chat_texts();
        return static_cast<size_t>(std::count(texts.begin(), texts.end(), AUTO_TRAIL_STUCK_LINE));
    }
    // The trail and the stuck test as the step runs them, count times.
    void record(int count) {
        // Nothing else of the step runs, so the hero does not move and the person's assist does
        // not run out by itself.
        for (int i = 0; i < count; ++i)
            autoplay().record_trail(player());
    }

    // A member is set before SetUp and lasts until the fixture is destroyed, so it covers the
    // whole case.
    test::ScopedEnv no_log{"LARKSPIRE_AUTOPLAY_LOG", std::nullopt};
};

TEST_F(AutoPlayTrail, TheFirstLineComesOnThe8thStepAndLinesCountWholeSeconds) {
    AutoPlay& play = autoplay();
    step(7);
    EXPECT_TRUE(play.trail.empty());
    step();
    ASSERT_EQ(play.trail.size(), 1u);
    const Point<int16_t> p = player().get_position();
    const std::string where = std::to_string(p.x()) + "," + std::to_string(p.y()) + " plat " +
                              std::to_string(play.player_platform(player()));
    // 8 steps of 8 ms are 64 ms, which is still second 0.
    EXPECT_EQ(play.trail[0], "0s pos " + where + " target 0 | wait: no reachable monster (0 ignored)");

    // In the air the line says so.
    play.trail_steps = 999;
    play.decision = "x";
    play.target_oid = 12;
    player().get_physics_object().on_ground = false;
    record(1);
    // Put back at once, because the platform of a hero in the air may differ from the one in the
    // expected text.
    player().get_physics_object().on_ground = true;
    ASSERT_EQ(play.trail.size(), 2u);
    EXPECT_EQ(play.trail[1], "8s pos " + where + " air target 12 | x");
}

TEST_F(AutoPlayTrail, TheRingKeepsTheLast480LinesAndTheReportListsThemOldestFirst) {
    AutoPlay& play = autoplay();
    // The person in control: no stuck report on the way.
    play.assist_steps = AutoPlay::ASSIST_STEPS;
    for (int line = 1; line <= 481; ++line) {
        play.decision = "line " + std::to_string(line);
        record(8);
    }
    ASSERT_EQ(play.trail.size(), 480u);
    EXPECT_EQ(play.trail_start, 1);
    // An empty equipment tab, a full USE tab, a gap at slot 2 of ETC.
    Inventory& inventory = player().get_inventory();
    inventory.set_slotmax(InventoryType::EQUIP, 5);
    inventory.set_slotmax(InventoryType::USE, 2);
    inventory.set_slotmax(InventoryType::ETC, 10);
    for (const auto& [type, slot] : {std::pair{InventoryType::USE, 1}, std::pair{InventoryType::USE, 2},
                                     std::pair{InventoryType::ETC, 1}, std::pair{InventoryType::ETC, 3}})
        inventory.add_item(type, static_cast<int16_t>(slot), type == InventoryType::USE ? 2000000 : 4000000, false, 0,
                           1, "", 0);
    play.write_stuck_report(player());

    const std::vector<std::string> lines = auto_trail_lines(report());
    const auto marker = std::find(lines.begin(), lines.end(), "-- last 30 s, oldest first --");
    ASSERT_NE(marker, lines.end()) << report();
    // The marker itself, 480 trail lines and the blank line that closes the report.
    ASSERT_EQ(lines.end() - marker, 482);
    for (int i = 0; i < 480; ++i) {
        const std::string& line = *(marker + 1 + i);
        const std::string tail = "| line " + std::to_string(i + 2);
        // The min keeps substr in range for a line shorter than the expected tail, which then
        // fails the check and does not throw.
        EXPECT_EQ(line.substr(line.size() - std::min(line.size(), tail.size())), tail) << i;
    }
    EXPECT_EQ(lines.back(), "");

    const Point<int16_t> p = player().get_position();
    const std::string where = " map 100000000 pos " + std::to_string(p.x()) + "," + std::to_string(p.y()) + " plat " +
                              std::to_string(play.player_platform(player())) + " fh " +
                              std::to_string(player().get_physics_object().fhid);
    // The time is matched by its shape alone. The rest holds just letters, digits, spaces, commas
    // and minus signs, so it can go into the pattern as it is.
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("==== stuck \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d" + where)))
        << lines[0];
    EXPECT_EQ(lines[1], "decision: line 481");
    // The figure is the number of the first free slot, not a count: the empty tab of 5 gives 1,
    // the full one 0, and the tab with slots 1 and 3 taken gives 2.
    EXPECT_EQ(lines[2], "free slots: equip 1 use 0 etc 2 (0 = full)");
    EXPECT_EQ(stuck_lines(), 1u);
}

// The distance is a straight line and the limit itself still counts as near: 90 and 120 px give
// 8100 + 14400 = 22500, which is 150 squared.
TEST_F(AutoPlayTrail, TheStuckTestCountsOnlyWithin150PxOfItsAnchor) {
    // The last two rows are 65535 px apart. In 16 bits that difference would wrap to -1 and look
    // near, and its square, 4294836225, is too large for a signed 32-bit number.
    const struct {
        const char* name;
        Point<int16_t> anchor;
        Point<int16_t> position;
        bool still;
    } cases[] = {
        {"on the anchor", {100, 50}, {100, 50}, true},
        {"150 px away", {0, 0}, {90, 120}, true},
        {"150 px away, the other side", {0, 0}, {-90, -120}, true},
        {"151 px away", {0, 0}, {151, 0}, false},
        {"across the whole range", {-32768, 0}, {32767, 0}, false},
        {"across the whole range, upright", {0, 32767}, {0, -32768}, false},
    };
    AutoPlay& play = autoplay();
    const int32_t attacks = stage().get_combat().get_attack_count();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        play.stuck_anchor = c.anchor;
        // An attack would restart the count as well, so the current number is filled in to leave
        // the distance as the one thing that decides.
        play.stuck_attacks = attacks;
        play.stuck_steps = 5;
        play.stuck_reported = true;
        player().set_position(c.position);
        record(1);
        // Near the anchor the count goes from 5 to 6 and the rest stays. Away from it a new
        // episode begins: count 0, no report made yet, and the anchor moved to where the hero
        // stands.
        EXPECT_EQ(play.stuck_steps, c.still ? 6 : 0);
        EXPECT_EQ(play.stuck_reported, c.still);
        EXPECT_EQ(play.stuck_anchor, c.still ? c.anchor : c.position);
    }
}

TEST_F(AutoPlayTrail, OneReportPerStuckEpisodeAndAnAttackOrAPressStartsANewOne) {
    AutoPlay& play = autoplay();
    record(1);  // the episode starts here
    // The first step set the anchor and left the count at 0, so this brings it to 1249, one short
    // of the limit.
    record(1249);
    EXPECT_FALSE(std::filesystem::exists("autoplay_stuck.log"));
    EXPECT_EQ(stuck_lines(), 0u);
    record(1);
    EXPECT_EQ(auto_trail_count(report(), "==== stuck "), 1u);
    EXPECT_EQ(stuck_lines(), 1u);
    // The count goes well past the limit again, but the episode has had its report.
    record(2000);
    EXPECT_EQ(auto_trail_count(report(), "==== stuck "), 1u);

    // An attack that hits nothing still ends the episode.
    Combat& combat = stage().get_combat();
    const int32_t attacks = combat.get_attack_count();
    combat.use_move(0);
    ASSERT_EQ(combat.get_attack_count(), attacks + 1);
    // The first step after the attack sees the changed number of attacks and only restarts the
    // count. The 1250 steps after it lead to the second report.
    record(1);
    EXPECT_EQ(play.stuck_steps, 0);
    EXPECT_FALSE(play.stuck_reported);
    record(1250);
    EXPECT_EQ(auto_trail_count(report(), "==== stuck "), 2u);

    // The person in control: no episode while assist lasts.
    press(KeyType::ACTION, KeyAction::LEFT);
    record(2000);
    EXPECT_EQ(play.stuck_steps, 0);
    EXPECT_FALSE(play.stuck_reported);
    play.assist_steps = 0;
    // One step for a restart and the 1250 that reach the limit. Reports are added to the same
    // file, so this one is the third in it.
    record(1251);
    EXPECT_EQ(auto_trail_count(report(), "==== stuck "), 3u);
    EXPECT_EQ(stuck_lines(), 3u);
}

TEST_F(AutoPlayTrail, TheReportListsEveryLivingMobButOnlyTheDropsNearby) {
    AutoPlay& play = autoplay();
    const Point<int16_t> p = player().get_position();
    const auto at = [&](int dx, int dy) {
        return Point<int16_t>(static_cast<int16_t>(p.x() + dx), static_cast<int16_t>(p.y() + dy));
    };
    spawn_mob(5, at(3000, -400).x(), at(3000, -400).y());
    spawn_mob(6, at(-50, 0).x(), p.y());
    // The entry alone makes the report mark this monster as ignored; it is still listed.
    play.ignored_mobs[6] = 100;
    // A drop is listed when it is less than 600 px away sideways and less than 300 px up or down.
    // 21 and 23 lie one pixel inside, the other three exactly on a limit.
    const struct {
        int32_t oid;
        int dx, dy;
    } drops[] = {{21, 599, 0}, {22, 600, 0}, {23, -599, -299}, {24, 0, 300}, {25, -600, 0}};
    for (const auto& d : drops) {
        DropSpawn drop;
        drop.oid = d.oid;
        drop.gold = true;
        drop.id = 10;
        drop.start = drop.dest = at(d.dx, d.dy);
        drop.mode = DropSpawn::LYING;
        stage().get_drops().send_spawn(std::move(drop));
    }
    // The drops sent above are taken up by this update, so it has to come before the report.
    stage().get_drops().update(stage().get_physics());
    play.write_stuck_report(player());

    const std::string text = report();
    // The place is read from the object itself, which need not rest exactly where it was spawned.
    // The line break after the tail makes the match exact to the line's end, so a stray " ignored"
    // on monster 5 would fail.
    const auto line_of = [&](const char* kind, int32_t oid, const MapObject& object, const char* tail) {
        const Point<int16_t> q = object.get_position();
        return std::string(kind) + " " + std::to_string(oid) + " at " + std::to_string(q.x()) + "," +
               std::to_string(q.y()) + " plat " + std::to_string(play.platform_under(q)) + tail + "\n";
    };
    const MapObjects& known = stage().get_drops().get_drops();
    for (const int32_t oid : {21, 23}) {
        ASSERT_NE(known.get(oid), nullptr) << oid;
        EXPECT_NE(text.find(line_of("drop", oid, *known.get(oid), "")), std::string::npos) << oid << "\n" << text;
    }
    // The space after the number keeps "drop 22 " from matching a longer number that starts the
    // same.
    for (const char* absent : {"drop 22 ", "drop 24 ", "drop 25 "})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    EXPECT_NE(text.find(line_of("mob", 5, *stage().get_mobs().get_mob(5), "")), std::string::npos) << text;
    EXPECT_NE(text.find(line_of("mob", 6, *stage().get_mobs().get_mob(6), " ignored")), std::string::npos) << text;
}

TEST_F(AutoPlayTrail, TheStepWritesTheReportWithoutTheDebugLog) {
    AutoPlay& play = autoplay();
    // The first step sets the anchor and puts the count to 0. It has to come before the count is
    // set by hand below, or it would wipe that value.
    step();
    play.stuck_steps = AutoPlay::STUCK_STEPS - 10;
    // Nine steps end one short of the limit; the tenth, below, reaches it.
    step(9);
    EXPECT_FALSE(std::filesystem::exists("autoplay_stuck.log"));
    step();
    EXPECT_TRUE(play.stuck_reported);
    EXPECT_EQ(auto_trail_count(report(), "==== stuck "), 1u);
    EXPECT_NE(report().find("decision: wait: no reachable monster (0 ignored)\n"), std::string::npos) << report();
    EXPECT_EQ(stuck_lines(), 1u);
    EXPECT_FALSE(std::filesystem::exists("autoplay.log"));
}

TEST_F(AutoPlayTrail, AnUnwritableReportIsDroppedQuietlyAndTheStepGoesOn) {
    // A folder where the file should be: it cannot be opened for writing.
    std::filesystem::create_directory("autoplay_stuck.log");
    AutoPlay& play = autoplay();
    step();
    play.stuck_steps = AutoPlay::STUCK_STEPS - 1;
    step();
    // The episode counts as reported although nothing was saved, so the step does not try the file
    // again each time. The chat line is left out, since it would promise a report that is not
    // there.
    EXPECT_TRUE(play.stuck_reported);
    EXPECT_EQ(stuck_lines(), 0u);
    EXPECT_TRUE(std::filesystem::is_directory("autoplay_stuck.log"));
    const int64_t steps = play.trail_steps;
    // Cleared so that the text found below must come from the steps that follow.
    play.decision.clear();
    step(8);
    EXPECT_EQ(play.trail_steps, steps + 8);
    EXPECT_EQ(play.decision, "wait: no reachable monster (0 ignored)");
    EXPECT_TRUE(play.stuck_reported);
    EXPECT_EQ(stuck_lines(), 0u);
}

TEST_F(AutoPlayTrail, TheDebugLineComesOnEvery16thLoggedStep) {
    test::ScopedEnv log_on("LARKSPIRE_AUTOPLAY_LOG", "1");
    // The log may have looked at the variable during SetUp, when it was unset, so it is reset once
    // the new value is in place.
    reset_autoplay_log();
    AutoPlay& play = autoplay();
    const Point<int16_t> p = player().get_position();
    spawn_mob(5, static_cast<int16_t>(p.x() + 40), p.y());
    stage().get_mobs().get_mob(5)->show_hp(37, 10);
    play.target_oid = 5;
    play.near_oid = 5;
    play.decision = "d";
    play.still_steps = 4;
    // The debug line shows how many edges are blocked, not the number stored for one: this entry
    // of 3 comes out as "blocked 1".
    play.blocked_edges[77] = 3;
    for (int i = 0; i < 15; ++i)
        play.write_debug_line(player());
    // The first 15 calls leave the file empty; the 16th writes the line.
    EXPECT_EQ(test::read_text_file("autoplay.log"), "");
    play.write_debug_line(player());

    // The second line: no mobs known, every key down.
    play.target_oid = 0;
    play.near_oid = 0;
    for (const int32_t key : {KeyAction::LEFT, KeyAction::RIGHT, KeyAction::UP, KeyAction::DOWN, KeyAction::JUMP,
                              KeyAction::ATTACK})
        player().send_action(key, true);
    for (int i = 0; i < 16; ++i)
        play.write_debug_line(player());

    // No step has run since the lines were written, so hero and monster still stand where the log
    // saw them and the expected text can be built from them now.
    const Mob& mob = *stage().get_mobs().get_mob(5);
    const std::string where = "pos " + std::to_string(p.x()) + "," + std::to_string(p.y()) + " fh " +
                              std::to_string(player().get_physics_object().fhid) + " plat " +
                              std::to_string(play.player_platform(player())) + " ground";
    const std::string mob_at = std::to_string(mob.get_position().x()) + "," + std::to_string(mob.get_position().y());
    const std::string middle = " | attacks 0 last 0 hit 0 | plan " + describe_plan(play.plan) +
                               " | skills 0 attack 0 support | animating 0 | d | still 4 blocked 1 keys";
    const std::vector<std::string> expected = {
        where + " target 5 at " + mob_at + " plat " + std::to_string(play.platform_under(mob.get_position())) +
            " | near 5 at " + mob_at + " hp " + std::to_string(mob.get_hp_percent()) + "%" + middle,
        where + " target 0" + middle + " L R U D J A",
    };
    EXPECT_EQ(auto_trail_lines(test::read_text_file("autoplay.log")), expected);
    // The counter counts calls, not lines: two rounds of 16.
    EXPECT_EQ(play.log_steps, 32);
}

}  // namespace
}  // namespace pq
