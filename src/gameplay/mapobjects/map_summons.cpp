/*
 * Runs the summons of all characters and gives the player's own ones extra control. Spawns wait in
 * a queue until update, which builds them, gathers the player's active summons in skill order,
 * controls those and then steps everything. Removals, moves, attacks and damage go directly to a
 * summon that is present, so one that is still queued does not receive them.
 */
#include "gameplay/mapobjects/map_summons.h"

#include "character/player/player.h"
#include "character/stats/stat_balance_mode.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"

#include <algorithm>
#include <memory>

namespace pq {

std::unique_ptr<Summon> SummonSpawn::instantiate() const {
    return std::make_unique<Summon>(oid, owner, skill, level, stance, position, movement, attacker);
}

Summon* MapSummons::get_summon(int32_t oid) const {
    return static_cast<Summon*>(summons_.get(oid));
}

void MapSummons::remove(int32_t oid, bool animated) {
    if (Summon* summon = get_summon(oid))
        summon->remove(animated);
}

void MapSummons::move(int32_t oid, Point<int16_t>, const std::vector<Movement>& movements) {
    if (Summon* summon = get_summon(oid))
        summon->move_to(movements);
}

void MapSummons::attack(int32_t oid, bool facing_left) {
    if (Summon* summon = get_summon(oid))
        summon->attack(facing_left);
}

void MapSummons::damage(int32_t oid, int32_t damage) {
    if (Summon* summon = get_summon(oid))
        summon->damage(damage);
}

// The summons are only told to go and the container is not changed, which keeps the loop's
// iterators valid. Queued records must be dropped as well, or the next update would build a summon
// for an owner who has left.
void MapSummons::remove_all_of(int32_t owner) {
    for (const auto& [oid, object] : summons_) {
        auto& summon = static_cast<Summon&>(*object);
        if (summon.get_owner() == owner)
            summon.remove(false);
    }
    std::erase_if(spawns_, [owner](const SummonSpawn& spawn) { return spawn.owner == owner; });
}

bool MapSummons::has_summon(int32_t owner, int32_t skill) const {
    return std::any_of(summons_.begin(), summons_.end(), [&](const auto& entry) {
        const auto& summon = static_cast<const Summon&>(*entry.second);
        return summon.get_owner() == owner && summon.get_skill() == skill;
    });
}

bool MapSummons::has_attacker(int32_t owner) const {
    return std::any_of(summons_.begin(), summons_.end(), [&](const auto& entry) {
        const auto& summon = static_cast<const Summon&>(*entry.second);
        return summon.get_owner() == owner && summon.is_attacker();
    });
}

void MapSummons::spawn(const SummonSpawn& record, int32_t player_oid) {
    std::unique_ptr<Summon> summon = record.instantiate();
    // Unless the balance mode allows more, the player keeps one attacking
    // summon: a new one sends the older ones away.
    const bool one_attacker = stat_balance_mode != 0 && stat_balance_mode != 3;
    if (summon->is_attacker() && summon->get_owner() == player_oid && one_attacker) {
        // The new summon is not in the container yet, so this loop cannot send it away. Balance
        // modes 0 and 3 skip the loop.
        for (const auto& [oid, object] : summons_) {
            auto& older = static_cast<Summon&>(*object);
            if (older.is_active() && older.get_owner() == player_oid && older.is_attacker())
                older.remove(true);
        }
    }
    summons_.add(std::move(summon));
}

void MapSummons::update(const Physics& physics, Player& player, MapMobs& mobs, const MapChars& chars) {
    const int32_t player_oid = player.get_oid();
    while (!spawns_.empty()) {
        // Copied, since a reference to the front would dangle after the pop.
        const SummonSpawn record = spawns_.front();
        spawns_.pop_front();
        spawn(record, player_oid);
    }
    // Rebuilt each step because these raw pointers do not own their summons, and a spawn or a step
    // may destroy one.
    own_.clear();
    for (const auto& [oid, object] : summons_) {
        auto* summon = static_cast<Summon*>(object.get());
        if (summon->is_active() && summon->get_owner() == player_oid)
            own_.push_back(summon);
    }
    // The container has no fixed order; sorting by skill gives the index passed below a meaning
    // that does not depend on hashing. Summons of equal skill may still swap.
    std::sort(own_.begin(), own_.end(),
              [](const Summon* a, const Summon* b) { return a->get_skill() < b->get_skill(); });
    const auto count = static_cast<int16_t>(std::min<size_t>(own_.size(), INT16_MAX));
    for (int16_t i = 0; i < count; ++i) own_[static_cast<size_t>(i)]->update_controlled(player, mobs, chars, i, count);
    // This step may destroy summons, so own_ must not be read after it.
    summons_.update(physics);
}

void MapSummons::clear() {
    summons_.clear();
    spawns_.clear();
    own_.clear();
}

}  // namespace pq
