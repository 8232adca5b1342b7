/*
 * Works out the numbers of the player's attacks and whether a move may be used, reading everything
 * from an AttackerView and changing nothing in it. prepare_attack picks the attack type from
 * state, weapon and ammunition, then sets damage in a fixed order: stats, the weak-attack cut, the
 * custom-class override and the combo bonus. Its critical figures come from attack_critical, which
 * ends in clamp_critical. The remaining functions stand alone and work from their arguments.
 */
#include "character/player/attack_figures.h"

#include "character/inventory/inventory.h"
#include "character/player/buff_slots.h"
#include "character/player/skill_pool.h"
#include "character/social/skill_book.h"
#include "character/stats/random_between.h"
#include "character/stats/char_stats.h"
#include "data/cache/skill_data.h"
#include "data/cache/skill_formulas.h"
#include "gameplay/combat/skill/move.h"

namespace pq {
namespace {

// These are compared with the whole state byte, so view.state must come with its lowest bit, the
// facing, cleared: 11 would not count as prone.
constexpr uint8_t STATE_PRONE = 10;
constexpr uint8_t STATE_LADDER = 14;
constexpr uint8_t STATE_ROPE = 16;
constexpr uint8_t STATE_DEAD = 18;

constexpr BuffStat BUFF_SHARP_EYES = buff_stat(5);

constexpr int32_t WEAPON_WAND = 137;
constexpr int32_t WEAPON_STAFF = 138;
constexpr int32_t WEAPON_BOW = 145;
constexpr int32_t WEAPON_CROSSBOW = 146;
constexpr int32_t WEAPON_CLAW = 147;
constexpr int32_t WEAPON_GUN = 149;

// The arrow a bow shoots in custom-class mode when no arrows are held.
constexpr int32_t DEFAULT_ARROW = 2060000;

constexpr int32_t SKILL_CLAW_CRITICAL = 4100001;
constexpr int32_t SKILL_BOW_CRITICAL = 3000001;
constexpr int32_t SKILL_MONSTER_RIDING = 1000;

bool shoots_ammunition(int32_t weapon_type) {
    return weapon_type == WEAPON_BOW || weapon_type == WEAPON_CROSSBOW || weapon_type == WEAPON_CLAW ||
           weapon_type == WEAPON_GUN;
}

int32_t skill_value(int32_t skill_id, std::string_view key, int32_t level) {
    return SkillData::get(skill_id).get_level_int(key, level);
}

}  // namespace

Attack prepare_attack(const AttackerView& view, bool skill) {
    const bool custom = is_custom_class_mode();
    int32_t type = Attack::CLOSE;
    bool degenerate = false;
    // Prone is tested first, so it gives a weak close attack whatever the weapon or skill. Next, a
    // wand or staff used without a skill, or a shooting weapon without ammunition outside
    // custom-class mode, is also weak and close.
    if (view.state == STATE_PRONE) {
        degenerate = true;
    } else if (view.weapon_type == WEAPON_WAND || view.weapon_type == WEAPON_STAFF) {
        if (skill) {
            type = Attack::MAGIC;
        } else {
            degenerate = true;
        }
    } else if (shoots_ammunition(view.weapon_type)) {
        if (view.inventory.has_bullet() || custom) {
            type = Attack::RANGED;
        } else {
            degenerate = true;
        }
    }

    Attack attack;
    attack.type = type;
    attack.mindamage = view.stats.get_min_damage();
    attack.maxdamage = view.stats.get_max_damage();
    // A weak attack does a tenth of the damage: 500 to 800 becomes 50 to 80.
    if (degenerate) {
        attack.mindamage /= 10;
        attack.maxdamage /= 10;
    }
    attack_critical(view, attack.critical, attack.critical_damage);

    // This comes after the weak-attack cut and the critical figures because it replaces them: an
    // attack total of 200 gives 180 to 200 damage and no critical chance, even when prone.
    if (custom) {
        const int32_t watk = view.stats.get_total(EquipStat::ATTACK);
        attack.maxdamage = watk;
        attack.mindamage = 0.9 * watk;
        attack.critical = 0.0f;
    }

    const Buff& combo = view.buffs.get(BUFF_COMBO);
    if (combo.value > 0) {
        const int32_t percent = combo_bonus_percent(combo.skill, view.skills.get_level(combo.skill));
        // The percent is the whole new damage, not an addition: 120 turns 1000 into 1200. Without
        // this test a 0 would wipe the damage out. Coming last, it also raises the custom-class
        // figures.
        if (percent > 0) {
            attack.mindamage = attack.mindamage * percent / 100;
            attack.maxdamage = attack.maxdamage * percent / 100;
        }
    }

    attack.modifier = view.stats.get_attack_modifier();
    attack.accuracy = view.stats.get_total(EquipStat::ACCURACY);
    attack.playerlevel = static_cast<int16_t>(view.stats.get_stat(BasicStat::LEVEL));
    attack.range = view.stats.get_range();

    attack.bullet = view.inventory.get_bullet_id();
    if (attack.bullet == 0 && type == Attack::RANGED && custom && view.weapon_type == WEAPON_BOW) {
        attack.bullet = DEFAULT_ARROW;
    }
    attack.origin = view.position;
    attack.toleft = !view.facing_right;
    attack.speed = static_cast<uint8_t>(view.attack_speed);
    return attack;
}

// Both references are pure outputs; their old values are overwritten before use.
void attack_critical(const AttackerView& view, float& chance, float& damage) {
    chance = view.stats.get_crit_chance();
    damage = 1.5f;

    int32_t critical_skill = 0;
    if (view.weapon_type == WEAPON_CLAW) {
        critical_skill = SKILL_CLAW_CRITICAL;
    } else if (view.weapon_type == WEAPON_BOW || view.weapon_type == WEAPON_CROSSBOW) {
        critical_skill = SKILL_BOW_CRITICAL;
    }
    if (critical_skill != 0) {
        const int32_t level = view.skills.get_level(critical_skill);
        if (level > 0) {
            // The skill's chance is added in percent, so 40 adds 0.4, but its damage replaces the
            // base multiplier: 200 gives 2.0, and values up to 100 leave 1.5.
            chance += static_cast<float>(skill_value(critical_skill, "prop", level)) / 100.0f;
            const int32_t bonus = skill_value(critical_skill, "damage", level);
            if (bonus > 100) {
                damage = static_cast<float>(bonus) / 100.0f;
            }
        }
    }

    const Buff& sharp_eyes = view.buffs.get(BUFF_SHARP_EYES);
    if (sharp_eyes.value > 0 && sharp_eyes.skill != 0) {
        const int32_t level = view.skills.get_level(sharp_eyes.skill);
        if (level > 0) {
            chance += static_cast<float>(skill_value(sharp_eyes.skill, "x", level)) / 100.0f;
            const int32_t y = skill_value(sharp_eyes.skill, "y", level);
            if (y > 100) {
                // Only the part of y above 100 counts, on top of the base 1.5: 140 gives 1.9.
                damage = static_cast<float>(y - 100) / 100.0f + 1.5f;
            }
        }
    }

    // Must come last, so that the overflow is taken from the sum of all the chances.
    clamp_critical(chance, damage);
}

// A chance of 1.2 with damage 1.5 becomes 0.9 and 1.8; a negative chance becomes 0 and leaves the
// damage alone.
void clamp_critical(float& chance, float& damage) {
    if (chance > 0.9f) {
        damage += chance - 0.9f;
        chance = 0.9f;
    } else if (chance < 0.0f) {
        chance = 0.0f;
    }
}

int8_t attack_speed(bool has_weapon, int8_t weapon_speed, int8_t booster, int8_t weapon_speed_bonus) {
    if (!has_weapon) {
        return 0;
    }
    auto speed = static_cast<int8_t>(weapon_speed + booster - weapon_speed_bonus);
    // The floor applies only with a speed bonus: 4 with booster -2 and bonus 1 gives 1, raised to
    // 2, while 3 with booster -2 and no bonus stays 1.
    if (weapon_speed_bonus > 0 && speed < 2) {
        speed = 2;
    }
    return speed;
}

float attack_bonus(int32_t level, uint8_t balance_mode, bool weakened, float weaken_factor) {
    // The integer division gives 2 % per ten full levels: level 57 gives 0.10.
    float bonus = balance_mode == 2 ? static_cast<float>((level / 10) * 2) / 100.0f : 0.0f;
    if (weakened && weaken_factor > 0.0f && weaken_factor < 1.0f) {
        // The factor acts on the whole multiplier, not on the bonus alone: 0.10 with factor 0.5
        // gives 1.10 * 0.5 - 1 = -0.45.
        bonus = (bonus + 1.0f) * weaken_factor - 1.0f;
    }
    return bonus;
}

// The first matching reason wins, so a stunned player gets NOT_NOW even while the move is cooling
// down. Prone blocks skills and climbing blocks attacks; the move itself judges job, weapon, HP,
// MP and ammunition last.
int32_t can_use_move(const AttackerView& view, const SpecialMove& move, bool on_cooldown) {
    if (view.buffs.is_stunned() || view.state == STATE_DEAD) {
        return SpecialMove::NOT_NOW;
    }
    if (move.is_skill() && view.state == STATE_PRONE) {
        return SpecialMove::NOT_NOW;
    }
    if (move.is_attack() && (view.state == STATE_LADDER || view.state == STATE_ROPE)) {
        return SpecialMove::NOT_NOW;
    }
    if (on_cooldown) {
        return SpecialMove::COOLDOWN;
    }
    const int32_t level = view.skills.get_level(move.get_id());
    // The required item depends on the skill level, and holding one is enough. Passing this test
    // still leads on to the move's own checks.
    if (move.get_id() == SKILL_MONSTER_RIDING) {
        int32_t item = 4;
        switch (level) {
            case 1: item = 4000019; break;
            case 2: item = 4000000; break;
            case 3: item = 4000016; break;
            default: break;
        }
        if (view.inventory.count_item(item) < 1) {
            return SpecialMove::NO_ITEM;
        }
    }
    return move.can_use(level, view.weapon_type, view.stats.get_job(), view.stats.get_stat(BasicStat::HP),
                        view.stats.get_stat(BasicStat::MP), view.inventory.get_bullet_count());
}

bool random_exceeds(float p, std::mt19937& engine) {
    // The top 24 bits of one output give a float in [0, 1) without rounding up to 1.
    const float draw = static_cast<float>(engine() >> 8) / 16777216.0f;
    // p is the chance of false: 0.9 gives true about one time in ten, and 1 or more never does.
    return p < draw;
}

bool random_exceeds(float p) {
    // The same 24-bit draw from the thread's kept engine: seeding one per hit
    // costs far more than the draw.
    constexpr int32_t STEPS = 1 << 24;
    return p < static_cast<float>(random_between(0, STEPS)) / static_cast<float>(STEPS);
}

}  // namespace pq
