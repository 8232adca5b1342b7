// The records of the aura manager: status marks, auras, crystals and the
// recall window, as the zone packet's sub-ops 6, 7 and 31 set them and each
// step counts them down.
#include "aura_fixture.h"

#include "net/packet_error.h"

#include <gtest/gtest.h>

// The fixture carries the manager's name, so it lives apart from pq.
namespace pq_aura_manager_test {

using pq::AuraEntry;
using pq::FrameStrip;
using pq::NxFile;
using pq::NxNode;
using pq::NxPixels;
using pq::NxWriter;
using pq::nx_skill;
using pq::StatusMarks;
using namespace pq::test;

// Target bytes of sub-op 6, followed by its kind bytes.
constexpr int MOB = 0;
constexpr int CHAR = 1;
constexpr int CHILL = 1;
constexpr int STUN = 2;
constexpr int FREEZE = 3;
constexpr int LANCE = 4;

// Inside this class the plain name AuraManager means the fixture. The manager under test is
// reached through manager(), or written as pq::AuraManager where its type is needed.
class AuraManager : public AuraFixture {
protected:
    // Lists the skill ids in the order the manager keeps them. A missing list and an empty one
    // both come back empty, so tests that care whether the list was dropped ask auras_of for
    // nullptr instead.
    static std::vector<int32_t> aura_skills(int32_t oid) {
        std::vector<int32_t> result;
        if (const auto* list = manager().auras_of(oid)) {
            for (const AuraEntry& entry : *list)
                result.push_back(entry.skill_id);
        }
        return result;
    }
};

TEST_F(AuraManager, AMarksMillisecondsBecomeSteps) {
    struct Case {
        int32_t ms;
        int32_t ticks;
    };
    // Time is divided by 8 and cut down, but a positive time gives at least one step: 2000 becomes
    // 250, 15 becomes 1, and 7 becomes 1 rather than 0, which would end the mark at once.
    for (const Case& c : {Case{2000, 250}, Case{7, 1}, Case{1, 1}, Case{15, 1}, Case{16, 2}}) {
        mark(MOB, 5, FREEZE, c.ms);
        ASSERT_NE(manager().mob_marks(5), nullptr) << c.ms;
        EXPECT_EQ(manager().mob_marks(5)->freeze, c.ticks) << c.ms;
    }
    // 800 ms of lance keeps the record alive while the freeze is set to zero.
    mark(MOB, 5, LANCE, 800);
    mark(MOB, 5, FREEZE, 0);
    ASSERT_NE(manager().mob_marks(5), nullptr) << "the lance still runs";
    EXPECT_EQ(manager().mob_marks(5)->freeze, 0);
    // A negative time ends a mark just as zero does. With the freeze already at 0 this was the
    // last one, so the whole record is dropped.
    mark(MOB, 5, LANCE, -40);
    EXPECT_EQ(manager().mob_marks(5), nullptr) << "nothing left: the record goes";
}

TEST_F(AuraManager, AChillWithSnowRestartsARunningBurstAndAZeroChillLeavesIt) {
    mark(MOB, 5, CHILL, 1000, 1);
    EXPECT_EQ(manager().mob_marks(5)->snow, 0);
    // Unlike the marks, which count down, the burst counts up from 0, because its value picks the
    // frame to show.
    steps(5);
    EXPECT_EQ(manager().mob_marks(5)->snow, 5);
    mark(MOB, 5, CHILL, 1000, 1);
    EXPECT_EQ(manager().mob_marks(5)->snow, 0) << "started again";
    steps(3);
    // A chill of zero time ends the chill and ignores the snow flag: the burst stays at step 3
    // instead of going back to 0.
    mark(MOB, 5, CHILL, 0, 1);
    ASSERT_NE(manager().mob_marks(5), nullptr) << "the burst keeps the record";
    EXPECT_EQ(manager().mob_marks(5)->chill, 0);
    EXPECT_EQ(manager().mob_marks(5)->snow, 3);
    // The question looks at the chill time alone, so a burst that is still playing does not count
    // as chilled.
    EXPECT_FALSE(manager().is_mob_chilled(5));
    mark(MOB, 6, CHILL, 1000, 0);
    EXPECT_EQ(manager().mob_marks(6)->snow, -1) << "no flag, no burst";
    EXPECT_TRUE(manager().is_mob_chilled(6));
}

TEST_F(AuraManager, AnUnknownMarkKindLeavesNoRecord) {
    // Values on both sides of the range 1 to 4, with a positive time and the snow flag set, so it
    // is the kind alone that keeps a record from appearing.
    for (const int kind : {0, 5, -1, 127}) {
        mark(MOB, 5, kind, 1000, 1);
        EXPECT_EQ(manager().mob_marks(5), nullptr) << kind;
    }
    mark(MOB, 5, STUN, 1000);
    mark(MOB, 5, 5, 1000);
    EXPECT_EQ(manager().mob_marks(5)->stun, 125) << "an existing record stays as it was";
}

// The two targets share the object id 9 on purpose: the records are looked up by target as well as
// by id.
TEST_F(AuraManager, MonsterAndCharacterMarksAreKeptApart) {
    mark(MOB, 9, FREEZE, 800);
    mark(CHAR, 9, CHILL, 1600);
    mark(-3, 10, STUN, 80);  // any non-zero kind is a character
    EXPECT_EQ(manager().mob_marks(9)->freeze, 100);
    EXPECT_EQ(manager().mob_marks(9)->chill, 0);
    EXPECT_EQ(manager().char_marks(9)->chill, 200);
    EXPECT_EQ(manager().char_marks(9)->freeze, 0);
    EXPECT_EQ(manager().char_marks(10)->stun, 10);
    EXPECT_EQ(manager().mob_marks(10), nullptr);
    EXPECT_TRUE(manager().is_char_chilled(9));
    EXPECT_FALSE(manager().is_char_chilled(10));
    // Ending the monster's last mark drops its record and leaves the character's, although both
    // carry the id 9.
    mark(MOB, 9, FREEZE, 0);
    EXPECT_EQ(manager().mob_marks(9), nullptr);
    EXPECT_NE(manager().char_marks(9), nullptr);
}

TEST_F(AuraManager, ARenewedAuraKeepsOneEntryAtTheEnd) {
    aura(7, WARCRY, 1000);
    aura(7, BANNER, 1000);
    // A renewal sets the new time instead of adding to the old one, 2000 ms being 250 steps, and
    // moves the aura behind BANNER. The order matters because it is also the order of drawing.
    aura(7, WARCRY, 2000);
    EXPECT_EQ(aura_skills(7), (std::vector<int32_t>{BANNER, WARCRY}));
    EXPECT_EQ(manager().aura_ticks(7, WARCRY), 250);
    EXPECT_EQ(manager().aura_ticks(7, BANNER), 125);
    // A character without auras reads as 0 steps, not as an error.
    EXPECT_EQ(manager().aura_ticks(8, WARCRY), 0);
    EXPECT_EQ(manager().aura_art(WARCRY).back.frame_count(), 2u) << "loaded with the aura";

    // Zero time removes just the named aura; the other keeps its place and time.
    aura(7, BANNER, 0);
    EXPECT_EQ(aura_skills(7), (std::vector<int32_t>{WARCRY}));
    aura(7, WARCRY, -5);
    EXPECT_EQ(manager().auras_of(7), nullptr) << "an empty list goes";
}

TEST_F(AuraManager, ASkillOutsideTheCustomRangeAddsNothing) {
    aura(7, WARCRY, 1000);
    // Such a skill neither disturbs the auras that a character has nor leaves an empty list for
    // one that had none.
    for (const int32_t skill : {9999, 20000, 0, -10011}) {
        aura(7, skill, 1000);
        EXPECT_EQ(aura_skills(7), (std::vector<int32_t>{WARCRY})) << skill;
        aura(8, skill, 1000);
        EXPECT_EQ(manager().auras_of(8), nullptr) << skill;
    }
}

TEST_F(AuraManager, CrystalsOfThePlayerSetTheRecallWindowWhateverTheRestSays) {
    // The last two times are separate: the crystals get 4000 ms, 500 steps, and the recall window
    // gets 0.
    crystals(player_oid(), RECALL, 6, 10, 4000, 0);
    ASSERT_NE(manager().crystals_of(player_oid()), nullptr);
    EXPECT_EQ(manager().crystal_count(player_oid()), 6);
    EXPECT_EQ(manager().crystal_threshold(player_oid()), 10);
    EXPECT_EQ(manager().crystals_of(player_oid())->ticks_left, 500);
    EXPECT_EQ(manager().recall_ticks(), 0);

    // A count of 0 takes the crystals away, yet the recall time in the same body still opens the
    // window for 500 steps. The window must therefore be set before or apart from the checks that
    // drop the crystals.
    crystals(player_oid(), RECALL, 0, 10, 4000, 4000);
    EXPECT_EQ(manager().crystals_of(player_oid()), nullptr);
    EXPECT_EQ(manager().crystal_count(player_oid()), 0);
    EXPECT_EQ(manager().recall_ticks(), 500);

    // The manager holds a single recall window, the player's, so a body for another id changes the
    // crystals of that id alone.
    crystals(player_oid() + 1, RECALL, 3, 0, 4000, 8000);
    EXPECT_EQ(manager().recall_ticks(), 500) << "another character's window is not ours";
    EXPECT_EQ(manager().crystal_count(player_oid() + 1), 3);

    struct Case {
        int count;
        int32_t skill;
        int32_t ms;
    };
    for (const Case& c : {Case{-1, RECALL, 4000}, Case{3, 9999, 4000}, Case{3, RECALL, 0}}) {
        // Crystals are laid again before each case, so the nullptr below shows that the body
        // removed them and not that there were none.
        crystals(player_oid() + 1, RECALL, 3, 0, 4000);
        crystals(player_oid() + 1, c.skill, c.count, 0, c.ms);
        EXPECT_EQ(manager().crystals_of(player_oid() + 1), nullptr) << c.count << " " << c.skill << " " << c.ms;
    }
}

TEST_F(AuraManager, TheRecallWindowClosesOnARecallUse) {
    crystals(player_oid(), RECALL, 4, 4, 4000, 800);
    EXPECT_EQ(manager().recall_ticks(), 100);
    steps(1);
    EXPECT_EQ(manager().recall_ticks(), 99);
    // Using the recall closes the window without waiting for its countdown and leaves the crystals
    // to run out on their own.
    manager().clear_recall();
    EXPECT_EQ(manager().recall_ticks(), 0);
    EXPECT_EQ(manager().crystal_count(player_oid()), 4) << "the crystals stay";
    // A closed window stays at 0 and does not count on below it.
    steps(1);
    EXPECT_EQ(manager().recall_ticks(), 0);
}

TEST_F(AuraManager, EveryStepCountsDownAndSpentRecordsGo) {
    mark(MOB, 5, STUN, 16);   // 2 steps
    mark(MOB, 5, LANCE, 40);  // 5 steps
    aura(7, WARCRY, 24);      // 3 steps
    aura(7, BANNER, 80);
    aura(7, 10020, 80);
    crystals(7, RECALL, 2, 0, 16);
    // For the player the two clocks differ: the crystals last 100 steps and the recall window 2.
    crystals(player_oid(), RECALL, 2, 0, 800, 16);
    steps(2);
    EXPECT_EQ(manager().mob_marks(5)->stun, 0);
    EXPECT_EQ(manager().mob_marks(5)->lance, 3);
    EXPECT_EQ(manager().crystals_of(7), nullptr);
    EXPECT_EQ(manager().recall_ticks(), 0);
    // Third step: WARCRY runs out at the front of the list, and the two behind it move up without
    // changing places.
    steps(1);
    EXPECT_EQ(aura_skills(7), (std::vector<int32_t>{BANNER, 10020})) << "the order of the others stays";
    EXPECT_EQ(manager().aura_ticks(7, BANNER), 7);
    // Fifth step: the lance was the last running mark of the monster, so the record goes with it.
    steps(2);
    EXPECT_EQ(manager().mob_marks(5), nullptr);
    steps(5);
    EXPECT_EQ(manager().auras_of(7), nullptr);
    // 2 + 1 + 2 + 5 steps since the fixture reset the manager.
    EXPECT_EQ(manager().tick(), 10u);
}

// Every body cut at every length before its end throws and leaves the
// records as they were, on a state that the whole body changes.
TEST_F(AuraManager, ACutBodyThrowsAndChangesNothing) {
    // Puts back a record of each sort that the bodies touch. It runs before each cut as well, so
    // one cut cannot hide what another left behind.
    const auto prepare = [] {
        manager().reset();
        mark(MOB, 5, CHILL, 800, 1);
        aura(7, WARCRY, 800);
        crystals(player_oid(), RECALL, 4, 4, 800, 800);
    };
    // Writes the watched values as one text, so a single comparison covers them. A monster without
    // a record simply leaves its part out.
    const auto state = [] {
        std::string text;
        if (const StatusMarks* m = manager().mob_marks(5))
            text += "mob " + std::to_string(m->chill) + " " + std::to_string(m->stun) + " " +
                    std::to_string(m->freeze) + " " + std::to_string(m->lance) + " " + std::to_string(m->snow);
        return text + " aura " + std::to_string(manager().aura_ticks(7, WARCRY)) + " crystals " +
               std::to_string(manager().crystal_count(player_oid())) + " recall " +
               std::to_string(manager().recall_ticks());
    };
    using Handle = void (pq::AuraManager::*)(pq::PacketReader&);
    // The handlers differ only in name, so a member pointer lets one loop run them.
    struct Case {
        const char* name;
        Handle handle;
        ZoneBody body;
    };
    const Case cases[] = {
        {"sub-op 6 freezes the chilled mob", &pq::AuraManager::handle_mob_status,
         ZoneBody().byte(MOB).i32(5).byte(FREEZE).i32(800).byte(1)},
        {"sub-op 7 ends the aura", &pq::AuraManager::handle_aura, ZoneBody().i32(7).i32(WARCRY).i32(0)},
        {"sub-op 31 takes the crystals and the recall", &pq::AuraManager::handle_crystal,
         ZoneBody().i32(player_oid()).i32(RECALL).byte(0).byte(0).i32(0).i32(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        const std::string before = state();
        pq::PacketReader whole = c.body.reader();
        (manager().*c.handle)(whole);
        // Without this check a body that changes nothing would pass the cuts below for the wrong
        // reason.
        EXPECT_NE(state(), before) << "the whole body changes the records";
        // Runs from no bytes at all to one short of the end. In sub-op 6 the last cut lacks just
        // the snow byte, with target, kind and time complete, so a handler has to read its whole
        // body before it writes to a record.
        for (size_t cut = 0; cut < c.body.bytes.size(); ++cut) {
            prepare();
            pq::PacketReader reader(c.body.bytes.data(), cut);
            EXPECT_THROW((manager().*c.handle)(reader), pq::PacketError) << cut;
            EXPECT_EQ(state(), before) << cut;
        }
    }
}

TEST_F(AuraManager, StripsStopAtTheFirstGapAndTakeTheFirstDelay) {
    NxWriter writer;
    auto& gap = writer.root()["gap"];
    // Frame 2 is missing, so loading stops after 0 and 1 and never reaches 3.
    for (const char* name : {"0", "1", "3"})
        gap[name] = NxPixels::solid(2, 2, 0, 0, 255);
    auto& quick = writer.root()["quick"];
    quick["0"] = NxPixels::solid(2, 2, 0, 0, 255);
    // 10 ms is cut to 1 step. The 900 ms on the second frame is not used: the first frame sets the
    // pace of the strip.
    quick["0"]["delay"] = 10;
    quick["1"] = NxPixels::solid(2, 2, 0, 0, 255);
    quick["1"]["delay"] = 900;
    auto& slow = writer.root()["slow"];
    slow["0"] = NxPixels::solid(2, 2, 0, 0, 255);
    // 2^40 ms is 2^37 steps, more than 32 bits can hold, so the delay stops at the largest int32_t
    // instead of wrapping round.
    slow["0"]["delay"] = int64_t{1} << 40;
    auto& long_strip = writer.root()["long"];
    // More frames than a strip takes: it keeps the first 32.
    for (int i = 0; i < 40; ++i)
        long_strip[std::to_string(i)] = NxPixels::solid(2, 2, 0, 0, 255);
    writer.save(dir.file("Strips.nx"));
    const NxFile strips(dir.file("Strips.nx"));

    struct Case {
        const char* node;
        size_t frames;
        int32_t delay;
    };
    // A strip without a delay gets 12 steps per frame, and so does a node that is not there, which
    // loads as a strip of no frames.
    for (const Case& c : {Case{"gap", 2, 12}, Case{"quick", 2, 1}, Case{"slow", 1, INT32_MAX}, Case{"long", 32, 12},
                          Case{"missing", 0, 12}}) {
        FrameStrip strip;
        strip.load(strips.root()[c.node]);
        EXPECT_EQ(strip.frame_count(), c.frames) << c.node;
        EXPECT_EQ(strip.delay(), c.delay) << c.node;
    }

    FrameStrip strip;
    EXPECT_EQ(strip.delay(), 8) << "before the first load";
    EXPECT_EQ(strip.frame_at(0), nullptr);
    strip.load(strips.root()["gap"]);
    // With 12 steps per frame, steps 0 to 11 show the first frame and 12 to 23 the second; step 24
    // starts over.
    EXPECT_EQ(strip.frame_at(0), strip.frame_at(11));
    EXPECT_NE(strip.frame_at(11), strip.frame_at(12));
    EXPECT_EQ(strip.frame_at(0), strip.frame_at(24)) << "it loops";
    // frame_once takes the same steps but has an end on both sides: nothing before 0, which covers
    // the -1 of a burst that is not running, and nothing from 24 on.
    EXPECT_EQ(strip.frame_once(-1), nullptr);
    EXPECT_EQ(strip.frame_once(12), strip.frame_at(12));
    EXPECT_NE(strip.frame_once(23), nullptr);
    EXPECT_EQ(strip.frame_once(24), nullptr) << "once only";
    // Loading again replaces what the strip held, even with nothing.
    strip.load(NxNode());
    EXPECT_TRUE(strip.empty());
}

TEST_F(AuraManager, LeavingTheMapKeepsTheArt) {
    mark(MOB, 5, CHILL, 800);
    mark(CHAR, 5, STUN, 800);
    aura(7, WARCRY, 800);
    crystals(player_oid(), RECALL, 4, 4, 800, 800);
    steps(3);
    crystals(7, RECALL, 4, 0, 800);
    drawn([] { manager().draw_front(7, {100, 100}, 1.0f); });  // the crystal art is looked up when drawn
    // Drops the records and the recall window, but neither the loaded art nor the step counter.
    manager().clear();
    EXPECT_EQ(manager().mob_marks(5), nullptr);
    EXPECT_EQ(manager().char_marks(5), nullptr);
    EXPECT_EQ(manager().auras_of(7), nullptr);
    EXPECT_EQ(manager().crystals_of(player_oid()), nullptr);
    EXPECT_EQ(manager().crystals_of(7), nullptr);
    EXPECT_EQ(manager().recall_ticks(), 0);
    EXPECT_EQ(manager().tick(), 3u) << "the counter runs on";

    // The archive is gone: only the caches can still show the art.
    nx_skill = NxNode();
    // Sets the records again, since clear() took them. At step 3 the strips are still on their
    // first frame, hence the 0 in the names below.
    mark(MOB, 5, CHILL, 800);
    aura(7, WARCRY, 800);
    crystals(7, RECALL, 4, 0, 800);
    EXPECT_EQ(arts(drawn([] { manager().draw_mob_status(5, {100, 100}, {100, 50}, 1.0f, 1.0f); })),
              (std::vector<std::string>{"chill 0"}));
    EXPECT_EQ(arts(drawn([] { manager().draw_behind(7, {100, 100}, 1.0f); })),
              (std::vector<std::string>{"warcry back 0"}));
    // The near crystals are painted before the front of the aura.
    EXPECT_EQ(arts(drawn([] { manager().draw_front(7, {100, 100}, 1.0f); })),
              (std::vector<std::string>{"recall crystal", "warcry front 0"}));
}

}  // namespace pq_aura_manager_test
