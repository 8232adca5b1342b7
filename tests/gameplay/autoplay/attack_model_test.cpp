/*
 * Checks automatic fighting in three stages: which skills and macros may be used, which attack is
 * best from where the player stands, and what is then pressed or cast. The model scans the bound
 * keys into attack skills, support skills and macros, so a test binds its keys first and rescans
 * before it asks for anything. Planning scores the resulting candidates against the mobs or
 * characters in reach and gives one plan, and acting turns a plan into held keys, casts and macro
 * presses. Acting writes blocks and pending buffs back into the model, which counts them down with
 * each update and so decides what may be picked next.
 */
#include "auto_fight_fixture.h"

#include "character/player/buff_slots.h"
#include "gameplay/autoplay/auto_skill_ids.h"
#include "ui/windows/hud/auto_play_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

namespace pq {

// Lets the tests compare whole candidate lists and have them checked element by element. It has to
// stand in namespace pq, because std::vector's comparison finds it through the namespace of the
// element type.
bool operator==(const AttackCandidate& a, const AttackCandidate& b) {
    return a.move == b.move && a.macro == b.macro;
}

}  // namespace pq

// The suites carry the names of the classes they test, so they live in a
// namespace of their own.
namespace pq::fight_tests {

using Candidates = std::vector<AttackCandidate>;

// Within this namespace the suite's name hides the class under test, which is why the tests below
// write pq::AttackModel when they need a model of their own.
class AttackModel : public test::AutoFightTest {
protected:
    Candidates candidates(bool use_skills) {
        Candidates out;
        model().candidates(player(), combat(), use_skills, out);
        return out;
    }
};

TEST_F(AttackModel, WithSkillsOffOnlyTheRegularAttackIsACandidate) {
    enter_fighter();
    bind_skill(2, STRIKE);
    set_macro(0, {SWEEP, STRIKE});
    // Macros are stored from index 0 but bound by a number that starts at 1, so this key plays
    // macro 0. Its candidate below is {SWEEP, 0}: the macro's first skill with the macro's index,
    // where -1 means no macro.
    bind_macro(3, 1);
    rescan();
    const Candidates off = candidates(false);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].move, 0);
    EXPECT_EQ(candidates(true), (Candidates{{0, -1}, {STRIKE, -1}, {SWEEP, 0}}));
}

TEST_F(AttackModel, UnlearnedPassiveAndExcludedSkillsNeverEnterAndASummonSupports) {
    enter_fighter();
    // The skills go on keys 2 to 10 in this order, which also fixes the order of the lists: STRIKE
    // on 8 before SWEEP on 10, and HAWK on 7 before GUARD on 9. The first five must appear in
    // neither list.
    const int32_t keys[] = {UNLEARNED, INSTINCT, RECOVERY, NO_AUTO, LEAPER, HAWK, STRIKE, GUARD, SWEEP};
    uint8_t code = 2;
    for (const int32_t skill : keys)
        bind_skill(code++, skill);
    rescan();
    EXPECT_EQ(model().attack_skills, (std::vector<int32_t>{STRIKE, SWEEP}));
    EXPECT_EQ(model().support_skills, (std::vector<int32_t>{HAWK, GUARD}));
}

TEST_F(AttackModel, ExcludedIdsTeleportsAndMarkedCustomSkills) {
    enter_fighter();
    struct Case {
        int32_t id;
        bool excluded;
    };
    // The three ids that end in 1004 are excluded, while 1001003, which differs in the last digit,
    // is not. NO_AUTO is excluded through the mark that custom_skill_no_auto() reads.
    for (const Case c : {Case{1004, true}, Case{4111004, true}, Case{20001004, true}, Case{2101002, true},
                         Case{NO_AUTO, true}, Case{LEAPER, true}, Case{STRIKE, false}, Case{SENTRY, false},
                         Case{1001003, false}})
        EXPECT_EQ(is_auto_excluded(c.id), c.excluded) << c.id;
    EXPECT_TRUE(custom_skill_no_auto(NO_AUTO));
    EXPECT_FALSE(custom_skill_no_auto(SENTRY));
}

