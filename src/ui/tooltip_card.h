#pragma once

#include <cstdint>
#include <string>

namespace pq {

// The subtitle of an equipment piece under its name: a fixed text for a few
// id ranges, else the record's upper-case type text in title case.
std::string equip_kind_text(int32_t item_id, const std::string& type_text);

// "Fast" (1..4), "Normal" (5, 6), "Slow" (7 and more); empty for 0 or less.
std::string attack_speed_text(int speed);

}  // namespace pq
