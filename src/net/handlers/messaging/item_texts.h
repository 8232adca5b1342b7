#pragma once

#include <cstdint>
#include <string>

namespace pq {

// The item's name from its data, or "Item " and the id for an item without data.
std::string item_name_or_id(int32_t item_id);

// A name of more than 21 characters cut to its first 21 and "..", for the
// short lines of the status messages. Characters are counted, not bytes.
std::string short_item_name(const std::string& name);

// The decimal number with a "+" in front of 0 and above.
std::string signed_number(int64_t value);

}  // namespace pq
