// The custom skills' zone packet (416) read into the skill zone manager.
#include "world_fixture.h"

#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"
#include "gameplay/custom_skills/skill_zone_manager.h"
#include "nxwrite/nx_writer.h"
#include "testserver/zone_wire.h"

#include <numeric>

namespace pq {
namespace {

using testserver::Packet;
namespace ts = testserver;

// Packets from this oid stand for another character's actions. The handler treats the player's own
// oid differently for hammers, charges and sweeps.
constexpr int32_t OTHER = 8;  // another character's oid
constexpr int32_t HEX = 10001;
constexpr int32_t TRAP = 10002;
constexpr int32_t HAMMER = 10003;

// The three custom skills above, with nothing but a first level, in a skill
// archive opened once: the skill records built from it are kept for the
// process.
NxNode zone_skills() {
    // The lambda runs once, when the static is first initialised, so the archive is written and
    // added a single time however many tests ask for it.
    static const NxNode root = [] {
        NxWriter skills;
        // The node names are the skill ids padded to seven digits, so "0010001" is HEX, "0010002"
        // is TRAP and "0010003" is HAMMER.
        for (const char* id : {"0010001", "0010002", "0010003"})
            skills.root()["001.img"]["skill"][id]["level"]["1"]["mpCon"] = 0;
        skills.save("Skill.nx");
        return nx_add_file("Skill.nx");
    }();
    return root;
}

class ZonePacket : public test::WorldHandlerTest {
protected:
    // The zone manager is one object for the whole process, so marks or traps left by an earlier
    // test would show up in this one. It is cleared before and after each test.
    ZonePacket() {
        zone().reset();
        nx_skill = zone_skills();
    }
    ~ZonePacket() override {
        // The zones are cleared while the skill archive is still set, and the root is emptied
        // after that.
        zone().reset();
        nx_skill = NxNode();
    }

    static SkillZoneManager& zone() { return SkillZoneManager::get(); }
    int32_t me() { return player().get_oid(); }

    // Dispatches and expects no error line.
    void send(const Packet& packet) { EXPECT_EQ(dispatch(packet), ""); }

    // The manager's records as text, to compare before and after.
    static std::string records() {
        // Marks, with caster, party, bonus and ticks, and traps, with position and movement, are
        // written out in full. Snaps, charges, hammers and sweeps are given as counts, so a
        // comparison notices one added or removed but not one altered in place.
        const SkillZoneManager& z = zone();
        std::ostringstream out;
        out << "skill " << z.get_mark_skill();
        for (const auto* marks : {&z.get_mob_marks(), &z.get_char_marks()}) {
            // Copying into a std::map sorts the entries by id, so two equal states give the same
            // text whatever order the manager's container has.
            std::map<int32_t, ZoneMark> sorted(marks->begin(), marks->end());
            out << "\nmarks";
            for (const auto& [id, m] : sorted)
                out << ' ' << id << ':' << m.caster << ',' << m.party << ',' << m.bonus << ',' << m.ticks;
        }
        for (const auto& [id, t] : std::map<int32_t, ZoneTrap>(z.get_traps().begin(), z.get_traps().end()))
            out << "\ntrap " << id << ' ' << t.position.x() << ',' << t.position.y() << ' ' << t.glide_counter << ' '
                << int{t.moving} << t.mirrored << t.wheels << ' ' << t.toss_counter;
        out << "\ntraps " << z.get_traps().size() << " snaps " << z.get_snaps().size() << " charges "
            << z.get_charges().size() << " hammers " << z.get_hammers().size() << " sweeps " << z.get_sweeps().size();
        return out.str();
    }

