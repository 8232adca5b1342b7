#pragma once

#include <array>
#include <cstdint>

#include "character/stats/buff_stat.h"

namespace pq {

// The buff statistics the player's character reads in more than one place.
inline constexpr BuffStat BUFF_STUN = buff_stat(40);
inline constexpr BuffStat BUFF_COMBO = buff_stat(44);

// One of the player's buff slots as the buff packet fills it.
struct Buff {
    int32_t stat = 0;  // the buff statistic id; 0 in an empty slot
    int16_t value = 0;  // active while above 0
    int32_t skill = 0;  // the skill or item that gave it
    int32_t duration = 0;  // milliseconds
};

// The player's 70 buff slots, one per buff statistic.
class BuffSlots {
public:
    const Buff& get(BuffStat stat) const { return slots_[index(stat)]; }
    Buff& get(BuffStat stat) { return slots_[index(stat)]; }
    void set(BuffStat stat, const Buff& buff) { slots_[index(stat)] = buff; }
    void clear(BuffStat stat) { slots_[index(stat)] = Buff{}; }

    int16_t value(BuffStat stat) const { return get(stat).value; }
    bool has_buff(BuffStat stat) const { return value(stat) > 0; }
    // A stun (or freeze) drops key presses, attacks and skills.
    bool is_stunned() const { return has_buff(BUFF_STUN); }
    // An empty slot (stat 0) never counts, whatever its skill field holds.
    bool has_buff_from_skill(int32_t skill_id) const;

    const std::array<Buff, BUFF_STAT_COUNT>& all() const { return slots_; }

private:
    // Ids outside 0..69 are caller errors; they are folded onto slot 0 rather
    // than read out of bounds.
    static std::size_t index(BuffStat stat) {
        auto id = static_cast<std::size_t>(buff_stat_id(stat));
        return id < BUFF_STAT_COUNT ? id : 0;
    }

    std::array<Buff, BUFF_STAT_COUNT> slots_{};
};

}  // namespace pq
