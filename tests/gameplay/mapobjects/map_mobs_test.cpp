/*
 * Feeds the mob container the calls that packet handlers make and checks the mobs, attack results,
 * log files and boss bar that come out. Spawns and kills take effect in the next update, in the
 * order they were called, so the tests step the container before looking at a mob. Each step also
 * moves the fake clock. Queries and damage act at once and must cope with oids that aren't held. A
 * seeded random run covers orders of calls that the single tests don't, and a second fixture adds
 * the UI for the boss bar.
 */
#include "gameplay/mapobjects/map_mobs.h"

#include "../../support/app_temp_dir.h"
#include "../../support/inert_move.h"
#include "../../support/ui_frame_fixture.h"
#include "mob_fixture.h"
#include "ui/windows/hud/ui_status_bar.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

// The fixture carries the container's name, so it lives apart from pq.
namespace pq_map_mobs_test {

using pq::Mob;
using pq::MobSpawn;
using pq::Point;

class MapMobs : public pq::test::MobFixture {
protected:
    void SetUp() override {
        MobFixture::SetUp();
        // Both ids use the walker images and differ in the boss flag, which lets a test compare a
        // boss with a plain mob. The images are added before mount().
        images.walker(100100);
        images.walker(100200)["info"]["boss"] = 1;
        mount();
    }

    // Mode 1 gives this client control of the mob, while mode 0 spawns it without control.
    // Foothold 1 is the ground at y 0, so the default position already stands on it.
    static MobSpawn record(int32_t oid, int8_t mode = 0, Point<int16_t> at = {0, 0}, int32_t id = 100100) {
        MobSpawn spawn;
        spawn.oid = oid;
        spawn.id = id;
        spawn.mode = mode;
        spawn.stance = Mob::STAND;
        spawn.foothold = 1;
        spawn.position = at;
        return spawn;
    }

    void update(int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The clock moves by 8 with each step, so timers that read it advance together with
            // the physics.
            fake_now() += 8;
            mobs.update(physics);
        }
    }

    std::string log(const char* name) {
        pq::reset_mobs_log();
        pq::reset_quill_log();
        return pq::test::read_text_file(archives.dir().path() / name);
    }

    pq::MapMobs mobs;
};

TEST_F(MapMobs, ASpawnAndAKillInOneStepInEitherOrder) {
    // The kill comes before the mob exists and is dropped. If it were kept, it would hit the spawn
    // that follows in the same step.
    mobs.kill(5, 1);
    mobs.send_spawn(record(5));
    update();
    ASSERT_NE(mobs.get_mob(5), nullptr);
    EXPECT_TRUE(mobs.get_mob(5)->is_alive());

    mobs.send_spawn(record(6));
    // Here the kill follows the spawn, so it must reach a mob that is created in the same update.
    // The mob is still held after that update, so the test asks whether it is active, not whether
    // it is present.
    mobs.kill(6, 0);
    update();
    ASSERT_NE(mobs.get_mob(6), nullptr);
    EXPECT_FALSE(mobs.get_mob(6)->is_active());
}

TEST_F(MapMobs, AControlledMobIsRespawnedInPlaceAndRevived) {
    mobs.send_spawn(record(5, 1, {0, 0}));
    update(3);
    mobs.get_mob(5)->set_position({150, 0});
    // Animation 2 leaves the mob dying for some steps; five updates later it is still held, and
    // the respawn meets a half-finished death.
    mobs.kill(5, 2);
    update(5);
    ASSERT_TRUE(mobs.get_mob(5)->is_dying());
    // The spawn asks for x -400, but this client controls the mob, so it stays at 150, where it
    // was moved. Its death is undone, with the opacity back at 1.
    mobs.send_spawn(record(5, 0, {-400, 0}));
    update();
    const Mob& mob = *mobs.get_mob(5);
    EXPECT_TRUE(mob.is_alive());
    EXPECT_FLOAT_EQ(mob.get_opacity(), 1.0f);
    EXPECT_EQ(mob.get_position().x(), 150);
    EXPECT_TRUE(mob.is_controlled());  // a mode-0 spawn keeps control

    // The counterpart without control: mode 0 from the start, so the second spawn does move the
    // mob to -400.
    mobs.send_spawn(record(7, 0, {0, 0}));
    update();
    mobs.send_spawn(record(7, 0, {-400, 0}));
    update();
    EXPECT_EQ(mobs.get_mob(7)->get_position().x(), -400);  // not ours: it goes where the server says
}