TEST_F(AttackModel, ASupportMacroIsNoCandidateAndHoldsItsSupportSkill) {
    enter_fighter();
    // One support skill among three attacks is enough to make the whole macro a support macro, so
    // its attacks are not offered as a candidate. The macro below holds attacks alone and becomes
    // {STRIKE, 1}.
    set_macro(0, {GUARD, STRIKE, SWEEP, HURRICANE});
    set_macro(1, {STRIKE, SWEEP});
    bind_macro(2, 1);
    bind_macro(3, 2);
    bind_skill(4, GUARD);
    bind_skill(5, HASTE);
    rescan();
    ASSERT_EQ(model().macros.size(), 2u);
    EXPECT_TRUE(model().macros[0].is_support());
    EXPECT_EQ(model().macros[0].attack_skills, (std::vector<int32_t>{STRIKE, SWEEP, HURRICANE}));
    EXPECT_TRUE(model().macros[1].is_attack());
    // GUARD has a key of its own but is missing here, because the support macro already casts it.
    // HASTE is in no macro and stays.
    EXPECT_EQ(model().support_skills, (std::vector<int32_t>{HASTE}));
    EXPECT_EQ(candidates(true), (Candidates{{0, -1}, {STRIKE, 1}}));
}

TEST_F(AttackModel, ASkillOnTwoKeysIsListedOnceAtTheLowerKey) {
    enter_fighter();
    // The keys are bound out of order on purpose. Sorted by key, SWEEP comes first at 10 and
    // STRIKE follows at 20; their second keys, 50 and 40, add nothing, and GUARD at 5 belongs to
    // the support list.
    bind_skill(40, STRIKE);
    bind_skill(10, SWEEP);
    bind_skill(20, STRIKE);
    bind_skill(5, GUARD);
    bind_skill(50, SWEEP);
    rescan();
    EXPECT_EQ(model().attack_skills, (std::vector<int32_t>{SWEEP, STRIKE}));
}

TEST_F(AttackModel, RescansAtTheFirstUpdateAfterAResetThenEvery251Steps) {
    enter_fighter();
    bind_skill(2, STRIKE);
    model().reset();
    // This first update after the reset scans at once and starts the wait. SWEEP is bound only
    // afterwards, so its absence after 250 more updates shows that no scan has run, and the 251st
    // picks it up.
    model().update(player(), combat());
    EXPECT_EQ(model().attack_skills, (std::vector<int32_t>{STRIKE}));
    bind_skill(3, SWEEP);
    for (int i = 0; i < 250; ++i)
        model().update(player(), combat());
    EXPECT_EQ(model().attack_skills.size(), 1u);
    model().update(player(), combat());
    EXPECT_EQ(model().attack_skills, (std::vector<int32_t>{STRIKE, SWEEP}));
    // Macros and learned periods outlive a reset; the lists do not.
    model().attack_periods[0] = 50.0f;
    model().reset();
    EXPECT_TRUE(model().attack_skills.empty());
    EXPECT_EQ(model().attack_periods.count(0), 1u);
    EXPECT_EQ(model().last_attack_move, -1);
}

TEST_F(AttackModel, PeriodsLearnFromGapsBetweenAttacks) {
    struct Case {
        float learned;  // 0: nothing learned before
        uint32_t gap;
        float expected;  // 0: nothing learned after
    };
    // With 60 learned, a gap of 90 moves the period 0.3 of the way, to 60 + 9 = 69, but a gap of
    // 100 moves it only 0.05 of the way, to 60 + 2 = 62. With nothing learned a gap of 40 is taken
    // as it is. Gaps of 5 and 313 change nothing in either case.
    for (const Case c : {Case{60, 90, 69}, Case{60, 100, 62}, Case{0, 40, 40}, Case{0, 5, 0}, Case{0, 313, 0},
                         Case{60, 5, 60}, Case{60, 313, 60}}) {
        pq::AttackModel m;
        if (c.learned > 0)
            m.attack_periods[STRIKE] = c.learned;
        // The first argument is the running count of attacks, the second the move used. The gap is
        // credited to the earlier attack, so the second call passes move 0 and it is STRIKE's
        // period that is looked up.
        m.observe_attacks(1, STRIKE);
        m.steps += c.gap;
        m.observe_attacks(2, 0);
        // A find is used because indexing the map would create the very entry whose absence is
        // tested.
        const auto it = m.attack_periods.find(STRIKE);
        if (c.expected == 0) {
            EXPECT_EQ(it, m.attack_periods.end()) << c.gap;
        } else {
            ASSERT_NE(it, m.attack_periods.end()) << c.gap;
            EXPECT_NEAR(it->second, c.expected, 0.01) << c.learned << " " << c.gap;
        }
    }
    // Two attacks counted at once teach nothing.
    pq::AttackModel jump;
    jump.observe_attacks(1, STRIKE);
    jump.steps += 50;
    // The count jumps from 1 to 3, so the 50 steps cover two attacks and say nothing certain about
    // either.
    jump.observe_attacks(3, STRIKE);
    EXPECT_TRUE(jump.attack_periods.empty());
}

