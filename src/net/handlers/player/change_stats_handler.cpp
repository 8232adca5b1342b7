#include "net/handlers/player/change_stats_handler.h"

#include "character/stats/stat_tables.h"

namespace pq {

namespace {

int64_t read_stat_value(PacketReader& reader, BasicStat stat) {
    switch (stat) {
        case BasicStat::FACE:
        case BasicStat::HAIR:
        case BasicStat::HP:
        case BasicStat::MAXHP:
        case BasicStat::MP:
        case BasicStat::MAXMP:
        case BasicStat::MONEY:
            return reader.read_int();
        case BasicStat::LEVEL:
        case BasicStat::JOB:
            return reader.read_raw<uint16_t>();
        case BasicStat::EXP:
            return reader.read_long();
        default:
            return reader.read_short();
    }
}

}  // namespace

std::vector<StatChange> parse_stat_changes(PacketReader& reader) {
    reader.skip_bool();
    const auto mask = static_cast<uint32_t>(reader.read_int());
    std::vector<StatChange> changes;
    for (BasicStat stat : basic_stats_in_mask(mask))
        changes.push_back({stat, read_stat_value(reader, stat)});
    return changes;
}

void ChangeStatsHandler::handle(PacketReader& reader) {
    const std::vector<StatChange> changes = parse_stat_changes(reader);
    // Applying each value (look, level and job effects, HP with heal number,
    // death and revival, gold, the rebuild) and UI::enable wait for the
    // Player in the Stage; UI::enable must run even for a cut body.
    static_cast<void>(changes);
}

}  // namespace pq
