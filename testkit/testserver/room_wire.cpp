/*
 * Writes the bodies of the opcode 314 packets, one function per message. Each function starts a
 * Packet with the opcode, writes a mode byte and then appends the fields in a fixed order, since
 * the body carries no field names. Shop rows and visitors go through shared helpers that append to
 * the caller's packet. The field writers return a reference, so std::move around a chain lets the
 * result be moved out instead of copied.
 */
#include "testserver/room_wire.h"

namespace pq::testserver {

namespace {

// The byte after this mode picks the layout: 5, 4 and 3 for the three rooms below, 0 for a
// refusal.
constexpr int8_t ROOM_WIRE_OPENED = 5;

Packet& put_room_rows(Packet& packet, const std::vector<WireRoomRow>& rows) {
    for (const WireRoomRow& row : rows)
        put_room_row(packet, row);
    return packet;
}

Packet& put_room_visitor(Packet& packet, const WireRoomVisitor& visitor) {
    // The slot goes first because the byte that ends a visitor list stands in the same place.
    packet.i8(static_cast<int8_t>(visitor.slot));
    put_look(packet, visitor.look);
    return packet.str(visitor.name);
}

}  // namespace

Packet& put_room_row(Packet& packet, const WireRoomRow& row) {
    packet.i16(row.bundles).i16(0).i32(row.price);
    return put_item(packet, row.item);
}

Packet merchant_room(const WireMerchantRoom& room) {
    Packet packet(ROOM_OPCODE);
    packet.i8(ROOM_WIRE_OPENED).i8(5).i8(0).i16(room.position).i32(room.employee).str("");
    for (const WireRoomVisitor& visitor : room.visitors)
        put_room_visitor(packet, visitor);
    // Visitors are written without a count, so a slot byte of -1 (FF) ends them. The chat has a
    // 16-bit count instead.
    packet.i8(-1).i16(static_cast<int16_t>(room.chat.size()));
    for (const auto& [text, kind] : room.chat)
        packet.str(text).i8(static_cast<int8_t>(kind));
    packet.str(room.owner);
    // Position 0 adds 10 bytes here (2+2+1+1+4); at other positions the title follows the owner's
    // name directly.
    if (room.position == 0)
        packet.i16(0).i16(0).i8(room.open ? 1 : 0).i8(0).i32(0);
    packet.str(room.title).i8(0).i32(room.gold).i8(static_cast<int8_t>(room.rows.size()));
    // An empty list is thus two zero bytes: the count and this one.
    if (room.rows.empty())
        packet.i8(0);
    return std::move(put_room_rows(packet, room.rows));
}

Packet personal_shop_room(const WirePersonalShop& room) {
    Packet packet(ROOM_OPCODE);
    // The fourth byte is the reader's position: 0 for the owner, 1 for a visitor.
    packet.i8(ROOM_WIRE_OPENED).i8(4).i8(0).i8(room.owner ? 0 : 1).i8(0);
    put_look(packet, room.owner_look);
    packet.str(room.owner_name);
    for (const WireRoomVisitor& visitor : room.visitors)
        put_room_visitor(packet, visitor);
    packet.i8(static_cast<int8_t>(room.list_end));
    packet.str(room.title).i8(0).i8(static_cast<int8_t>(room.rows.size()));
    return std::move(put_room_rows(packet, room.rows));
}

Packet room_refusal(int8_t code) {
    return std::move(Packet(ROOM_OPCODE).i8(ROOM_WIRE_OPENED).i8(0).i8(code));
}

Packet room_visitor(int8_t slot, const WireLook& look, const std::string& name) {
    Packet packet(ROOM_OPCODE);
    packet.i8(4).i8(slot);
    put_look(packet, look);
    return std::move(packet.str(name));
}

Packet room_chat(uint8_t kind, const std::string& text) {
    return std::move(Packet(ROOM_OPCODE).i8(6).i8(0).i8(static_cast<int8_t>(kind)).str(text));
}

Packet room_left(std::optional<uint8_t> slot) {
    Packet packet(ROOM_OPCODE);
    packet.i8(10);
    // Without a slot the body ends right after the mode byte.
    if (slot)
        packet.i8(static_cast<int8_t>(*slot));
    return packet;
}

Packet room_items(std::optional<int32_t> gold, const std::vector<WireRoomRow>& rows) {
    Packet packet(ROOM_OPCODE);
    packet.i8(25);
    if (gold)
        packet.i32(*gold);
    // The count is a single byte, so it can describe at most 255 rows.
    packet.i8(static_cast<int8_t>(rows.size()));
    return std::move(put_room_rows(packet, rows));
}

Packet room_item_sold(uint8_t row, const std::string& buyer) {
    return std::move(Packet(ROOM_OPCODE).i8(26).i8(static_cast<int8_t>(row)).i16(7).str(buyer));
}

Packet trade_invitation(int8_t kind, const std::string& inviter) {
    return std::move(Packet(ROOM_OPCODE).i8(2).i8(kind).str(inviter));
}

Packet trade_room(uint8_t position, const WireRoomVisitor& own, const std::optional<WireRoomVisitor>& partner) {
    Packet packet(ROOM_OPCODE);
    packet.i8(ROOM_WIRE_OPENED).i8(3).i8(0).i8(static_cast<int8_t>(position));
    // A partner passed with position 0 is not written.
    if (position == 1 && partner) {
        put_room_visitor(packet, *partner);
    }
    put_room_visitor(packet, own);
    return packet.i8(-1);
}

Packet trade_item(uint8_t side, uint8_t cell, int32_t item_id, int16_t count, bool equip) {
    Packet packet(ROOM_OPCODE);
    packet.i8(15).i8(static_cast<int8_t>(side)).i8(static_cast<int8_t>(cell)).i8(equip ? 1 : 2);
    packet.i32(item_id).boolean(false).i64(0);
    // The equipment form has no count: 15 zero shorts, an empty string and a zero byte end it.
    if (equip) {
        for (int i = 0; i < 15; ++i)
            packet.i16(0);
        return packet.str("").i8(0);
    }
    packet.i16(count).str("").i16(0);
    // Ids in these two ranges carry eight more bytes: 2070005 does, 2080000 does not.
    if ((item_id >= 2070000 && item_id <= 2079999) || (item_id >= 2330000 && item_id <= 2339999))
        packet.i64(0);
    return packet;
}

Packet trade_gold(uint8_t side, int32_t gold) {
    return std::move(Packet(ROOM_OPCODE).i8(16).i8(static_cast<int8_t>(side)).i32(gold));
}

Packet trade_confirmed() {
    return std::move(Packet(ROOM_OPCODE).i8(17));
}

Packet trade_result(uint8_t code) {
    // Shares mode 10 with room_left, but has a zero byte before the code.
    return std::move(Packet(ROOM_OPCODE).i8(10).i8(0).i8(static_cast<int8_t>(code)));
}

}  // namespace pq::testserver
