#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

class AttackModel;
class Combat;
class Player;
struct AttackCandidate;

// What auto-play means to do about the monsters (or the character) in
// reach: the move to use (-1 none, 0 the regular attack, else a skill; for
// an attack macro its first attack skill), where to face, how many targets
// it hits, the nearest mob it hits, its kills per second (damage per second
// in PvP), the seconds to kill all it hits (seconds per use in PvP), its
// damage per use, the attack macro to press and the PvP target.
struct AttackPlan {
    int32_t move = -1;
    bool facing_right = true;
    int32_t hits = 0;
    int32_t first_mob = 0;
    float score = 0.0f;
    float seconds = 0.0f;
    float damage = 0.0f;
    int32_t macro = -1;
    int32_t pvp_target = 0;
    std::string pvp_name;

    bool is_pvp() const { return pvp_target != 0; }
};

// The best move on the monsters in reach (520 px across, 110 upright), or
// the PvP plan when one hits a character. Computed every third step.
AttackPlan plan_attack(const AttackModel& model, const Player& player, Combat& combat, bool use_skills);
// The best move on other characters of a PvP map; the empty plan when the
// player's PvP flag is off or no candidate hits anyone.
AttackPlan plan_pvp_attack(const AttackModel& model, const Player& player, Combat& combat,
                           const std::vector<AttackCandidate>& candidates);

// The plan as the decision text and the logs show it.
std::string describe_plan(const AttackPlan& plan);
// The same, appended to a text that keeps its storage.
void append_plan(std::string& text, const AttackPlan& plan);

}  // namespace pq
