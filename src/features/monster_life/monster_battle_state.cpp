/*
 * Stores the latest battle collection and team by moving in the passed vectors, so iterators into
 * the old contents must not be kept across a replacement.
 */
#include "features/monster_life/monster_battle_state.h"

#include <utility>

namespace pq {

void MonsterBattleState::set(std::vector<BattleUnit> collection, std::vector<int32_t> team) {
    collection_ = std::move(collection);
    team_ = std::move(team);
    loaded_ = true;
}

void MonsterBattleState::set_team(std::vector<int32_t> team) {
    team_ = std::move(team);
    result_ = 0;
}

void MonsterBattleState::reset() {
    loaded_ = false;
    result_ = 0;
    collection_.clear();
    team_.clear();
}

}  // namespace pq