TEST_F(AttackModel, APeriodFallsBackToTheRegularAttacksThenToSevenTenths) {
    pq::AttackModel m;
    // Periods are learned in steps but returned in seconds, at 0.008 seconds a step: 50 steps give
    // 0.4 and 100 give 0.8. With neither STRIKE nor the regular attack learned, the answer is 0.7.
    EXPECT_FLOAT_EQ(m.attack_period(STRIKE), 0.7f);
    m.attack_periods[0] = 50.0f;
    EXPECT_FLOAT_EQ(m.attack_period(STRIKE), 0.4f);
    m.attack_periods[STRIKE] = 100.0f;
    EXPECT_FLOAT_EQ(m.attack_period(STRIKE), 0.8f);
}

TEST_F(AttackModel, ABuffThatNeverCameIsBlockedForAsLongAsSuitsIt) {
    enter_fighter();
    struct Case {
        int32_t skill;
        int32_t blocked;  // 0: free again
    };
    for (const Case c : {Case{GUARD, 3000}, Case{HAWK, 625}, Case{SENTRY, 0}, Case{SHORT_BUFF, 7500},
                         Case{FOREVER, INT32_MAX}}) {
        model().blocked_skills.clear();
        model().pending_buffs.clear();
        // Keeps a rescan out of the single update each case makes, so that the lists play no part.
        model().rescan_countdown = 100;
        // A block of 1 runs out in the next update. The skill is still pending then and no buff
        // has come, so the model drops it from the pending set and blocks it again for a time that
        // depends on the skill, or frees it in SENTRY's case.
        model().blocked_skills[c.skill] = 1;
        model().pending_buffs.insert(c.skill);
        model().update(player(), combat());
        EXPECT_EQ(model().pending_buffs.count(c.skill), 0u) << c.skill;
        const auto it = model().blocked_skills.find(c.skill);
        if (c.blocked == 0) {
            EXPECT_EQ(it, model().blocked_skills.end()) << c.skill;
        } else {
            // A missing entry is turned into -1 so that it fails the comparison instead of reading
            // past the end of the map.
            EXPECT_EQ(it == model().blocked_skills.end() ? -1 : it->second, c.blocked) << c.skill;
        }
    }
    // A buff that did come frees its skill.
    model().blocked_skills[GUARD] = 1;
    model().pending_buffs.insert(GUARD);
    // The buff carries GUARD as its source, which is how the model can tell that the cast worked.
    // The same expiry then leaves no block behind.
    player().give_buff(Buff{1, 5, GUARD, 30000});
    model().update(player(), combat());
    EXPECT_EQ(model().blocked_skills.count(GUARD), 0u);
}

TEST_F(AttackModel, DamageFactorsAndCountsComeFromTheSkillsLevel) {
    enter_fighter();
    EXPECT_FLOAT_EQ(model().damage_factor(player(), 0), 1.0f);
    EXPECT_FLOAT_EQ(model().damage_factor(player(), STRIKE), 2.0f);
    EXPECT_FLOAT_EQ(model().damage_factor(player(), SWEEP), 2.0f);
    // The count is the number of targets one use can hit: three for SWEEP, one for the regular
    // attack.
    EXPECT_EQ(model().candidate_count(player(), {SWEEP, -1}), 3);
    EXPECT_EQ(model().candidate_count(player(), {0, -1}), 1);
    // A skill without statistics at its level counts as one plain line.
    EXPECT_FLOAT_EQ(model().damage_factor(player(), GUARD), 1.0f);
    EXPECT_EQ(model().candidate_count(player(), {GUARD, -1}), 1);
}

