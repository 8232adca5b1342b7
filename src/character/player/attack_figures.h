#pragma once

#include <cstdint>
#include <random>

#include "app/core/point.h"
#include "gameplay/combat/attack.h"

namespace pq {

class BuffSlots;
class CharStats;
class Inventory;
class SkillBook;
class SpecialMove;

// What the attack figures read of the player's character.
struct AttackerView {
    const CharStats& stats;
    const Inventory& inventory;
    const SkillBook& skills;
    const BuffSlots& buffs;
    uint8_t state = 4;  // the character's state byte
    Point<int16_t> position;
    bool facing_right = true;
    int32_t weapon_type = 0;
    int8_t attack_speed = 0;  // the player's attack speed figure
};

// The figures of one regular attack or skill use.
Attack prepare_attack(const AttackerView& view, bool skill);

// Critical chance (0 to 0.9) and critical damage multiplier; a chance above
// 0.9 is carried over into the damage.
void attack_critical(const AttackerView& view, float& chance, float& damage);

// Keeps the chance within 0 to 0.9; what lies above 0.9 is added to the damage.
void clamp_critical(float& chance, float& damage);

// Attack speed of a weapon, lower is faster; 0 without a weapon. A speed
// bonus never makes it faster than 2.
int8_t attack_speed(bool has_weapon, int8_t weapon_speed, int8_t booster, int8_t weapon_speed_bonus);

// Attack bonus of the level in balance mode 2, reduced by a running weaken
// debuff (weaken_factor in (0, 1)); it can become negative.
float attack_bonus(int32_t level, uint8_t balance_mode, bool weakened, float weaken_factor);

// Reason code of a move (SpecialMove::Refusal, or the move's own answer).
int32_t can_use_move(const AttackerView& view, const SpecialMove& move, bool on_cooldown);

// True with probability 1 - p, drawn from the thread's kept engine.
bool random_exceeds(float p);
// The same draw from an engine the caller keeps.
bool random_exceeds(float p, std::mt19937& engine);

}  // namespace pq
