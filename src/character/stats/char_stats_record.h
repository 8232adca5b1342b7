#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "character/stats/basic_stat.h"

namespace pq {

// The statistics block of a character as the server sends it (character list
// and game entry). Fields only; the packet reader fills it.
struct CharStatsRecord {
    std::string name;
    bool female = false;
    std::vector<int64_t> pet_ids;
    // Indexed by BasicStat; skin, face, hair, EXP, gold and the two extra
    // values stay 0 here (EXP has its own field).
    std::array<int32_t, BASIC_STAT_COUNT> stats{};
    int64_t exp = 0;
    int32_t map_id = 0;
    uint8_t portal = 0;
    // Ranking, filled only for entries of the character list.
    int32_t rank = 0;
    char rank_trend = 0;
    int32_t rank2 = 0;
    char rank2_trend = 0;
};

}  // namespace pq
