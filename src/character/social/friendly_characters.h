#pragma once

#include "character/social/party.h"

#include <cstdint>

namespace pq {

// Whether a character is one the player never hits on a PvP map: a member
// of the player's guild or of the player's party, or one the city feature
// marks as friendly. The player's own attacks
// and its summons ask the same question.
bool is_friendly_character(const Party& party, int32_t char_id);

}  // namespace pq
