/*
 * Passes a party member's current and maximum HP to the player's party.
 */
#include "net/handlers/players/update_party_member_hp_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void UpdatePartyMemberHPHandler::handle(PacketReader& reader) {
    // Three ints make 12 bytes; a shorter body leaves the party unchanged.
    if (reader.remaining() < 12)
        return;
    const int32_t member = reader.read_int();
    const int32_t hp = reader.read_int();
    const int32_t max_hp = reader.read_int();
    Stage::get().get_player().get_party().update_member_hp(member, hp, max_hp);
}

}  // namespace pq
