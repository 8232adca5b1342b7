#include "net/handlers/login/look_entry.h"

namespace pq {

namespace {

constexpr int8_t LIST_END = -1;  // the byte 0xFF
constexpr int PET_COUNT = 3;

// Every pair costs five bytes of the packet, so the list is bounded by what
// was sent.
void read_equip_list(PacketReader& reader, std::map<int8_t, int32_t>& into) {
    for (int8_t slot = reader.read_byte(); slot != LIST_END; slot = reader.read_byte())
        into[slot] = reader.read_int();
}

}  // namespace

LookEntry parse_look(PacketReader& reader) {
    LookEntry look;
    look.female = reader.read_bool();
    look.skin = static_cast<uint8_t>(reader.read_byte());
    look.face = reader.read_int();
    reader.skip_bool();
    look.hair = reader.read_int();
    read_equip_list(reader, look.equips);
    read_equip_list(reader, look.masked_equips);
    look.masked_equips[LookEntry::MASKED_WEAPON_SLOT] = reader.read_int();
    for (int i = 0; i < PET_COUNT; ++i)
        look.pet_ids.push_back(reader.read_int());
    return look;
}

}  // namespace pq
