// Spawning and removing the map's monsters, NPCs, reactors, drops, doors and mists.
#include "world_fixture.h"

#include "../../../support/audio_archive.h"
#include "../../../support/audio_wav.h"

#include "audio/audio_engine.h"
#include "audio/sound.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "net/handlers/world/spawn_mob_handler.h"

#include <functional>
#include <memory>

namespace pq {
namespace {

using testserver::Packet;
using test::spawn_npc;

// The monster record from the template id on: effect e with its extra bytes.
Packet& mob_record(Packet& packet, int32_t id, int8_t effect, int16_t x = 100) {
    // After the template id a record without an effect is 31 bytes: 4 + 16 + 4 + 1 + 2 + 2 + 1 + 1
    // + 4. A positive effect adds 3 bytes and effect 15 one more, while a negative effect adds
    // none.
    packet.i32(id).zeros(16).point(x, -20).i8(3).zeros(2).i16(7).i8(effect);
    if (effect > 0)
        packet.i8(1).i16(2);
    if (effect == 15)
        packet.i8(4);
    packet.i8(1).zeros(4);
    return packet;
}

// The oid and one ignored byte come before the record. The move turns the reference that
// mob_record returns back into a packet by value.
Packet spawn_mob(int32_t oid, int8_t effect = 0, int16_t x = 100) {
    Packet packet(236);
    packet.i32(oid).i8(0);
    return std::move(mob_record(packet, 100100, effect, x));
}

Packet control_mob(int8_t mode, int32_t oid) {
    Packet packet(238);
    packet.i8(mode).i32(oid);
    // Mode 0 takes control away and needs just the oid. The other modes carry one more byte and
    // then the same record as a spawn, so the monster can be created from it.
    if (mode != 0)
        mob_record(packet.i8(0), 100100, 0);
    return packet;
}

Packet drop_packet(int8_t mode, int32_t oid, bool gold = true) {
    Packet packet(268);
    // Gold carries its amount here, 500, and an item its id, 2000000. The 9 that follows is the
    // owner and (300, 0) is where the drop comes to rest.
    packet.i8(mode).i32(oid).boolean(gold).i32(gold ? 500 : 2000000).i32(9).i8(0).point(300, 0).zeros(4);
    // A drop in mode 2 already lies on the ground, so it has no starting point. The others fall
    // from (280, -60) and carry two more bytes.
    if (mode != 2)
        packet.point(280, -60).zeros(2);
    if (!gold)
        packet.zeros(8);
    return std::move(packet.boolean(true));
}

// The position is left out on purpose. Tests that open a portal append a point, and the others
// send the ids as they are.
Packet town_portal(int32_t town, int32_t target) {
    return std::move(Packet(67).i32(town).i32(target));
}

// Drops make their sounds on a generated Sound.nx once a test starts it.
class SpawnHandlers : public test::WorldHandlerTest {
protected:
    // This body runs before sound_file_ is destroyed, so the sounds are released and the root is
    // emptied while the archive is still open.
    ~SpawnHandlers() override {
        Sound::reset();
        nx_sound = NxNode();
    }

    // The order matters: the dummy driver is chosen and the archive written, opened and set as the
    // root before Sound::init runs. The listener stands at (300, 0), where the test drops land.
    void start_sound() {
        Sound::reset();
        test::use_dummy_audio_driver();
        test::write_sound_archive("Sound.nx");
        sound_file_ = std::make_unique<NxFile>("Sound.nx");
        nx_sound = sound_file_->root();
        ASSERT_EQ(Sound::init().code, 0);
        Sound::set_listener({300, 0});
    }

    // The clip that the action started, on voices freed before.
    const Mix_Chunk* played(const std::function<void()>& action) {
        // With all voices freed first, the sound that the action starts takes voice 0. If that
        // voice is still unused afterwards, the action was silent and the result is null.
        audio_engine().release_voices();
        action();
        return audio_engine().voice(0).in_use ? audio_engine().voice(0).clip : nullptr;
    }
    // Gives the samples that played() is compared with. Both are pointers to the same loaded clip,
    // so start_sound() has to come first.
    static const Mix_Chunk* clip(Sound::Name name) { return Sound::find_clip(Sound(name).id())->samples; }

