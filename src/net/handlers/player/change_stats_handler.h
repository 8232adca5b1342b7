#pragma once

#include "character/stats/basic_stat.h"
#include "net/packet_handler.h"

#include <cstdint>
#include <vector>

namespace pq {

// One statistic named by a stat-change packet, with its value widened.
struct StatChange {
    BasicStat stat = BasicStat::SKIN;
    int64_t value = 0;
};

// The whole stat-change body: the statistics its mask names, in index order,
// each read in its own width (level and job unsigned).
std::vector<StatChange> parse_stat_changes(PacketReader& reader);

// Sets the statistics the server names by a mask.
class ChangeStatsHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