    // The lookup uses at(), so a missing id throws and fails the test instead of adding an empty
    // record.
    static const ZoneMark& mob_mark(int32_t oid) { return zone().get_mob_marks().at(oid); }
    static const ZoneTrap& trap(int32_t id) { return zone().get_traps().at(id); }
};

TEST_F(ZonePacket, SubOpsOutsideTheTableReadNothing) {
    // The values lie on both sides of the table, and -1 covers a sub-op byte with its sign bit
    // set.
    for (const int8_t subop : {int8_t{0}, int8_t{33}, int8_t{-1}}) {
        // A mark body after the sub-op: read, it would add marks.
        Packet packet = ts::zone_subop(subop);
        packet.i32(7).i32(-1).i32(HEX).i16(10).i32(5000).i16(1).i32(100).i16(0);
        send(packet);
        EXPECT_EQ(records(), "skill 0\nmarks\nmarks\ntraps 0 snaps 0 charges 0 hammers 0 sweeps 0") << int{subop};
    }
}

TEST_F(ZonePacket, AnEmptyBodyIsLoggedAndTheNextPacketHandled) {
    // The underflow is reported at 2 because the two opcode bytes are already read when the sub-op
    // is missing.
    EXPECT_EQ(dispatch(Packet(ts::QUILL_ZONE_OPCODE)), "Opcode [416] Error: Packet Error: Stack underflow at 2\n");
    send(ts::zone_charge(OTHER, HAMMER));
    EXPECT_EQ(zone().get_charges().size(), 1u);
}

TEST_F(ZonePacket, AStrongerOrOwnMarkReplacesARunningOne) {
    send(ts::zone_marks({1, 4, HEX, 20, 8000, {100}, {}}));
    EXPECT_EQ(zone().get_mark_skill(), HEX);
    // The cases build on each other and on the mark above, which has caster 1 and bonus 20. Caster
    // 2 with 10 is weaker and is refused; caster 1 with 5 replaces its own mark; caster 2 with 5
    // is equal and takes over; caster 3 with 4 is refused. The mark ends as caster 2 with bonus 5.
    struct Case {
        int32_t caster;
        int16_t bonus;
        int32_t expected_caster;
        int32_t expected_bonus;
    };
    // Another caster's weaker mark leaves it; the same caster's weaker mark
    // and anyone's equal or stronger mark replace it.
    for (const Case& c : {Case{2, 10, 1, 20}, Case{1, 5, 1, 5}, Case{2, 5, 2, 5}, Case{3, 4, 2, 5}}) {
        send(ts::zone_marks({c.caster, 9, HEX, c.bonus, 4000, {100}, {}}));
        EXPECT_EQ(mob_mark(100).caster, c.expected_caster) << c.caster << ' ' << c.bonus;
        EXPECT_EQ(mob_mark(100).bonus, c.expected_bonus) << c.caster << ' ' << c.bonus;
    }
    // A tick is 8 ms, so the 4000 ms of the replacing mark give 500 ticks. The 8000 ms of the
    // first mark would have given 1000.
    EXPECT_EQ(mob_mark(100).ticks, 500);
    EXPECT_EQ(mob_mark(100).party, 9);
    // Run out, it gives way to any mark.
    send(ts::zone_marks({1, 4, HEX, 90, 0, {200}, {}}));
    // A duration of 0 still gives one tick, so a single update ends the mark. Its bonus of 90
    // would otherwise hold off the mark of 1 that follows from another caster.
    zone().update();
    EXPECT_EQ(zone().get_mob_marks().count(200), 0u);
    send(ts::zone_marks({2, 4, HEX, 1, 4000, {200}, {}}));
    EXPECT_EQ(mob_mark(200).caster, 2);
}

TEST_F(ZonePacket, ShortDurationsGiveOneTick) {
    // At 8 ms a tick, 10 ms is one whole tick, while 0 and -30 would come to none or fewer. One
    // tick is the least a mark gets, for monsters and characters alike.
    for (const int32_t ms : {0, 10, -30}) {
        zone().reset();
        send(ts::zone_marks({1, 4, HEX, 20, ms, {100}, {OTHER}}));
        EXPECT_EQ(mob_mark(100).ticks, 1) << ms;
        EXPECT_EQ(zone().get_char_marks().at(OTHER).ticks, 1) << ms;
    }
}

TEST_F(ZonePacket, AnOversizedMonsterListIsReadWholeBeforeTheCharacters) {
    // The list holds 420 monsters with the ids 1000 to 1419, and the first 300 of them, up to
    // 1299, are kept. The other 120 ids must still be read from the packet, or the character list
    // would be read from the middle of the monster ids.
    ts::WireZoneMarks marks{1, 4, HEX, 20, 8000, std::vector<int32_t>(420), {OTHER, 9}};
    std::iota(marks.mobs.begin(), marks.mobs.end(), 1000);
    send(ts::zone_marks(marks));
    EXPECT_EQ(zone().get_mob_marks().size(), 300u);
    EXPECT_EQ(zone().get_mob_marks().count(1299), 1u);
    EXPECT_EQ(zone().get_mob_marks().count(1300), 0u);
    EXPECT_EQ(zone().get_char_marks().size(), 2u);
    EXPECT_EQ(zone().get_char_marks().count(OTHER), 1u);
    EXPECT_EQ(zone().get_char_marks().count(9), 1u);
}

TEST_F(ZonePacket, ACutMarkPacketChangesNothing) {
    const Packet packet = ts::zone_marks({1, 4, HEX, 20, 8000, {100, 101, 102}, {OTHER}});
    const std::string before = records();
    // The cuts start at 1 so that the sub-op is always there and the mark body is what runs short.
    // A cut among the characters must not leave the three monsters marked either, so nothing may
    // be applied before the whole packet is read.
    for (size_t cut = 1; cut < packet.body().size() - 2; ++cut) {
        EXPECT_NE(dispatch(packet, cut).find("Opcode [416] Error:"), std::string::npos) << cut;
        EXPECT_EQ(records(), before) << cut;
    }
}

TEST_F(ZonePacket, ACutSubOpChangesNothing) {
    // The trap and the charge give the cut packets something to damage: the first three in the
    // list are about trap 1, and a hammer or a sweep from OTHER would end its charge.
    send(ts::zone_trap({1, OTHER, TRAP, 100, 0, 40, -80, 4000, false}));
    send(ts::zone_charge(OTHER, HAMMER));
    const std::string before = records();
    for (const Packet& packet : {ts::zone_trap({1, OTHER, TRAP, 300, 0, 300, 0, 0, true}), ts::zone_trap_sprung(1),
                                 ts::zone_trap_moved(1, 200, 0, true, true), ts::zone_charge(9, HAMMER),
                                 ts::zone_hammer({OTHER, HAMMER, 500, 0, -40, 300, 0, 100, 120, {{400, 0, 90}}, -1}),
                                 ts::zone_sweep({OTHER, HAMMER, 1, 0, 0, false, 200, 50, 50, 50})}) {
        for (size_t cut = 1; cut < packet.body().size() - 2; ++cut) {
            // The sub-op stands at index 2 of the body, behind the opcode, and names the failing
            // packet in the message below.
            EXPECT_NE(dispatch(packet, cut).find("Opcode [416] Error:"), std::string::npos) << cut;
            EXPECT_EQ(records(), before) << "sub-op " << int{packet.body()[2]} << " cut at " << cut;
        }
    }
}

TEST_F(ZonePacket, ATrapIsTossedUnlessThrownFromItsOwnPoint) {
    // The first pair of coordinates is where the trap lies and the second is where it was thrown
    // from. Trap 1 has (100, 0) for both, so it has no toss; trap 2 comes from (40, -80) and gets
    // one of 32 ticks.
    send(ts::zone_trap({1, OTHER, TRAP, 100, 0, 100, 0, 4000, false}));
    send(ts::zone_trap({2, OTHER, TRAP, 100, 0, 40, -80, 4000, true}));
    EXPECT_EQ(trap(1).toss_counter, 0);
    EXPECT_EQ(trap(1).toss_length, 0);
    EXPECT_FALSE(trap(1).wheels);
    EXPECT_EQ(trap(2).toss_counter, 32);
    EXPECT_EQ(trap(2).toss_length, 32);
    EXPECT_EQ(trap(2).ticks, 500);
    EXPECT_TRUE(trap(2).wheels);
    // The glide origin is the trap's resting point and not the point it was thrown from.
    EXPECT_EQ(trap(2).glide_origin, (Point<int16_t>(100, 0)));
    // A duration of 0 removes it; an unknown id changes nothing.
    send(ts::zone_trap({2, OTHER, TRAP, 100, 0, 40, -80, 0, true}));
    send(ts::zone_trap({3, OTHER, TRAP, 100, 0, 40, -80, -5, true}));
    EXPECT_EQ(zone().get_traps().size(), 1u);
    EXPECT_EQ(zone().get_traps().count(1), 1u);
}

TEST_F(ZonePacket, ATrapPlacedAgainRestartsWhole) {
    send(ts::zone_trap({1, OTHER, TRAP, 100, 0, 40, -80, 4000, false}));
    // Forty updates outlast the toss of 32 ticks, so the trap is at rest when it is told to move.
    for (int i = 0; i < 40; ++i)
        zone().update();
    send(ts::zone_trap_moved(1, 200, 0, true, true));
    ASSERT_EQ(trap(1).glide_counter, 14);
    // The same id is used again while the trap is gliding, with wheels, moving and mirrored set.
    // The second placement must clear all of that, and its 800 ms give 100 ticks.
    send(ts::zone_trap({1, OTHER, TRAP, 300, 0, 40, -80, 800, false}));
    EXPECT_EQ(trap(1).position, (Point<int16_t>(300, 0)));
    EXPECT_EQ(trap(1).toss_counter, 32);
    EXPECT_EQ(trap(1).ticks, 100);
    EXPECT_EQ(trap(1).glide_counter, 0);
    EXPECT_EQ(trap(1).glide_length, 0);
    EXPECT_EQ(trap(1).moving, 0);
    EXPECT_FALSE(trap(1).mirrored);
    EXPECT_FALSE(trap(1).wheels);
}

TEST_F(ZonePacket, MovingATrap) {
    send(ts::zone_trap({1, OTHER, TRAP, 100, 0, 40, -80, 4000, false}));
    // To its own point: no glide, but wheels, moving and facing are taken.
    send(ts::zone_trap_moved(1, 100, 0, true, true));
    EXPECT_TRUE(trap(1).wheels);
    EXPECT_EQ(trap(1).moving, 1);
    EXPECT_TRUE(trap(1).mirrored);
    EXPECT_EQ(trap(1).glide_counter, 0);
    EXPECT_EQ(trap(1).glide_length, 0);
    EXPECT_EQ(trap(1).toss_counter, 0);  // a toss in flight ends
    // Mid-glide, the next glide starts where the trap is drawn now.
    send(ts::zone_trap_moved(1, 240, 0, false, false));
    EXPECT_EQ(trap(1).glide_counter, 14);
    for (int i = 0; i < 7; ++i)
        zone().update();
    // Seven of the 14 glide ticks have passed on the way from x 100 to x 240, so the trap is drawn
    // at 100 + 140 * 7 / 14 = 170. Starting from 240 instead would make it jump.
    send(ts::zone_trap_moved(1, 240, 70, false, false));
    EXPECT_EQ(trap(1).glide_origin, (Point<int16_t>(170, 0)));
    EXPECT_EQ(trap(1).position, (Point<int16_t>(240, 70)));
    EXPECT_FALSE(trap(1).mirrored);
    // Unknown ids change nothing.
    const std::string before = records();
    send(ts::zone_trap_moved(9, 240, 70, true, true));
    send(ts::zone_trap_sprung(9));
    EXPECT_EQ(records(), before);
}

TEST_F(ZonePacket, ASprungTrapLeavesASnap) {
    send(ts::zone_trap({1, OTHER, TRAP, 100, -20, 100, -20, 4000, false}));
    // The packet carries no more than the trap's id, so the snap's position is taken from the trap
    // before that is removed.
    send(ts::zone_trap_sprung(1));
    EXPECT_TRUE(zone().get_traps().empty());
    ASSERT_EQ(zone().get_snaps().size(), 1u);
    EXPECT_EQ(zone().get_snaps()[0].position, (Point<int16_t>(100, -20)));
    EXPECT_EQ(zone().get_snaps()[0].ticks, 70);
}

TEST_F(ZonePacket, AHammerReadsAtMostFourBounces) {
    ts::WireZoneHammer hammer{OTHER, HAMMER, 500, 0, -40, 300, 0, 100, 120, {}, -1};
    // Six bounces are sent, at x 400, 450 and so on with reach 100, 101 and so on. The last one
    // kept is the fourth, at 400 + 3 * 50 = 550 with reach 100 + 3 = 103.
    for (int16_t i = 0; i < 6; ++i)
        hammer.bounces.push_back({static_cast<int16_t>(400 + i * 50), 0, static_cast<int16_t>(100 + i)});
    send(ts::zone_charge(OTHER, HAMMER));
    send(ts::zone_hammer(hammer));
    // The throw ends the charge that the same character was holding.
    EXPECT_TRUE(zone().get_charges().empty());
    ASSERT_EQ(zone().get_hammers().size(), 1u);
    const ZoneHammer& thrown = zone().get_hammers()[0];
    ASSERT_EQ(thrown.bounces.size(), 4u);
    EXPECT_EQ(thrown.bounces[3].point, (Point<int16_t>(550, 0)));
    EXPECT_EQ(thrown.bounces[3].reach, 103);
    // Another character's hammer comes from the server and is confirmed from the start. A hammer
    // the player throws waits for its packet.
    EXPECT_TRUE(thrown.confirmed);
    // The height is sent in percent, so 120 becomes a factor of 1.2.
    EXPECT_FLOAT_EQ(thrown.height_factor, 1.2f);
    // At 8 ms a tick, 450 ms are 56.25 ticks, cut to 56.
    EXPECT_EQ(thrown.bounce_interval, 56);  // 450 ms without a skill of its own
    EXPECT_EQ(thrown.range, 100);
    // A low arc is raised to half height.
    hammer.height = 10;
    hammer.bounces.clear();
    send(ts::zone_hammer(hammer));
    EXPECT_FLOAT_EQ(zone().get_hammers()[1].height_factor, 0.5f);
}

TEST_F(ZonePacket, TheServerConfirmsThePlayersNewestOwnHammer) {
    ts::WireZoneHammer hammer{me(), HAMMER, 500, 0, -40, 300, 0, 100, 150, {{400, 0, 80}}, -1};
    // Without an own hammer waiting nothing changes.
    send(ts::zone_hammer(hammer));
    // A packet with the player's own oid confirms a hammer that is already flying and never adds
    // one.
    EXPECT_TRUE(zone().get_hammers().empty());

    zone().add_hammer(me(), HAMMER, {0, -40}, {300, 0}, 100, 1.0f);
    // The interval of 9 marks the second hammer. If the packet set the interval, as it does for
    // other characters' hammers, it would read 56 afterwards.
    zone().add_hammer(me(), HAMMER, {0, -40}, {300, 0}, 100, 1.0f).bounce_interval = 9;
    send(ts::zone_hammer(hammer));
    // This is a reference to the manager's own list, so the checks after the next packet see its
    // effect without fetching the list again.
    const auto& hammers = zone().get_hammers();
    ASSERT_EQ(hammers.size(), 2u);
    EXPECT_FALSE(hammers[0].confirmed);
    EXPECT_TRUE(hammers[1].confirmed);
    EXPECT_FLOAT_EQ(hammers[1].height_factor, 1.5f);
    ASSERT_EQ(hammers[1].bounces.size(), 1u);
    EXPECT_EQ(hammers[1].bounce_interval, 9);  // the player's own throw set it
    // The newest hammer is confirmed by now, so the same packet goes to the newest one still
    // waiting, which is the first.
    send(ts::zone_hammer(hammer));
    EXPECT_TRUE(hammers[0].confirmed);
}

TEST_F(ZonePacket, ChargesAndSweepsOfThePlayerAreIgnored) {
    send(ts::zone_charge(me(), HAMMER));
    send(ts::zone_sweep({me(), HAMMER, 1, 0, 0, false, 200, 50, 50, 50}));
    EXPECT_TRUE(zone().get_charges().empty());
    EXPECT_TRUE(zone().get_sweeps().empty());
    send(ts::zone_charge(OTHER, HAMMER));
    ASSERT_EQ(zone().get_charges().count(OTHER), 1u);
    EXPECT_EQ(zone().get_charges().at(OTHER).full, 1);  // no "chargeMax"
    // The sweep ends the charge as a hammer does, and the true in it turns the direction to -1.
    send(ts::zone_sweep({OTHER, HAMMER, 1, 30, 0, true, 200, 50, 50, 50}));
    EXPECT_TRUE(zone().get_charges().empty());
    ASSERT_EQ(zone().get_sweeps().size(), 1u);
    EXPECT_EQ(zone().get_sweeps()[0].direction, -1);
    EXPECT_EQ(zone().get_sweeps()[0].out, 100);
}

// Ids that name no skill of the archive: in the custom range without a node,
// and outside it (a skill of a class, which zones never use, and nonsense).
using SkillZoneUnknownIds = ZonePacket;

TEST_F(SkillZoneUnknownIds, TheyChangeNothingAndCacheNothing) {
    const std::string before = records();
    // The number of cached skill records is taken before the unknown ids are sent. If each of them
    // left a record behind, a stream of made-up ids would make the cache grow without end.
    const size_t cached = SkillData::cached_count();
    for (int32_t i = 0; i < 2000; ++i) {
        // Even steps give ids from 10100 to 12098, odd ones give ids spread from 5007919 to
        // 20830081. The parity and the step modulo 3 together run through all six pairs, so every
        // kind of packet meets both sorts of id.
        const int32_t skill = i % 2 == 0 ? 10100 + i : 5000000 + i * 7919;
        switch (i % 3) {
        case 0:
            send(ts::zone_charge(OTHER, skill));
            break;
        case 1:
            send(ts::zone_hammer({OTHER, skill, 500, 0, -40, 300, 0, 100, 120, {{400, 0, 90}}, -1}));
            break;
        default:
            send(ts::zone_sweep({OTHER, skill, 1, 0, 0, false, 200, 50, 50, 50}));
            break;
        }
    }
    for (const int32_t skill : {0, -1, INT32_MIN, INT32_MAX, 1001004})
        send(ts::zone_charge(OTHER, skill));
    EXPECT_EQ(records(), before);
    EXPECT_EQ(SkillData::cached_count(), cached);

    // A running charge stays: an unknown hammer or sweep does not end it.
    send(ts::zone_charge(OTHER, HAMMER));
    // The id 10999 has no node in the archive. The skill has to be checked before the charge is
    // ended, or the charge would be lost to a throw that never appears.
    send(ts::zone_hammer({OTHER, 10999, 500, 0, -40, 300, 0, 100, 120, {}, -1}));
    send(ts::zone_sweep({OTHER, 10999, 1, 0, 0, false, 200, 50, 50, 50}));
    EXPECT_EQ(zone().get_charges().count(OTHER), 1u);
    EXPECT_TRUE(zone().get_hammers().empty());
    EXPECT_TRUE(zone().get_sweeps().empty());
}

TEST_F(ZonePacket, APushReachesTheMonster) {
    // The monster is spawned by packet and looked up after a step, since the push needs it on the
    // map.
    send(std::move(Packet(236).i32(5).i8(0).i32(100100).zeros(16).point(100, -20).i8(3).zeros(2).i16(7).i8(0).i8(1).zeros(4)));
    step();
    ASSERT_NE(mob(5), nullptr);
    send(ts::zone_push(5, 1, 80));
    EXPECT_TRUE(mob(5)->is_pushing());
    send(ts::zone_push(6, 1, 80));  // no such monster
}

}  // namespace
}  // namespace pq
