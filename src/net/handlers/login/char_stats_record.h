#pragma once

#include "character/stats/basic_stat.h"
#include "net/packet_reader.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The statistics block of a character as the server sends it at login and
// on entering the field. Skin, face and hair travel in the block but belong
// to the look, so they are handed out separately and stay 0 here.
struct CharStatsRecord {
    std::string name;
    bool female = false;
    std::vector<int64_t> pet_ids;
    std::array<int32_t, BASIC_STAT_COUNT> stats{};
    int64_t exp = 0;
    int32_t map_id = 0;
    uint8_t portal = 0;
    // Only the character list fills the ranks; a trend is '+', '-' or '='
    // for a rank that came, 0 when none came.
    int32_t rank = 0;
    char rank_trend = 0;
    int32_t rank2 = 0;
    char rank2_trend = 0;

    int32_t get_stat(BasicStat stat) const { return stats[static_cast<size_t>(stat)]; }
    void set_stat(BasicStat stat, int32_t value) { stats[static_cast<size_t>(stat)] = value; }
};

// Reads the block; each non-null pointer receives that look value.
CharStatsRecord parse_stats(PacketReader& reader, uint8_t* skin = nullptr, int32_t* face = nullptr,
                            int32_t* hair = nullptr);

}  // namespace pq
