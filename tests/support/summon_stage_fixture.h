#pragma once

#include "mob_archive.h"
#include "stage_server_fixture.h"
#include "summon_archive.h"

#include "gameplay/mapobjects/summon.h"

#include <cstdint>
#include <vector>

namespace pq::test {

// The Stage fixture with the hero standing on the demo map, a monster that
// only stands (its oid and place are the test's) and the summon skills
// below in Skill.nx. The balance mode is 0 unless a test sets it.
class SummonStageTest : public StageServerTest {
protected:
    // 600 ms attack (6 x 100), range r 150, mobCount 1, attackAfter 0; a
    // stand and a die animation.
    static constexpr int32_t ATTACKER = 3120001;
    // As ATTACKER, appearing first (300 ms).
    static constexpr int32_t APPEARING = 3120002;
    // Attack without range node, mobCount or attackAfter.
    static constexpr int32_t PLAIN = 3120003;
    static constexpr int32_t COUNT_ZERO = 3120004;
    static constexpr int32_t COUNT_256 = 3120005;
    // mobCount 2, attackAfter 400.
    static constexpr int32_t TWO_TARGETS = 3120006;
    // attackAfter 900 on the 600 ms attack.
    static constexpr int32_t LATE_HIT = 3120007;
    // A 1200 ms attack.
    static constexpr int32_t SLOW = 3120008;
    // Stand only: no attacker, no die image. Three of them for a row.
    static constexpr int32_t IDLER = 3120011;
    static constexpr int32_t IDLER_2 = 3120012;
    static constexpr int32_t IDLER_3 = 3120013;
    // The standing monster's template.
    static constexpr int32_t STANDER = 9300901;

    void SetUp() override;
    void TearDown() override;

    // Queues a summon of the player's (owner 0: the player).
    void spawn_summon(int32_t oid, int32_t skill, Point<int16_t> at, int8_t movement = 0, bool facing_left = false,
                      int32_t owner = 0);
    // Queues the standing monster; it lands on the floor below.
    void spawn_mob(int32_t oid, Point<int16_t> at);
    Summon* summon(int32_t oid) { return stage.get_summons().get_summon(oid); }
    // The player's feet after landing.
    Point<int16_t> feet;

    SummonArchive skills;
    MobArchive mobs;
};

// A little-endian body builder for the expected packets. The chat tests have
// a Bytes of their own: the inline namespace keeps the two apart at link time
// (both live in pq::test), while the summon tests still name this one Bytes.
inline namespace summon_packets {
struct Bytes {
    std::vector<uint8_t> out;
    Bytes& i8(int32_t v);
    Bytes& i16(int32_t v);
    Bytes& i32(int32_t v);
    Bytes& pt(Point<int16_t> p) { return i16(p.x()).i16(p.y()); }
};
}  // namespace summon_packets

}  // namespace pq::test
