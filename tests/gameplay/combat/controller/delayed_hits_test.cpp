/*
 * Checks when and where queued hits land, with and without something flying first. A result given
 * to queue_effects() becomes either timed hits or, with a bullet set, queued shots that carry
 * their hits along; start_hook() returns the delay that a chain's flight adds. The tests then step
 * Combat by 8 ms per update and watch the queues, the flying hooks and bullets, and the damage
 * numbers that mark a landing. Some cases skip the queue and hand a shot or hit straight to
 * launch_bullet() or apply_damage_effect().
 */
#include "combat_fixture.h"

#include <algorithm>
#include <cmath>

namespace pq::test {
namespace {

class DelayedHits : public CombatFixture {
protected:
    // A close result of the player with lines of damage 10 on each mob.
    AttackResult result(const std::vector<int32_t>& oids, size_t lines, int32_t skill = 0) const {
        AttackResult r;
        r.attacker = player.get_oid();
        r.skill = skill;
        // Must equal the number of lines per mob, and fits only up to 255.
        r.hit_count = static_cast<uint8_t>(lines);
        for (const int32_t oid : oids)
            r.targets[oid] = std::vector<DamageLine>(lines, DamageLine(10, false));
        return r;
    }

    // After each update, how many queued hits remain while hits are due at
    // these milliseconds.
    void expect_landings(const std::vector<int64_t>& due) {
        // Needs a non-empty list, and must run directly after queueing, since the times count from
        // there.
        const int64_t last = *std::max_element(due.begin(), due.end());
        // Runs far enough past the last due time to see the queue empty. A hit due at 60 ms is
        // still queued at 56 and gone at 64.
        for (int64_t clock = 8; clock <= last + 8; clock += 8) {
            update();
            const auto left = static_cast<size_t>(
                std::count_if(due.begin(), due.end(), [&](int64_t d) { return d > clock; }));
            ASSERT_EQ(combat.get_queued_hits(), left) << "at " << clock << " ms";
        }
    }
};

class Projectiles : public DelayedHits {};

TEST_F(DelayedHits, TwoLinesFallDueAtTheAttackDelaysOfTheirIndexes) {
    spawn(5, 60);
    combat.queue_effects(player, combat.get_move(0), result({5}, 2));
    ASSERT_EQ(combat.get_queued_hits(), 2u);
    expect_landings({player.get_attack_delay(0), player.get_attack_delay(1)});
    EXPECT_EQ(combat.get_damage_numbers().size(), 2u);
}

TEST_F(DelayedHits, ACustomSkillsLinesFollowItsHitDelay) {
    spawn(5, 60);
    // The hit times below hold only at a factor of exactly 1, so the test stops here if the
    // fixture's weapon speed changes.
    ASSERT_EQ(player.get_attack_speed_factor(), 1.0f);
    combat.queue_effects(player, combat.get_move(CUSTOM_SLOW), result({5}, 3, CUSTOM_SLOW));
    // The first line lands after the 60 ms delay, each further one 120 ms later.
    expect_landings({60, 180, 300});
}

TEST_F(DelayedHits, AHugeCustomHitDelayIsHeldTo16Bits) {
    spawn(5, 60);
    write_skills(2000000000);
    combat.queue_effects(player, combat.get_move(CUSTOM_SLOW), result({5}, 1, CUSTOM_SLOW));
    ASSERT_EQ(combat.get_queued_hits(), 1u);
    // The delay is held to 65535 ms. 8191 updates reach 65528, just short of it, and the next
    // reaches 65536.
    update(65535 / 8);
    EXPECT_EQ(combat.get_queued_hits(), 1u);
    update();
    EXPECT_EQ(combat.get_queued_hits(), 0u);
}

TEST_F(DelayedHits, AChainHookDelaysTheHitsByItsFlight) {
    struct Case {
        int16_t mob_x;
        int32_t delay;
    };
    // The hand is at (11, -21): the hook flies 28 and 280 px.
    for (const Case c : {Case{39, 32}, Case{291, 160}}) {
        spawn(5, c.mob_x);
        EXPECT_EQ(combat.start_hook(player, combat.get_move(CUSTOM_HOOK), result({5}, 1, CUSTOM_HOOK)), c.delay);
        // Both cases reuse oid 5, so the first mob has to go; its hook stays, as no update runs in
        // this loop.
        mobs.clear();
    }
    EXPECT_EQ(combat.get_hooks().size(), 2u);
    update(40);
    EXPECT_EQ(combat.get_hooks().size(), 0u);
}

// The pull places the mob through the container: it walks its own floor (it
// is never drawn over a gap) behind the hook, step by step, and is held
// where this client put it; once the pull is over it stands at the caster.
TEST_F(DelayedHits, AChainPullWalksTheMobAlongItsFloorBehindTheHook) {
    // Leaves a gap between x 100 and 200, with the caster on the left floor and the mob on the
    // right one.
    physics = Physics(archives.footholds({{"1", -2000, 0, 100, 0}, {"2", 200, 0, 2000, 0}}));
    // The player's foothold id belongs to the old floor, so it is looked up again in the new one.
    player.get_physics_object().fhid = physics.get_fht().get_fhid_below(0, -10.0);
    spawn(5, 291);
    combat.start_hook(player, combat.get_move(CUSTOM_HOOK), result({5}, 1, CUSTOM_HOOK));
    ASSERT_EQ(combat.get_hooks().size(), 1u);
    // Copied now, because the hook is removed from the list when the pull ends.
    const int16_t flight = combat.get_hooks().front().flight_steps;
    const Mob* mob = mobs.get_mob(5);
    ASSERT_NE(mob, nullptr);
    update(flight);
    EXPECT_EQ(mob->get_position().x(), 291) << "not pulled while the hook flies";
    std::vector<int16_t> pulled;
    // The update that removes the hook is recorded too, so the last entry is the final place
    // beside the caster and those before it are the walk.
    while (!combat.get_hooks().empty()) {
        update();
        pulled.push_back(mob->get_position().x());
        EXPECT_TRUE(mob->is_push_locked());
    }
    // Also guards the index size() - 2 further down.
    ASSERT_GE(pulled.size(), 3u);
    EXPECT_LT(pulled.front(), 291);
    EXPECT_GT(pulled.front(), 200) << "it follows the hook, no jump to the caster";
    // Leaves out the last entry, which lies across the gap at x 0.
    for (size_t i = 0; i + 1 < pulled.size(); ++i)
        EXPECT_GE(pulled[i], 200) << "step " << i << ": over the gap";
    EXPECT_LT(pulled[pulled.size() - 2], 220) << "it reached the edge of its floor";
    EXPECT_EQ(pulled.back(), 0) << "placed at the caster at the end";
    EXPECT_EQ(mob->get_position().y(), 0);
}

TEST_F(DelayedHits, AHitOnAVanishedMobLeavesItsNumberAndNoDamage) {
    Combat::DamageEffect effect;
    effect.number = DamageNumber(DamageNumber::NORMAL, 12, 0);
    effect.damage = 12;
    // No mob 77 was spawned, so the number must appear without a target to hurt.
    effect.target = 77;
    effect.own = true;
    combat.apply_damage_effect(effect);
    EXPECT_EQ(combat.get_damage_numbers().size(), 1u);
}

TEST_F(DelayedHits, HitsQueuedBeforeAMapChangeDoNothingAfterIt) {
    spawn(5, 60);
    write_skills(60);
    combat.queue_effects(player, combat.get_move(CUSTOM_SLOW), result({5}, 3, CUSTOM_SLOW));
    // The bullet sends this result to the shot queue, so clear() has both queued hits and shots to
    // drop.
    combat.queue_effects(player, combat.get_move(0), [&] {
        AttackResult r = result({5}, 2);
        r.bullet = 2070000;
        return r;
    }());
    update();
    ASSERT_FALSE(combat.get_bullets().empty());
    // clear() empties the queues but lets their clock run on, as the last check shows.
    const int64_t clock = combat.get_queue_clock();
    combat.clear();
    EXPECT_EQ(combat.get_queued_hits(), 0u);
    EXPECT_EQ(combat.get_queued_bullets(), 0u);
    EXPECT_TRUE(combat.get_bullets().empty());
    EXPECT_TRUE(combat.get_damage_numbers().empty());
    EXPECT_TRUE(combat.get_unconfirmed_hits().empty());
    // The same oid on the next map takes nothing.
    mobs.clear();
    spawn(5, 60);
    // 400 ms pass the last old due time of 300 ms, so a hit that survived clear() would show its
    // number on the new mob 5.
    update(50);
    EXPECT_TRUE(combat.get_damage_numbers().empty());
    EXPECT_EQ(combat.get_queue_clock(), clock + 50 * 8);
}

TEST_F(Projectiles, EveryLineOfEveryMobGetsItsOwnLaunch) {
    for (const int32_t oid : {5, 6, 7})
        spawn(oid, static_cast<int16_t>(100 + oid * 10));
    AttackResult r = result({5, 6, 7}, 2);
    r.bullet = 2070000;
    combat.queue_effects(player, combat.get_move(0), r);
    // Three mobs with two lines each make 6 shots. Their hits travel with them, so the hit queue
    // stays empty.
    EXPECT_EQ(combat.get_queued_bullets(), 6u);
    EXPECT_EQ(combat.get_queued_hits(), 0u);
}

TEST_F(Projectiles, AShotLaunchedWithin10PxLandsInThatUpdate) {
    spawn(5, 35);  // the bullet starts at x 30
    Combat::BulletEffect shot;
    shot.effect.target = 5;
    shot.effect.damage = 10;
    shot.effect.number = DamageNumber(DamageNumber::NORMAL, 10, 0);
    shot.bullet = Bullet(Animation(), player.get_position(), false);
    // The mob is 5 px from the start, so the hit lands inside this call, with no update() between.
    combat.launch_bullet(shot);
    EXPECT_TRUE(combat.get_bullets().empty());
    EXPECT_EQ(combat.get_damage_numbers().size(), 1u);
}

TEST_F(Projectiles, AFarShotIsReaimedAt20PxPerStep) {
    spawn(5, 400);
    Combat::BulletEffect shot;
    shot.effect.target = 5;
    shot.effect.damage = 10;
    shot.effect.number = DamageNumber(DamageNumber::FAR, 10, 0);
    shot.far = true;
    shot.bullet = Bullet(Animation(), player.get_position(), false);
    combat.launch_bullet(shot);
    ASSERT_EQ(combat.get_bullets().size(), 1u);
    EXPECT_DOUBLE_EQ(combat.get_bullets().front().bullet.get_hspeed(), 20.0);
    int steps = 0;
    while (!combat.get_bullets().empty() && steps < 100) {
        update();
        ++steps;
    }
    // 370 px at 20 px per step: less than 10 px short after step 19.
    EXPECT_EQ(steps, 19);
    EXPECT_EQ(combat.get_damage_numbers().size(), 1u);
}

TEST_F(Projectiles, APiercingShotLandsItsHitAndFliesOnToItsEnd) {
    spawn(5, 100);
    Combat::BulletEffect shot;
    shot.effect.target = 5;
    shot.effect.damage = 10;
    shot.effect.number = DamageNumber(DamageNumber::NORMAL, 10, 0);
    shot.pierce = true;
    // Far behind the mob at 100, so landing the hit and ending the flight are separate moments.
    shot.end_point = {400, -26};
    shot.bullet = Bullet(Animation(), player.get_position(), false);
    combat.launch_bullet(shot);
    ASSERT_EQ(combat.get_bullets().size(), 1u);
    int steps = 0;
    while (combat.get_damage_numbers().empty() && steps < 100) {
        update();
        ++steps;
    }
    ASSERT_FALSE(combat.get_bullets().empty());
    EXPECT_TRUE(combat.get_bullets().front().hit_done);
    // The hit lands just before the shot reaches the mob's x.
    EXPECT_LT(combat.get_bullets().front().bullet.get_x(), 100);
    while (!combat.get_bullets().empty() && steps < 200) {
        update();
        ++steps;
    }
    EXPECT_TRUE(combat.get_bullets().empty());
    // Counts both loops: at 6 px per step, the way from x 30 to 10 px before the end takes at
    // least 60 steps.
    EXPECT_GE(steps, (390 - 30) / 6);
}

TEST_F(Projectiles, TheReturningShotLandsItsSecondLineOnTheWayBack) {
    spawn(5, 150);
    AttackResult r = result({5}, 2, 3201005);
    r.bullet = 2070000;
    combat.queue_effects(player, combat.get_move(3201005), r);
    // One shot carries both lines of this skill, unlike the regular attack with its shot per line.
    ASSERT_EQ(combat.get_queued_bullets(), 1u);
    int steps = 0;
    size_t numbers_at_turn = 0;
    size_t numbers_at_second = 0;
    bool turned = false;
    bool second = false;
    while (steps < 400) {
        update();
        ++steps;
        // No bullet flying means either that the shot is still queued, so the loop goes on, or
        // that it has finished.
        if (combat.get_bullets().empty()) {
            if (combat.get_queued_bullets() == 0)
                break;
            continue;
        }
        // Valid only within this round, since the next update() may remove the bullet.
        const Combat::BulletEffect& b = combat.get_bullets().front();
        if (!turned && b.returning) {
            turned = true;
            // Taken in the update where the shot turns, when only the line of the way out has
            // landed.
            numbers_at_turn = combat.get_damage_numbers().size();
        }
        if (!second && b.second_done) {
            second = true;
            numbers_at_second = combat.get_damage_numbers().size();
            // The shot comes back from beyond the mob, so it must have returned to within 24 px of
            // the head before the second line lands.
            EXPECT_LE(b.bullet.get_x(), mobs.get_mob_head(5).x() + 24);
        }
    }
    ASSERT_TRUE(turned);
    ASSERT_TRUE(second);
    EXPECT_EQ(numbers_at_turn, 1u);
    EXPECT_EQ(numbers_at_second, 2u);
    EXPECT_TRUE(combat.get_bullets().empty());
}

}  // namespace
}  // namespace pq::test