class AttackPlan : public test::AutoFightTest {
protected:
    // Every call plans anew from the current state, so a test may change a period or add a mob and
    // simply ask again. Newly bound keys still need a rescan first.
    pq::AttackPlan plan(bool use_skills = true) {
        return plan_attack(model(), player(), combat(), use_skills);
    }
    // The middle of the regular attack's box facing right, on the floor.
    Point<int16_t> regular_spot() {
        // The box is taken facing right, so a mob put at this spot is in reach of the regular
        // attack on that side.
        const Rectangle<int16_t> box = box_of(0, true);
        const int16_t x = static_cast<int16_t>((int32_t{box.left()} + box.right()) / 2);
        return {x, player().get_position().y()};
    }
    float base_damage() {
        const float low = static_cast<float>(player().get_stats().get_min_damage());
        const float high = static_cast<float>(player().get_stats().get_max_damage());
        // The estimate is the low end plus a quarter of the range: 10 to 30 damage would give 15.
        // The floor of 1 keeps the division in the hit count from meeting zero.
        return std::max(1.0f, low + (high - low) * 0.25f);
    }
};

TEST_F(AttackPlan, EqualKillsPerSecondLetTheLargerDamagePerUseWin) {
    enter_fighter();
    bind_skill(2, SWEEP);
    rescan();
    const Point<int16_t> spot = regular_spot();
    const Point<int16_t> at = player().get_position();
    put_mob(11, FRAIL, spot.x(), spot.y());
    put_mob(12, FRAIL, static_cast<int16_t>(at.x() + 120), at.y());
    // The sweep hits both in twice the time the regular attack kills one.
    model().attack_periods[0] = 60.0f;
    model().attack_periods[SWEEP] = 120.0f;
    const pq::AttackPlan p = plan();
    EXPECT_EQ(p.move, SWEEP);
    EXPECT_EQ(p.hits, 2);
    EXPECT_TRUE(p.facing_right);
    EXPECT_NEAR(p.score, 2.0f / 0.96f, 1e-3);
    // A little slower, and the regular attack's score wins outright.
    model().attack_periods[SWEEP] = 121.0f;
    EXPECT_EQ(plan().move, 0);
}

TEST_F(AttackPlan, HitsNeededFollowTheEstimatedHp) {
    enter_fighter();
    const Point<int16_t> spot = regular_spot();
    put_mob(21, STURDY, spot.x(), spot.y());
    Mob& mob = *Stage::get().get_mobs().get_mob(21);
    EXPECT_EQ(mob.estimated_hp(), 1000);  // no percent reported yet
    // The mob's health is known as a percentage, so 37 percent of 1000 gives 370. Until one is
    // reported the full amount is assumed.
    Stage::get().get_mobs().show_hp(21, 37, 10);
    EXPECT_EQ(mob.estimated_hp(), 370);
    const pq::AttackPlan p = plan();
    ASSERT_EQ(p.move, 0);
    EXPECT_EQ(p.first_mob, 21);
    // Hits are rounded up, since a part of a hit still costs a whole use. With a base damage of
    // 100, 370 would need 4 hits and 4 * 0.7 = 2.8 seconds; 0.7 applies because no period has been
    // learned.
    const float hits = std::max(1.0f, std::ceil(370.0f / base_damage()));
    EXPECT_NEAR(p.seconds, 0.7f * hits, 1e-3);
    EXPECT_NEAR(p.damage, base_damage(), 1e-3);
}

TEST_F(AttackPlan, ABattleMobAloneStillGivesAPlan) {
    enter_fighter();
    const Point<int16_t> spot = regular_spot();
    put_mob(31, STURDY, spot.x(), spot.y(), Mob::BATTLE_TEAM);
    // The health of a mob of this kind counts as INT32_MAX, so killing it takes an enormous time.
    // The score gets tiny but must stay above zero, or the mob would look the same as nothing in
    // reach.
    EXPECT_EQ(Stage::get().get_mobs().get_mob(31)->estimated_hp(), INT32_MAX);
    const pq::AttackPlan p = plan();
    EXPECT_EQ(p.move, 0);
    EXPECT_EQ(p.first_mob, 31);
    EXPECT_GT(p.score, 0.0f);
    EXPECT_LT(p.score, 1e-3f);
}

