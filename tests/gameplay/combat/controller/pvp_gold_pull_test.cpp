/*
 * Checks attacks on characters on PvP maps, the gold explosion and the pull, mostly by reading the
 * packets they send. attack_pvp is called directly with an attack, a box, a target limit and
 * either 0 or the id of one character; the other tests run a whole move through use_move or
 * apply_move. Party, guild, city list, Stage drops and the PvP flag outlive a single call, so the
 * fixtures set them up and clear them around each test. Multi-byte values in the packets are read
 * from fixed offsets, which hits_of() keeps in one place for packet 261.
 */
#include "combat_fixture.h"

#include "character/social/city_state.h"
#include "character/social/guild_state.h"
#include "data/cache/skill_formulas.h"
#include "gameplay/mapobjects/map_drops.h"
#include "net/packet_reader.h"

#include <cmath>
#include <set>

namespace pq::test {
namespace {

using P = Point<int16_t>;

// One character hit in a PvP packet.
struct PvpHit {
    int32_t id;
    int32_t damage;
};

class PvpHits : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        player.pvp_enabled = true;
    }
    void TearDown() override {
        // The guild and the city list are reached through free functions and are not part of the
        // fixture, so without this cleanup later tests would still see friends.
        player.pvp_enabled = false;
        player.get_party().clear();
        guild_clear();
        city_clear_friendly_ids();
        CombatFixture::TearDown();
    }

    // An attack from the player's feet over a box from -500 to 500.
    static Attack attack(uint8_t hits) {
        Attack a;
        a.skill = CUSTOM_STRIKE;
        a.hitcount = hits;
        a.mindamage = 100;
        a.maxdamage = 200;
        return a;
    }
    // Left, right, top, bottom: 500 px to both sides and 100 px above and below the player.
    static Rectangle<int16_t> box() { return {-500, 500, -100, 100}; }

    static void join_guild(int32_t member) {
        guild_set(40, "Wardens", 27);
        GuildMember m;
        m.id = member;
        guild_upsert_member(m);
    }
    // The city packet's friendly ids (mode 5): a count, then the ids.
    static void mark_city_friendly(std::vector<int32_t> ids) {
        std::vector<int8_t> body;
        const auto put = [&body](int32_t value, int bytes) {
            // Low byte first, as the packet reader expects it.
            for (int i = 0; i < bytes; ++i) body.push_back(static_cast<int8_t>(value >> (8 * i)));
        };
        // The count takes two bytes and each id four.
        put(static_cast<int32_t>(ids.size()), 2);
        for (const int32_t id : ids) put(id, 4);
        PacketReader reader(body.data(), body.size());
        city_set_friendly_ids(reader);
    }
    void join_party(int32_t member) {
        PartyMember m;
        m.id = member;
        player.get_party().set(90, {m}, member);
    }

    // The hits of every 261 packet: skill, hit count and the characters.
    static std::vector<PvpHit> hits_of(const std::vector<uint8_t>& body, int32_t& skill, uint8_t& hit_count) {
        // Byte 2 holds the number of characters, bytes 3 to 6 the skill and byte 7 the hit count.
        // From byte 8 on there are 8 bytes per character, the id and then the damage.
        std::vector<PvpHit> hits;
        skill = int_at(body, 3);
        hit_count = body[7];
        for (size_t i = 0; i < body[2]; ++i)
            hits.push_back({int_at(body, 8 + i * 8), int_at(body, 12 + i * 8)});
        return hits;
    }
};

class GoldExplosion : public PvpHits {
protected:
    void SetUp() override {
        PvpHits::SetUp();
        // The base class switches PvP on; here it is off unless a test asks for it.
        player.pvp_enabled = false;
        // The drops belong to the shared Stage, so they are cleared before and after each test.
        Stage::get().get_drops().clear();
    }
    void TearDown() override {
        Stage::get().get_drops().clear();
        PvpHits::TearDown();
    }