TEST_F(MapMobs, AnAttackRollsEveryPresentTargetInOrder) {
    for (const int32_t oid : {5, 7}) mobs.send_spawn(record(oid));
    update();
    pq::Attack attack;
    attack.damagetype = pq::Attack::FIXED;
    attack.fixdamage = 10;
    attack.hitcount = 3;
    pq::AttackResult result(attack);
    // Oid 9 isn't on the map and is skipped without ending the loop, so 7 is still rolled. That
    // gives two mobs, with 5 first and 7 last.
    mobs.send_attack(result, attack, {5, 9, 7}, 2);
    EXPECT_EQ(result.mob_count, 2);
    EXPECT_EQ(result.first_target, 5);
    EXPECT_EQ(result.last_target, 7);
    EXPECT_EQ(result.targets.size(), 2u);
    // count() looks without inserting; operator[] would create an empty entry for 9. The hit count
    // of 3 gives each target three damage entries.
    EXPECT_EQ(result.targets.count(9), 0u);
    EXPECT_EQ(result.targets[7].size(), 3u);
}

TEST_F(MapMobs, PlacingABossFailsWithoutALogLine) {
    pq::test::ScopedEnv env("LARKSPIRE_AUTOPLAY_LOG", "1");
    pq::reset_quill_log();
    mobs.send_spawn(record(5, 1, {0, 0}, 100200));
    mobs.send_spawn(record(6, 1, {0, 0}));
    update(3);
    // Both mobs are controlled, so the boss flag of mob 5 is what makes the placement fail.
    EXPECT_FALSE(mobs.place_mob(physics, 5, {300, 0}, true));
    // The asked point is 40 above the ground; the mob lands on foothold 1 at y 0. The log line
    // names both the asked and the final position.
    EXPECT_TRUE(mobs.place_mob(physics, 6, {300, -40}, true));
    EXPECT_EQ(mobs.get_mob(6)->get_position(), Point<int16_t>(300, 0));
    const std::string quill = log("quill.log");
    EXPECT_EQ(quill.find("quill place mob 5"), std::string::npos) << quill;
    EXPECT_NE(quill.find("quill place mob 6: asked 300,-40, moved to foothold 1 at 300,0"), std::string::npos)
        << quill;
}

TEST_F(MapMobs, MobsLogHasOneLinePerEvent) {
    pq::test::ScopedEnv env("LARKSPIRE_AUTOPLAY_LOG", "1");
    pq::reset_mobs_log();
    mobs.send_spawn(record(5, 1));
    update();
    mobs.kill(5, 1);
    // The kill with animation 1 leaves the mob in the container, so this spawn in the same step
    // finds it and is logged as respawn-existing, not as spawn-new.
    mobs.send_spawn(record(5, 0));
    update();
    EXPECT_EQ(log("mobs.log"), "spawn-new oid 5\nkill oid 5 animation 1\nrespawn-existing oid 5 mode 0\n");
}

// Counts the hit effects it is asked to show.
class CountingMove : public pq::test::InertMove {
public:
    void apply_hit_effects(const pq::AttackUser&, Mob& target) const override { hits.push_back(target.get_oid()); }
    bool is_attack() const override { return true; }
    bool is_skill() const override { return true; }
    int32_t get_id() const override { return 1001004; }
    int32_t can_use(int32_t, int32_t, const pq::Job&, int32_t, int32_t, int16_t) const override { return 0; }
    // Mutable because apply_hit_effects is const but has to record its targets.
    mutable std::vector<int32_t> hits;
};

TEST_F(MapMobs, AppliedDamageShowsTheMovesHitEffectOnPresentMobs) {
    mobs.send_spawn(record(5));
    update();
    CountingMove move;
    // The container finds the mob and hands it to the move. For an absent oid it must not call the
    // move, which takes the target by reference.
    mobs.apply_damage(5, 10, false, pq::AttackUser{}, move);
    mobs.apply_damage(9, 10, false, pq::AttackUser{}, move);  // not on the map
    EXPECT_EQ(move.hits, std::vector<int32_t>{5});
}

