/*
 * Grants and cancels buffs by slot number on a real Player and checks what follows from them:
 * status label, combo orbs, mount, attack bonus, movement figures and log lines. A grant fills the
 * slot and starts its side effect, and a cancel has to end both. The debuff arithmetic is also
 * tested without a Player, on plain end and factor variables. The decision whether to log is kept
 * from the first grant on, so the fixture resets it around each test.
 */
#include "character/player/player.h"

#include "app/core/configuration.h"
#include "character/player/buff_log.h"
#include "character/player/debuff.h"
#include "character/stats/stat_balance_mode.h"
#include "net/handlers/login/login_records.h"
#include "../../support/app_temp_dir.h"
#include "../../support/process_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace pq {
namespace {

constexpr int32_t COMBO_SKILL = 1111002;
constexpr int32_t MOUNT_ITEM = 1902000;
// Durations are given in milliseconds, but the current time and the end of a debuff are in
// nanoseconds: 5000 ms ends at 5000 * ONE_MS.
constexpr int64_t ONE_MS = 1'000'000;

// A Player from a character record (level 59, a mount in slot 18), in a
// temporary directory, with the buff log undecided.
class PlayerBuffsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The buff log is looked up by its bare name, so the temporary directory has to be in
        // place before any buff is granted.
        directory_ = std::make_unique<test::AppTempDir>();
        test::renew<Configuration>();
        reset_buff_log();
        stat_balance_mode = 0;
    }
    void TearDown() override {
        reset_buff_log();
        stat_balance_mode = 0;
        directory_.reset();
    }

    static Player make_player() {
        CharEntry entry;
        entry.id = 9;
        entry.stats.name = "Buffed";
        entry.stats.set_stat(BasicStat::LEVEL, 59);
        entry.look.equips[18] = MOUNT_ITEM;
        return Player(entry);
    }

private:
    // Held by pointer so that SetUp and TearDown decide when the directory appears and goes away.
    std::unique_ptr<test::AppTempDir> directory_;
};

TEST_F(PlayerBuffsTest, StunLabelsAndASecondStunChangesNothing) {
    Player player = make_player();
    // The value in slot 40 picks the label: 1 reads "stun" and 7 reads "freeze".
    player.give_buff(Buff{40, 1, 111, 3000});
    EXPECT_EQ(player.get_status_text(), "stun");
    EXPECT_TRUE(player.has_buff(buff_stat(40)));

    // A freeze while stunned is dropped whole: no label, no new record.
    player.give_buff(Buff{40, 7, 222, 5000});
    EXPECT_EQ(player.get_status_text(), "stun");
    // The record still names skill 111, so the second grant did not replace the first one
    // silently.
    EXPECT_EQ(player.get_buffs().get(buff_stat(40)).skill, 111);

    player.cancel_buff(buff_stat(40));
    EXPECT_EQ(player.get_status_text(), "");
    EXPECT_FALSE(player.has_buff(buff_stat(40)));

    // The same grant that was dropped above is accepted now that the slot is free.
    player.give_buff(Buff{40, 7, 222, 5000});
    EXPECT_EQ(player.get_status_text(), "freeze");
}