    // A gold drop of the player lying at x on the floor.
    static void gold(int32_t oid, int16_t x, int32_t amount) {
        DropSpawn record;
        record.oid = oid;
        // For gold the id field carries the amount.
        record.id = amount;
        record.gold = true;
        record.owner = 7;
        record.start = {x, -4};
        record.dest = {x, 0};
        record.mode = DropSpawn::LYING;
        // This only hands the drop over. The tests call the drops' update before the explosion so
        // that it lies on the map.
        Stage::get().get_drops().send_spawn(std::move(record));
    }
};

class PullSkill : public CombatFixture {};

TEST_F(PvpHits, PartyAndGuildMatesAndCharactersAcrossADomeAreNeverHit) {
    spawn_char(30, 100);
    spawn_char(31, 50);   // in the party
    spawn_char(32, 20);   // inside a dome the player is not in
    spawn_char(33, 900);  // outside the box
    spawn_char(34, 70);   // in the guild
    join_party(31);
    join_guild(34);
    // The dome reaches from -10 to 50 and so covers the player's x of 0 as well, but only 32 is in
    // its list. The list decides who is inside, not the position.
    combat.set_dome(1, 0, CUSTOM_DOME, P(20, 0), 30, 60, 10, 1000, {32}, {});
    combat.attack_pvp(attack(2), box(), 14, 0);
    // A last argument other than 0 names one character. Naming a friend does not lift the
    // protection, and with nobody left to hit no packet is sent.
    combat.attack_pvp(attack(2), box(), 14, 31);  // only the friend: nothing
    combat.attack_pvp(attack(2), box(), 14, 34);  // only the guild mate: nothing
    const auto bodies = of(received(), 261);
    ASSERT_EQ(bodies.size(), 1u);
    int32_t skill = 0;
    uint8_t hits = 0;
    const std::vector<PvpHit> hit = hits_of(bodies[0], skill, hits);
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_EQ(hit[0].id, 30);
    // The damage is rolled between the two bounds, so only the range can be checked.
    EXPECT_GE(hit[0].damage, 100);
    EXPECT_LE(hit[0].damage, 200);
    EXPECT_EQ(skill, CUSTOM_STRIKE);
    EXPECT_EQ(hits, 2);
}

TEST_F(PvpHits, AGuildMemberAndACityFriendlyIdAreNeverHit) {
    spawn_char(30, 100);
    spawn_char(34, 70);  // in the guild
    spawn_char(35, 40);  // friendly to the city
    join_guild(34);
    mark_city_friendly({35});
    combat.attack_pvp(attack(1), box(), 14, 0);
    combat.attack_pvp(attack(1), box(), 14, 35);  // only the friendly one: nothing
    const auto bodies = of(received(), 261);
    // Two attacks but one packet: the second had no one to hit.
    ASSERT_EQ(bodies.size(), 1u);
    int32_t skill = 0;
    uint8_t hits = 0;
    const std::vector<PvpHit> hit = hits_of(bodies[0], skill, hits);
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_EQ(hit[0].id, 30);
}

// Damage figures from a hostile archive: an undefined one hits for the least.
TEST_F(PvpHits, AnUndefinedDamageHitsForOne) {
    spawn_char(30, 100);
    Attack undefined = attack(1);
    // Converting NaN to an integer is undefined in C++, so such a figure has to be replaced before
    // the damage is made whole.
    undefined.mindamage = NAN;
    undefined.maxdamage = NAN;
    Attack undefined_critical = attack(1);
    // Without a certain critical hit the undefined critical damage might never be used.
    undefined_critical.critical = 1.0f;  // always
    undefined_critical.critical_damage = NAN;
    for (const Attack& a : {undefined, undefined_critical})
        combat.attack_pvp(a, box(), 1, 0);
    const auto bodies = of(received(), 261);
    ASSERT_EQ(bodies.size(), 2u);
    for (const auto& body : bodies) {
        int32_t skill = 0;
        uint8_t hits = 0;
        const std::vector<PvpHit> hit = hits_of(body, skill, hits);
        ASSERT_EQ(hit.size(), 1u);
        EXPECT_EQ(hit[0].damage, 1);
    }
}

