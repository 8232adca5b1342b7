/*
 * Reads the statuses put on a monster and hands them to the stage's monsters. Both masks come
 * before the entries, and the set bits alone tell how many entries to read.
 */
#include "net/handlers/world/apply_monster_status_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

std::vector<MobStatusEntry> read_mob_status_entries(PacketReader& reader, int32_t mask_a, int32_t mask_b) {
    // At most 64 entries, each read before it is kept.
    std::vector<MobStatusEntry> entries;
    for (const int32_t mask : {mask_a, mask_b}) {
        for (int bit = 0; bit < 32; ++bit) {
            // The shift is done unsigned so that bit 31 can be tested like the others.
            const uint32_t value = uint32_t{1} << bit;
            if ((static_cast<uint32_t>(mask) & value) == 0)
                continue;
            MobStatusEntry entry;
            // Keeps the bit's value, not its index: bit 3 is stored as 8. A bit set in both masks
            // gives two entries that look alike here.
            entry.bit = static_cast<int32_t>(value);
            entry.value = reader.read_short();
            entry.skill = reader.read_int();
            entry.duration = reader.read_short();
            entries.push_back(entry);
        }
    }
    return entries;
}

void ApplyMonsterStatusHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    reader.skip_long();
    const int32_t mask_a = reader.read_int();
    const int32_t mask_b = reader.read_int();
    const std::vector<MobStatusEntry> entries = read_mob_status_entries(reader, mask_a, mask_b);
    // The monster works on the union of the masks.
    Stage::get().get_mobs().apply_status(oid, mask_b, mask_a, entries);
}

}  // namespace pq
