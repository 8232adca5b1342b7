/*
 * Serves one table of privileges that starts as a copy of the constant defaults. Readers hold a
 * reference to the live table, so values stored by family_set_privilege show at their next read,
 * and a reset copies the defaults back into the same object.
 */
#include "character/social/family_privileges.h"

namespace pq {

namespace {

// The position of a row is its index in family_set_privilege: index 1 changes "Summon Member".
constexpr std::array<FamilyPrivilege, FAMILY_PRIVILEGE_COUNT> DEFAULT_FAMILY_PRIVILEGES = {{
    {"Teleport to Member", 500, 3, "Family Member", "Instant", "Teleport to target"},
    {"Summon Member", 1000, 3, "Family Member", "Instant", "Pull target to you"},
    {"Drop Rate Buff", 1500, 1, "Self + Party", "15 min", "+25% Drop Rate"},
    {"EXP Buff", 1500, 1, "Self + Party", "15 min", "+25% EXP"},
    {"Drop + EXP Buff", 2500, 1, "Self + Party", "15 min", "+25% Drop & EXP"},
}};

std::array<FamilyPrivilege, FAMILY_PRIVILEGE_COUNT>& family_privilege_table() {
    static std::array<FamilyPrivilege, FAMILY_PRIVILEGE_COUNT> table = DEFAULT_FAMILY_PRIVILEGES;
    return table;
}

}  // namespace

const std::array<FamilyPrivilege, FAMILY_PRIVILEGE_COUNT>& family_privileges() { return family_privilege_table(); }

void family_set_privilege(int32_t index, int32_t cost, int32_t limit) {
    if (index < 0 || index >= FAMILY_PRIVILEGE_COUNT)
        return;
    FamilyPrivilege& row = family_privilege_table()[static_cast<size_t>(index)];
    row.cost = cost;
    row.limit = limit;
}

void family_privileges_reset() { family_privilege_table() = DEFAULT_FAMILY_PRIVILEGES; }

}  // namespace pq
