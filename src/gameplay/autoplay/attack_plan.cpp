/*
 * Scores the candidate moves in both facings against the targets near the player and returns the
 * best as an AttackPlan. plan_attack gets the candidates from the model, tries them on characters
 * through plan_pvp_attack, and turns to monsters only if that finds no move. Both walk their
 * targets nearest first and count those inside the move's box, up to its target limit. The working
 * lists are static, so two plans must not run at the same time. append_plan turns the result into
 * text.
 */
#include "gameplay/autoplay/attack_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "character/other_char.h"
#include "character/player/player.h"
#include "data/cache/skill_data.h"
#include "gameplay/autoplay/attack_model.h"
#include "gameplay/autoplay/auto_play.h"
#include "gameplay/combat/combat.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/stage/stage.h"

namespace pq {
namespace {

// The box around the player in which monsters are weighed.
constexpr int32_t MOB_REACH_X = 520;
constexpr int32_t MOB_REACH_Y = 110;
// No move is taken to be quicker than this.
constexpr float MIN_PERIOD = 0.05f;
// Scores within 0.1 % count as equal: the larger damage per use decides.
constexpr float BETTER = 1.001f;
constexpr float EQUAL = 0.999f;

// The object pointer is borrowed from the stage and good only during the plan that stored it; the
// lists are cleared before they are filled again.
struct InReach {
    int32_t key = 0;
    int32_t oid = 0;
    const MapObject* object = nullptr;
};

// |dx| + |dy|: the order in which targets are walked, nearest first.
int32_t distance(Point<int16_t> a, Point<int16_t> b) {
    return std::abs(int32_t{b.x()} - a.x()) + std::abs(int32_t{b.y()} - a.y());
}

// Targets at the same distance come out in no fixed order.
void sort_by_key(std::vector<InReach>& list) {
    std::sort(list.begin(), list.end(), [](const InReach& a, const InReach& b) { return a.key < b.key; });
}

// With a best score of 2.0, anything from 1.998 to 2.002 is a tie that only a larger damage wins.
// On a full tie the earlier choice stays, so the regular attack goes before skills and right
// before left. A score of 0 with no damage never replaces the empty plan.
bool replaces(float score, float damage, float best_score, float best_damage) {
    return score > best_score * BETTER || (score >= best_score * EQUAL && damage > best_damage);
}

}  // namespace

AttackPlan plan_pvp_attack(const AttackModel& model, const Player& player, Combat& combat,
                           const std::vector<AttackCandidate>& candidates) {
    AttackPlan plan;
    if (!player.pvp_enabled)
        return plan;
    // Kept between plans: a plan allocates nothing once the lists have grown.
    static std::vector<InReach> chars;
    chars.clear();
    const Point<int16_t> at = player.get_position();
    for (const auto& [oid, object] : Stage::get().get_chars().get_chars()) {
        const auto* other = static_cast<const OtherChar*>(object.get());
        // The filter holds the reach box; the key only orders.
        if (is_valid_pvp_target(player, *other))
            chars.push_back({distance(at, other->get_position()), oid, other});
    }
    if (chars.empty())
        return plan;
    sort_by_key(chars);

    float best = 0.0f;
    for (const AttackCandidate& candidate : candidates) {
        const float factor = model.candidate_factor(player, candidate);
        const float seconds = std::max(model.candidate_period(candidate), MIN_PERIOD);
        const int32_t count = model.candidate_count(player, candidate);
        for (const bool right : {true, false}) {
            Rectangle<int16_t> box;
            // No box means the move cannot be weighed in this facing, so it is skipped; the other
            // facing is still tried.
            if (!combat.attack_box(candidate.move, right, box))
                continue;
            int32_t hits = 0;
            int32_t first = 0;
            for (const InReach& entry : chars) {
                if (hits >= count)
                    break;
                if (!combat.can_hit_char_in(box, entry.oid))
                    continue;
                // The list is sorted, so the first hit is also the nearest target.
                if (hits++ == 0)
                    first = entry.oid;
            }
            if (hits == 0)
                continue;
            const float score = static_cast<float>(hits) * factor / seconds;
            if (!replaces(score, factor, best, plan.damage))
                continue;
            plan.move = candidate.move;
            plan.facing_right = right;
            plan.hits = hits;
            plan.first_mob = 0;
            plan.score = score;
            plan.seconds = seconds;
            plan.damage = factor;
            plan.macro = candidate.macro;
            plan.pvp_target = first;
            best = score;
        }
    }
    // The name is stored in the plan itself, so the text can still be written after the character
    // has left. If the lookup finds nobody, it stays empty.
    if (plan.pvp_target != 0)
        if (const OtherChar* target = Stage::get().get_chars().get_char(plan.pvp_target))
            plan.pvp_name = target->get_name();
    return plan;
}

AttackPlan plan_attack(const AttackModel& model, const Player& player, Combat& combat, bool use_skills) {
    static std::vector<AttackCandidate> candidates;
    model.candidates(player, combat, use_skills, candidates);
    // A character in reach wins over monsters whatever they would score.
    AttackPlan pvp = plan_pvp_attack(model, player, combat, candidates);
    if (pvp.move >= 0)
        return pvp;

    AttackPlan plan;
    static std::vector<InReach> mobs;
    mobs.clear();
    const Point<int16_t> at = player.get_position();
    for (const auto& [oid, object] : Stage::get().get_mobs().get_mobs()) {
        const auto* mob = static_cast<const Mob*>(object.get());
        if (!mob->is_alive() || is_closed_monument(mob->get_id()))
            continue;
        const Point<int16_t> p = mob->get_position();
        // A rough filter ahead of the exact box test. A monster outside it is never counted, even
        // if a move's box would reach that far.
        if (std::abs(int32_t{p.x()} - at.x()) <= MOB_REACH_X && std::abs(int32_t{p.y()} - at.y()) <= MOB_REACH_Y)
            mobs.push_back({distance(at, p), oid, mob});
    }
    if (mobs.empty())
        return plan;
    sort_by_key(mobs);

    const CharStats& stats = player.get_stats();
    const float low = static_cast<float>(stats.get_min_damage());
    const float high = static_cast<float>(stats.get_max_damage());
    // Takes a cautious hit, a quarter of the way up the damage range: 100 to 200 gives 125.
    const float base = std::max(1.0f, low + (high - low) * 0.25f);

    float best = 0.0f;
    for (const AttackCandidate& candidate : candidates) {
        // The floor of 1 keeps the division by damage below finite, even for a move with a factor
        // of 0.
        const float damage = std::max(1.0f, model.candidate_factor(player, candidate) * base);
        const float period = std::max(model.candidate_period(candidate), MIN_PERIOD);
        const int32_t count = model.candidate_count(player, candidate);
        for (const bool right : {true, false}) {
            // One box per move and facing, tested against every mob.
            Rectangle<int16_t> box;
            if (!combat.attack_box(candidate.move, right, box))
                continue;
            int32_t hits = 0;
            int32_t first = 0;
            float most_hits = 0.0f;
            for (const InReach& entry : mobs) {
                if (hits >= count)
                    break;
                const auto* mob = static_cast<const Mob*>(entry.object);
                if (!mob->is_in_range(box))
                    continue;
                if (hits++ == 0)
                    first = entry.oid;
                // Uses of the move to bring this monster down: 1000 HP at 300 damage takes 4. An
                // estimate of 0 HP still counts as one use.
                const float needed = std::max(1.0f, std::ceil(static_cast<float>(mob->estimated_hp()) / damage));
                // The toughest monster sets the time, since the others in the box are hit by the
                // same uses.
                most_hits = std::max(most_hits, needed);
            }
            if (hits == 0)
                continue;
            const float seconds = period * most_hits;
            // Kills per second: 3 monsters, the toughest needing 4 uses of 0.7 s, take 2.8 s and
            // score about 1.07.
            const float score = static_cast<float>(hits) / seconds;
            if (!replaces(score, damage, best, plan.damage))
                continue;
            plan.move = candidate.move;
            plan.facing_right = right;
            plan.hits = hits;
            plan.first_mob = first;
            plan.score = score;
            plan.seconds = seconds;
            plan.damage = damage;
            plan.macro = candidate.macro;
            best = score;
        }
    }
    // If no box held a monster, move is still -1, and playing_branch goes on to chase a target.
    return plan;
}

void append_plan(std::string& text, const AttackPlan& plan) {
    if (plan.move < 0) {
        text.append("nothing in reach");
        return;
    }
    // Shared by the PvP and the monster text, which differ only in what stands around it.
    const auto append_move = [&] {
        if (plan.move == 0) {
            text.append("regular attack");
        } else {
            text.append(SkillData::get(plan.move).get_name());
            text.append(" (");
            text.append(std::to_string(plan.move));
            text.push_back(')');
        }
        text.append(plan.facing_right ? " right" : " left");
        text.append(" hits ");
        text.append(std::to_string(plan.hits));
    };
    if (plan.is_pvp()) {
        text.append("pvp target ");
        text.append(plan.pvp_name);
        text.append(" (");
        text.append(std::to_string(plan.pvp_target));
        text.append("): ");
        append_move();
        text.append(" hero(es)");
        return;
    }
    append_move();
    char figures[48];
    // snprintf cuts the text at the buffer's size, so very large figures are shortened rather than
    // written past its end.
    std::snprintf(figures, sizeof figures, " kills in %.1fs (%.2f/s)", static_cast<double>(plan.seconds),
                  static_cast<double>(plan.score));
    text.append(figures);
}

std::string describe_plan(const AttackPlan& plan) {
    std::string text;
    append_plan(text, plan);
    return text;
}

}  // namespace pq
