#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ui/widgets/key_mapping.h"

namespace pq {

class Combat;
class Player;
class SkillMacros;

// One skill macro bound to a key, as auto-play uses it: the usable skills in
// cell order, split into support and attack skills.
struct AutoMacro {
    int32_t index = -1;
    std::vector<int32_t> skills;
    std::vector<int32_t> support_skills;
    std::vector<int32_t> attack_skills;

    // A macro with a support skill keeps buffs up; one of attacks only fights.
    bool is_support() const { return !support_skills.empty(); }
    bool is_attack() const { return support_skills.empty() && !attack_skills.empty(); }
};

// One move the plan may choose: a single move (macro -1) or an attack macro
// named by its first attack skill.
struct AttackCandidate {
    int32_t move = 0;
    int32_t macro = -1;
};

// Auto-play's view of the moves on the keyboard: which bound skills attack,
// which support, the macros, what is blocked for a while, and how many steps
// each move takes in practice, learned from the attacks actually made.
class AttackModel {
public:
    // Steps between two rescans of the bindings (one more than this).
    static constexpr int32_t RESCAN_STEPS = 250;
    // A support skill, support macro or pressed macro waits this long (3 s).
    static constexpr int32_t SUPPORT_BLOCK_STEPS = 375;
    // An attack skill just cast waits this long, so it is never cast on two
    // steps running.
    static constexpr int32_t ATTACK_BLOCK_STEPS = 2;
    // A summon whose cast brought none is tried again after 5 s.
    static constexpr int32_t SUMMON_RETRY_STEPS = 625;
    // A buff without a usable duration is tried again after a minute.
    static constexpr int32_t BUFF_RETRY_STEPS = 7500;
    // Learned periods outside these steps are no real gap between attacks.
    static constexpr uint32_t MIN_LEARNED_GAP = 6;
    static constexpr uint32_t MAX_LEARNED_GAP = 312;
    // Steps of a move nobody learned yet: 0.7 s.
    static constexpr float DEFAULT_PERIOD_STEPS = 87.5f;

    // Per-step upkeep: periods, countdowns, buffs that never came, rescans.
    void update(const Player& player, const Combat& combat);
    // Auto-play was switched on: the lists are rebuilt at the next update.
    // Macros, blocked macros, learned periods and the counters stay.
    void reset();
    // Learns from Combat's attack counter and the move of its latest attack.
    void observe_attacks(int32_t attack_count, int32_t last_move);
    // Rebuilds the lists from the game-key bindings and the player's macros.
    void rescan(const Player& player, const std::map<int32_t, KeyMapping>& keys, const SkillMacros& book);

    // The moves the plan may choose now: the regular attack, then (with
    // skills) the ready attack skills and the attack macros.
    void candidates(const Player& player, Combat& combat, bool use_skills, std::vector<AttackCandidate>& out) const;
    // Seconds between two attacks with the move.
    float attack_period(int32_t move) const;
    // Damage per use in units of the regular attack's hit.
    float damage_factor(const Player& player, int32_t move) const;
    // Period and factor of a candidate: sums over an attack macro's skills.
    float candidate_period(const AttackCandidate& candidate) const;
    float candidate_factor(const Player& player, const AttackCandidate& candidate) const;
    // Targets the candidate may hit: 1 for the regular attack, else its
    // move's mobCount (at least 1).
    int32_t candidate_count(const Player& player, const AttackCandidate& candidate) const;

    // What the action step records and asks.
    void note_cast(int32_t skill);
    void block_macro(int32_t index);
    int32_t pick_support_macro(Player& player, Combat& combat) const;
    int32_t pick_support_skill(Player& player, Combat& combat) const;
    bool is_skill_ready(const Player& player, Combat& combat, int32_t skill) const;
    bool support_not_needed(const Player& player, int32_t skill) const;

    std::vector<int32_t> attack_skills;
    std::vector<int32_t> support_skills;
    std::vector<AutoMacro> macros;
    std::unordered_map<int32_t, int32_t> blocked_macros;
    std::unordered_map<int32_t, int32_t> blocked_skills;
    std::unordered_set<int32_t> pending_buffs;
    int32_t rescan_countdown = 0;
    std::unordered_map<int32_t, float> attack_periods;
    uint32_t steps = 0;
    int32_t seen_attack_count = 0;
    uint32_t last_attack_step = 0;
    int32_t last_attack_move = -1;

private:
    void count_down_blocks(const Player& player);
    // Blocks a support skill whose buff never came, for as long as suits it.
    void block_missing_buff(const Player& player, int32_t skill);
    // A skill usable by auto-play at all: listed nowhere, learned, active.
    static bool is_usable(const Player& player, int32_t skill);

    // Kept between steps so a steady step allocates nothing.
    std::vector<int32_t> expired_;
    std::vector<int32_t> seen_skills_;
    std::vector<int32_t> macro_held_;
};

}  // namespace pq