TEST_F(AttackPlan, APvpHitBeatsEveryMonsterPlan) {
    enter_fighter();
    bind_skill(2, SWEEP);
    rescan();
    const Point<int16_t> spot = regular_spot();
    put_mob(41, FRAIL, spot.x(), spot.y());
    put_mob(42, FRAIL, spot.x(), spot.y());
    // The same scene is planned once with PvP off to show that the mobs alone give an ordinary
    // plan. Afterwards the character at 100 wins although two mobs are still in reach, and
    // first_mob stays 0.
    EXPECT_FALSE(plan().is_pvp());
    player().pvp_enabled = true;
    put_char(77, static_cast<int16_t>(player().get_position().x() + 100), player().get_position().y());
    const pq::AttackPlan p = plan();
    EXPECT_EQ(p.move, SWEEP);
    EXPECT_EQ(p.pvp_target, 77);
    EXPECT_EQ(p.pvp_name, "Wren");
    EXPECT_EQ(p.first_mob, 0);
    EXPECT_TRUE(p.facing_right);
}

TEST_F(AttackPlan, CanHitCharFollowsTheRulesOfAPvpAttack) {
    enter_fighter();
    const Point<int16_t> at = player().get_position();
    put_char(51, static_cast<int16_t>(at.x() + 100), at.y());
    put_char(52, static_cast<int16_t>(at.x() + 400), at.y());
    put_char(53, static_cast<int16_t>(at.x() + 60), at.y(), "Ally");
    EXPECT_FALSE(combat().can_hit_char(STRIKE, 51, true)) << "PvP off";
    player().pvp_enabled = true;
    // This is the one call that succeeds, and it is the base for the others: each refusal below
    // changes one condition, such as the facing, the distance or the party.
    EXPECT_TRUE(combat().can_hit_char(STRIKE, 51, true));
    EXPECT_FALSE(combat().can_hit_char(STRIKE, 51, false)) << "behind";
    EXPECT_FALSE(combat().can_hit_char(STRIKE, 52, true)) << "outside the box";
    EXPECT_FALSE(combat().can_hit_char(STRIKE, 99, true)) << "no such character";
    PartyMember ally;
    ally.id = 53;
    ally.name = "Ally";
    PartyMember me;
    me.id = player().get_oid();
    // Character 53 stands at 60, nearer than 51 which could be hit at 100, so being in the party
    // is what rules it out.
    player().get_party().set(5, {me, ally}, me.id);
    EXPECT_FALSE(combat().can_hit_char(STRIKE, 53, true)) << "party member";
    // The dome lists the player alone, so character 51, reachable a moment ago, is now on the
    // other side of it.
    combat().set_dome(1, player().get_oid(), 0, at, 300, 200, 50, 60000, {player().get_oid()}, {});
    EXPECT_FALSE(combat().can_hit_char(STRIKE, 51, true)) << "across a dome";
    player().get_party().clear();
}

TEST_F(AttackPlan, AnIgnoredMobInReachIsAttacked) {
    enter_fighter();
    const Point<int16_t> spot = regular_spot();
    put_mob(61, FRAIL, spot.x(), spot.y());
    // Being ignored does not keep a mob out of the plan: once it stands within reach it is a
    // target like any other.
    autoplay().ignored_mobs[61] = 600;
    EXPECT_EQ(plan().first_mob, 61);
}

TEST_F(AttackPlan, TiesKeepTheRegularAttackEarlierKeysAndFacingRight) {
    enter_fighter();
    // Two skills alike in every figure: the lower key wins.
    bind_skill(3, PIERCE);
    bind_skill(4, HURRICANE);
    rescan();
    const Point<int16_t> at = player().get_position();
    const Rectangle<int16_t> right = box_of(0, true);
    const Rectangle<int16_t> skill = box_of(PIERCE, true);
    // The mob goes 30 beyond the regular attack's right edge, where only the skills reach. The
    // check that follows demands a margin of 25 inside the skills' box, so that changed box sizes
    // fail with a message here instead of as a puzzling plan.
    const int32_t x = int32_t{right.right()} + 30;
    ASSERT_LT(x + 25, skill.right()) << "the regular attack reaches as far as the skills";
    put_mob(71, FRAIL, static_cast<int16_t>(x), at.y());
    pq::AttackPlan p = plan();
    EXPECT_EQ(p.move, PIERCE);
    EXPECT_TRUE(p.facing_right);
    // A mob both the regular attack and the skills reach: the regular one.
    const Point<int16_t> spot = regular_spot();
    put_mob(72, FRAIL, spot.x(), spot.y());
    EXPECT_EQ(plan().move, 0);
}

