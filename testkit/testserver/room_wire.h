#pragma once

// The bodies of the room protocol (314) as the server sends them: shop
// rooms opened, visitors, chat, leaving, item lists and sales.

#include "testserver/field_wire.h"
#include "testserver/login_wire.h"
#include "testserver/packet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pq::testserver {

inline constexpr uint16_t ROOM_OPCODE = 314;

// One row of a shop: bundles (0 or less: sold out), the price, the item.
struct WireRoomRow {
    int16_t bundles = 1;
    int32_t price = 0;
    WireItem item;
};

struct WireRoomVisitor {
    uint8_t slot = 1;
    WireLook look;
    std::string name;
};

// Mode 5 kind 5. position 0 makes the reader the owner, who also gets the
// open flag and the sold list.
struct WireMerchantRoom {
    int16_t position = 1;
    int32_t employee = 5030000;
    std::vector<WireRoomVisitor> visitors;
    std::vector<std::pair<std::string, uint8_t>> chat;
    std::string owner = "Maren";
    bool open = true;
    std::string title = "Tonics";
    int32_t gold = 0;
    std::vector<WireRoomRow> rows;
};

// Mode 5 kind 4. list_end: the slot byte ending the visitors (127 or 255).
struct WirePersonalShop {
    bool owner = true;
    WireLook owner_look;
    std::string owner_name = "Rowan";
    std::vector<WireRoomVisitor> visitors;
    uint8_t list_end = 0xFF;
    std::string title = "Stall";
    std::vector<WireRoomRow> rows;
};

Packet& put_room_row(Packet& packet, const WireRoomRow& row);
Packet merchant_room(const WireMerchantRoom& room);
Packet personal_shop_room(const WirePersonalShop& room);
// Mode 5 kind 0.
Packet room_refusal(int8_t code);
// Mode 4.
Packet room_visitor(int8_t slot, const WireLook& look, const std::string& name);
// Mode 6.
Packet room_chat(uint8_t kind, const std::string& text);
// Mode 10 of a shop: the leaving visitor's slot, or none (the reader left).
Packet room_left(std::optional<uint8_t> slot);
// Mode 25: the hired merchant's form carries the gold first.
Packet room_items(std::optional<int32_t> gold, const std::vector<WireRoomRow>& rows);
// Mode 26.
Packet room_item_sold(uint8_t row, const std::string& buyer);

// The trade: mode 2, an invitation to a room of that kind.
Packet trade_invitation(int8_t kind, const std::string& inviter);
// Mode 5 kind 3. position 1: the partner opened the room and comes first.
Packet trade_room(uint8_t position, const WireRoomVisitor& own, const std::optional<WireRoomVisitor>& partner);
// Mode 15: an offered item on a side (0 own, 1 partner) in a cell (1 to 9),
// in the equipment layout of the trade when equip is set.
Packet trade_item(uint8_t side, uint8_t cell, int32_t item_id, int16_t count, bool equip = false);
// Mode 16.
Packet trade_gold(uint8_t side, int32_t gold);
// Mode 17: the partner confirmed.
Packet trade_confirmed();
// Mode 10 of a trade: the result code.
Packet trade_result(uint8_t code);

}  // namespace pq::testserver
