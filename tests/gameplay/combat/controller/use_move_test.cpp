/*
 * Presses skills through use_move() and checks what comes out: the chat line of a refused press,
 * the packets in received(), and the attack count, delays and cooldown afterwards. Tests about the
 * chat put a chat bar in place before the press. Where a certain weapon matters, the fixture's
 * player is replaced from a CharEntry; where the skill's own data matters too, a small archive is
 * written and mounted before the skill is learned and pressed. Time is moved by hand, with
 * update() for the delays and fake_now() for the chat notice.
 */
#include "combat_fixture.h"

#include "../../../support/ui_frame_fixture.h"
#include "data/cache/skill_data.h"
#include "data/cache/skill_formulas.h"
#include "ui/windows/chat/ui_chat_bar.h"

#include <cstring>

namespace pq::test {
namespace {

class UseMove : public CombatFixture {};

// Below 60 seconds the notice counts plain seconds, from 60 on minutes and two-digit seconds: 125
// is 2 * 60 + 5, so 2:05.
TEST_F(UseMove, ACooldownIsReportedOncePerSecondInMinutesFromOneMinuteOn) {
    UIFixture fx;
    auto* chat = fx.state().put<UIChatBar>(Point<int16_t>(0, 0));
    struct Case {
        int32_t seconds;
        const char* text;
    };
    for (const Case c : {Case{59, "59 s"}, Case{60, "1:00"}, Case{125, "2:05"}}) {
        player.add_cooldown(CUSTOM_BUFF, c.seconds);
        // The ten presses of a case cover 900 ms and may add one line. They leave the clock just
        // 1000 ms past that line; this further step puts the next case's first press clearly
        // beyond the second.
        fake_now() += 1001;
        const size_t before = chat->get_lines().size();
        for (int press = 0; press < 10; ++press) {
            combat.use_move(CUSTOM_BUFF);
            fake_now() += 100;
        }
        ASSERT_EQ(chat->get_lines().size(), before + 1) << c.text;
        const std::string name = SkillData::get(CUSTOM_BUFF).get_name();
        EXPECT_EQ(chat->get_lines().back().text, name + " is ready in " + c.text + ".");
        EXPECT_EQ(chat->get_lines().back().type, ChatLineType::NOTICE);
    }
}

TEST_F(UseMove, SkillsAre25StepsApartAndAttacksAreNotHeldByThem) {
    spawn(5, 60);
    // CUSTOM_JUMP has no cooldown: only the skill delay stops it.
    combat.use_move(CUSTOM_JUMP);
    EXPECT_EQ(combat.get_skill_delay(), Combat::SKILL_DELAY);
    combat.use_move(CUSTOM_STRIKE);
    EXPECT_EQ(combat.get_attack_count(), 1);
    // After 24 steps the delay is one step short, so this jump is dropped; one more update lets
    // the next through. That makes two skill packets (91) for three jumps.
    update(24);
    combat.use_move(CUSTOM_JUMP);
    update();
    combat.use_move(CUSTOM_JUMP);
    const auto bodies = received();
    EXPECT_EQ(of(bodies, 91).size(), 2u);
    EXPECT_EQ(of(bodies, 44).size(), 1u);
}

TEST_F(UseMove, AMissingAmmunitionTextNamesTheWeaponsAmmunition) {
    UIFixture fx;
    auto* chat = fx.state().put<UIChatBar>(Point<int16_t>(0, 0));
    struct Case {
        int32_t weapon;
        const char* text;
    };
    for (const Case c : {Case{1492000, "You do not have enough bullets to use this attack."},
                         Case{1472000, "You do not have enough throwing stars to use this attack."}}) {
        CharEntry entry;
        entry.id = 7;
        entry.stats.set_stat(BasicStat::HP, 50);
        entry.look.equips[11] = c.weapon;
        player = Player(entry);
        player.get_stats().set_weapon_type(c.weapon / 10000);
        combat.use_move(0);
        ASSERT_FALSE(chat->get_lines().empty()) << c.weapon;
        // The two texts differ, so a second press that added no line would leave the first text at
        // the back and fail here.
        EXPECT_EQ(chat->get_lines().back().text, c.text);
        for (int step = 0; step < 200; ++step)
            chat->update();
    }
}

TEST_F(UseMove, TheMoneyAttackSpendsAtMostTheGoldHeld) {
    // 4111004 is a claw skill of the built-in pool.
    NxWriter writer;
    auto& level = writer.root()["411.img"]["skill"]["4111004"]["level"]["1"];
    level["fixdamage"] = 1;
    level["moneyCon"] = 500;
    level["mobCount"] = 1;
    level["attackCount"] = 1;
    level["lt"] = NxVector{-100, -50};
    level["rb"] = NxVector{0, 10};
    mount_archive(writer, "money", nx_skill);
    CharEntry entry;
    entry.id = 7;
    entry.stats.set_stat(BasicStat::HP, 50);
    entry.stats.set_stat(BasicStat::LEVEL, 30);  // above the mob's: no level reduction
    entry.look.equips[11] = 1472000;
    player = Player(entry);
    player.get_stats().set_weapon_type(147);
    player.get_inventory().add_item(InventoryType::USE, 3, 2070000, false, 0, 500, "", 0);
    player.get_inventory().recalc_totals(147);
    player.get_inventory().set_gold(200);
    player.change_skill(4111004, 1, 1, 0);
    spawn(5, 60);
    ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
    combat.use_move(4111004);
    ASSERT_EQ(combat.get_attack_count(), 1);
    const auto attacks = of(received(), 45);
    ASSERT_EQ(attacks.size(), 1u);
    // The mob's own rule (its level reduction) turns the fixed damage into the line.
    const auto line_of = [&](int32_t spend) {
        Attack fixed;
        fixed.damagetype = Attack::FIXED;
        fixed.fixdamage = static_cast<int32_t>(gold_damage(spend, gold_damage_factor(1)));
        fixed.hitcount = 1;
        return mobs.get_mob(5)->calculate_damage(fixed).at(0).first;
    };
    // If 200 and 500 gold gave the same damage, the last check could not tell a capped spend from
    // the full moneyCon.
    ASSERT_NE(line_of(200), line_of(500));
    // The press itself leaves the gold count as it was; here the 200 held shows in the damage
    // alone.
    EXPECT_EQ(player.get_inventory().get_gold(), 200);
    const std::vector<uint8_t>& body = attacks[0];
    // The damage is the int that starts 8 bytes before the end; its top bit is masked off and not
    // compared.
    EXPECT_EQ(int_at(body, body.size() - 8) & 0x7FFFFFFF, line_of(200));
}

TEST_F(UseMove, ABuffSkillSendsTheSkillUsePacket) {
    const int64_t before = GameClock::now_ms();
    combat.use_move(CUSTOM_BUFF);
    const auto bodies = of(received(), 91);
    ASSERT_EQ(bodies.size(), 1u);
    const std::vector<uint8_t>& body = bodies[0];
    ASSERT_EQ(body.size(), 2u + 4 + 4 + 2);
    // Two bytes and an int come first, so the skill id starts at 2 + 4 = 6 and fills bytes 6 to 9,
    // with two single bytes after it.
    EXPECT_EQ(int_at(body, 6), CUSTOM_BUFF);
    EXPECT_EQ(body[10], 1);
    EXPECT_EQ(body[11], 0);
    (void)before;
    EXPECT_EQ(player.get_cooldown(CUSTOM_BUFF), 59);
}

TEST_F(UseMove, AKeydownSkillWhileActiveWaitsOnlyForTheKeydownDelay) {
    // 3121004 is a bow skill of the built-in pool.
    NxWriter writer;
    auto& level = writer.root()["312.img"]["skill"]["3121004"]["level"]["1"];
    level["damage"] = 100;
    level["mobCount"] = 1;
    level["attackCount"] = 1;
    mount_archive(writer, "keydown", nx_skill);
    CharEntry entry;
    entry.id = 7;
    entry.stats.set_stat(BasicStat::HP, 50);
    entry.look.equips[11] = 1452000;
    player = Player(entry);
    player.get_stats().set_weapon_type(145);
    player.get_inventory().add_item(InventoryType::USE, 3, 2060000, false, 0, 500, "", 0);
    player.get_inventory().recalc_totals(145);
    player.change_skill(3121004, 1, 1, 0);
    ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
    combat.use_move(3121004);
    ASSERT_EQ(combat.get_attack_count(), 1);
    ASSERT_TRUE(combat.is_keydown_active());
    const int16_t keydown = combat.get_keydown_delay();
    EXPECT_LT(keydown, combat.get_attack_delay_left());
    update(keydown);
    // The normal attack delay must still be running here; otherwise the second attack would pass
    // without the keydown rule and prove nothing.
    ASSERT_GT(combat.get_attack_delay_left(), 0);
    player.set_attacking(false);
    combat.use_move(3121004);
    EXPECT_EQ(combat.get_attack_count(), 2);
}

}  // namespace
}  // namespace pq::test
