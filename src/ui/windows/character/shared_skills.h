#pragma once

#include <cstdint>
#include <span>

namespace pq {

// A skill that a later job shares with its sibling job: the book of the job
// that the key names (key / 10000) shows the skill `shown` at the key's place.
struct SharedSkill {
    int32_t key = 0;
    int32_t shown = 0;
};

// The skills shared between sibling jobs, in the book's order.
std::span<const SharedSkill> shared_skills();

}  // namespace pq
