/*
 * Sorts party members by weapon kind and keeps the party size limit. The kind comes from the worn
 * weapon or else the job field, both through one type table, and also selects an icon name. The
 * limit is a single value shared by all callers.
 */
#include "ui/windows/party/party_rows.h"

#include "ui/framework/ui.h"

#include <algorithm>

namespace pq {

namespace {

int16_t party_size_limit = 3;

}  // namespace

WeaponKind weapon_kind_from_type(int32_t weapon_type) {
    switch (weapon_type) {
        case 130:
        case 140:
            return WEAPON_KIND_SWORD;
        case 145:
        case 146:
            return WEAPON_KIND_BOW;
        case 137:
        case 138:
            return WEAPON_KIND_STAFF;
        default:
            return WEAPON_KIND_NONE;
    }
}

const char* weapon_kind_name(uint8_t kind) {
    switch (kind) {
        case WEAPON_KIND_SWORD:
            return "sword";
        case WEAPON_KIND_BOW:
            return "bow";
        case WEAPON_KIND_STAFF:
            return "staff";
        default:
            return "none";
    }
}

WeaponKind weapon_kind_of_member(const PartyMember& member) {
    const int32_t weapon = UI::get().host().character_weapon(member.id);
    // Integer division drops the last four digits: 1452003 gives 145, a bow.
    if (weapon > 0)
        return weapon_kind_from_type(weapon / 10000);
    return weapon_kind_from_type(member.job);
}

bool party_member_on_current_map(const PartyMember& member) {
    return member.online && member.map_id == UI::get().host().map_id();
}

int32_t party_get_max_members() {
    return party_size_limit;
}

int16_t party_set_max_members(int32_t n) {
    // The narrowing comes before the clamp: 65540 wraps to 4 and is stored as 4, while 40000 turns
    // negative and ends at 1.
    party_size_limit = std::clamp<int16_t>(static_cast<int16_t>(n), 1, 6);
    return party_size_limit;
}

}  // namespace pq