TEST_F(PvpHits, AtMost14NearestCharactersTakeOneDamageEach) {
    // They stand 40 px apart from -400 to 360, all inside the box.
    for (int32_t i = 0; i < 20; ++i)
        spawn_char(100 + i, static_cast<int16_t>(-400 + i * 40));
    Attack fixed = attack(0);
    fixed.damagetype = Attack::FIXED;
    fixed.fixdamage = INT32_MAX;  // held to 2,000,000,000
    // Asks for more than is allowed: 20 hits are sent as 15 and 20 targets as 14.
    combat.attack_pvp(attack(20), box(), 20, 0);
    // The hit count of 0 is raised to 1, and the limit of 3 targets is below the maximum and holds
    // as given.
    combat.attack_pvp(fixed, box(), 3, 0);
    combat.attack_pvp(attack(1), box(), 0, 0);  // no targets asked: nothing
    player.pvp_enabled = false;
    combat.attack_pvp(attack(1), box(), 5, 0);  // no PvP map: nothing
    const auto bodies = of(received(), 261);
    ASSERT_EQ(bodies.size(), 2u);
    int32_t skill = 0;
    uint8_t hits = 0;
    const std::vector<PvpHit> random = hits_of(bodies[0], skill, hits);
    ASSERT_EQ(random.size(), 14u);
    EXPECT_EQ(hits, 15);
    // Within 280 px there are 15 characters, ids 103 to 117. The two outermost are equally far
    // away and only one of them fits, so the distance is checked and not the exact ids.
    std::set<int32_t> ids;
    for (const PvpHit& h : random) {
        // The damage is rolled once for the whole attack, not for each character.
        EXPECT_EQ(h.damage, random[0].damage);
        ids.insert(h.id);
        // The nearest first: x -400 + 40 i, so ids 107..113 and their neighbours.
        EXPECT_LE(std::abs(-400 + (h.id - 100) * 40), 280) << h.id;
    }
    EXPECT_EQ(ids.size(), 14u);
    const std::vector<PvpHit> capped = hits_of(bodies[1], skill, hits);
    ASSERT_EQ(capped.size(), 3u);
    EXPECT_EQ(hits, 1);
    for (const PvpHit& h : capped)
        EXPECT_EQ(h.damage, 2'000'000'000);
}

TEST_F(PvpHits, AnAttackOnAPvpMapHitsTheCharacterInItsBoxAfterItsAttack) {
    spawn_char(30, 40);
    combat.use_move(CUSTOM_STRIKE);
    // The packets are kept in a local, so that both iterators below point into the same list.
    const auto bodies = received();
    const auto attack_at = std::find_if(bodies.begin(), bodies.end(), [](const auto& b) { return opcode_of(b) == 44; });
    const auto pvp_at = std::find_if(bodies.begin(), bodies.end(), [](const auto& b) { return opcode_of(b) == 261; });
    // Both are checked before use, since the end iterator must not be dereferenced.
    ASSERT_NE(attack_at, bodies.end());
    ASSERT_NE(pvp_at, bodies.end());
    EXPECT_LT(attack_at - bodies.begin(), pvp_at - bodies.begin());
    EXPECT_EQ(int_at(*pvp_at, 8), 30);
}

TEST_F(GoldExplosion, TwentyOf25DropsExplodeAndOnly15MobsAreHit) {
    // The drops lie 2 px apart from 0 to 48, so it is the limit of 20 that leaves five of them
    // out.
    for (int32_t i = 0; i < 25; ++i)
        gold(500 + i, static_cast<int16_t>(i * 2), 100);
    // Must come before the explosion, which works on the drops present in the map.
    Stage::get().get_drops().update(physics);
    for (int32_t i = 0; i < 16; ++i)
        spawn(1000 + i, static_cast<int16_t>(-80 + i * 10));
    combat.apply_move(combat.get_move(Combat::GOLD_EXPLOSION));
    // One line per mob per explosion.
    EXPECT_EQ(combat.get_queued_hits(), 15u * 20u);
    const auto bodies = of(received(), 44);
    ASSERT_EQ(bodies.size(), 1u);
    const std::vector<uint8_t>& body = bodies[0];
    // The high four bits are the number of targets and the low four the number of hits.
    EXPECT_EQ(body[3], 0xF1);  // 15 targets, one hit
    EXPECT_EQ(int_at(body, 4), Combat::GOLD_EXPLOSION);
    // Counted from the end, as the part with the mobs comes before it: two closing bytes, 20
    // entries of five bytes and the count byte itself.
    const size_t drops_at = body.size() - 2 - 20 * 5 - 1;
    ASSERT_EQ(body[drops_at], 20);
    std::set<int32_t> exploded;
    for (size_t i = 0; i < 20; ++i) {
        const int32_t oid = int_at(body, drops_at + 1 + i * 5);
        EXPECT_GE(oid, 500);
        EXPECT_LT(oid, 525);
        exploded.insert(oid);
    }
    // The set drops repeated ids, so its size shows that no drop was listed twice.
    EXPECT_EQ(exploded.size(), 20u);
}

TEST_F(GoldExplosion, OnAPvpMapNearbyCharactersTakeTheSumOfTheirExplosions) {
    // Switched on here because the fixture's SetUp turned it off.
    player.pvp_enabled = true;
    gold(500, 0, 100);
    gold(501, 20, 100);
    gold(502, -300, 100);  // too far to explode
    Stage::get().get_drops().update(physics);
    spawn_char(30, 150);  // near both explosions
    spawn_char(31, 60);   // in the party
    spawn_char(32, 900);  // far
    join_party(31);
    combat.apply_move(combat.get_move(Combat::GOLD_EXPLOSION));
    const auto bodies = of(received(), 261);
    ASSERT_EQ(bodies.size(), 1u);
    int32_t skill = 0;
    uint8_t hits = 0;
    const std::vector<PvpHit> hit = hits_of(bodies[0], skill, hits);
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_EQ(hit[0].id, 30);
    // Two explosions of 100 gold each reach the character. Their damage is added up and sent as a
    // single hit, so the hit count stays 1.
    EXPECT_EQ(hit[0].damage, 2 * gold_damage(100, 1000));
    EXPECT_EQ(skill, Combat::GOLD_EXPLOSION);
    EXPECT_EQ(hits, 1);
}

TEST_F(PullSkill, ThePullPlacesItsMobs40PxInFrontAndListsThem) {
    player.change_skill(Combat::PULL_SKILL, 1, 1, 0);
    spawn(11, 100);
    spawn(12, 200);
    spawn(13, 280);
    spawn(14, 250);  // the fourth: over the count
    spawn(15, -100);  // behind
    combat.apply_move(combat.get_move(Combat::PULL_SKILL));
    // The three nearest mobs in front are taken, at 100, 200 and 250. Mob 13 at 280 is the fourth
    // by distance and stays, although it was spawned before 14.
    for (const int32_t oid : {11, 12, 14})
        EXPECT_EQ(mobs.get_mob(oid)->get_position().x(), 40) << oid;
    EXPECT_EQ(mobs.get_mob(13)->get_position().x(), 280);
    EXPECT_EQ(mobs.get_mob(15)->get_position().x(), -100);
    const auto bodies = of(received(), 91);
    ASSERT_EQ(bodies.size(), 1u);
    const std::vector<uint8_t>& body = bodies[0];
    // Two bytes of opcode, ten up to the count at offset 12, four for the count, five for each mob
    // and one for the direction, 32 in all.
    ASSERT_EQ(body.size(), 2u + 4 + 4 + 2 + 4 + 3 * 5 + 1);
    EXPECT_EQ(int_at(body, 12), 3);
    // Collected in a set, because the order of the mobs in the packet does not matter here.
    std::set<int32_t> listed;
    for (size_t i = 0; i < 3; ++i) {
        listed.insert(int_at(body, 16 + i * 5));
        // Each entry is a four-byte id followed by one byte, which is 1 for the pulled mobs.
        EXPECT_EQ(body[20 + i * 5], 1);
    }
    EXPECT_EQ(listed, (std::set<int32_t>{11, 12, 14}));
    EXPECT_EQ(body.back(), 0);  // facing right
}

}  // namespace
}  // namespace pq::test
