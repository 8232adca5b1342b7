#pragma once

#include "net/packet_reader.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pq {

// What the family windows are told, read whole before anything is handed
// on. The client keeps no family state apart from the privilege table.

// One plate of the family tree.
struct FamilyChartEntry {
    int32_t id = 0;
    int32_t senior_id = 0;
    int16_t job = 0;
    uint8_t level = 0;
    bool flag = false;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value4 = 0;
    std::string name;
    bool is_subject = false;
};

struct FamilyChart {
    int32_t subject_id = 0;
    std::vector<FamilyChartEntry> entries;
    // The names the family window lists: every entry but the subject.
    std::vector<std::string> member_names() const;
};

// Up to count entries while bytes remain, then the trailing lists (dropped).
// A cut entry throws PacketError, so nothing read before it is handed on.
FamilyChart read_family_chart(PacketReader& reader);

struct FamilyInfo {
    int32_t reputation = 0;
    int32_t total_reputation = 0;
    int32_t third_value = 0;
    int32_t leader_id = 0;
    std::string name;
    std::string precept;
    // (privilege index, times used); indexes outside 0..4 are kept here and
    // ignored by the window.
    std::vector<std::pair<int32_t, int32_t>> privilege_uses;
};

// The family name as the family window shows it.
std::string family_display_name(const std::string& name);

// Reads the family record (the privilege uses only when bytes remain). The
// family window (UIFamily) and the tree window (UIFamilyTree) take it once
// they exist.
FamilyInfo parse_family_info(PacketReader& reader);

}  // namespace pq
