// A skill-pool row whose weapon mask is 0 lets every weapon use the skill;
// a mask that names weapons still refuses the others. Through the skill check
// itself and through a press of the skill, with the chat bar that shows the
// refusal.
#include "combat_fixture.h"

#include "../../../support/ui_frame_fixture.h"
#include "character/stats/job.h"
#include "ui/windows/chat/ui_chat_bar.h"

#include <string>
#include <vector>

namespace pq::test {
namespace {

constexpr int32_t SWORD_TYPE = 130;
constexpr int32_t AXE_TYPE = 131;
constexpr int32_t STAFF_TYPE = 138;
constexpr int32_t SPEAR_TYPE = 143;
constexpr int32_t BOW_TYPE = 145;
constexpr int32_t CLAW_TYPE = 147;
constexpr int32_t LAST_TYPE = 161;

const char* const WRONG_WEAPON_LINE = "You cannot use this skill with this weapon.";

class SkillAnyWeapon : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        ui = std::make_unique<UIFixture>();
        chat = ui->state().put<UIChatBar>(Point<int16_t>(0, 0));
    }
    void TearDown() override {
        chat = nullptr;
        ui.reset();
        CombatFixture::TearDown();
    }

    // The pool with the strike (an attack) and the buff (another kind of
    // custom skill) both on that weapon mask.
    static void both_on(uint32_t mask) {
        ASSERT_TRUE(replace_skill_pool({{1001004, skill_class::ATTACK, 0xFFFFFFFFu, 0, 0},
                                        {CUSTOM_STRIKE, skill_class::ATTACK, mask, 0, 0},
                                        {CUSTOM_BUFF, skill_class::ACTIVE, mask, 0, 0}}));
    }

    struct Press {
        bool attacked = false;
        std::string line;  // the chat line the press added, "" for none
    };
    // Presses the strike with a weapon of that type in hand, then lets its
    // delay and the chat's pause on a repeated message pass.
    Press press_strike(int32_t weapon_type) {
        player.get_look().add_equip(weapon_type * 10000 + 2000);
        player.get_stats().set_weapon_type(weapon_type);
        EXPECT_EQ(player.get_weapon_type(), weapon_type);
        const int32_t attacks = combat.get_attack_count();
        const size_t lines = chat->get_lines().size();
        combat.use_move(CUSTOM_STRIKE);
        Press press;
        press.attacked = combat.get_attack_count() > attacks;
        if (chat->get_lines().size() > lines)
            press.line = chat->get_lines().back().text;
        for (int step = 0; step < 400; ++step) {
            update();
            chat->update();
        }
        return press;
    }

    std::unique_ptr<UIFixture> ui;
    UIChatBar* chat = nullptr;
};

TEST_F(SkillAnyWeapon, TheSkillCheckTakesEveryWeaponOnAMaskOfZero) {
    struct Case {
        uint32_t mask;
        int32_t weapon;
        int32_t answer;
    };
    const Case cases[] = {
        {0, SWORD_TYPE, SpecialMove::USABLE},
        {0, STAFF_TYPE, SpecialMove::USABLE},
        {0, BOW_TYPE, SpecialMove::USABLE},
        {0, CLAW_TYPE, SpecialMove::USABLE},
        {0, LAST_TYPE, SpecialMove::USABLE},
        {weapon_mask_bit(SWORD_TYPE), SWORD_TYPE, SpecialMove::USABLE},
        {weapon_mask_bit(SWORD_TYPE), BOW_TYPE, SpecialMove::WRONG_WEAPON},
        {weapon_mask_bit(BOW_TYPE) | weapon_mask_bit(CLAW_TYPE), CLAW_TYPE, SpecialMove::USABLE},
        {weapon_mask_bit(BOW_TYPE) | weapon_mask_bit(CLAW_TYPE), STAFF_TYPE, SpecialMove::WRONG_WEAPON},
    };
    const Job job(100);
    for (const Case& c : cases) {
        both_on(c.mask);
        for (const int32_t id : {CUSTOM_STRIKE, CUSTOM_BUFF}) {
            EXPECT_EQ(Skill(id).can_use(1, c.weapon, job, 500, 500, 0), c.answer)
                << id << " mask " << c.mask << " weapon " << c.weapon;
        }
    }
}

TEST_F(SkillAnyWeapon, APressWithAMaskOfZeroAttacksWithEveryWeapon) {
    both_on(0);
    for (const int32_t weapon : {SWORD_TYPE, AXE_TYPE, STAFF_TYPE, SPEAR_TYPE}) {
        const Press press = press_strike(weapon);
        EXPECT_TRUE(press.attacked) << weapon;
        EXPECT_EQ(press.line, "") << weapon;
    }
}

TEST_F(SkillAnyWeapon, APressWithANamedWeaponRefusesTheOthers) {
    both_on(weapon_mask_bit(SWORD_TYPE) | weapon_mask_bit(SPEAR_TYPE));
    const Press bow = press_strike(BOW_TYPE);
    EXPECT_FALSE(bow.attacked);
    EXPECT_EQ(bow.line, WRONG_WEAPON_LINE);
    const Press axe = press_strike(AXE_TYPE);
    EXPECT_FALSE(axe.attacked);
    EXPECT_EQ(axe.line, WRONG_WEAPON_LINE);
    for (const int32_t weapon : {SWORD_TYPE, SPEAR_TYPE}) {
        const Press press = press_strike(weapon);
        EXPECT_TRUE(press.attacked) << weapon;
        EXPECT_EQ(press.line, "") << weapon;
    }
}

}  // namespace
}  // namespace pq::test
