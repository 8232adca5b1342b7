// Other characters entering, changing and leaving the map.
#include "players_fixture.h"

namespace pq::test {
namespace {

using testserver::Packet;
using testserver::WireCharSpawn;
using testserver::WireSpawnPet;

// Adds nothing of its own; the summon fixture is the base because the last test needs its summon
// helpers.
class OtherCharHandlers : public SummonHandlerTest {};

WireSpawnPet pet_named(const std::string& name, int32_t item_id) {
    WireSpawnPet pet;
    pet.name = name;
    pet.item_id = item_id;
    return pet;
}

// Follows one full spawn through its two stages: the mini room is there right after the dispatch,
// the character only after a step.
TEST_F(OtherCharHandlers, ASpawnQueuesTheCharacterWithItsGuildPetsAndMount) {
    WireCharSpawn wire;
    wire.oid = 2;
    wire.level = 30;
    wire.name = "Bryn";
    wire.guild_name = "Oaks";
    wire.mark = {1, 2, 3, 4};
    wire.look.hair = 30030;
    wire.mount = 1902000;
    wire.x = 120;
    wire.stance = 5;
    wire.pets = {pet_named("Bo", 5000000), pet_named("Cy", 5000001)};
    // After two pets the ending byte is consumed and the room follows.
    wire.room = {4, 77, "Cheap stuff", 3};
    EXPECT_EQ(dispatch(testserver::spawn_char(wire)), "");
    EXPECT_EQ(other(2), nullptr);  // only from the next update
    const MiniRoomEntry* room = MiniRooms::get().find(2);
    // Stops the test here if there is no room, since the lines below read through the pointer.
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->kind, 4);
    EXPECT_EQ(room->room_id, 77);
    EXPECT_EQ(room->title, "Cheap stuff");
    EXPECT_EQ(room->style, 3);
    step();
    OtherChar* bryn = other(2);
    ASSERT_NE(bryn, nullptr);
    EXPECT_EQ(bryn->get_level(), 30);
    EXPECT_EQ(bryn->get_name_tag().get_name(), "Bryn");
    EXPECT_TRUE(bryn->get_guild_tag().has_guild());
    EXPECT_EQ(bryn->get_guild_tag().get_mark(), (GuildTag::Mark{1, 2, 3, 4}));
    EXPECT_EQ(bryn->get_look().get_hair_id(), 30030);
    EXPECT_EQ(bryn->get_mount_id(), 1902000);
    EXPECT_EQ(bryn->get_position().x(), 120);
    EXPECT_EQ(bryn->get_pet(0).get_name(), "Bo");
    EXPECT_EQ(bryn->get_pet(1).get_item_id(), 5000001);
    // Only two pets were sent, so the third slot must stay empty, with item id 0.
    EXPECT_EQ(bryn->get_pet(2).get_item_id(), 0);
}

TEST_F(OtherCharHandlers, PetListsEndAtTheirByteOrAfterThree) {
    // Zero and two pets need the ending byte to close the list; three fill it, and it closes by
    // count.
    for (size_t count : {0u, 2u, 3u}) {
        SCOPED_TRACE(count);
        fresh_player();
        WireCharSpawn wire;
        wire.oid = 3;
        for (size_t i = 0; i < count; ++i)
            wire.pets.push_back(pet_named("P" + std::to_string(i), 5000000 + static_cast<int32_t>(i)));
        // The room after the list shows that the reader stayed in step.
        wire.room = {1, 5, "Room", 2};
        wire.chalkboard = "hello";
        // Removes the room of the previous pass, which had the same oid and title and would make
        // the check below pass by itself.
        MiniRooms::get().clear();
        OtherChar& character = spawn(wire);
        for (uint8_t slot = 0; slot < Char::PET_SLOTS; ++slot)
            EXPECT_EQ(character.get_pet(slot).get_item_id(), slot < count ? 5000000 + slot : 0);
        ASSERT_NE(MiniRooms::get().find(3), nullptr);
        EXPECT_EQ(MiniRooms::get().find(3)->title, "Room");
    }
}

// Value c = 2 selects the 16-bit form, and otherwise the bit 0x200000 selects one byte. The bit is
// also what lets the count be applied, so c = 2 without it reads the count and drops it.
TEST_F(OtherCharHandlers, TheOrbCountComesInTheWidthTheValuesName) {
    const struct {
        const char* name;
        int32_t value_c;
        int32_t mask_d;
        // 300 does not fit in one byte and -3 needs a signed one, so a wrong width or sign changes
        // the result.
        int16_t orbs;
        int16_t expected;  // on a character already present; -1 none
    } cases[] = {
        {"c = 2, 16 bits", 2, 0x200000, 300, 300},
        {"bit 0x200000, one signed byte", 0, 0x200000, -3, -3},
        {"neither: no count", 0, 0, 9, -1},
        {"c = 2 without the bit: read, not applied", 2, 0, 4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_player();
        // The character has to be on the map already, because counts and item effects in a spawn
        // packet reach only one that is present.
        spawn(4);
        WireCharSpawn wire;
        wire.oid = 4;
        wire.value_c = c.value_c;
        wire.mask_d = c.mask_d;
        wire.orbs = c.orbs;
        wire.item_effect = 5010000;
        // The room after the count shows that the reader stayed in step.
        wire.room = {1, 8, "Orbs", 1};
        EXPECT_EQ(dispatch(testserver::spawn_char(wire)), "");
        EXPECT_EQ(other(4)->get_raw_orb_count(), c.expected);
        // Applied in each case, whether or not an orb count came with it.
        EXPECT_EQ(other(4)->get_equip_effects().get_item_effect_id(), 5010000);
        ASSERT_NE(MiniRooms::get().find(4), nullptr);
        EXPECT_EQ(MiniRooms::get().find(4)->room_id, 8);
    }
}

// The counterpart of the test above. When the packet is handled the new character is still queued,
// so there is nobody to give the effect and the orbs to, and both keep their empty values.
TEST_F(OtherCharHandlers, ItemEffectAndOrbsSkipACharacterThisPacketSpawns) {
    WireCharSpawn wire;
    wire.oid = 5;
    wire.mask_d = 0x200000;
    wire.orbs = 2;
    wire.item_effect = 5010000;
    OtherChar& character = spawn(wire);
    EXPECT_EQ(character.get_raw_orb_count(), -1);
    EXPECT_EQ(character.get_equip_effects().get_item_effect_id(), 0);
}

TEST_F(OtherCharHandlers, TheOwnOidReadsOnlyTheOid) {
    const std::string before = world();
    // The oid alone: nothing more is read, so no error.
    EXPECT_EQ(dispatch(std::move(Packet(160).i32(player().get_oid()))), "");
    // A character queued by mistake would appear only now, so the comparison has to wait for this
    // step.
    step();
    EXPECT_EQ(world(), before);
}

TEST_F(OtherCharHandlers, ACutSpawnLeavesTheMiniRoomsAsTheyWere) {
    // An earlier room for the same oid, so that a cut spawn would be seen to replace it or take it
    // away.
    MiniRooms::get().set(2, 1, 9, "Old", 1);
    WireCharSpawn wire;
    wire.oid = 2;
    wire.pets = {pet_named("Bo", 5000000)};
    wire.room = {4, 77, "New", 3};
    wire.chalkboard = "hi";
    expect_cuts_change_nothing(testserver::spawn_char(wire));
    // The room changes only once the whole body has been read, so after all the cuts the old title
    // is still there.
    EXPECT_EQ(MiniRooms::get().find(2)->title, "Old");
    // A whole spawn without a room takes the old one away.
    wire.room = {};
    spawn(wire);
    EXPECT_EQ(MiniRooms::get().find(2), nullptr);
}

TEST_F(OtherCharHandlers, RemovalTakesTheCharacterAtOnce) {
    spawn(2);
    spawn(3);
    EXPECT_EQ(dispatch(std::move(Packet(161).i32(2))), "");
    // No step is needed here: removal acts at once, while a spawn waits for the next update.
    EXPECT_EQ(other(2), nullptr);
    EXPECT_NE(other(3), nullptr);
    // An oid that is not on the map is no error.
    EXPECT_EQ(dispatch(std::move(Packet(161).i32(99))), "");
    // Uses character 3, who is still present, so a cut that was acted on would show.
    expect_cuts_change_nothing(std::move(Packet(161).i32(3)));
}

TEST_F(OtherCharHandlers, RoomBoxesAndChalkboards) {
    EXPECT_EQ(dispatch(std::move(Packet(165).i32(2).i8(4).i32(12).str("Shop").i8(9).i8(9))), "");
    const MiniRoomEntry* room = MiniRooms::get().find(2);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->kind, 4);
    EXPECT_EQ(room->title, "Shop");
    // The two bytes after the title are dropped without an error, and the style is 0 rather than
    // 9.
    EXPECT_EQ(room->style, 0);
    // Kind 0 closes the room, and the body may end right there.
    EXPECT_EQ(dispatch(std::move(Packet(165).i32(2).i8(0))), "");
    EXPECT_EQ(MiniRooms::get().find(2), nullptr);
    expect_cuts_change_nothing(std::move(Packet(165).i32(2).i8(4).i32(12).str("Shop")));

    // Both chalkboard packets, opening and closing, are read to the end but leave the world as it
    // was.
    const std::string before = world();
    EXPECT_EQ(dispatch(std::move(Packet(164).i32(2).boolean(true).str("Buying pelts"))), "");
    EXPECT_EQ(dispatch(std::move(Packet(164).i32(2).boolean(false))), "");
    EXPECT_EQ(world(), before);
    expect_cuts_change_nothing(std::move(Packet(164).i32(2).boolean(true).str("Buying pelts")));
}

TEST_F(OtherCharHandlers, ALookChangeReachesAPresentCharacterOnly) {
    spawn(2);
    testserver::WireLook look;
    look.hair = 30030;
    Packet change(197);
    change.i32(2).i8(1);
    testserver::put_look(change, look);
    EXPECT_EQ(dispatch(change), "");
    EXPECT_EQ(other(2)->get_look().get_hair_id(), 30030);

    // An unknown oid still reads the look: nothing is left over, no error.
    Packet unknown(197);
    // Character 42 was never spawned.
    unknown.i32(42).i8(1);
    testserver::put_look(unknown, look);
    EXPECT_EQ(dispatch(unknown), "");
    // A different hair from the one now worn, so a cut look that was applied would show.
    look.hair = 30000;
    Packet back(197);
    back.i32(2).i8(1);
    testserver::put_look(back, look);
    expect_cuts_change_nothing(back);
}

// Covers a summon on the map, one still queued and one of another owner, since leaving has to
// treat each differently.
TEST_F(OtherCharHandlers, ALeavingCharacterTakesItsSummonsFirst) {
    spawn(2);
    dispatch(summon_spawn(2, 10, 1));
    // Brings summon 10 into the map; the two sent after this stay queued when the owner leaves.
    step_summons();
    dispatch(summon_spawn(2, 11, 1));  // still queued
    dispatch(summon_spawn(3, 12, 1));  // another owner's
    EXPECT_EQ(dispatch(std::move(Packet(161).i32(2))), "");
    EXPECT_EQ(other(2), nullptr);
    // The removal only switches the summon off, and it can still be found until the next step
    // takes it out.
    EXPECT_FALSE(summon(10)->is_active());
    step_summons();
    EXPECT_EQ(summon(10), nullptr);
    // The queued summon of the departed owner must not appear in this step.
    EXPECT_EQ(summon(11), nullptr);
    // Summon 12 enters as usual, although its owner 3 was never spawned here.
    EXPECT_NE(summon(12), nullptr);
}

}  // namespace
}  // namespace pq::test