    // Owns the archive behind nx_sound, which must stay open for as long as that root is in use.
    std::unique_ptr<NxFile> sound_file_;
};

TEST_F(SpawnHandlers, MobSpawnEffectsDecideTheLengthAndTheNewSpawnFlag) {
    const struct {
        int8_t effect;
        size_t length;  // after the oid, the ignored byte and the template id
        bool new_spawn;
    } cases[] = {{0, 31, false}, {15, 35, false}, {3, 34, false}, {-2, 31, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.effect));
        const test::Body body(spawn_mob(5, c.effect));
        PacketReader reader = body.reader();
        // Skips the 4 bytes of the oid, the ignored byte and the 4 bytes of the template id, since
        // read_mob_spawn is handed both ids as arguments.
        reader.skip(9);
        const MobSpawn spawn = read_mob_spawn(reader, 5, 100100, 0);
        // Nothing may be left over: a wrong number of extra bytes for the effect would shift every
        // field behind it, among them the team, or leave bytes unread.
        EXPECT_FALSE(reader.available());
        EXPECT_EQ(body.bytes.size() - 9, c.length);
        EXPECT_EQ(spawn.new_spawn, c.new_spawn);
        EXPECT_EQ(spawn.position, Point<int16_t>(100, -20));
        EXPECT_EQ(spawn.stance, 3);
        EXPECT_EQ(spawn.foothold, 7);
        EXPECT_EQ(spawn.team, 1);
        EXPECT_EQ(spawn.mode, 0);

        // The oids come out as 15, 30, 18 and 13. They have to differ for the four monsters to be
        // counted after the step.
        EXPECT_EQ(dispatch(spawn_mob(5 + c.effect + 10, c.effect)), "");
    }
    step();
    EXPECT_EQ(Stage::get().get_mobs().get_mobs().size(), 4u);
}

TEST_F(SpawnHandlers, ControlComesWithARecordAndGoesWithModeZero) {
    dispatch(control_mob(1, 5));
    step();
    ASSERT_NE(mob(5), nullptr);
    EXPECT_TRUE(mob(5)->is_controlled());

    // A grant without the record changes nothing.
    const std::string before = world();
    EXPECT_EQ(dispatch(Packet(238).i8(1).i32(5)), "");
    EXPECT_EQ(dispatch(Packet(238).i8(1).i32(77)), "");
    step();
    EXPECT_EQ(world(), before);

    // Taking control away works at once, while the grant above needed a step to create the
    // monster.
    dispatch(control_mob(0, 5));
    EXPECT_FALSE(mob(5)->is_controlled());
}

TEST_F(SpawnHandlers, ImitationAndRemovalOfNpcs) {
    // Two of the NPCs share template 2100, because an imitation names the template and must reach
    // both of them. The third, with 2200, must stay as it is.
    dispatch(spawn_npc(1, 2100));
    dispatch(spawn_npc(2, 2100));
    dispatch(spawn_npc(3, 2200));
    step();
    const std::string before = world();
    // Three bytes after the mode are too few for either mode; an empty body is nothing.
    EXPECT_EQ(dispatch(Packet(81).i8(1).i8(0).i16(0)), "");
    EXPECT_EQ(dispatch(Packet(81).i8(0).i8(0).i16(0)), "");
    EXPECT_EQ(dispatch(Packet(81)), "");
    step();
    EXPECT_EQ(world(), before);

    Packet imitate(81);
    imitate.i8(1).i32(2100).str("Ann").boolean(false).i8(0).i32(20000).boolean(false).i32(30000);
    imitate.i8(5).i32(1040002).i8(-1).i8(-1).i32(0).i32(0).i32(0).i32(0);
    EXPECT_EQ(dispatch(imitate), "");
    EXPECT_TRUE(npc(1)->is_imitated());
    EXPECT_TRUE(npc(2)->is_imitated());
    EXPECT_FALSE(npc(3)->is_imitated());

    // In mode 0 the number is an oid and not a template id, so NPC 3 leaves and the others stay.
    EXPECT_EQ(dispatch(Packet(81).i8(0).i32(3)), "");
    step();
    EXPECT_FALSE(npc(3)->is_active());
    EXPECT_TRUE(npc(1)->is_active());
}

TEST_F(SpawnHandlers, NpcsAndReactorsComeAndGo) {
    dispatch(spawn_npc(1, 2100));
    // The same packet brings an NPC in mode 1 and takes it away in mode 0, so each of the two NPCs
    // here comes and goes by a different route.
    dispatch(Packet(259).i8(1).i32(2).i32(2200).point(10, 0).boolean(false).i16(1).i16(0).i16(0).boolean(false));
    dispatch(Packet(279).i32(40).i32(2000).i8(0).point(0, 0).i8(0).i16(0));
    step();
    ASSERT_NE(npc(1), nullptr);
    ASSERT_NE(npc(2), nullptr);
    EXPECT_EQ(npc(2)->get_id(), 2200);
    ASSERT_NE(Stage::get().get_reactors().get_reactors().get(40), nullptr);

    // The new state takes effect without a step, because the reactor is already on the map.
    dispatch(Packet(277).i32(40).i8(2).point(0, 0).i16(0).i8(0).i8(0));
    EXPECT_EQ(static_cast<const Reactor*>(Stage::get().get_reactors().get_reactors().get(40))->get_state(), 2);

    dispatch(Packet(258).i32(1));
    dispatch(Packet(259).i8(0).i32(2));
    step();
    EXPECT_FALSE(npc(1)->is_active());
    EXPECT_FALSE(npc(2)->is_active());

    // Unknown oids are ignored without a word.
    EXPECT_EQ(dispatch(Packet(258).i32(99)), "");
    EXPECT_EQ(dispatch(Packet(277).i32(99).i8(2).point(0, 0).i16(0).i8(0).i8(0)), "");
    EXPECT_EQ(dispatch(Packet(280).i32(99).i8(3).point(0, 0)), "");
    EXPECT_EQ(dispatch(Packet(276).i8(0).i32(99)), "");
    EXPECT_EQ(dispatch(Packet(274).i32(99)), "");
}

TEST_F(SpawnHandlers, TheTownPortalIsRemovedAndReplaced) {
    // This packet holds no oid, so the portal gets the fixed oid -777. A later portal therefore
    // takes the place of this one.
    dispatch(std::move(town_portal(100000000, 100000001).point(40, 0)));
    step();
    ASSERT_NE(door(-777), nullptr);
    EXPECT_TRUE(door(-777)->is_active());

    // The id 999999999 for both maps means that there is no portal. The door stays in the list but
    // is no longer active, which is why it can still be looked up.
    dispatch(town_portal(999999999, 999999999));
    step();
    EXPECT_FALSE(door(-777)->is_active());
    // Removing a portal that is already gone must change nothing.
    dispatch(town_portal(999999999, 999999999));
    step();
    EXPECT_FALSE(door(-777)->is_active());

    // Map ids without a position: nothing.
    dispatch(town_portal(100000000, 100000001));
    step();
    EXPECT_FALSE(door(-777)->is_active());

    dispatch(std::move(town_portal(100000000, 100000001).point(90, 0)));
    step();
    EXPECT_TRUE(door(-777)->is_active());
    // The new portal took over the old entry, so there is still one door and not two.
    EXPECT_EQ(Stage::get().get_doors().get_doors().size(), 1u);

    // Fewer than 8 bytes: nothing.
    EXPECT_EQ(dispatch(Packet(67).i32(999999999)), "");

    // A door from this packet has an oid of its own and lives beside the town portal.
    dispatch(Packet(275).boolean(false).i32(12).point(5, 0));
    step();
    ASSERT_NE(door(12), nullptr);
    dispatch(Packet(276).i8(0).i32(12));
    EXPECT_FALSE(door(12)->is_active());
}

TEST_F(SpawnHandlers, MistCornersAreClampedTo16Bits) {
    // The corners arrive as 32-bit numbers but are kept in 16 bits. Cut to 16 bits without
    // clamping, -40000 would become 25536 and 40000 would become -25536, which puts the left edge
    // to the right of the right one.
    dispatch(Packet(273).i32(30).i32(0x102).i32(77).i32(2111003).i8(4).i16(0)
                 .i32(-40000).i32(-100).i32(40000).i32(100).i32(0));
    step();
    const Mist* m = mist(30);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->get_lt(), Point<int16_t>(-32768, -100));
    EXPECT_EQ(m->get_rb(), Point<int16_t>(32767, 100));
    EXPECT_EQ(m->get_owner(), 77);
    // The kind was sent as 0x102 and is read as 2, so the bit above the low byte does not count.
    EXPECT_EQ(m->get_kind(), 2);
    dispatch(Packet(274).i32(30));
    EXPECT_FALSE(mist(30)->is_active());
}

