/*
 * Puts a real Player, built from a login record, through its combat side: the figures of a
 * prepared attack, critical chance, attack speed, permission to attack or use a move, and the
 * reaction to being hit. The fixture mounts generated weapon and skill data first, and make_player
 * then equips, totals and places the character. Table tests build a fresh Player for each row, so
 * no state passes from row to row. The skill pool and stat_balance_mode outlive a Player, which is
 * why they are put back both before and after each test.
 */
#include "character/player/player.h"

#include "app/core/configuration.h"
#include "character/player/skill_pool.h"
#include "character/stats/stat_balance_mode.h"
#include "data/nx/nx_files.h"
#include "gameplay/combat/skill/move.h"
#include "../../support/inert_move.h"
#include "gameplay/map/map_info.h"
#include "net/handlers/login/login_records.h"
#include "nxwrite/nx_writer.h"
#include "../../support/process_state.h"
#include "../../support/records_archives.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

// Weapons only these tests use: the weapon cache keeps every record for the
// rest of the run.
constexpr int32_t SWORD_SPEED_4 = 1302931;
constexpr int32_t SWORD_SPEED_3 = 1302932;
// make_player gets the weapon type by dividing the id by 10000, so this one gives 147, the bow 145
// and the swords 130. A new test weapon has to keep the leading digits of its kind.
constexpr int32_t CLAW = 1472931;
constexpr int32_t BOW = 1452931;
constexpr int32_t STARS = 2070000;
// A critical buff skill with "x" 110 and "y" 150 at level 1.
constexpr int32_t CRITICAL_SKILL = 9990005;

// A Player built from a character record, in a temporary directory, with
// generated weapon and skill data mounted.
class PlayerAttackTest : public test::RecordArchives {
protected:
    void SetUp() override {
        RecordArchives::SetUp();
        test::renew<Configuration>();
        ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
        stat_balance_mode = 0;

        NxWriter character;
        // The node name is the id with a leading 0, such as 01302931.img. Only the two swords get
        // a record here; the claw and the bow have none.
        character.root()["Weapon"]["0" + std::to_string(SWORD_SPEED_4) + ".img"]["info"]["attackSpeed"] = 4;
        character.root()["Weapon"]["0" + std::to_string(SWORD_SPEED_3) + ".img"]["info"]["attackSpeed"] = 3;
        mount(character, "Character.nx", nx_character);
        NxWriter skill;
        // The archive name is the skill id without its last four digits, so 9990005 lies in
        // 999.img. The reference matters: the values below must be written into the tree itself.
        auto& level = skill.root()["999.img"]["skill"][std::to_string(CRITICAL_SKILL)]["level"]["1"];
        level["x"] = 110;
        level["y"] = 150;
        mount(skill, "Skill.nx", nx_skill);
    }
    void TearDown() override {
        // Both nodes are emptied before the base fixture tears down, so that neither still refers
        // to the generated archives by then.
        nx_character = NxNode();
        nx_skill = NxNode();
        ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
        stat_balance_mode = 0;
        RecordArchives::TearDown();
    }

    // Level 59, a weapon attack of 40, standing at (100, 50) facing left;
    // the stars are in the inventory before its totals pick the bullet.
    static Player make_player(int32_t weapon, bool stars = false) {
        CharEntry entry;
        entry.id = 7;
        entry.stats.name = "Tester";
        entry.stats.set_stat(BasicStat::LEVEL, 59);
        entry.stats.set_stat(BasicStat::STR, 100);
        entry.stats.set_stat(BasicStat::DEX, 50);
        entry.stats.set_stat(BasicStat::HP, 50);
        // With weapon 0 the equip slot stays empty, which is how the "no weapon" rows get an
        // unarmed character.
        if (weapon != 0) {
            entry.look.equips[11] = weapon;
        }
        Player player(entry);
        if (stars) {
            player.get_inventory().add_item(InventoryType::USE, 3, STARS, false, 0, 500, "", 0);
        }
        // The order counts: the weapon type is set first, the attack of 40 is added between
        // opening and closing the totals, and the inventory totals come last, when the stars are
        // already there.
        CharStats& stats = player.get_stats();
        stats.set_weapon_type(weapon / 10000);
        stats.init_totals();
        stats.add_value(EquipStat::ATTACK, 40);
        stats.close_totals();
        player.get_inventory().recalc_totals(weapon / 10000);
        player.respawn({100, 50}, false);
        player.face_direction(false);
        return player;
    }

