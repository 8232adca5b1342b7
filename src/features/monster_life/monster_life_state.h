#pragma once

#include "app/core/singleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// One monster placed on the farm.
struct FarmMonster {
    int32_t id = 0;  // the placed monster's own id; 0 never selects
    int32_t unit_id = 0;  // the battle unit it shows
    int16_t x = 0;
    int16_t y = 0;
    int8_t byte_value = 0;
    int32_t int_value = 0;
};

// The last farm the server sent, for the whole run: the farm window reads
// it every frame, and only the farm packet's handler writes it.
class MonsterLifeState : public Singleton<MonsterLifeState> {
public:
    bool loaded() const { return loaded_; }
    bool flag() const { return flag_; }
    int32_t owner_id() const { return owner_id_; }
    const std::string& owner_name() const { return owner_name_; }
    int32_t level() const { return level_; }
    int32_t extra_value() const { return extra_value_; }
    uint8_t result() const { return result_; }
    // In server order; later ones are drawn on top.
    const std::vector<FarmMonster>& monsters() const { return monsters_; }

    // A whole farm: every field replaced, result 0, loaded.
    void set(int32_t owner_id, std::string owner_name, int32_t level, int32_t extra_value, bool flag,
             std::vector<FarmMonster> monsters);
    // Replaces the first monster with the same id (every field), else appends.
    void upsert_monster(const FarmMonster& monster);
    // The first monster with that id moves; none: nothing.
    void move_monster(int32_t id, int16_t x, int16_t y);
    // Removes every monster with that id; the others keep their order.
    void remove_monster(int32_t id);
    void set_result(uint8_t result) { result_ = result; }

    // Back to the empty start (tests).
    void reset();

private:
    friend class Singleton<MonsterLifeState>;
    MonsterLifeState() = default;

    bool loaded_ = false;
    bool flag_ = false;
    int32_t owner_id_ = 0;
    std::string owner_name_;
    int32_t level_ = 0;
    int32_t extra_value_ = 0;
    uint8_t result_ = 0;
    std::vector<FarmMonster> monsters_;
};

}  // namespace pq
