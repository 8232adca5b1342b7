/*
 * Keeps the records behind auto-play's choice of moves: which key-bound skills attack or support,
 * how long moves take, and which skills and macros must wait. update drives it once per step: it
 * learns from the attack counter, counts blocks down, and now and then rebuilds the lists. The
 * planner then reads candidates with their period, factor and target count, while the support
 * picks name a buff or summon that is due. note_cast and block_macro feed casts back as blocks,
 * which the next updates count down. Blocks and learned periods are held in steps, 125 to the
 * second.
 */
#include "gameplay/autoplay/attack_model.h"

#include <algorithm>
#include <climits>

#include "character/player/player.h"
#include "character/player/skill_macros.h"
#include "character/stats/buff_stat.h"
#include "data/cache/skill_data.h"
#include "gameplay/autoplay/auto_skill_ids.h"
#include "gameplay/combat/combat.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_zone_manager.h"
#include "gameplay/mapobjects/map_summons.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/widgets/keyboard.h"

namespace pq {
namespace {

constexpr BuffStat BOOSTER_BUFF = buff_stat(34);
constexpr BuffStat ELEMENT_CHARGE_BUFF = buff_stat(46);
// A buff's block ends this many seconds before the buff would, so it is
// renewed in time.
constexpr int64_t BUFF_RENEW_SECONDS = 6;
constexpr int64_t STEPS_PER_SECOND = 125;

bool contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Zone kinds whose skill leaves no buff on the player: their cast is never
// retried for want of one.
bool leaves_no_buff(const std::string& kind) {
    return kind == "sentry" || kind == "twins" || kind == "decoy" || kind == "recall" || is_support_zone_kind(kind);
}

}  // namespace

// The move is set to -1 so the first gap after a pause is not learned: steps stands still while
// auto-play is off, so attacks made by hand in between would give a false period. Clearing
// pending_buffs with the blocks keeps old casts from being judged later.
void AttackModel::reset() {
    attack_skills.clear();
    support_skills.clear();
    blocked_skills.clear();
    pending_buffs.clear();
    rescan_countdown = 0;
    last_attack_move = -1;
}

void AttackModel::update(const Player& player, const Combat& combat) {
    ++steps;
    observe_attacks(combat.get_attack_count(), combat.get_last_attack_move());
    for (auto it = blocked_macros.begin(); it != blocked_macros.end();)
        it = --it->second <= 0 ? blocked_macros.erase(it) : std::next(it);
    count_down_blocks(player);
    // From 250 the countdown takes 250 updates to reach zero and the next one rescans, so a
    // changed binding or macro is noticed within about 2 s.
    if (rescan_countdown == 0) {
        rescan(player, UI::get().get_keyboard().get_game_keys(), Stage::get().get_macros());
        rescan_countdown = RESCAN_STEPS;
    } else {
        --rescan_countdown;
    }
}

void AttackModel::observe_attacks(int32_t count, int32_t last_move) {
    if (count == seen_attack_count)
        return;
    // Only a rise of exactly one gives a gap between two neighbouring attacks. A larger jump or a
    // falling counter just sets a new starting point. The subtraction is 64-bit so that it cannot
    // overflow.
    const bool one_more = int64_t{count} - seen_attack_count == 1;
    seen_attack_count = count;
    // Unsigned subtraction, so the gap stays right even when steps wraps past its maximum.
    const uint32_t gap = steps - last_attack_step;
    // The gap is credited to the earlier move, since it shows how long that one kept the player
    // busy. The move just seen gets its period when the next attack arrives.
    if (one_more && last_attack_move >= 0 && gap >= MIN_LEARNED_GAP && gap <= MAX_LEARNED_GAP) {
        const auto d = static_cast<float>(gap);
        const auto [it, fresh] = attack_periods.try_emplace(last_attack_move, d);
        if (!fresh) {
            float& old = it->second;
            // A much longer gap is more likely a pause than a slower move.
            const float weight = d <= old * 1.6f ? 0.3f : 0.05f;
            // A running average. With 80 steps stored, a gap of 100 is under the limit of 128 and
            // gives 86; a gap of 180 is over it and gives only 85.
            old += (d - old) * weight;
        }
    }
    last_attack_step = steps;
    last_attack_move = last_move;
}

// Works in two passes because block_missing_buff inserts into blocked_skills, which could
// invalidate the iterator of the first loop. It also means a new block is not counted down in the
// step that sets it.
void AttackModel::count_down_blocks(const Player& player) {
    expired_.clear();
    for (auto it = blocked_skills.begin(); it != blocked_skills.end();) {
        if (--it->second <= 0) {
            expired_.push_back(it->first);
            it = blocked_skills.erase(it);
        } else {
            ++it;
        }
    }
    for (const int32_t skill : expired_) {
        // The erase makes each cast judged once. It finds nothing for attack skills, which
        // note_cast never marks as pending, nor for a skill whose retry block has just ended;
        // those simply become free again.
        if (pending_buffs.erase(skill) == 0 || player.has_buff_from_skill(skill))
            continue;
        if (!leaves_no_buff(skill_zone_kind(skill)))
            block_missing_buff(player, skill);
    }
}

void AttackModel::block_missing_buff(const Player& player, int32_t skill) {
    const SkillData& data = SkillData::get(skill);
    if (data.is_summon()) {
        blocked_skills[skill] = SUMMON_RETRY_STEPS;
        return;
    }
    const int64_t seconds = data.get_time(player.get_skill_level(skill));
    // At 7 s or less the formula below would leave a block of one second at most, or a negative
    // one, so the fixed wait is used. A buff of 180 s gives (180 - 6) * 125 = 21750 steps.
    if (seconds <= 7) {
        blocked_skills[skill] = BUFF_RETRY_STEPS;
        return;
    }
    // Wide, then clamped: a long archive duration must not wrap into a block
    // that never ends.
    const int64_t block = (seconds - BUFF_RENEW_SECONDS) * STEPS_PER_SECOND;
    blocked_skills[skill] = static_cast<int32_t>(std::min<int64_t>(block, INT32_MAX));
}

// The id test comes first so that a cell holding 0 or less is refused before any lookup.
bool AttackModel::is_usable(const Player& player, int32_t skill) {
    return skill > 0 && !is_auto_excluded(skill) && player.get_skill_level(skill) > 0 &&
           !SkillData::get(skill).is_passive();
}

// Macros are read before single skills because the second pass needs macro_held_: a support skill
// that a macro already casts is left out of support_skills, so it is not kept up twice. Both lists
// follow the order of the key codes, which later decides which support skill is picked first.
void AttackModel::rescan(const Player& player, const std::map<int32_t, KeyMapping>& keys, const SkillMacros& book) {
    attack_skills.clear();
    support_skills.clear();
    seen_skills_.clear();
    macro_held_.clear();
    // The macros keep their records (and their storage) between rescans.
    size_t used_macros = 0;
    int32_t seen_macros = 0;  // bit per macro action already met
    for (const auto& [code, mapping] : keys) {
        if (mapping.type != KeyType::MACRO || mapping.action < 1 || mapping.action > SkillMacros::COUNT)
            continue;
        // Key actions count from 1 and the macro book from 0: action 3 uses bit 8 and reads macro
        // 2. The bits fit only while COUNT stays below 32.
        const int32_t bit = 1 << mapping.action;
        if ((seen_macros & bit) != 0)
            continue;
        seen_macros |= bit;
        const SkillMacro* macro = book.get(mapping.action - 1);
        if (macro == nullptr)
            continue;
        if (used_macros == macros.size())
            macros.emplace_back();
        AutoMacro& entry = macros[used_macros];
        entry.index = mapping.action - 1;
        entry.skills.clear();
        entry.support_skills.clear();
        entry.attack_skills.clear();
        for (const int32_t skill : macro->skills) {
            if (!is_usable(player, skill))
                continue;
            entry.skills.push_back(skill);
            (SkillData::get(skill).is_attack() ? entry.attack_skills : entry.support_skills).push_back(skill);
        }
        // A macro without usable skills does not raise used_macros, so the next one overwrites its
        // slot.
        if (entry.skills.empty())
            continue;
        ++used_macros;
        macro_held_.insert(macro_held_.end(), entry.support_skills.begin(), entry.support_skills.end());
    }
    // Drops entries left from an earlier scan that found more macros.
    macros.resize(used_macros);

    for (const auto& [code, mapping] : keys) {
        if (mapping.type != KeyType::SKILL || mapping.action <= 0 || contains(seen_skills_, mapping.action))
            continue;
        const int32_t skill = mapping.action;
        seen_skills_.push_back(skill);
        if (!is_usable(player, skill))
            continue;
        // An attack skill stays a single move even when a macro holds it too; only support skills
        // are held back.
        if (SkillData::get(skill).is_attack())
            attack_skills.push_back(skill);
        else if (!contains(macro_held_, skill))
            support_skills.push_back(skill);
    }
}

// The regular attack is always the first entry, so the list is never empty. blocked_skills is not
// asked here; is_skill_ready tests it.
void AttackModel::candidates(const Player& player, Combat& combat, bool use_skills,
                             std::vector<AttackCandidate>& out) const {
    out.clear();
    out.push_back({0, -1});
    if (!use_skills)
        return;
    const auto ready = [&](int32_t skill) {
        return player.get_skill_level(skill) > 0 && !player.has_cooldown(skill) && combat.can_use_move(skill);
    };
    for (const int32_t skill : attack_skills)
        if (ready(skill))
            out.push_back({skill, -1});
    for (const AutoMacro& macro : macros)
        if (macro.is_attack() && blocked_macros.count(macro.index) == 0 && ready(macro.attack_skills.front()))
            out.push_back({macro.attack_skills.front(), macro.index});
}

// Falls back from the move's own learned period to that of the regular attack (id 0), then to the
// default. A stored 100 steps reads as 0.8 s.
float AttackModel::attack_period(int32_t move) const {
    if (const auto it = attack_periods.find(move); it != attack_periods.end())
        return it->second / STEPS_PER_SECOND;
    if (const auto it = attack_periods.find(0); it != attack_periods.end())
        return it->second / STEPS_PER_SECOND;
    return DEFAULT_PERIOD_STEPS / STEPS_PER_SECOND;
}

// damage is used as a plain factor, matk as a percentage: a matk of 150 with 2 attacks gives 1.5 *
// 2 = 3.0. A skill with neither counts as one regular hit per line.
float AttackModel::damage_factor(const Player& player, int32_t move) const {
    if (move == 0)
        return 1.0f;
    const SkillData::Stats& stats = SkillData::get(move).get_stats(player.get_skill_level(move));
    float per_line = 1.0f;
    if (stats.damage > 0.0f)
        per_line = stats.damage;
    else if (stats.matk >= 1)
        per_line = static_cast<float>(stats.matk) / 100.0f;
    // The two counts are not multiplied; the larger one wins, and 0 counts as one line.
    const int32_t lines = std::max({int32_t{stats.attackcount}, int32_t{stats.bulletcount}, int32_t{1}});
    return static_cast<float>(lines) * per_line;
}

float AttackModel::candidate_period(const AttackCandidate& candidate) const {
    if (candidate.macro < 0)
        return attack_period(candidate.move);
    // An index no longer in macros sums to 0, which is why the planners put a floor under the
    // period before dividing by it.
    float sum = 0.0f;
    for (const AutoMacro& macro : macros)
        if (macro.index == candidate.macro)
            for (const int32_t skill : macro.attack_skills)
                sum += attack_period(skill);
    return sum;
}

float AttackModel::candidate_factor(const Player& player, const AttackCandidate& candidate) const {
    if (candidate.macro < 0)
        return damage_factor(player, candidate.move);
    float sum = 0.0f;
    for (const AutoMacro& macro : macros)
        if (macro.index == candidate.macro)
            for (const int32_t skill : macro.attack_skills)
                sum += damage_factor(player, skill);
    return sum;
}

int32_t AttackModel::candidate_count(const Player& player, const AttackCandidate& candidate) const {
    if (candidate.move == 0)
        return 1;
    const int32_t level = player.get_skill_level(candidate.move);
    // For a macro this is the target count of its first attack skill alone.
    return std::max(int32_t{SkillData::get(candidate.move).get_stats(level).mobcount}, int32_t{1});
}

void AttackModel::note_cast(int32_t skill) {
    if (SkillData::get(skill).is_attack()) {
        // With 2 steps, the next update leaves 1 and the skill is still blocked; the one after
        // removes the entry.
        blocked_skills[skill] = ATTACK_BLOCK_STEPS;
        return;
    }
    blocked_skills[skill] = SUPPORT_BLOCK_STEPS;
    // Marked as pending so that count_down_blocks checks, once the block has run out, whether the
    // buff really came.
    pending_buffs.insert(skill);
}

// The support skills are blocked along with the macro. If a buff fails to come, its skill gets a
// longer block of its own, and that keeps pick_support_macro from choosing the macro for it again
// after 3 s.
void AttackModel::block_macro(int32_t index) {
    blocked_macros[index] = SUPPORT_BLOCK_STEPS;
    for (const AutoMacro& macro : macros) {
        if (macro.index != index)
            continue;
        for (const int32_t skill : macro.support_skills) {
            blocked_skills[skill] = SUPPORT_BLOCK_STEPS;
            pending_buffs.insert(skill);
        }
    }
}

int32_t AttackModel::pick_support_macro(Player& player, Combat& combat) const {
    for (const AutoMacro& macro : macros) {
        if (!macro.is_support() || blocked_macros.count(macro.index) != 0)
            continue;
        for (const int32_t skill : macro.support_skills) {
            // One support skill that is due is enough to return the macro, even if its others are
            // still running.
            if (!support_not_needed(player, skill) && blocked_skills.count(skill) == 0 &&
                player.get_skill_level(skill) > 0 && !player.has_cooldown(skill) && combat.can_use_move(skill))
                return macro.index;
        }
    }
    return -1;
}

int32_t AttackModel::pick_support_skill(Player& player, Combat& combat) const {
    for (const int32_t skill : support_skills) {
        // can_use_move as the macro pick tests it: a buff the player lacks MP
        // or the weapon for is refused by combat, and a "cast" of it would
        // only bring a refusal line and a block for nothing.
        if (!support_not_needed(player, skill) && player.get_skill_level(skill) > 0 && !player.has_cooldown(skill) &&
            blocked_skills.count(skill) == 0 && combat.is_move_ready(skill) && combat.can_use_move(skill) &&
            SkillZoneManager::get().custom_skill_reach(player, skill))
            return skill;
    }
    return 0;
}

bool AttackModel::is_skill_ready(const Player& player, Combat& combat, int32_t skill) const {
    return player.get_skill_level(skill) >= 1 && !player.has_cooldown(skill) && blocked_skills.count(skill) == 0 &&
           combat.is_move_ready(skill);
}

// Tells whether casting the skill would add nothing. Charges and boosters are judged by their
// shared buff stat: with two charges bound, the second would otherwise look missing whenever the
// first is running.
bool AttackModel::support_not_needed(const Player& player, int32_t skill) const {
    if (player.has_buff_from_skill(skill))
        return true;
    if (is_element_charge_skill(skill))
        return player.has_buff(ELEMENT_CHARGE_BUFF);
    if (is_booster_skill(skill))
        return player.has_buff(BOOSTER_BUFF);
    if (!SkillData::get(skill).is_summon())
        return false;
    const MapSummons& summons = Stage::get().get_summons();
    // A puppet is needed until the player has that very one; for other summons, an attacker
    // already standing is enough.
    if (is_puppet_skill(skill))
        return summons.has_summon(player.get_oid(), skill);
    return summons.has_summon(player.get_oid(), skill) || summons.has_attacker(player.get_oid());
}

}  // namespace pq
