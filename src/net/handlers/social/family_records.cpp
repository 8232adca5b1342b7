/*
 * Decodes the family packets into plain structs and touches no window or stored state. Fields are
 * taken strictly in wire order, so a skip that is dropped or moved shifts every value after it.
 * Both the chart and the family record share one reader for their lists of int pairs.
 */
#include "net/handlers/social/family_records.h"

namespace pq {

namespace {

// A count followed by up to that many int32 pairs while bytes remain.
std::vector<std::pair<int32_t, int32_t>> read_family_pairs(PacketReader& reader) {
    const int32_t count = reader.read_int();
    std::vector<std::pair<int32_t, int32_t>> pairs;
    // A zero or negative count gives an empty list. Bytes are checked only between pairs, so a
    // pair cut in half still fails in read_int.
    for (int32_t i = 0; i < count && reader.available(); ++i) {
        const int32_t first = reader.read_int();
        const int32_t second = reader.read_int();
        pairs.emplace_back(first, second);
    }
    return pairs;
}

FamilyChartEntry read_family_chart_entry(PacketReader& reader, int32_t subject_id) {
    FamilyChartEntry entry;
    entry.id = reader.read_int();
    entry.senior_id = reader.read_int();
    entry.job = reader.read_short();
    // The cast keeps high levels positive: a signed byte of -56 becomes 200.
    entry.level = static_cast<uint8_t>(reader.read_byte());
    entry.flag = reader.read_bool();
    entry.value1 = reader.read_int();
    entry.value2 = reader.read_int();
    reader.skip_int();
    entry.value4 = reader.read_int();
    reader.skip_int();
    reader.skip_int();
    entry.name = reader.read_string();
    // The subject's id leads the chart, so each entry can be marked as it is read; member_names()
    // relies on this mark.
    entry.is_subject = entry.id == subject_id;
    return entry;
}

}  // namespace

std::vector<std::string> FamilyChart::member_names() const {
    std::vector<std::string> names;
    for (const FamilyChartEntry& entry : entries)
        if (!entry.is_subject)
            names.push_back(entry.name);
    return names;
}

FamilyChart read_family_chart(PacketReader& reader) {
    FamilyChart chart;
    chart.subject_id = reader.read_int();
    const int32_t count = reader.read_int();
    for (int32_t i = 0; i < count && reader.available(); ++i)
        chart.entries.push_back(read_family_chart_entry(reader, chart.subject_id));
    // Two pair lists may follow the entries; they are read only to move the reader past them.
    for (int list = 0; list < 2; ++list)
        if (reader.available())
            read_family_pairs(reader);
    if (reader.available())
        reader.skip_short();
    return chart;
}

std::string family_display_name(const std::string& name) {
    return name.empty() ? "(you do not have family name yet)" : name;
}

FamilyInfo parse_family_info(PacketReader& reader) {
    FamilyInfo info;
    info.reputation = reader.read_int();
    info.total_reputation = reader.read_int();
    info.third_value = reader.read_int();
    reader.skip(6);
    info.leader_id = reader.read_int();
    info.name = reader.read_string();
    info.precept = reader.read_string();
    if (reader.available())
        info.privilege_uses = read_family_pairs(reader);
    return info;
}

}  // namespace pq