TEST_F(AttackPlan, NothingInTheBoxGivesTheEmptyPlan) {
    enter_fighter();
    const Point<int16_t> at = player().get_position();
    // At 530 the mob is beyond every available box. The empty plan has move -1, which must not be
    // confused with 0, the regular attack.
    put_mob(81, FRAIL, static_cast<int16_t>(at.x() + 530), at.y());
    const pq::AttackPlan p = plan();
    EXPECT_EQ(p.move, -1);
    EXPECT_EQ(p.first_mob, 0);
    EXPECT_EQ(describe_plan(p), "nothing in reach");
}

TEST_F(AttackPlan, DescriptionsNameTheMoveFacingHitsAndFigures) {
    pq::AttackPlan regular;
    regular.move = 0;
    regular.facing_right = false;
    regular.hits = 2;
    regular.seconds = 3.5f;
    regular.score = 0.5714f;
    // Seconds are shown with one decimal and the score with two, so 0.5714 reads 0.57. A plan
    // faces right unless told otherwise, as the PvP text below shows, and that text leaves out the
    // time and the rate.
    EXPECT_EQ(describe_plan(regular), "regular attack left hits 2 kills in 3.5s (0.57/s)");
    pq::AttackPlan pvp;
    pvp.move = 0;
    pvp.hits = 1;
    pvp.pvp_target = 42;
    pvp.pvp_name = "Wren";
    EXPECT_EQ(describe_plan(pvp), "pvp target Wren (42): regular attack right hits 1 hero(es)");
    // Huge figures stay within the text's bound.
    regular.seconds = 1e30f;
    regular.score = 1e30f;
    const std::string text = describe_plan(regular);
    EXPECT_EQ(text.rfind("regular attack left hits 2 kills in ", 0), 0u);
    // Written out in full, 1e30 takes 31 digits before the decimal point, and two such figures
    // would go far past the 47 characters allowed after the hit count. The text is cut there, with
    // its beginning intact.
    EXPECT_LE(text.size(), std::string("regular attack left hits 2").size() + 47);
}

class AutoPlayAct : public test::AutoFightTest {
protected:
    void SetUp() override {
        test::AutoFightTest::SetUp();
        enter_fighter();
        // Throws away whatever entering the map has sent, so that a later take_sent() shows what
        // the test itself caused.
        take_sent();
    }
    // Plans are built by hand here, so the tests of acting do not depend on how plans are scored.
    // A move of -1 stands for nothing to attack.
    static pq::AttackPlan planned(int32_t move, int32_t macro = -1) {
        pq::AttackPlan p;
        p.move = move;
        p.macro = macro;
        p.hits = 1;
        return p;
    }
    void act(const pq::AttackPlan& p) { autoplay().act(player(), p); }
    void put_summon(int32_t oid, int32_t skill, bool attacker) {
        SummonSpawn spawn;
        spawn.oid = oid;
        spawn.owner = player().get_oid();
        spawn.skill = skill;
        spawn.level = 1;
        spawn.position = player().get_position();
        spawn.attacker = attacker;
        Stage& stage = Stage::get();
        stage.get_summons().send_spawn(spawn);
        // The spawn is handed over first and one update of the summons follows, so the summon is
        // in place before the model is asked about it.
        stage.get_summons().update(stage.get_physics(), player(), stage.get_mobs(), stage.get_chars());
    }
};

TEST_F(AutoPlayAct, ARunningMacroOnlyReleases) {
    bind_skill(2, GUARD);
    rescan();
    set_macro(0, {STRIKE, SWEEP});
    Stage::get().get_macros().use(0);
    // The attack key is held before acting, and its own message is dropped by the next line. What
    // remains is the release: the running macro keeps its queue, and GUARD, though ready on its
    // key, is not cast.
    autoplay().set_attack_key(true);
    take_sent();
    act(planned(0));
    EXPECT_EQ(take_sent(), (std::vector<std::string>{"A-"}));
    EXPECT_TRUE(model().blocked_skills.empty());
    EXPECT_TRUE(Stage::get().get_macros().has_queued());
}

TEST_F(AutoPlayAct, WhileLockedSupportOnlyBesideAKeydownMoveAndMacrosNever) {
    set_macro(0, {SHORT_BUFF});
    bind_macro(2, 1);
    bind_skill(3, GUARD);
    rescan();
    player().attack_action("swingO1");
    ASSERT_TRUE(player().is_attack_locked());
    act(planned(0));
    EXPECT_TRUE(model().blocked_skills.empty());
    EXPECT_TRUE(model().blocked_macros.empty());
    // The player is still locked, but a held move such as HURRICANE leaves room for support, so
    // GUARD is cast and gets its block. The support macro is held back in both calls.
    act(planned(HURRICANE));
    EXPECT_EQ(model().blocked_skills.count(GUARD), 1u);
    EXPECT_TRUE(model().blocked_macros.empty());
}

