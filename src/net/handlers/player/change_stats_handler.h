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

class Player;

// Applies one statistic to the player; true when the totals need a rebuild.
bool apply_stat_change(Player& player, const StatChange& change);
// Applies them in order and rebuilds the totals once when any asked for it.
void apply_stat_changes(Player& player, const std::vector<StatChange>& changes);

// Sets the statistics the server names by a mask. The body is read whole
// before anything changes; the UI takes clicks again afterwards, also when
// the body was cut.
class ChangeStatsHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
