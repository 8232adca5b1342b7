/*
 * Prepares a landed hero, a set of summon skills and one monster template, and offers calls that
 * queue summons and monsters on the Stage. SetUp extends the server fixture's and fills both
 * archives before mounting them and entering the map. Tests place objects relative to feet and
 * step the Stage on from there.
 */
#include "summon_stage_fixture.h"

#include "character/stats/stat_balance_mode.h"
#include "demodata/art/mob_image.h"

namespace pq::test {

// The base SetUp runs first because it connects the Session that the Stage's packets go through.
void SummonStageTest::SetUp() {
    StageServerTest::SetUp();
    stat_balance_mode = 0;
    for (int32_t skill : {ATTACKER, APPEARING})
        skills.attacker(skill);
    skills.frames(skills.summon(ATTACKER)["die"], 2);
    skills.frames(skills.summon(APPEARING)["summoned"], 3);
    skills.idler(PLAIN);
    skills.attack(PLAIN);
    skills.idler(COUNT_ZERO);
    // The attack keeps its default six frames; only the count under test is written, with no range
    // or attackAfter.
    skills.attack(COUNT_ZERO)["info"]["mobCount"] = 0;
    skills.idler(COUNT_256);
    skills.attack(COUNT_256)["info"]["mobCount"] = 256;
    skills.attacker(TWO_TARGETS, 150, 2, 400);
    skills.attacker(LATE_HIT, 150, 1, 900);
    skills.idler(SLOW);
    skills.attack(SLOW, 12)["info"]["range"]["r"] = 150;
    for (int32_t skill : {IDLER, IDLER_2, IDLER_3}) skills.idler(skill);
    skills.mount(dir.path());

    NxWriter::Node& stander = mobs.image(STANDER);
    stander["info"]["level"] = 5;
    demo::put_mob_frames(stander["stand"], mobs.frames(40, 50));
    demo::put_mob_frames(stander["hit1"], mobs.frames(40, 50, 1));
    demo::put_mob_frames(stander["die1"], mobs.frames(40, 50, 1));
    mobs.mount(dir.path());

    enter();
    step(100);  // lands on the floor
    // Read only after the steps above, since the position still changes while the player falls.
    feet = stage.get_player().get_position();
}

// The balance mode and the mounted nodes are global, so they are reset here even if the test
// changed them.
void SummonStageTest::TearDown() {
    stat_balance_mode = 0;
    SummonArchive::unmount();
    MobArchive::unmount();
    StageServerTest::TearDown();
}

void SummonStageTest::spawn_summon(int32_t oid, int32_t skill, Point<int16_t> at, int8_t movement, bool facing_left,
                                   int32_t owner) {
    SummonSpawn spawn;
    spawn.oid = oid;
    spawn.owner = owner == 0 ? stage.get_player().get_oid() : owner;
    spawn.skill = skill;
    spawn.level = 1;
    spawn.stance = facing_left ? 1 : 0;
    spawn.position = at;
    spawn.movement = movement;
    // Set for the skills without an attack animation too.
    spawn.attacker = true;
    stage.get_summons().send_spawn(spawn);
}

void SummonStageTest::spawn_mob(int32_t oid, Point<int16_t> at) {
    MobSpawn spawn;
    spawn.oid = oid;
    spawn.id = STANDER;
    spawn.position = at;
    stage.get_mobs().send_spawn(spawn);
}

// Keeps the low eight bits, so -1 becomes 0xFF.
Bytes& Bytes::i8(int32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    return *this;
}

Bytes& Bytes::i16(int32_t v) { return i8(v).i8(v >> 8); }

// Low half first: 3120001 is 0x002F9B81 and is written as 81 9B 2F 00.
Bytes& Bytes::i32(int32_t v) { return i16(v & 0xFFFF).i16((v >> 16) & 0xFFFF); }

}  // namespace pq::test
