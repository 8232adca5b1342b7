/*
 * Asks the city marks, the guild and the party in turn and stops at the first match. Nothing is
 * cached, so a change in one of those lists counts from the next call.
 */
#include "character/social/friendly_characters.h"

#include "character/social/city_state.h"
#include "character/social/guild_state.h"

#include <algorithm>

namespace pq {

bool is_friendly_character(const Party& party, int32_t char_id) {
    if (city_friendly_ids_contains(char_id))
        return true;
    if (guild_is_joined()) {
        const std::vector<GuildMember>& guild = guild_members();
        if (std::any_of(guild.begin(), guild.end(), [&](const GuildMember& m) { return m.id == char_id; }))
            return true;
    }
    if (!party.has_party())
        return false;
    const std::vector<PartyMember>& members = party.get_members();
    return std::any_of(members.begin(), members.end(), [&](const PartyMember& m) { return m.id == char_id; });
}

}  // namespace pq
