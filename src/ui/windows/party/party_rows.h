#pragma once

#include "character/social/party.h"

#include <cstdint>

namespace pq {

// The small weapon icon shown beside a character in party rows.
enum WeaponKind : uint8_t { WEAPON_KIND_NONE, WEAPON_KIND_SWORD, WEAPON_KIND_BOW, WEAPON_KIND_STAFF };

// The kind of a weapon type (an item id / 10000): 130 and 140 swords, 145
// and 146 bows, 137 and 138 staves; anything else none.
WeaponKind weapon_kind_from_type(int32_t weapon_type);
// "none", "sword", "bow" or "staff": the icon's art name.
const char* weapon_kind_name(uint8_t kind);
// From the weapon the member's character wears on this map; for a member
// not on the map or without a weapon, from the record's job field read as a
// weapon type (mostly none).
WeaponKind weapon_kind_of_member(const PartyMember& member);
// Online and on the current map (the channel is not compared).
bool party_member_on_current_map(const PartyMember& member);

// The party size limit: 3 until the server sets one, then 1..6.
int32_t party_get_max_members();
// Stores n, read as a signed 16-bit value, within 1..6 and returns it.
int16_t party_set_max_members(int32_t n);

}  // namespace pq
