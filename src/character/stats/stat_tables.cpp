/*
 * Holds the tables that tie statistics to packet mask bits and to upper limits, and decodes masks
 * back into lists of statistics. The buff tables are built on first use, and sorted copies of them
 * give decoding a fixed order that a hash map cannot. Single lookups throw for an unknown id,
 * while decoding ignores bits that no table entry covers. The Speed cap is the one limit that can
 * come from the archive, and it is kept after the first read.
 */
#include "character/stats/stat_tables.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "data/nx/nx_files.h"

namespace pq {

namespace {

// The 64-bit one matters: the tables shift by up to 62, which an int cannot hold.
constexpr uint64_t bit(int n) { return uint64_t{1} << n; }

const char* const kMissingKey = "invalid unordered_map<K, T> key";

// Returns a copy of the value. Using find rather than operator[] keeps the table const and turns
// an unknown id into an exception instead of a new zero entry.
template <typename Map, typename Key>
auto lookup(const Map& map, Key key) {
    auto it = map.find(key);
    if (it == map.end()) {
        throw std::out_of_range(kMissingKey);
    }
    return it->second;
}

std::vector<BuffMaskEntry> sorted_copy(const std::unordered_map<BuffStat, uint64_t>& table) {
    std::vector<BuffMaskEntry> entries;
    entries.reserve(table.size());
    for (const auto& [stat, mask] : table) {
        entries.push_back({stat, mask});
    }
    // Masks are unique apart from id 0's zero mask, but ties keep a stable
    // order by id so the result never depends on the hash layout.
    std::sort(entries.begin(), entries.end(), [](const BuffMaskEntry& a, const BuffMaskEntry& b) {
        if (a.mask != b.mask) {
            return a.mask < b.mask;
        }
        return buff_stat_id(a.stat) < buff_stat_id(b.stat);
    });
    return entries;
}

// Its mask is made of bits that ids 6, 23 and 25 own singly, so decoding has to treat it apart
// from the rest.
constexpr BuffStat kCombinedStat = buff_stat(21);

}  // namespace

const std::unordered_map<BuffStat, uint64_t>& buff_masks_first_word() {
    static const std::unordered_map<BuffStat, uint64_t> table = {
        {buff_stat(55), bit(52)}, {buff_stat(56), bit(51)}, {buff_stat(57), bit(33)},
        {buff_stat(58), bit(36)}, {buff_stat(59), bit(37)}, {buff_stat(60), bit(38)},
        {buff_stat(61), bit(39)}, {buff_stat(62), bit(40)}, {buff_stat(63), bit(41)},
        {buff_stat(64), bit(50)}, {buff_stat(65), bit(53)}, {buff_stat(66), bit(55)},
        {buff_stat(67), bit(56)},
    };
    return table;
}

const std::unordered_map<BuffStat, uint64_t>& buff_masks_second_word() {
    static const std::unordered_map<BuffStat, uint64_t> table = [] {
        std::unordered_map<BuffStat, uint64_t> t;
        // With this entry a lookup of id 0 succeeds and yields 0 instead of throwing; in decoding
        // a zero mask meets no word, so id 0 is not reported.
        t[buff_stat(0)] = 0;
        for (int id = 1; id <= 6; ++id) t[buff_stat(id)] = bit(id);            // bits 1..6
        for (int id = 7; id <= 12; ++id) t[buff_stat(id)] = bit(id + 1);       // bits 8..13
        t[buff_stat(13)] = bit(15);
        for (int id = 14; id <= 16; ++id) t[buff_stat(id)] = bit(id + 3);      // bits 17..19
        for (int id = 17; id <= 19; ++id) t[buff_stat(id)] = bit(id + 10);     // bits 27..29
        t[buff_stat(20)] = bit(31);
        t[buff_stat(21)] = bit(6) | bit(33) | bit(35);
        for (int id = 22; id <= 28; ++id) t[buff_stat(id)] = bit(id + 10);     // bits 32..38
        // Ids 29 and 45 are left out between these ranges and are in neither table, so looking
        // them up throws.
        for (int id = 30; id <= 44; ++id) t[buff_stat(id)] = bit(id + 9);      // bits 39..53
        for (int id = 46; id <= 51; ++id) t[buff_stat(id)] = bit(id + 8);      // bits 54..59
        t[buff_stat(52)] = bit(14);
        t[buff_stat(53)] = bit(60);
        t[buff_stat(54)] = bit(62);
        t[buff_stat(68)] = bit(0);
        t[buff_stat(69)] = bit(7);
        return t;
    }();
    return table;
}

const std::unordered_map<EquipStat, int32_t>& equip_stat_caps() {
    static const std::unordered_map<EquipStat, int32_t> table = [] {
        std::unordered_map<EquipStat, int32_t> t;
        // Covers the ids from 0 to HANDS without gaps. A statistic numbered after HANDS would have
        // no cap, and equip_stat_cap would throw for it.
        for (int32_t id = 0; id <= static_cast<int32_t>(EquipStat::HANDS); ++id) {
            t[static_cast<EquipStat>(id)] = 999999;
        }
        // Must follow the loop, which would otherwise overwrite both limits with 999999.
        t[EquipStat::SPEED] = 140;
        t[EquipStat::JUMP] = 123;
        return t;
    }();
    return table;
}

uint64_t first_word_mask(BuffStat stat) { return lookup(buff_masks_first_word(), stat); }

uint64_t second_word_mask(BuffStat stat) { return lookup(buff_masks_second_word(), stat); }

uint32_t stat_change_mask(BasicStat stat) {
    // A negative value turns into a huge index here, so the one comparison below rejects both ends
    // of the range.
    auto index = static_cast<std::size_t>(static_cast<int32_t>(stat));
    if (index >= stat_change_masks.size()) {
        throw std::out_of_range("invalid BasicStat");
    }
    return stat_change_masks[index];
}

int32_t equip_stat_cap(EquipStat stat) { return lookup(equip_stat_caps(), stat); }

namespace {

// An empty optional means not read yet, which keeps a cap of 0 from the archive distinct from no
// value.
std::optional<int32_t>& kept_speed_cap() {
    static std::optional<int32_t> cap;
    return cap;
}

}  // namespace

int32_t speed_cap() {
    auto& cap = kept_speed_cap();
    if (!cap) {
        const NxNode node = nx_etc["QuillBalance.img"]["moveSpeedCapPct"];
        cap = node.exists() ? static_cast<int32_t>(node.get_integer()) : equip_stat_cap(EquipStat::SPEED);
    }
    return *cap;
}

void reset_speed_cap() { kept_speed_cap().reset(); }

int32_t cap_equip_stat(EquipStat stat, int32_t total) {
    const int32_t cap = stat == EquipStat::SPEED ? speed_cap() : equip_stat_cap(stat);
    // Only the upper side is limited, so a negative total passes unchanged. A Jump total of 130
    // becomes 123.
    return std::min(total, cap);
}

const std::vector<BuffMaskEntry>& sorted_buff_masks_first_word() {
    static const std::vector<BuffMaskEntry> sorted = sorted_copy(buff_masks_first_word());
    return sorted;
}

const std::vector<BuffMaskEntry>& sorted_buff_masks_second_word() {
    static const std::vector<BuffMaskEntry> sorted = sorted_copy(buff_masks_second_word());
    return sorted;
}

std::vector<BuffStat> buff_stats_in_masks(uint64_t first_word, uint64_t second_word) {
    // Only an exact match counts, and the first word is then ignored. Bits 6 and 33 without 35
    // fail the test and decode as ids 6 and 23.
    if (second_word == second_word_mask(kCombinedStat)) {
        return {kCombinedStat};
    }
    std::vector<BuffStat> stats;
    for (const auto& entry : sorted_buff_masks_first_word()) {
        if ((first_word & entry.mask) != 0) {
            stats.push_back(entry.stat);
        }
    }
    for (const auto& entry : sorted_buff_masks_second_word()) {
        // Id 21 is skipped because any one of its three bits would meet its mask and report it
        // wrongly next to the real owner.
        if (entry.stat != kCombinedStat && (second_word & entry.mask) != 0) {
            stats.push_back(entry.stat);
        }
    }
    return stats;
}

std::vector<BasicStat> basic_stats_in_mask(uint32_t mask) {
    std::vector<BasicStat> stats;
    for (std::size_t i = 0; i < stat_change_masks.size(); ++i) {
        // One shared bit is enough: the entry at index 18 has three bits, 0x180008, and a mask of
        // 0x8 alone already reports it.
        if ((mask & stat_change_masks[i]) != 0) {
            stats.push_back(static_cast<BasicStat>(i));
        }
    }
    return stats;
}

}  // namespace pq