TEST_F(MapMobs, QueriesOfMissingMobsAreEmpty) {
    // A missing mob gives the default point rather than an error, so callers that must tell it
    // from a real position have to look the mob up first.
    EXPECT_EQ(mobs.get_mob_head(3), Point<int16_t>());
    EXPECT_EQ(mobs.get_mob_position(3), Point<int16_t>());
    EXPECT_EQ(mobs.get_mob_hit_point(3, 10), Point<int16_t>());
    EXPECT_FALSE(mobs.get_touch_attack(3).valid);
    EXPECT_FALSE(mobs.push_mob(3, 1, 10));

    mobs.send_spawn(record(5, 0, {100, 0}));
    update(2);
    // The hit height is kept between the head at y -50 and 10 above the feet at y 0. Thus -200
    // becomes -50 and 40 becomes -10.
    EXPECT_EQ(mobs.get_mob_hit_point(5, -200), Point<int16_t>(100, -50));  // above the head: the head
    EXPECT_EQ(mobs.get_mob_hit_point(5, 40), Point<int16_t>(100, -10));   // below the feet: 10 above them
    EXPECT_EQ(mobs.find_colliding(100.0, 90.0, 0.0, 0.0), 5);
    // An oid of 0 means that no mob was touched.
    EXPECT_EQ(mobs.find_colliding(300.0, 300.0, 0.0, 0.0), 0);
    mobs.clear();
    EXPECT_EQ(mobs.get_mobs().size(), 0u);
}

// Handlers may call the container in any order with any values; 10,000
// seeded steps must neither crash nor leave a mob outside the layers 0..7.
TEST_F(MapMobs, ASeededDriverOfHandlerCallsKeepsTheContainerSound) {
    // The fixed seed makes a failing run repeatable with the same build. Another standard library
    // may draw different values, because the distribution's algorithm and the order in which call
    // arguments are evaluated aren't fixed by the language.
    std::mt19937 random(20240611);
    const auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(random); };
    const auto point = [&] { return Point<int16_t>(static_cast<int16_t>(pick(-3000, 3000)), static_cast<int16_t>(pick(-800, 400))); };
    // The target is reached through a static call, so it is set once here and case 11 later moves
    // it.
    Mob::target().attackable = true;
    for (int i = 0; i < 10000; ++i) {
        // Twelve oids for 10,000 calls make the calls meet living, dying and absent mobs again and
        // again.
        const int32_t oid = pick(1, 12);
        switch (pick(0, 11)) {
        case 0: {
            // Modes from -1 to 2 and stances over the whole signed byte include values no handler
            // should rely on being valid.
            MobSpawn spawn = record(oid, static_cast<int8_t>(pick(-1, 2)), point(), pick(0, 1) ? 100100 : 100200);
            spawn.stance = static_cast<int8_t>(pick(-128, 127));
            spawn.new_spawn = pick(0, 1) == 1;
            spawn.team = static_cast<int8_t>(pick(0, 1) ? 77 : 0);
            mobs.send_spawn(spawn);
            break;
        }
        case 1:
            mobs.kill(oid, static_cast<uint8_t>(pick(0, 3)));
            break;
        case 2:
            mobs.set_control(oid, static_cast<int8_t>(pick(-1, 2)));
            break;
        case 3: {
            std::vector<pq::Movement> moves;
            for (int m = pick(0, 3); m > 0; --m) {
                // The point is drawn once so that x and y belong together.
                const Point<int16_t> p = point();
                moves.emplace_back(static_cast<pq::Movement::Kind>(pick(0, 5)), static_cast<uint8_t>(pick(0, 22)), p.x(),
                                   p.y(), 0, 0, static_cast<uint16_t>(pick(0, 3)), static_cast<uint8_t>(pick(0, 255)),
                                   static_cast<int16_t>(pick(0, 500)));
            }
            mobs.move_mob(oid, point(), moves, static_cast<uint8_t>(pick(0, 255)), static_cast<int16_t>(pick(-32768, 32767)));
            break;
        }
        case 4:
            mobs.apply_status(oid, pick(INT32_MIN, INT32_MAX), pick(INT32_MIN, INT32_MAX),
                              {{1 << pick(0, 31), static_cast<int16_t>(pick(-200, 200)), 1, 10}});
            break;
        case 5:
            mobs.cancel_status(oid, pick(INT32_MIN, INT32_MAX), pick(INT32_MIN, INT32_MAX));
            break;
        case 6:
            mobs.show_hp(oid, static_cast<int8_t>(pick(-128, 127)), 10);
            break;
        case 7:
            mobs.push_mob(oid, static_cast<int8_t>(pick(-128, 127)), static_cast<int16_t>(pick(-100, 2000)));
            break;
        case 8:
            mobs.set_hit_stop(oid, static_cast<int16_t>(pick(-5, 20)));
            break;
        case 9:
            mobs.place_mob(physics, oid, point(), pick(0, 1) == 1);
            break;
        case 10: {
            pq::Attack attack;
            attack.damagetype = pick(-1, 3);
            // Damage types run past both ends of a small range, the minimum damage can exceed the
            // maximum, and the hit count can be 0.
            attack.mindamage = pick(0, 1000);
            attack.maxdamage = pick(0, 100000);
            attack.hitcount = static_cast<uint8_t>(pick(0, 15));
            attack.accuracy = pick(0, 500);
            pq::AttackResult result(attack);
            // The second target is drawn on its own, so the list can name one mob twice or name
            // absent ones.
            mobs.send_attack(result, attack, {oid, pick(1, 12)}, static_cast<uint8_t>(pick(0, 3)));
            if (pq::Mob* mob = mobs.get_mob(oid))
                mob->apply_damage(pick(0, 100), pick(0, 1) == 1);
            break;
        }
        default:
            Mob::target().position = point();
            // The rectangle spans the ranges that point() draws from, so it covers the places
            // where mobs are spawned.
            mobs.find_attack_hit(pq::Rectangle<int16_t>(-3000, 3000, -800, 400));
            break;
        }
        // One update after each call ties a broken state to the call that caused it.
        update();
        for (const auto& [held, object] : mobs.get_mobs()) {
            ASSERT_NE(object, nullptr);
            ASSERT_GE(object->get_layer(), 0);
            ASSERT_LT(object->get_layer(), pq::MapObject::LAYERS);
            // The key must match the oid the object itself carries, or lookups and the object
            // would disagree.
            ASSERT_EQ(object->get_oid(), held);
        }
    }
}

}  // namespace pq_map_mobs_test