TEST_F(AutoPlayAct, ABuffOfTheSameFamilyKeepsBoostersAndChargesAway) {
    struct Case {
        int32_t skill;
        int32_t stat;
        int32_t from;
    };
    // The buff given comes from another skill but has the same stat, as with FIRE_CHARGE and the
    // id after it. Sharing the stat is enough for the pick to return 0, which means nothing to
    // cast.
    for (const Case c : {Case{HASTE, 34, RUSH}, Case{FIRE_CHARGE, 46, FIRE_CHARGE + 1}}) {
        UI::get().get_keyboard().clear();
        bind_skill(2, c.skill);
        rescan();
        model().blocked_skills.clear();
        EXPECT_EQ(model().pick_support_skill(player(), combat()), c.skill);
        player().give_buff(Buff{c.stat, 1, c.from, 60000});
        EXPECT_EQ(model().pick_support_skill(player(), combat()), 0) << c.skill;
        // The buff is taken off again so that it cannot hold back the skill of the next case.
        player().cancel_buff(buff_stat(c.stat));
    }
}

TEST_F(AutoPlayAct, SummonsWaitForTheirOwnAndOthersForAnyAttackingSummon) {
    bind_skill(2, OWL);
    bind_skill(3, PUPPET);
    rescan();
    EXPECT_EQ(model().pick_support_skill(player(), combat()), OWL);
    // Beside an attacking summon the owl waits; the puppet does not.
    put_summon(901, HAWK, true);
    // HAWK waits because it is already out, OWL because some attacking summon is. With OWL ruled
    // out the pick moves on to the next key, PUPPET.
    EXPECT_TRUE(model().support_not_needed(player(), HAWK));
    EXPECT_TRUE(model().support_not_needed(player(), OWL));
    EXPECT_EQ(model().pick_support_skill(player(), combat()), PUPPET);
    // A puppet waits only for its own.
    put_summon(902, PUPPET, false);
    EXPECT_EQ(model().pick_support_skill(player(), combat()), 0);
}

TEST_F(AutoPlayAct, ASupportSkillShortOfMpIsNotPicked) {
    bind_skill(2, COSTLY);
    rescan();
    const size_t lines = chat_texts().size();
    // Three steps are tried because a failed cast would leave traces: a block, a cooldown or a
    // line in the chat. None may appear, since the skill is passed over before any cast is tried.
    for (int i = 0; i < 3; ++i)
        act(planned(-1));
    EXPECT_EQ(model().pick_support_skill(player(), combat()), 0);
    EXPECT_TRUE(model().blocked_skills.empty());
    EXPECT_FALSE(player().has_cooldown(COSTLY));
    EXPECT_EQ(chat_texts().size(), lines);
}

TEST_F(AutoPlayAct, AnAttackMacroIsPressedBlockedAndReplannedItsSkillsFree) {
    set_macro(1, {STRIKE, SWEEP});
    bind_macro(2, 2);
    rescan();
    // A countdown above zero would put off the next plan. Pressing the macro sets it to 0, so a
    // new plan is made at once.
    autoplay().plan_countdown = 2;
    act(planned(STRIKE, 1));
    EXPECT_EQ(Stage::get().get_macros().get_queue(), (std::deque<int32_t>{STRIKE, SWEEP}));
    // The key names macro 2 but the block is kept under index 1. Its skills get no block of their
    // own.
    EXPECT_EQ(model().blocked_macros[1], 375);
    EXPECT_EQ(autoplay().plan_countdown, 0);
    EXPECT_EQ(model().blocked_skills.count(STRIKE), 0u);
    EXPECT_EQ(model().blocked_skills.count(SWEEP), 0u);
}

