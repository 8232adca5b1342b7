#pragma once

#include "net/packet_writer.h"

#include <cstdint>
#include <string>

namespace pq {

// The trade centre's requests (opcode 264): a mode byte, then its fields.
enum class TradeCenterRequest : int8_t {
    SEARCH = 1,
    BUY = 2,
    BID = 3,
    LIST_FIXED = 4,
    LIST_AUCTION = 5,
    REFRESH_MINE = 6,
    CANCEL = 7,
    SELL_NOW = 8,
    TAKE_BACK_BID = 9,
    CLAIM = 10,
};

// The request's opcode and mode byte; the forms below add their fields.
class TradeCenterPacket : public PacketWriter {
public:
    explicit TradeCenterPacket(TradeCenterRequest mode);
};

// A browse page of the listings whose names match the text, in a category
// (0 every category, else an inventory type).
class TradeCenterSearchPacket : public TradeCenterPacket {
public:
    TradeCenterSearchPacket(const std::string& text, int16_t page, uint8_t category);
};

class TradeCenterBuyPacket : public TradeCenterPacket {
public:
    TradeCenterBuyPacket(int32_t listing, int32_t price);
};

class TradeCenterBidPacket : public TradeCenterPacket {
public:
    TradeCenterBidPacket(int32_t listing, int32_t amount);
};

// Puts a bag item up for sale: at a fixed price (hours 0) or as an auction
// of that many hours.
class TradeCenterListPacket : public TradeCenterPacket {
public:
    TradeCenterListPacket(bool auction, uint8_t type, int16_t slot, int32_t item_id, int16_t amount, int32_t price,
                          uint8_t hours);
};

// Stops selling one of the player's listings.
class TradeCenterCancelPacket : public TradeCenterPacket {
public:
    explicit TradeCenterCancelPacket(int32_t listing);
};

// Ends one of the player's auctions at its top bid.
class TradeCenterSellNowPacket : public TradeCenterPacket {
public:
    TradeCenterSellNowPacket(int32_t listing, int32_t top_bid);
};

class TradeCenterTakeBackPacket : public TradeCenterPacket {
public:
    explicit TradeCenterTakeBackPacket(int32_t listing);
};

// Claims one pickup entry, or every entry with 0.
class TradeCenterClaimPacket : public TradeCenterPacket {
public:
    explicit TradeCenterClaimPacket(int32_t entry);
};

// The category code sent for a category choice (0 every category, then the
// equip, use and etc tabs); 0 beyond the table.
uint8_t trade_center_category_code(uint8_t index);
// The hours of an auction time choice (1, 6, 12 or 24); 0 beyond the table.
uint8_t trade_center_auction_hours(uint8_t index);

// Sends a request through the UI's host.
void send_trade_center_request(const PacketWriter& packet);
// Asks for the player's listings, bids and pickup box.
void request_own_data();

}  // namespace pq
