/*
 * Takes the ended buffs off another character by resetting the matching part of its look. The body
 * holds just the oid and the two masks, with no value per bit.
 */
#include "net/handlers/players/cancel_foreign_buff_handler.h"

#include "gameplay/stage/stage.h"
#include "net/handlers/players/foreign_buff_bits.h"

namespace pq {

void CancelForeignBuffHandler::handle(PacketReader& reader) {
    if (reader.remaining() < FOREIGN_BUFF_MIN_LENGTH)
        return;
    const int32_t oid = reader.read_int();
    const auto mask_a = static_cast<uint64_t>(reader.read_long());
    const auto mask_b = static_cast<uint64_t>(reader.read_long());
    const ForeignBuffBits bits = ForeignBuffBits::get();
    OtherChar* character = Stage::get().get_chars().get_char(oid);
    if (character == nullptr)
        return;
    // The bits are tested independently, so one packet can end several buffs at once.
    if ((mask_a & bits.mount) != 0)
        character->set_mount(0);
    if ((mask_b & bits.invisible) != 0)
        character->set_invisible(false);
    if ((mask_b & bits.orbs) != 0)
        character->set_orbs(-1);
    if ((mask_b & bits.stun) != 0)
        character->set_status_label("");
}

}  // namespace pq