TEST_F(SpawnHandlers, CutPacketsChangeNothing) {
    // Each packet is whole as listed. The monster uses effect 15, which has the longest record,
    // and the drops cover both the form with a starting point and item bytes and the form without
    // them.
    const Packet packets[] = {
        spawn_mob(5, 15),
        spawn_npc(1, 2100),
        std::move(Packet(259).i8(1).i32(2).i32(2200).point(10, 0).boolean(false).i16(1).i16(0).i16(0).boolean(false)),
        std::move(Packet(279).i32(40).i32(2000).i8(0).point(0, 0).i8(0).i16(0)),
        drop_packet(0, 60, false),
        drop_packet(2, 61),
        std::move(Packet(277).i32(40).i8(1).point(0, 0).i16(0).i8(0).i8(0)),
        std::move(Packet(280).i32(40).i8(1).point(0, 0)),
        std::move(Packet(275).boolean(false).i32(12).point(5, 0)),
        std::move(Packet(273).i32(30).i32(0).i32(77).i32(2111003).i8(4).i16(0).i32(0).i32(0).i32(9).i32(9).i32(0)),
    };
    for (const Packet& packet : packets)
        expect_cuts_change_nothing(packet);
    // An imitation cut inside its look imitates nothing.
    dispatch(spawn_npc(1, 2100));
    Packet imitate(81);
    imitate.i8(1).i32(2100).str("Ann").boolean(false).i8(0).i32(20000).boolean(false).i32(30000);
    imitate.i8(-1).i8(-1).i32(0).i32(0).i32(0).i32(0);
    // The lengths 0 to 4 are too short for the mode and the template id, which take 5 bytes. Such
    // packets are passed over without an error line.
    expect_cuts_change_nothing(imitate, {0, 1, 2, 3, 4});
    // A control grant and a looting without their optional tails are whole.
    expect_cuts_change_nothing(control_mob(1, 6), {5});
    // The mode, the oid and the looter make 9 bytes, and the pet slot is the tenth. Cut to 9, the
    // packet is a complete looting without a pet.
    expect_cuts_change_nothing(std::move(Packet(269).i8(2).i32(60).i32(8).i8(1)), {9});
}