TEST_F(AutoPlayAct, AnAttackSkillIsNeverCastOnTwoStepsRunning) {
    const Point<int16_t> at = player().get_position();
    put_mob(5, FRAIL, static_cast<int16_t>(at.x() + 60), at.y());
    act(planned(STRIKE));
    // One update takes 1 off a block, so 2 still covers the following step, where 1 would already
    // have run out. The second act() therefore leaves the attack count unchanged.
    EXPECT_EQ(model().blocked_skills[STRIKE], 2);
    EXPECT_EQ(autoplay().plan_countdown, 0);
    EXPECT_FALSE(model().is_skill_ready(player(), combat(), STRIKE));
    const int32_t attacks = combat().get_attack_count();
    act(planned(STRIKE));
    EXPECT_EQ(combat().get_attack_count(), attacks);
}

TEST_F(AutoPlayAct, WithSkillsOffOnlyTheAttackKeyIsHeld) {
    auto_play_settings.skills = false;
    bind_skill(2, GUARD);
    rescan();
    // GUARD is bound and ready, but with skills switched off the plan's regular attack is all that
    // happens: the key goes down, and the empty plan below lets it go.
    act(planned(0));
    EXPECT_EQ(take_sent(), (std::vector<std::string>{"A+"}));
    EXPECT_TRUE(model().blocked_skills.empty());
    act(planned(-1));
    EXPECT_EQ(take_sent(), (std::vector<std::string>{"A-"}));
}

TEST_F(AutoPlayAct, AKeydownMoveIsHeldAndTheOtherLetGo) {
    act(planned(HURRICANE));
    EXPECT_EQ(combat().get_held_move(), HURRICANE);
    // A single move is held at a time, so PIERCE replaces HURRICANE without an empty plan in
    // between.
    act(planned(PIERCE));
    EXPECT_EQ(combat().get_held_move(), PIERCE);
    act(planned(-1));
    EXPECT_EQ(combat().get_held_move(), 0);
    // Switching auto-play off lets go of a held one too.
    autoplay().toggle();
    act(planned(HURRICANE));
    ASSERT_EQ(combat().get_held_move(), HURRICANE);
    // The first toggle switched auto-play on, so this one switches it off and has to release the
    // held move.
    autoplay().toggle();
    EXPECT_EQ(combat().get_held_move(), 0);
}

TEST_F(AutoPlayAct, TheDecisionNamesASupportCastAndAMacroPress) {
    set_macro(1, {GUARD, STRIKE});
    bind_macro(2, 2);
    bind_skill(3, HASTE);
    rescan();
    autoplay().decision = "x";
    act(planned(0));
    // What was done is added to the decision text already there, and the macro is named by its
    // number from 1. The macro comes first and is then blocked, which leaves HASTE for the second
    // act().
    EXPECT_EQ(autoplay().decision, "x | press macro 2");
    autoplay().decision = "y";
    // The skill delay of the macro's first skill is over after 25 steps.
    Stage::get().get_macros().clear();
    // Thirty updates are more than the 25 steps of delay, so HASTE is no longer held back by the
    // macro's first skill.
    for (int i = 0; i < 30; ++i)
        combat().update();
    act(planned(0));
    EXPECT_EQ(autoplay().decision, "y | cast support " + std::to_string(HASTE));
}

TEST_F(AutoPlayAct, ACastBuffSendsItsUseAndWaitsForItsEffect) {
    bind_skill(2, GUARD);
    rescan();
    act(planned(0));
    EXPECT_EQ(model().blocked_skills[GUARD], 375);
    EXPECT_EQ(model().pending_buffs.count(GUARD), 1u);
    // Collects the bodies whose first two bytes, low byte first, make 91. Exactly one is expected,
    // so a cast that was sent twice would fail too.
    std::vector<std::vector<uint8_t>> uses;
    for (const auto& body : finish_and_receive())
        if (body.size() >= 2 && (body[0] | body[1] << 8) == 91)
            uses.push_back(body);
    ASSERT_EQ(uses.size(), 1u);
    // Opcode, the client's time, the skill, its level.
    ASSERT_EQ(uses[0].size(), 12u);
    // The 12 bytes are 2 of opcode, 4 of time, 4 of skill and 2 of level. Comparison starts at
    // byte 6 because the time differs from run to run. The skill id is written low byte first,
    // with a fourth byte of 0, and the level is 1.
    const uint8_t tail[] = {GUARD & 0xFF, (GUARD >> 8) & 0xFF, (GUARD >> 16) & 0xFF, 0, 1, 0};
    EXPECT_EQ(std::memcmp(uses[0].data() + 6, tail, sizeof tail), 0);
}

}  // namespace pq::fight_tests
