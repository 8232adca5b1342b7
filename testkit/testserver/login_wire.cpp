/*
 * Builds login-phase packet bodies by chaining appends onto a Packet. The put_ functions each add
 * one record to a packet the caller has already opened and return that same packet, and they nest:
 * a character is its id, its stats, its look and then its ranks. The functions that return a
 * Packet by value set the opcode first and add such records after it. Nothing in the body names a
 * field, so the order, the widths and the filler zeros are the format.
 */
#include "testserver/login_wire.h"

namespace pq::testserver {

namespace {

// Stands where the next slot byte would be, so an entry with slot -1 would end its list early; an
// empty list is this one byte.
constexpr int8_t LIST_END = -1;

void put_equips(Packet& packet, const std::vector<std::pair<int8_t, int32_t>>& equips) {
    for (const auto& [slot, item] : equips)
        packet.i8(slot).i32(item);
    packet.i8(LIST_END);
}

}  // namespace

Packet& put_look(Packet& packet, const WireLook& look) {
    packet.boolean(look.female).i8(static_cast<int8_t>(look.skin)).i32(look.face).i8(0).i32(look.hair);
    put_equips(packet, look.equips);
    put_equips(packet, look.masked_equips);
    packet.i32(look.masked_weapon);
    for (int32_t pet : look.pets)
        packet.i32(pet);
    return packet;
}

Packet& put_stats(Packet& packet, const WireStats& s) {
    // The name fills exactly 13 bytes: "Ann" goes out as three letters and ten zeros.
    packet.padded(s.name, 13).boolean(s.female).i8(static_cast<int8_t>(s.skin)).i32(s.face).i32(s.hair);
    for (int64_t pet : s.pets)
        packet.i64(pet);
    packet.i16(static_cast<int16_t>(s.level)).i16(s.job).i16(s.str).i16(s.dex).i16(s.intelligence).i16(s.luk);
    packet.i32(s.hp).i32(s.max_hp).i32(s.mp).i32(s.max_mp).i16(s.ap).i16(s.sp).i64(s.exp).i16(s.fame);
    packet.zeros(4).i32(s.map_id).i8(static_cast<int8_t>(s.portal)).zeros(4);
    return packet;
}

Packet& put_char(Packet& packet, const WireChar& entry) {
    packet.i32(entry.id);
    put_stats(packet, entry.stats);
    put_look(packet, entry.look);
    packet.i8(0).boolean(entry.has_ranks);
    if (entry.has_ranks)
        packet.i32(entry.rank).i32(entry.rank_move).i32(entry.rank2).i32(entry.rank2_move);
    return packet;
}

Packet& put_world(Packet& packet, const WireWorld& world) {
    packet.i8(static_cast<int8_t>(world.id)).str(world.name).i8(static_cast<int8_t>(world.flag)).str(world.message);
    packet.zeros(5).i8(static_cast<int8_t>(world.loads.size()));
    // Names count channels from 1 but the index field from 0: the second channel of "World" is
    // "World-2" with index 1.
    for (size_t i = 0; i < world.loads.size(); ++i)
        packet.str(world.name + "-" + std::to_string(i + 1)).i32(world.loads[i]).i8(1).i16(static_cast<int16_t>(i));
    packet.zeros(2);
    return packet;
}

Packet login_success(const std::string& account_name, int8_t status, bool account_flag) {
    Packet packet(0);
    packet.i32(0).zeros(2).i32(1234).i8(status).boolean(account_flag).zeros(2).str(account_name);
    packet.zeros(1).boolean(false).zeros(20).boolean(false).i8(0);
    return packet;
}

Packet login_refused(int32_t reason) {
    // i32() returns a reference to the temporary, so the move takes its body over instead of
    // copying it.
    return std::move(Packet(0).i32(reason));
}

Packet world_list(const std::vector<WireWorld>& worlds, bool with_end) {
    Packet packet(10);
    for (const WireWorld& world : worlds)
        put_world(packet, world);
    // Takes the place of a world's id byte, so a world with id 255 would read as the end.
    if (with_end)
        packet.i8(-1);
    return packet;
}

Packet char_list(const std::vector<WireChar>& characters, uint8_t pic_mode, int32_t slots) {
    Packet packet(11);
    packet.i8(0).i8(static_cast<int8_t>(characters.size()));
    for (const WireChar& entry : characters)
        put_char(packet, entry);
    packet.i8(static_cast<int8_t>(pic_mode)).i32(slots);
    return packet;
}

Packet server_ip(std::array<uint8_t, 4> address, uint16_t port, int32_t character_id) {
    Packet packet(12);
    packet.zeros(2).bytes({address[0], address[1], address[2], address[3]});
    // The cast keeps the bits: port 40000 goes out as 40 9c.
    packet.i16(static_cast<int16_t>(port)).i32(character_id);
    return packet;
}

Packet delete_result(int32_t character_id, int8_t result) {
    return std::move(Packet(15).i32(character_id).i8(result));
}

}  // namespace pq::testserver