TEST_F(SpawnHandlers, DropsFallWithTheirSoundOrLieSilently) {
    start_sound();
    EXPECT_EQ(played([&] { dispatch(drop_packet(2, 61)); }), nullptr);
    EXPECT_EQ(played([&] { dispatch(drop_packet(0, 62)); }), clip(Sound::DropItem));
    EXPECT_EQ(played([&] { dispatch(drop_packet(1, 63)); }), clip(Sound::DropItem));
    // An item drop reads its 8 more bytes.
    EXPECT_EQ(played([&] { EXPECT_EQ(dispatch(drop_packet(0, 64, false)), ""); }), clip(Sound::DropItem));
    step();
    ASSERT_NE(drop(61), nullptr);
    EXPECT_EQ(drop(61)->get_dest(), Point<int16_t>(300, 0));
    // After one step the drop in mode 2 is at its destination, while the falling one is still on
    // its way from x 280.
    EXPECT_EQ(drop(61)->get_position().x(), 300);
    EXPECT_NE(drop(62)->get_position().x(), 300);
    EXPECT_EQ(drop(61)->get_owner(), 9);
    EXPECT_FALSE(drop(61)->is_player_drop());
}

TEST_F(SpawnHandlers, LootLeavesByItsMode) {
    start_sound();
    for (int32_t oid = 70; oid < 80; ++oid)
        dispatch(drop_packet(2, oid));
    step();
    const int32_t me = player().get_oid();

    // In mode 0 the drop fades without being picked up by anyone, so it is silent and has no
    // looter.
    EXPECT_EQ(played([&] { dispatch(Packet(269).i8(0).i32(70)); }), nullptr);
    EXPECT_EQ(drop(70)->get_state(), Drop::TAKEN);
    EXPECT_FALSE(drop(70)->has_looter());

    // Unlike mode 0, mode 1 takes the drop away at once, without the TAKEN state.
    dispatch(Packet(269).i8(1).i32(71));
    EXPECT_FALSE(drop(71)->is_active());

    // Mode 3: the pick-up sound, and the drop stays.
    EXPECT_EQ(played([&] { dispatch(Packet(269).i8(3).i32(72).i32(me)); }), clip(Sound::PickUpItem));
    EXPECT_TRUE(drop(72)->is_active());
    EXPECT_EQ(drop(72)->get_state(), Drop::FLOATING);

    dispatch(Packet(269).i8(4).i32(73).i16(0));
    EXPECT_FALSE(drop(73)->is_active());

    // The rows go with the drops 74 to 78 in this order, so a new row needs its own oid in that
    // sequence. The absent looter has to stay last, since the check after the loop looks at the
    // voice that its sound left in use.
    const struct {
        const char* name;
        Packet packet;
        int32_t looter;
        int8_t pet;
    } looted[] = {
        {"mode 2 by the player", std::move(Packet(269).i8(2).i32(74).i32(me)), me, Drop::NO_PET},
        {"mode 5 as 2", std::move(Packet(269).i8(5).i32(75).i32(me)), me, Drop::NO_PET},
        {"pet slot 1", std::move(Packet(269).i8(2).i32(76).i32(me).i8(1)), me, 1},
        {"pet slot 5", std::move(Packet(269).i8(2).i32(77).i32(me).i8(5)), me, 5},
        {"an absent looter", std::move(Packet(269).i8(2).i32(78).i32(4242)), 4242, Drop::NO_PET},
    };
    int32_t oid = 74;
    for (const auto& c : looted) {
        SCOPED_TRACE(c.name);
        // The inner check sees that no error was logged, the outer one that the pick-up sound was
        // played. The sound comes whether or not the looter is on the map.
        EXPECT_EQ(played([&] { EXPECT_EQ(dispatch(c.packet), ""); }), clip(Sound::PickUpItem));
        const Drop& d = *drop(oid++);
        EXPECT_EQ(d.get_state(), Drop::TAKEN);
        ASSERT_TRUE(d.has_looter());
        EXPECT_EQ(d.get_looter().oid, c.looter);
        EXPECT_EQ(d.get_looter().pet, c.pet);
    }
    // The absent looter's sound plays at full volume, centred.
    EXPECT_FLOAT_EQ(audio_engine().voice(0).pan, 0.0f);

    // A drop that is not there: the sound only.
    EXPECT_EQ(played([&] { EXPECT_EQ(dispatch(Packet(269).i8(2).i32(99).i32(me)), ""); }), clip(Sound::PickUpItem));
}

}  // namespace
}  // namespace pq
