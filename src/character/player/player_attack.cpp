#include "character/player/player.h"

#include <cmath>

#include "audio/sound.h"
#include "character/player/skill_pool.h"
#include "data/cache/skill_data.h"
#include "character/stats/stat_balance_mode.h"
#include "data/cache/weapon_data.h"
#include "gameplay/combat/skill/move.h"
#include "gameplay/custom_skills/skill_zone_manager.h"

// The attack figures Combat asks for and the damage the player takes from a
// mob's touch. The figures themselves are computed in attack_figures.cpp;
// this half supplies what the Player knows: its state, look, buffs and timers.
namespace pq {
namespace {

constexpr double KNOCKBACK_HSPEED = 1.5;
constexpr double KNOCKBACK_VFORCE = 3.5;
// A hit on a ladder within this time of the last touch never knocks the
// player off: the touch already had its chance.
constexpr int64_t LADDER_KNOCKBACK_GRACE_NS = 999'999'999;

}  // namespace

AttackerView Player::attacker_view() const {
    AttackerView view{stats_, inventory_, skillbook_, buffs_};
    view.state = state_;
    view.position = get_position();
    view.facing_right = facing_right_;
    view.weapon_type = get_weapon_type();
    view.attack_speed = get_attack_speed();
    return view;
}

int8_t Player::get_attack_speed() const {
    const int32_t weapon = look_.get_equips().get_weapon();
    if (weapon < 1) {
        return 0;
    }
    // The booster stores its signed step in the statistics' unsigned byte.
    const auto weapon_speed = static_cast<int8_t>(WeaponData::get(weapon).get_speed());
    const auto booster = static_cast<int8_t>(stats_.get_attack_speed());
    return attack_speed(true, weapon_speed, booster, weapon_speed_bonus_);
}

float Player::get_attack_bonus() const {
    const bool weakened = steady_now_ns() < weaken_end_;
    return attack_bonus(stats_.get_stat(BasicStat::LEVEL), stat_balance_mode, weakened, weaken_factor_);
}

Attack Player::prepare_attack(bool skill) const {
    return pq::prepare_attack(attacker_view(), skill);
}

void Player::get_critical(float& chance, float& damage) const {
    attack_critical(attacker_view(), chance, damage);
}

bool Player::can_attack() const {
    return !attacking_ && !is_dead() && !is_climbing() && !is_sitting() && look_.get_equips().has_weapon() &&
           !buffs_.is_stunned();
}

int32_t Player::can_use_move(const SpecialMove& move) const {
    return pq::can_use_move(attacker_view(), move, cooldowns_.has(move.get_id()));
}

void Player::apply_custom_cooldown(int32_t skill_id) {
    if (!is_custom_skill_id(skill_id))
        return;
    const int32_t seconds = SkillData::get(skill_id).get_cooldown(get_skill_level(skill_id));
    if (seconds > 0)
        add_cooldown(skill_id, seconds);
}

void Player::dash_to(double x) {
    if (!phobj.on_ground) {
        return;
    }
    const uint16_t delay = get_attack_delay(1);
    if (delay != 0) {
        phobj.hspeed = (x - phobj.x) * 8.0 / delay;
    }
    // The dash stops at the platform's edge; the null state clears the flag.
    phobj.set_flag(PhysicsObject::TURN_AT_EDGES);
}

MobAttackResult Player::take_touch_damage(const MobAttack& attack) {
    const int32_t damage =
        attack.magic ? stats_.scale_damage_taken(attack.matk, 1) : stats_.scale_damage_taken(attack.watk, 0);
    last_hit_ = steady_now_ns();
    start_invincibility();
    if (damage > 0) {
        Sound(Sound::Damage).play();
    }

    const auto x = static_cast<int32_t>(std::lround(phobj.x));
    const int32_t mob_x = attack.origin.x();
    // A charging player holds its ground.
    const bool blocked = is_dead() || SkillZoneManager::get().is_charging();
    if (damage > 0 && !blocked && random_exceeds(stats_.get_stance_chance())) {
        if (ladder_ != nullptr) {
            fall_off_ladder(x < mob_x);
        } else {
            phobj.hspeed = x < mob_x ? -KNOCKBACK_HSPEED : KNOCKBACK_HSPEED;
            phobj.vforce -= KNOCKBACK_VFORCE;
        }
    }
    return MobAttackResult{damage, attack.mobid, attack.oid, x >= mob_x};
}

void Player::check_ladder_knockback(bool toward_left) {
    if (ladder_ == nullptr) {
        return;
    }
    if (steady_now_ns() - last_hit_ > LADDER_KNOCKBACK_GRACE_NS && random_exceeds(stats_.get_stance_chance())) {
        fall_off_ladder(toward_left);
    }
}

}  // namespace pq