    // Swaps the whole pool for a single entry with skill 10000. ASSERT_TRUE returns from this
    // helper only, so after a failed swap the calling test still runs on, marked as failed.
    static void enter_custom_mode() {
        SkillPoolEntry first;
        first.skill_id = 10000;
        ASSERT_TRUE(replace_skill_pool({first}));
    }
};

TEST_F(PlayerAttackTest, AttackFiguresFromTheStanceWeaponAndAmmunition) {
    struct Case {
        const char* name;
        int32_t weapon;
        uint8_t state;
        bool stars;
        bool custom;
        int32_t type;
        // Marks the rows where a tenth of the normal damage is expected. It is not read for custom
        // rows, which have fixed figures instead.
        bool degenerate;
        int32_t bullet;
    };
    // A prone claw still reports its stars as the bullet although the attack is a close one at a
    // tenth of the damage. With custom classes a missing bullet no longer turns the attack into a
    // close one: the claw reports 0 and the bow reports 2060000 without having any arrows.
    const Case cases[] = {
        {"prone claw with stars", CLAW, Char::PRONE, true, false, Attack::CLOSE, true, STARS},
        {"claw with stars", CLAW, Char::STAND, true, false, Attack::RANGED, false, STARS},
        {"claw without stars", CLAW, Char::STAND, false, false, Attack::CLOSE, true, 0},
        {"claw without stars, custom classes", CLAW, Char::STAND, false, true, Attack::RANGED, false, 0},
        {"bow without arrows, custom classes", BOW, Char::STAND, false, true, Attack::RANGED, false, 2060000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A custom row leaves its one-entry pool behind, so each row starts again from the builtin
        // pool, before its Player is built.
        ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
        if (c.custom) {
            enter_custom_mode();
        }
        Player player = make_player(c.weapon, c.stars);
        player.set_state(c.state);
        const CharStats& stats = player.get_stats();
        // With a maximum of 0 the comparisons below would hold for any divisor, since 0 / 10
        // equals 0 / 1.
        ASSERT_GT(stats.get_max_damage(), 0);

        const Attack attack = player.prepare_attack(false);
        EXPECT_EQ(attack.type, c.type);
        EXPECT_EQ(attack.bullet, c.bullet);
        if (c.custom) {
            // The custom figures ignore the range from the stats: the maximum is the plain weapon
            // attack of 40 given in make_player, and the minimum is nine tenths of it, 36.
            EXPECT_DOUBLE_EQ(attack.maxdamage, 40.0);
            EXPECT_DOUBLE_EQ(attack.mindamage, 36.0);
        } else {
            // For a degenerate row both ends of the range are divided by 10, so the proportion
            // between minimum and maximum stays the same.
            const double divisor = c.degenerate ? 10.0 : 1.0;
            EXPECT_DOUBLE_EQ(attack.maxdamage, stats.get_max_damage() / divisor);
            EXPECT_DOUBLE_EQ(attack.mindamage, stats.get_min_damage() / divisor);
        }
        // What only the Player knows: where it stands, its facing and speed.
        EXPECT_EQ(attack.origin, (Point<int16_t>{100, 50}));
        EXPECT_TRUE(attack.toleft);
        EXPECT_EQ(attack.speed, static_cast<uint8_t>(player.get_attack_speed()));
        EXPECT_EQ(attack.playerlevel, 59);
    }
}

TEST_F(PlayerAttackTest, CriticalBuffAboveTheCapMovesIntoTheDamage) {
    Player player = make_player(CLAW);
    // Neither -1 is a possible answer, so the checks also prove that get_critical writes both
    // outputs when no critical buff is active.
    float chance = -1.0f;
    float damage = -1.0f;
    player.get_critical(chance, damage);
    EXPECT_FLOAT_EQ(chance, 0.0f);
    EXPECT_FLOAT_EQ(damage, 1.5f);

    // x 110 gives a chance of 1.1; y 150 a damage of 2.0, plus the 0.2 over the cap.
    player.get_skills().set_skill(CRITICAL_SKILL, 1, 1, 0);
    // The skill is set to level 1 beforehand, the only level the generated data describes.
    player.give_buff(Buff{5, 1, CRITICAL_SKILL, 60000});
    player.get_critical(chance, damage);
    // The chance of 1.1 is held at 0.9, and the 0.2 cut off is not lost but added to the damage:
    // 2.0 + 0.2 = 2.2.
    EXPECT_FLOAT_EQ(chance, 0.9f);
    EXPECT_NEAR(damage, 2.2f, 1e-5);
    // The prepared attack must carry the same two figures that get_critical reports, including the
    // part moved over the cap.
    const Attack attack = player.prepare_attack(false);
    EXPECT_FLOAT_EQ(attack.critical, 0.9f);
    EXPECT_NEAR(attack.critical_damage, 2.2f, 1e-5);
}

TEST_F(PlayerAttackTest, AttackSpeedFromWeaponBoosterAndServerBonus) {
    struct Case {
        const char* name;
        int32_t weapon;
        // Signed step, negative for faster. It is stored through a uint8_t, so -2 travels as 254
        // and has to be read back as signed.
        int8_t booster;
        int8_t bonus;
        int8_t expected;
    };
    // A lower figure is faster. Speed 4 with booster -2 gives 2, and a bonus of 1 would make it 1
    // but is held at 2. The limit belongs to the bonus: speed 3 with the booster alone does reach
    // 1. Without a weapon the answer is 0, whatever the booster and bonus say.
    const Case cases[] = {
        {"booster and bonus held at 2", SWORD_SPEED_4, -2, 1, 2},
        {"booster alone", SWORD_SPEED_4, -2, 0, 2},
        {"faster weapon, no bonus to hold it", SWORD_SPEED_3, -2, 0, 1},
        {"bonus alone", SWORD_SPEED_4, 0, 1, 3},
        {"no weapon", 0, -2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player = make_player(c.weapon);
        // The booster buff's stat effect stores its signed step in this byte.
        player.get_stats().set_attack_speed(static_cast<uint8_t>(c.booster));
        player.set_weapon_speed_bonus(c.bonus);
        EXPECT_EQ(player.get_attack_speed(), c.expected);
    }
}

TEST_F(PlayerAttackTest, AttackBonusByLevelAndWeaken) {
    Player player = make_player(SWORD_SPEED_4);
    EXPECT_FLOAT_EQ(player.get_attack_bonus(), 0.0f);
    // The mode is read at the time of the call, so changing it affects a Player that already
    // exists. At level 59 mode 2 gives a bonus of 10 %.
    stat_balance_mode = 2;
    EXPECT_NEAR(player.get_attack_bonus(), 0.10f, 1e-6);

    player.give_buff(Buff{68, 30, 123, 60000});
    // The weaken scales the whole damage factor instead of being subtracted from the bonus: 1.10 *
    // 0.7 = 0.77, which is 0.23 below normal.
    EXPECT_NEAR(player.get_attack_bonus(), -0.23f, 1e-6);

    // Lifting the weaken ends it at once.
    player.cancel_buff(buff_stat(68));
    EXPECT_NEAR(player.get_attack_bonus(), 0.10f, 1e-6);
}

TEST_F(PlayerAttackTest, CanAttackOnlyArmedFreeAndStanding) {
    struct Case {
        const char* name;
        int32_t weapon;
        uint8_t state;
        bool attacking;
        bool stunned;
        bool expected;
    };
    // Each refusing row differs from the first one in a single field, so a failure points at the
    // one condition that was missed. Prone is the second stance that may attack.
    const Case cases[] = {
        {"standing with a weapon", SWORD_SPEED_4, Char::STAND, false, false, true},
        {"prone", SWORD_SPEED_4, Char::PRONE, false, false, true},
        {"no weapon", 0, Char::STAND, false, false, false},
        {"already attacking", SWORD_SPEED_4, Char::STAND, true, false, false},
        {"dead", SWORD_SPEED_4, Char::DIED, false, false, false},
        {"on a ladder", SWORD_SPEED_4, Char::LADDER, false, false, false},
        {"on a rope", SWORD_SPEED_4, Char::ROPE, false, false, false},
        {"seated", SWORD_SPEED_4, Char::SIT, false, false, false},
        {"stunned", SWORD_SPEED_4, Char::STAND, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player = make_player(c.weapon);
        player.set_state(c.state);
        player.set_attacking(c.attacking);
        if (c.stunned) {
            // Value 1 in slot 40 is a stun. No update runs before the question below, so it cannot
            // run out in between.
            player.give_buff(Buff{40, 1, 123, 3000});
        }
        EXPECT_EQ(player.can_attack(), c.expected);
    }
}

// A move that answers with a fixed code and records the level it was asked with.
class FixedMove : public test::InertMove {
public:
    FixedMove(int32_t id, bool attack, bool skill) : id_(id), attack_(attack), skill_(skill) {}
    bool is_attack() const override { return attack_; }
    bool is_skill() const override { return skill_; }
    int32_t get_id() const override { return id_; }
    // The 3 comes back through can_use_move unchanged when the Player has no objection of its own,
    // which shows that the move itself was asked.
    int32_t can_use(int32_t level, int32_t, const Job&, int32_t, int32_t, int16_t) const override {
        asked_level = level;
        return 3;
    }
    // Mutable because can_use is const. It stays at -1 until the move is first asked.
    mutable int32_t asked_level = -1;

private:
    int32_t id_;
    bool attack_;
    bool skill_;
};

TEST_F(PlayerAttackTest, CanUseMoveReadsThePlayersStunStateAndCooldowns) {
    // All blocks share this one move, so asked_level keeps the value of the latest call. Only the
    // first block checks it.
    const FixedMove skill(2001004, true, true);
    {
        Player player = make_player(SWORD_SPEED_4);
        // Level 7 is what the move must be asked with; the 20 beside it must not be passed in its
        // place.
        player.get_skills().set_skill(2001004, 7, 20, 0);
        EXPECT_EQ(player.can_use_move(skill), 3);
        EXPECT_EQ(skill.asked_level, 7);
    }
    {
        Player player = make_player(SWORD_SPEED_4);
        player.give_buff(Buff{40, 1, 123, 3000});
        EXPECT_EQ(player.can_use_move(skill), SpecialMove::NOT_NOW);
        player.cancel_buff(buff_stat(40));
        EXPECT_EQ(player.can_use_move(skill), 3);
    }
    {
        Player player = make_player(SWORD_SPEED_4);
        // The cooldown is found by the move's own id, so both numbers have to match.
        player.add_cooldown(2001004, 30);
        EXPECT_EQ(player.can_use_move(skill), SpecialMove::COOLDOWN);
    }
    {
        Player player = make_player(SWORD_SPEED_4);
        // Lying down refuses this move, although can_attack accepts the same stance.
        player.set_state(Char::PRONE);
        EXPECT_EQ(player.can_use_move(skill), SpecialMove::NOT_NOW);
    }
}

TEST_F(PlayerAttackTest, DashOnlyOnTheGround) {
    Player player = make_player(SWORD_SPEED_4);
    // A reference to the player's own body, so the values set below are the ones dash_to sees and
    // changes.
    PhysicsObject& phobj = player.get_physics_object();

    // Without attack art the delay is 0: no speed, but the edge flag still set.
    phobj.on_ground = true;
    // A start value other than 0 shows that a dash without delay neither adds to the speed nor
    // clears it.
    phobj.hspeed = 0.25;
    player.dash_to(300.0);
    EXPECT_DOUBLE_EQ(phobj.hspeed, 0.25);
    EXPECT_TRUE(phobj.is_flag_set(PhysicsObject::TURN_AT_EDGES));

    // The first dash left the edge flag set; without this reset the last check would fail even if
    // the airborne dash did nothing.
    phobj.flags = 0;
    phobj.on_ground = false;
    player.dash_to(300.0);
    EXPECT_DOUBLE_EQ(phobj.hspeed, 0.25);
    EXPECT_FALSE(phobj.is_flag_set(PhysicsObject::TURN_AT_EDGES));
}

TEST_F(PlayerAttackTest, TouchDamageKnocksBackAwayFromTheMob) {
    struct Case {
        const char* name;
        int16_t mob_x;
        bool magic;
        int32_t watk;
        int32_t matk;
        // Only 0 and 1 are used, so that the outcome does not depend on chance: 0 does not resist
        // the knockback and 1 does.
        float stance;
        bool dead;
        bool damaged;
        bool knocked;
        bool direction;
    };
    // The player stands at x 100. A mob at 150 pushes it left at -1.5 with direction false; one at
    // exactly 100 counts as being on the left and pushes it right at 1.5 with direction true. A
    // touch without damage, a full stance or death leaves the body unmoved.
    const Case cases[] = {
        {"mob to the right", 150, false, 80, 0, 0.0f, false, true, true, false},
        {"mob at the player's x", 100, false, 80, 0, 0.0f, false, true, true, true},
        {"mob to the left", 40, false, 80, 0, 0.0f, false, true, true, true},
        {"magic touch reads the magic attack", 150, true, 0, 80, 0.0f, false, true, true, false},
        {"weapon touch ignores the magic attack", 150, false, 0, 80, 0.0f, false, false, false, false},
        {"full stance", 150, false, 80, 0, 1.0f, false, true, false, false},
        {"dead", 150, false, 80, 0, 0.0f, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player = make_player(SWORD_SPEED_4);
        if (c.dead) {
            player.set_state(Char::DIED);
        }
        player.get_stats().set_stance_chance(c.stance);
        PhysicsObject& phobj = player.get_physics_object();
        // Cleared so that the exact values read afterwards come from the knockback alone.
        phobj.hspeed = 0.0;
        phobj.vforce = 0.0;

        MobAttack touch;
        touch.watk = c.watk;
        touch.matk = c.matk;
        touch.magic = c.magic;
        touch.mobid = 100100;
        touch.oid = 55;
        touch.origin = {c.mob_x, 50};
        touch.valid = true;
        const MobAttackResult result = player.take_touch_damage(touch);

        EXPECT_EQ(result.damage > 0, c.damaged);
        // The mob's ids come back in each row, even when the touch did no damage.
        EXPECT_EQ(result.mobid, 100100);
        EXPECT_EQ(result.oid, 55);
        EXPECT_EQ(result.direction, c.direction);
        // Invincibility starts in the rows without damage or knockback too, so it does not depend
        // on either.
        EXPECT_TRUE(player.is_invincible());
        if (c.knocked) {
            EXPECT_DOUBLE_EQ(phobj.hspeed, c.mob_x > 100 ? -1.5 : 1.5);
            EXPECT_DOUBLE_EQ(phobj.vforce, -3.5);
        } else {
            EXPECT_DOUBLE_EQ(phobj.hspeed, 0.0);
            EXPECT_DOUBLE_EQ(phobj.vforce, 0.0);
        }
    }
}

TEST_F(PlayerAttackTest, LadderHitSoonAfterATouchKeepsThePlayerOnIt) {
    // The Player keeps a pointer to the ladder, so the ladder is declared first and is destroyed
    // after it.
    const Ladder ladder(100, 0, 200, true);
    Player player = make_player(SWORD_SPEED_4);
    player.set_state(Char::LADDER);
    player.set_ladder(&ladder);

    // The touch itself may not knock it off (full stance) ...
    player.get_stats().set_stance_chance(1.0f);
    MobAttack touch;
    touch.watk = 80;
    touch.origin = {150, 50};
    // The result is not needed; the call itself is what makes the checks below fall shortly after
    // a touch.
    player.take_touch_damage(touch);
    ASSERT_EQ(player.get_ladder(), &ladder);

    // ... and the damage packets right after it never do, whatever the stance.
    player.get_stats().set_stance_chance(0.0f);
    // Both directions are tried with no stance to help, so only the recent touch can keep the
    // player on the ladder.
    player.check_ladder_knockback(true);
    player.check_ladder_knockback(false);
    EXPECT_EQ(player.get_ladder(), &ladder);
}

// Without a recent touch a hit throws a climber off (no stance), away from
// the side the blow came from, and holds it off the ladders for a moment.
TEST_F(PlayerAttackTest, LadderHitWithoutARecentTouchThrowsTheClimberOff) {
    for (const bool toward_left : {true, false}) {
        SCOPED_TRACE(toward_left ? "toward the left" : "toward the right");
        const Ladder ladder(100, 0, 200, true);
        Player player = make_player(SWORD_SPEED_4);
        player.set_ladder(&ladder);
        // set_ladder alone makes the player a climber; no state is set by hand here.
        ASSERT_TRUE(player.is_climbing());
        player.get_stats().set_stance_chance(0.0f);

        player.check_ladder_knockback(toward_left);

        EXPECT_EQ(player.get_ladder(), nullptr);
        EXPECT_EQ(player.get_state(), Char::FALL);
        EXPECT_FALSE(player.can_climb());
        EXPECT_DOUBLE_EQ(player.get_physics_object().hspeed, toward_left ? -1.5 : 1.5);
        // The throw sets the vertical speed directly, while the knockback from a touch on the
        // ground works through vforce. Negative is upward.
        EXPECT_DOUBLE_EQ(player.get_physics_object().vspeed, -2.0);
    }
}

}  // namespace
}  // namespace pq
