#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "character/stats/basic_stat.h"
#include "character/stats/buff_stat.h"
#include "character/stats/equip_stat.h"

namespace pq {

// Bit of each buff statistic in the FIRST 64-bit mask word of a buff packet (13 ids).
const std::unordered_map<BuffStat, uint64_t>& buff_masks_first_word();

// Mask of each buff statistic in the SECOND mask word (55 ids). Id 21 owns three
// bits that also belong to ids 6, 23 and 25; id 0 has the mask 0.
const std::unordered_map<BuffStat, uint64_t>& buff_masks_second_word();

// Mask of each basic statistic in the 32-bit mask of the stat-change packet,
// indexed by the BasicStat value.
inline constexpr std::array<uint32_t, BASIC_STAT_COUNT> stat_change_masks = {
    0x1,     0x2,     0x4,     0x10,    0x20,    0x40,    0x80,     0x100,    0x200,   0x400,
    0x800,   0x1000,  0x2000,  0x4000,  0x8000,  0x10000, 0x20000,  0x40000,  0x180008, 0x200000,
};

// Upper limit of each equipment statistic's total.
const std::unordered_map<EquipStat, int32_t>& equip_stat_caps();

// Bounds-checked lookups in the tables above: an id that the table does not
// hold raises std::out_of_range("invalid unordered_map<K, T> key").
uint64_t first_word_mask(BuffStat stat);
uint64_t second_word_mask(BuffStat stat);
uint32_t stat_change_mask(BasicStat stat);
int32_t equip_stat_cap(EquipStat stat);

// The cap applied to Speed totals: the integer node moveSpeedCapPct of
// Etc.nx QuillBalance.img when it exists, else the table's 140. Read at the
// first call and kept for the rest of the run.
int32_t speed_cap();
// Forgets the value read, so the next call reads the node again (tests start
// each case as a fresh run).
void forget_speed_cap();

// A statistic's total limited to its cap (Speed to speed_cap()).
int32_t cap_equip_stat(EquipStat stat, int32_t total);

// One entry of a buff table sorted for decoding.
struct BuffMaskEntry {
    BuffStat stat;
    uint64_t mask;
};

// Copies of the two buff tables in ascending order of their masks (compared as
// unsigned 64-bit numbers), made on first use and kept until exit.
const std::vector<BuffMaskEntry>& sorted_buff_masks_first_word();
const std::vector<BuffMaskEntry>& sorted_buff_masks_second_word();

// The buff statistics that the two mask words of a buff packet carry, in the
// order their bodies follow: when the second word equals the mask of id 21
// exactly, id 21 alone; otherwise every first-word id whose mask meets the first
// word, then every second-word id but 21 whose mask meets the second word, each
// group in ascending mask order.
std::vector<BuffStat> buff_stats_in_masks(uint64_t first_word, uint64_t second_word);

// The basic statistics that a stat-change mask carries, in index order 0 to 19.
std::vector<BasicStat> basic_stats_in_mask(uint32_t mask);

}  // namespace pq
