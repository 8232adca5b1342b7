/*
 * Holds one farm and the monsters placed on it. A full replacement lays down the list, and later
 * single changes find their monster in it by a linear search on the id. List order is also draw
 * order, so these changes leave the remaining monsters in sequence.
 */
#include "features/monster_life/monster_life_state.h"

#include <algorithm>
#include <utility>

namespace pq {

void MonsterLifeState::set(int32_t owner_id, std::string owner_name, int32_t level, int32_t extra_value, bool flag,
                           std::vector<FarmMonster> monsters) {
    owner_id_ = owner_id;
    owner_name_ = std::move(owner_name);
    level_ = level;
    extra_value_ = extra_value;
    flag_ = flag;
    monsters_ = std::move(monsters);
    // A code left from an earlier answer would otherwise stand beside the new farm's data.
    result_ = 0;
    loaded_ = true;
}

void MonsterLifeState::upsert_monster(const FarmMonster& monster) {
    const auto found = std::find_if(monsters_.begin(), monsters_.end(),
                                    [&](const FarmMonster& m) { return m.id == monster.id; });
    // Overwriting in place keeps the monster's drawing depth; erasing and appending would lift it
    // above the others.
    if (found != monsters_.end())
        *found = monster;
    else
        monsters_.push_back(monster);
}

void MonsterLifeState::move_monster(int32_t id, int16_t x, int16_t y) {
    const auto found =
        std::find_if(monsters_.begin(), monsters_.end(), [&](const FarmMonster& m) { return m.id == id; });
    if (found == monsters_.end())
        return;
    found->x = x;
    found->y = y;
}

void MonsterLifeState::remove_monster(int32_t id) {
    std::erase_if(monsters_, [&](const FarmMonster& m) { return m.id == id; });
}

void MonsterLifeState::reset() {
    loaded_ = false;
    flag_ = false;
    owner_id_ = 0;
    owner_name_.clear();
    level_ = 0;
    extra_value_ = 0;
    result_ = 0;
    monsters_.clear();
}

}  // namespace pq
