#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pq {

// The five family privileges, shared by every family window for the whole
// run. The server's privilege list overwrites cost and use limit; the texts
// are fixed.
struct FamilyPrivilege {
    const char* name;
    int32_t cost;
    int32_t limit;
    const char* target;
    const char* time;
    const char* effect;
};

inline constexpr int32_t FAMILY_PRIVILEGE_COUNT = 5;

const std::array<FamilyPrivilege, FAMILY_PRIVILEGE_COUNT>& family_privileges();
// Stores cost and limit of row index; an index outside 0 to 4 changes nothing.
void family_set_privilege(int32_t index, int32_t cost, int32_t limit);
// Back to the built-in costs and limits (tests).
void family_privileges_reset();

}  // namespace pq
