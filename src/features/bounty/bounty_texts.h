#pragma once

#include "features/bounty/bounty_records.h"

#include <cstdint>
#include <string>

namespace pq {

// "Unknown" for no map, the map's name from String.nx, or "Map " + id when
// the archive has no name for it.
std::string map_display_name(int32_t map_id);
// Where a bounty's target was last seen and how long ago, counted on from
// the list's arrival: "Last seen: <map> (5 min ago)", "(poster's hint)" for
// a map the poster named, "Last seen: Unknown" without a map.
std::string last_seen_text(const BountyEntry& entry);
// How long a claim stays claimable: minutes rounded up (at least 1) under
// an hour, then whole hours, then days and hours.
std::string time_left_text(int32_t seconds);
// Whole minutes of a count of seconds, rounded up and at least 1. Done in 64
// bits: a count near the int32 limit would overflow when rounded up.
int64_t minutes_rounded_up(int64_t seconds);
// Same length and equal bytes after lower-casing.
bool equals_ignore_case(const std::string& a, const std::string& b);

}  // namespace pq
