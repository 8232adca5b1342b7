#pragma once

#include <cstdint>
#include <string>

namespace pq {

// The texts of the status lines of the gain and loss commentary.

// The tab name of an item's inventory: "Eqp", "Use", "Setup", "Etc", "Cash",
// else "UNKNOWN".
std::string inventory_tab_name(int32_t item_id);
// A pick-up of count items (negative: lost) with the item's short name;
// empty for an item without data.
std::string item_pickup_text(int32_t item_id, int32_t count);
std::string gold_gain_text(int64_t amount);
std::string exp_gain_text(int64_t exp);
std::string bonus_exp_text(int32_t bonus);
std::string fame_change_text(int32_t change);
// The quest's name, or "Quest #" and its id when it has none.
std::string quest_title(int16_t quest_id);

}  // namespace pq
