/*
 * Shows new buffs on another character, walking the masks to find which values the body holds. A
 * mount has a layout of its own and ends the handling. Reading goes on even if the character is
 * not found; only the effects are left out.
 */
#include "net/handlers/players/give_foreign_buff_handler.h"

#include "gameplay/stage/stage.h"
#include "net/handlers/players/foreign_buff_bits.h"

namespace pq {

void GiveForeignBuffHandler::handle(PacketReader& reader) {
    if (reader.remaining() < FOREIGN_BUFF_MIN_LENGTH)
        return;
    const int32_t oid = reader.read_int();
    const auto mask_a = static_cast<uint64_t>(reader.read_long());
    const auto mask_b = static_cast<uint64_t>(reader.read_long());
    const ForeignBuffBits bits = ForeignBuffBits::get();
    OtherChar* character = Stage::get().get_chars().get_char(oid);

    // The other mask bits are not looked at once the mount bit is set.
    if ((mask_a & bits.mount) != 0) {
        reader.skip_short();
        const int32_t mount = reader.read_int();
        if (character != nullptr && mount != 0)
            character->set_mount(mount);
        return;
    }
    // One value per set bit, bounded by the bytes there are.
    for (int bit = 0; bit < 64 && reader.remaining() >= 2; ++bit) {
        if ((mask_a >> bit & 1u) != 0)
            reader.skip_short();
    }
    // Values follow in ascending bit order, so those of buffs not shown must be read too: with
    // bits 3 and 5 set, skipping the read for bit 3 would give its value to bit 5.
    for (int bit = 0; bit < 64 && reader.remaining() >= 2; ++bit) {
        const uint64_t flag = uint64_t{1} << bit;
        if ((mask_b & flag) == 0)
            continue;
        const int16_t value = reader.read_short();
        if (character == nullptr)
            continue;
        if (flag == bits.invisible)
            character->set_invisible(true);
        if (flag == bits.orbs)
            character->set_orbs(value);
        if (flag == bits.stun)
            character->set_status_label(value == FOREIGN_FREEZE_VALUE ? "freeze" : "stun");
    }
}

}  // namespace pq
