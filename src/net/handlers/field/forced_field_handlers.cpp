/*
 * Overrides player statistics with values from the server and reports equipment restrictions. A
 * bit mask says which statistics follow; they are collected as bit and value pairs, then each bit
 * is mapped to a basic stat or a total. An open stats window is refreshed last, when all values
 * are in place.
 */
#include "net/handlers/field/forced_field_handlers.h"

#include "character/stats/basic_stat.h"
#include "character/stats/equip_stat.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_stats_info.h"
#include "ui/windows/hud/ui_status_messenger.h"

#include <array>

namespace pq {

namespace {

constexpr uint8_t FORCED_STAT_BITS = 12;
// From this bit on, a value takes one byte instead of two.
constexpr uint8_t FIRST_BYTE_BIT = 10;

constexpr std::array<BasicStat, 4> FORCED_BASIC_STATS = {BasicStat::STR, BasicStat::DEX, BasicStat::INT,
                                                         BasicStat::LUK};
// The order is that of the mask bits, starting at bit 4: bit 5 is index 1, DEFENSE, and bit 11 is
// index 7, JUMP. Reordering it would store values under the wrong statistic.
constexpr std::array<EquipStat, 8> FORCED_TOTALS = {EquipStat::ATTACK,       EquipStat::DEFENSE,
                                                    EquipStat::MAGIC,        EquipStat::MAGIC_DEFENSE,
                                                    EquipStat::ACCURACY,     EquipStat::AVOID,
                                                    EquipStat::SPEED,        EquipStat::JUMP};

}  // namespace

std::vector<ForcedStat> read_forced_stats(PacketReader& reader, uint32_t mask) {
    std::vector<ForcedStat> stats;
    // Values carry no tag, so the bits must be walked in ascending order. Mask 0x401 has bits 0
    // and 10: two bytes for STR, then one for SPEED.
    for (uint8_t bit = 0; bit < FORCED_STAT_BITS && reader.available(); ++bit) {
        if ((mask & (uint32_t{1} << bit)) == 0)
            continue;
        int32_t value = 0;
        // Read unsigned, so 40000 does not turn into -25536.
        if (bit < FORCED_BASIC_STATS.size())
            value = reader.read_raw<uint16_t>();
        else if (bit < FIRST_BYTE_BIT)
            value = reader.read_short();
        else
            value = reader.read_raw<uint8_t>();
        stats.push_back({bit, value});
    }
    return stats;
}

void ForcedStatSetHandler::handle(PacketReader& reader) {
    if (reader.remaining() < 4)
        return;
    const auto mask = static_cast<uint32_t>(reader.read_int());
    const std::vector<ForcedStat> forced = read_forced_stats(reader, mask);
    CharStats& stats = Stage::get().get_player().get_stats();
    for (const ForcedStat& stat : forced) {
        if (stat.bit < FORCED_BASIC_STATS.size())
            stats.set_stat(FORCED_BASIC_STATS[stat.bit], stat.value);
        else
            stats.set_total(FORCED_TOTALS[stat.bit - FORCED_BASIC_STATS.size()], stat.value);
    }
    if (auto* window = UI::get().get_element<UIStatsInfo>())
        window->update_all_stats();
}

void ForcedMapEquipHandler::handle(PacketReader&) {
    show_status_line(Text::WHITE, "Map equipment restrictions applied.");
}

}  // namespace pq