namespace pq_map_mobs_test {

// The status bar's boss bar, fed by the container's HP reports.
class StatusBar : public MapMobs {
protected:
    pq::test::UIFixture ui;
};

TEST_F(StatusBar, TheContainerReportsABossButNoOtherMob) {
    auto* bar = ui.state().put<pq::UIStatusBar>();
    mobs.send_spawn(record(5, 0, {0, 0}, 100200));
    mobs.send_spawn(record(6, 0, {0, 0}));
    update(2);

    // The plain mob reports first, while the bar is still hidden; otherwise a shown boss would
    // hide a wrong report.
    mobs.show_hp(6, 40, 10);
    EXPECT_FALSE(bar->is_boss_shown());
    mobs.show_hp(5, 40, 10);
    EXPECT_TRUE(bar->is_boss_shown());
    // The report is a percentage: 40 fills 0.4 of the gauge.
    EXPECT_FLOAT_EQ(bar->get_boss_fraction(), 0.4f);
    EXPECT_EQ(bar->get_boss_gauge().get_name(), mobs.get_mob(5)->get_name());
    // A report of 0 hides the bar, though the mob is still in the container.
    mobs.show_hp(5, 0, 10);
    EXPECT_FALSE(bar->is_boss_shown());
    // An unknown object and a missing bar change nothing.
    mobs.show_hp(99, 50, 10);
    EXPECT_FALSE(bar->is_boss_shown());
    // From here on the test no longer touches the bar pointer; the last report only has to cope
    // with the bar's absence.
    ui.state().remove(pq::UIElement::STATUSBAR);
    mobs.show_hp(5, 50, 10);
}

}  // namespace pq_map_mobs_test
