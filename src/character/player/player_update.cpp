#include "character/player/player.h"

#include "app/core/configuration.h"
#include "character/player/player_packets.h"
#include "character/player/player_state.h"
#include "character/player/regeneration.h"

#include <algorithm>

namespace pq {
namespace {

constexpr int64_t CLIMB_WAIT_STEP_MS = 8;

bool differs(const Movement& a, const Movement& b) {
    return a.stance != b.stance || a.x != b.x || a.y != b.y || a.last_x != b.last_x || a.last_y != b.last_y;
}

}  // namespace

int8_t Player::update(const Physics& physics) {
    if (turn_lock_ > 0)
        --turn_lock_;

    if (get_orb_count() > 0) {
        const bool no_combo = skillbook_.get_level(COMBO_SKILL) <= 0 && skillbook_.get_level(COMBO_SKILL_KNIGHT) <= 0;
        if (no_combo || (orb_expiry_ != 0 && orb_expiry_ < steady_now_ns())) {
            set_orbs(-1);
            orb_expiry_ = 0;
        }
    }

    if (phobj.on_ground) {
        air_jumps_ = 0;
        air_jump_request_ = false;
    }

    // The object of the state the step began in picks the next state: a
    // state entered during this step's update has not pushed yet.
    if (const PlayerState* object = get_player_state(state_)) {
        const bool was_climbing = is_climbing();
        object->update(*this);
        physics.move_object(phobj);
        const bool finished = update_char(physics, attack_pose_held_ ? get_attack_speed_factor() : get_stance_speed());
        if (finished && attacking_) {
            attacking_ = false;
            attack_pose_held_ = false;
            player_null_state.update_state(*this);
        } else if (finished && attack_pose_held_) {
            attack_pose_held_ = false;
            player_null_state.update_state(*this);
        } else {
            object->update_state(*this);
        }
        // Climbing down off a ladder's bottom can take the feet past a floor
        // the bottom touches, and the floor search from there would only
        // find the floors further down: the player stands on the one it is in.
        if (was_climbing && !is_climbing() && phobj.vspeed > 0.0)
            physics.get_fht().settle_on_floor(phobj);
    } else if (state_ == DIED) {
        // No move: this settles a body that died in the air on the floor.
        update_char(physics, get_stance_speed());
    }

    const Movement move = own_movement(phobj, state_, !facing_right_);
    if (differs(move, last_move_)) {
        MovePlayerPacket(move).dispatch();
        last_move_ = move;
    }

    if (climb_wait_ > 0)
        climb_wait_ = std::max<int64_t>(climb_wait_ - CLIMB_WAIT_STEP_MS, 0);

    if (chair_ > 0) {
        chair_effect_.update();
        chair_front_effect_.update();
    }

    update_regeneration();

    if (hp_potion_wait_ > 0)
        --hp_potion_wait_;
    if (mp_potion_wait_ > 0)
        --mp_potion_wait_;
    update_auto_potions();

    return get_layer();
}

void Player::update_regeneration() {
    const int32_t hp = stats_.get_stat(BasicStat::HP);
    if (last_hp_ >= 0 && hp < last_hp_)
        regen_pause_ = REGEN_PAUSE_STEPS;
    last_hp_ = hp;
    if (regen_pause_ > 0)
        --regen_pause_;

    if (is_dead())
        regen_steps_ = 0;
    else if (!is_invincible() && regen_pause_ == 0)
        ++regen_steps_;

    if (regen_steps_ < REGEN_PERIOD_STEPS)
        return;
    regen_steps_ = 0;
    const int32_t max_hp = stats_.get_stat(BasicStat::MAXHP);
    const int32_t mp = stats_.get_stat(BasicStat::MP);
    const int32_t max_mp = stats_.get_stat(BasicStat::MAXMP);
    if (hp >= max_hp && mp >= max_mp)
        return;
    // The local values stay: the server answers with the changed statistics.
    const RegenAmounts amounts =
        regen_amounts(hp, max_hp, mp, max_mp, stats_.get_stat(BasicStat::LEVEL), stats_.get_total(EquipStat::INT),
                      get_skill_level(MP_RECOVERY_SKILL), chair_ > 0);
    if (amounts.hp > 0 || amounts.mp > 0)
        heal_over_time_packet(amounts.hp, amounts.mp).dispatch();
}

void Player::update_auto_potions() {
    const Configuration& config = Configuration::get();
    const int32_t hp_potion = config.auto_hp_potion;
    const int32_t mp_potion = config.auto_mp_potion;
    if (is_dead() || (hp_potion == 0 && mp_potion == 0) || !has_pet())
        return;
    // The wait starts even when use_item refuses (the potion gap). Wide:
    // twice a value near the top of 32 bits must not wrap.
    const auto drink = [this](int32_t potion, int32_t& wait, BasicStat stat, BasicStat max_stat) {
        if (potion != 0 && wait == 0 && int64_t{stats_.get_stat(stat)} * 2 < stats_.get_stat(max_stat) &&
            inventory_.find_item(InventoryType::USE, potion) != 0) {
            use_item(potion);
            wait = POTION_WAIT_STEPS;
        }
    };
    drink(hp_potion, hp_potion_wait_, BasicStat::HP, BasicStat::MAXHP);
    drink(mp_potion, mp_potion_wait_, BasicStat::MP, BasicStat::MAXMP);
}

}  // namespace pq
