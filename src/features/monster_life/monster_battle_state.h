#pragma once

#include "app/core/singleton.h"

#include <cstdint>
#include <vector>

namespace pq {

// One unit of the battle collection.
struct BattleUnit {
    int32_t id = 0;  // the unit id, also its card art and the team's entries
    int8_t byte_value = 0;
    int32_t int_value = 0;
    int16_t short_value = 0;
};

// The player's battle collection and team as the server last sent them, for
// the whole run: the battle and farm windows read it, and only the battle
// packet's handler writes it.
class MonsterBattleState : public Singleton<MonsterBattleState> {
public:
    bool loaded() const { return loaded_; }
    uint8_t result() const { return result_; }
    const std::vector<BattleUnit>& collection() const { return collection_; }
    const std::vector<int32_t>& team() const { return team_; }

    // Replaces collection and team; loaded.
    void set(std::vector<BattleUnit> collection, std::vector<int32_t> team);
    // Replaces the team; result 0.
    void set_team(std::vector<int32_t> team);
    void set_result(uint8_t result) { result_ = result; }

    // Back to the empty start (tests).
    void reset();

private:
    friend class Singleton<MonsterBattleState>;
    MonsterBattleState() = default;

    bool loaded_ = false;
    uint8_t result_ = 0;
    std::vector<BattleUnit> collection_;
    std::vector<int32_t> team_;
};

}  // namespace pq
