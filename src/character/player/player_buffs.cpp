#include "character/player/player.h"

#include <algorithm>
#include <string>

#include "character/look/equip_slot.h"
#include "character/player/buff_log.h"
#include "character/player/debuff.h"

// The buff slots and the few buffs the Player applies itself beyond their
// stat effect: stun, combo orbs, riding and the two debuffs.
namespace pq {
namespace {

constexpr int32_t STAT_STUN = buff_stat_id(BUFF_STUN);
constexpr int32_t STAT_COMBO = buff_stat_id(BUFF_COMBO);
constexpr int32_t STAT_RIDING = 65;
constexpr int32_t STAT_WEAKEN = 68;
constexpr int32_t STAT_SLOW = 69;

// The stun value that freezes instead.
constexpr int16_t FREEZE_VALUE = 7;
constexpr int8_t MAX_WEAPON_SPEED_BONUS = 2;

// The buff packets only ever name 0..69; anything else is ignored rather
// than written into another slot.
bool is_slot_id(int32_t id) {
    return id >= 0 && id < static_cast<int32_t>(BUFF_STAT_COUNT);
}

bool is_orb_skill(int32_t skill) {
    return skill == Player::COMBO_SKILL || skill == Player::COMBO_SKILL_KNIGHT;
}

}  // namespace

void Player::give_buff(const Buff& buff) {
    if (!is_slot_id(buff.stat)) {
        return;
    }
    switch (buff.stat) {
        case STAT_STUN:
            if (buffs_.is_stunned()) {
                return;
            }
            set_status_label(buff.value == FREEZE_VALUE ? "freeze" : "stun");
            break;
        case STAT_COMBO:
            if (is_orb_skill(buff.skill)) {
                set_orbs(buff.value);
                if (buff.duration > 0) {
                    orb_expiry_ = steady_now_ns() + static_cast<int64_t>(buff.duration) * 1'000'000;
                }
            }
            break;
        case STAT_RIDING:
            set_mount(look_.get_equips().get_equip(EquipSlot::MOUNT));
            break;
        case STAT_WEAKEN:
            extend_debuff(buff.value, buff.duration, WEAKEN_MAX_PERCENT, steady_now_ns(), weaken_end_, weaken_factor_);
            break;
        case STAT_SLOW:
            extend_debuff(buff.value, buff.duration, SLOW_MAX_PERCENT, steady_now_ns(), slow_end_, slow_factor_);
            break;
        default:
            break;
    }
    buffs_.set(buff_stat(buff.stat), buff);

    write_buff_log("buff stat " + std::to_string(buff.stat) + " value " + std::to_string(buff.value) + " skill " +
                   std::to_string(buff.skill));
}

void Player::cancel_buff(BuffStat stat) {
    const int32_t id = buff_stat_id(stat);
    if (!is_slot_id(id)) {
        return;
    }
    switch (id) {
        case STAT_RIDING:
            set_mount(0);
            break;
        case STAT_COMBO:
            // Another skill's combo slot never owned the orbs.
            if (is_orb_skill(buffs_.get(stat).skill)) {
                set_orbs(-1);
                orb_expiry_ = 0;
            }
            break;
        case STAT_STUN:
            set_status_label("");
            break;
        case STAT_WEAKEN:
            // Lifting the weaken ends it at once, as lifting the slow does: a
            // cancelled debuff that still cut the attack bonus until its old
            // end time would contradict the server.
            weaken_end_ = 0;
            break;
        case STAT_SLOW:
            slow_end_ = 0;
            break;
        default:
            break;
    }
    buffs_.clear(stat);
}

void Player::set_weapon_speed_bonus(int8_t bonus) {
    weapon_speed_bonus_ = std::clamp<int8_t>(bonus, 0, MAX_WEAPON_SPEED_BONUS);
}

}  // namespace pq