TEST_F(PlayerBuffsTest, ComboOrbsBelongToTheComboSkillsOnly) {
    struct Case {
        const char* name;
        int32_t skill;
        int16_t orbs_after_give;
        int16_t orbs_after_cancel;
    };
    // The value of the grant becomes the orb count, here 3. A count of -1 means no combo is
    // running, and it stays -1 when another skill fills the slot.
    const Case cases[] = {
        {"combo attack", COMBO_SKILL, 3, -1},
        {"the other combo skill", 11111001, 3, -1},
        {"another skill", 2001002, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player = make_player();
        player.give_buff(Buff{44, 3, c.skill, 0});
        EXPECT_EQ(player.get_raw_orb_count(), c.orbs_after_give);
        player.cancel_buff(buff_stat(44));
        EXPECT_EQ(player.get_raw_orb_count(), c.orbs_after_cancel);
        EXPECT_FALSE(player.has_buff(buff_stat(44)));
    }

    // A combo slot given by another skill, cancelled, leaves running orbs alone.
    Player player = make_player();
    player.give_buff(Buff{44, 2, COMBO_SKILL, 0});
    // This takes over slot 44 but not the orbs. The cancel then finds skill 2001002 in the slot,
    // so it empties the slot and leaves the count at 2.
    player.give_buff(Buff{44, 1, 2001002, 0});
    player.cancel_buff(buff_stat(44));
    EXPECT_EQ(player.get_raw_orb_count(), 2);
    EXPECT_FALSE(player.has_buff(buff_stat(44)));
}

TEST_F(PlayerBuffsTest, RidingShowsTheLooksMount) {
    Player player = make_player();
    player.give_buff(Buff{65, 1, 1004, 0});
    // The mount comes from equip slot 18 of the look, not from the value or the skill of the buff.
    EXPECT_EQ(player.get_mount_id(), MOUNT_ITEM);
    player.cancel_buff(buff_stat(65));
    EXPECT_EQ(player.get_mount_id(), 0);
}

TEST_F(PlayerBuffsTest, CancelledSlotNoLongerReportsItsSkill) {
    Player player = make_player();
    player.give_buff(Buff{12, 20, 2001002, 60000});
    // One skill may fill several slots. It counts as active until the last of them is cancelled.
    player.give_buff(Buff{13, 10, 2001002, 60000});
    player.cancel_buff(buff_stat(12));
    EXPECT_TRUE(player.has_buff_from_skill(2001002));
    player.cancel_buff(buff_stat(13));
    EXPECT_FALSE(player.has_buff_from_skill(2001002));
}

TEST_F(PlayerBuffsTest, IdsOutsideTheSlotsAreIgnored) {
    Player player = make_player();
    // Slot 0 holds a known value, so an invalid id that was wrongly turned into 0 would show up as
    // a changed or missing 5.
    player.give_buff(Buff{0, 5, 300, 0});
    for (int32_t id : {-1, 70, 200}) {
        SCOPED_TRACE(id);
        player.give_buff(Buff{id, 9, 400, 1000});
        EXPECT_FALSE(player.has_buff(buff_stat(id)));
        EXPECT_FALSE(player.has_buff_from_skill(400));
        player.cancel_buff(buff_stat(id));
        // Slot 0 is untouched by either.
        EXPECT_EQ(player.get_buffs().get(buff_stat(0)).value, 5);
    }
}

TEST_F(PlayerBuffsTest, WeaponSpeedBonusIsHeldWithinZeroToTwo) {
    Player player = make_player();
    // Values outside the range go to the nearer end instead of being refused: -5 is stored as 0
    // and 9 as 2.
    for (auto [given, stored] : {std::pair<int8_t, int8_t>{-5, 0}, {0, 0}, {1, 1}, {2, 2}, {9, 2}}) {
        player.set_weapon_speed_bonus(given);
        // The cast makes a failure print the number; an int8_t would be printed as a character.
        EXPECT_EQ(player.get_weapon_speed_bonus(), stored) << int(given);
    }
}

TEST_F(PlayerBuffsTest, WeakenCutsTheAttackBonusUntilCancelled) {
    stat_balance_mode = 2;
    Player player = make_player();
    EXPECT_NEAR(player.get_attack_bonus(), 0.10f, 1e-6);
    // Without a duration the weaken has no effect beyond its slot.
    player.give_buff(Buff{68, 30, 123, 0});
    // The grant with duration 0 fills slot 68 but starts no debuff, so the bonus stays at 10 %.
    EXPECT_NEAR(player.get_attack_bonus(), 0.10f, 1e-6);
    player.give_buff(Buff{68, 30, 123, 60000});
    EXPECT_NEAR(player.get_attack_bonus(), -0.23f, 1e-6);
    player.cancel_buff(buff_stat(68));
    EXPECT_NEAR(player.get_attack_bonus(), 0.10f, 1e-6);
}

TEST(DebuffTest, StrengthOutsideTheAcceptedRangeIsThirtyPercent) {
    struct Case {
        int32_t value;
        int32_t max_percent;
        float factor;
    };
    // An accepted value leaves 1 - value / 100, so 79 gives 0.21. Weaken accepts 79 but not 80,
    // slow accepts up to 100, and 0 or less is refused; each refused value counts as 30 and gives
    // 0.7.
    const Case cases[] = {
        {30, WEAKEN_MAX_PERCENT, 0.7f},  {79, WEAKEN_MAX_PERCENT, 0.21f}, {0, WEAKEN_MAX_PERCENT, 0.7f},
        {80, WEAKEN_MAX_PERCENT, 0.7f},  {-5, WEAKEN_MAX_PERCENT, 0.7f},  {100, SLOW_MAX_PERCENT, 0.0f},
        {101, SLOW_MAX_PERCENT, 0.7f},   {1, SLOW_MAX_PERCENT, 0.99f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(debuff_factor(c.value, c.max_percent), c.factor, 1e-6) << c.value << " of " << c.max_percent;
    }
}

TEST(DebuffTest, StrongerGrantTakesOverButTheEndOnlyMovesLater) {
    // Weaken 20 % for 5 s, then 50 % for 1 s: 0.5 until the 5 s mark.
    int64_t end = 0;
    float factor = 1.0f;
    // The end and the factor are both input and output, so each call builds on what the previous
    // one left. The argument before them is the current time.
    extend_debuff(20, 5000, WEAKEN_MAX_PERCENT, 0, end, factor);
    EXPECT_FLOAT_EQ(factor, 0.8f);
    extend_debuff(50, 1000, WEAKEN_MAX_PERCENT, 0, end, factor);
    EXPECT_FLOAT_EQ(factor, 0.5f);
    EXPECT_EQ(end, 5000 * ONE_MS);

    // Weaken 50 % for 5 s, then 20 % for 10 s while it runs: 0.5 until 10 s.
    end = 0;
    factor = 1.0f;
    extend_debuff(50, 5000, WEAKEN_MAX_PERCENT, 0, end, factor);
    // At 2 s the first weaken is still running, so its stronger 0.5 stays, while the end moves to
    // 2 + 10 = 12 s.
    extend_debuff(20, 10000, WEAKEN_MAX_PERCENT, 2000 * ONE_MS, end, factor);
    EXPECT_FLOAT_EQ(factor, 0.5f);
    EXPECT_EQ(end, 12000 * ONE_MS);

    // Once it has run out, a weaker grant replaces the factor.
    extend_debuff(20, 1000, WEAKEN_MAX_PERCENT, 12000 * ONE_MS, end, factor);
    // The call came at exactly 12 s, the old end, so a debuff counts as over at its end mark and
    // not just after it.
    EXPECT_FLOAT_EQ(factor, 0.8f);
    EXPECT_EQ(end, 13000 * ONE_MS);

    // No duration, no change.
    extend_debuff(70, 0, WEAKEN_MAX_PERCENT, 12500 * ONE_MS, end, factor);
    // At 12.5 s the weaken is still running and 70 % would be stronger, yet the missing duration
    // keeps it from taking over.
    EXPECT_FLOAT_EQ(factor, 0.8f);
    EXPECT_EQ(end, 13000 * ONE_MS);
}

// The slow reaches every movement figure of the player until it is cancelled;
// a full slow leaves no walking force at all.
TEST_F(PlayerBuffsTest, SlowCutsTheMovementFiguresUntilCancelled) {
    struct Case {
        int16_t value;
        float factor;
    };
    // 101 lies just outside the accepted range and falls back to a 30 % slow, so it slows less
    // than 100 does.
    for (const Case c : {Case{100, 0.0f}, Case{40, 0.6f}, Case{101, 0.7f}}) {
        SCOPED_TRACE(c.value);
        Player player = make_player();
        // Both figures are taken before the slow, so the checks hold whatever the base values are.
        const float walk = player.get_walk_force();
        const float climb = player.get_climb_speed();
        player.give_buff(Buff{69, c.value, 333, 60'000});
        EXPECT_FLOAT_EQ(player.get_slow_factor(), c.factor);
        EXPECT_FLOAT_EQ(player.get_walk_force(), walk * c.factor);
        EXPECT_FLOAT_EQ(player.get_climb_speed(), climb * c.factor);
        // 0.25 is the fly force without a slow.
        EXPECT_FLOAT_EQ(player.get_fly_force(), 0.25f * c.factor);
        // The jump force is the exception: it must equal that of a fresh, unslowed Player.
        EXPECT_FLOAT_EQ(player.get_jump_force(), make_player().get_jump_force());

        player.cancel_buff(buff_stat(69));
        EXPECT_FLOAT_EQ(player.get_slow_factor(), 1.0f);
        EXPECT_FLOAT_EQ(player.get_walk_force(), walk);
    }
}

TEST_F(PlayerBuffsTest, BuffLogOnlyWithTheVariableSetAtTheFirstGrant) {
    {
        // Removes the variable for this block whatever the environment of the run holds. The two
        // guards end in reverse order, so the outer value is restored last.
        test::ScopedEnv unset("LARKSPIRE_AUTOPLAY_LOG", std::nullopt);
        Player player = make_player();
        player.give_buff(Buff{12, 20, 2001002, 60000});
        test::ScopedEnv set("LARKSPIRE_AUTOPLAY_LOG", "1");
        // Decided at the first grant: setting it later logs nothing.
        player.give_buff(Buff{13, 10, 2001002, 60000});
        EXPECT_FALSE(std::filesystem::exists("buffs.log"));
    }
    reset_buff_log();
    {
        // The line from an earlier run must still be there at the end, which shows that the log is
        // appended to and not started over.
        test::write_file("buffs.log", "earlier run\n");
        test::ScopedEnv set("LARKSPIRE_AUTOPLAY_LOG", "1");
        Player player = make_player();
        player.give_buff(Buff{12, 20, 2001002, 60000});
        player.give_buff(Buff{-3, 1, 5, 0});  // ignored, not logged
        player.give_buff(Buff{40, -2, 2000000, 100});
        // The file is read while the player still exists, so each line must have been written out
        // by the time its grant returns. The negative value appears with its sign.
        EXPECT_EQ(test::read_text_file("buffs.log"),
                  "earlier run\n"
                  "buff stat 12 value 20 skill 2001002\n"
                  "buff stat 40 value -2 skill 2000000\n");
    }
}

}  // namespace
}  // namespace pq
