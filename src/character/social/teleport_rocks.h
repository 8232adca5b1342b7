#pragma once

#include <cstdint>
#include <vector>

namespace pq {

// The two lists of teleport-rock maps: five regular slots and ten extended
// ones. Map 999999999 marks an empty slot.
class TeleportRocks {
public:
    static constexpr int32_t EMPTY_SLOT = 999999999;

    // From the character data: appended as they come, empty slots included.
    void add_rock(int32_t map_id) { rocks_.push_back(map_id); }
    void add_extended_rock(int32_t map_id) { extended_rocks_.push_back(map_id); }

    const std::vector<int32_t>& get_rocks(bool extended) const { return extended ? extended_rocks_ : rocks_; }
    // Replaces one list with the given maps, empty slots dropped.
    void set_rocks(std::vector<int32_t> map_ids, bool extended);

private:
    std::vector<int32_t> rocks_;
    std::vector<int32_t> extended_rocks_;
};

}  // namespace pq
