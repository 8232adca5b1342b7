#pragma once

#include <cstdint>
#include <string>

namespace pq {

// The quest's "name" in Quest.nx QuestInfo.img; empty when the quest has no
// node or no name.
std::string quest_name(int16_t quest_id);

}  // namespace pq
