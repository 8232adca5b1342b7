#pragma once

// Bodies of the trade centre's updates (opcode 415), field by field as the
// client reads them, for tests, fuzz seeds, benchmarks and the demo.

#include "testserver/field_wire.h"
#include "testserver/packet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pq::testserver {

inline constexpr uint16_t QUILL_TRADE_OPCODE = 415;

struct WireMarketListing {
    int32_t id = 1;
    uint8_t kind = 0;  // 1 auction, anything else a fixed price
    std::string seller = "Maren";
    int32_t price = 1000;
    int32_t top_bid = 0;
    int16_t bid_count = 0;
    int32_t seconds_left = 0;
    uint8_t flags = 0;  // bit 0 the player's own, bit 1 the player's top bid
    int32_t my_bid = 0;
    int32_t min_bid = 0;
    uint8_t item_type = 2;  // wire inventory type
    WireItem item = wire_stack(2000000, 1);
};

struct WireMarketItem {
    uint8_t type = 2;
    WireItem item;
};

struct WirePickupEntry {
    int32_t id = 1;
    int32_t gold = 0;
    std::string text = "Sold";
    std::optional<WireMarketItem> item;
};

// The mode byte of each update.
Packet market_update(int8_t mode);
// Mode 1: a browse page.
Packet market_page(int16_t page, int16_t page_count, int16_t total, const std::vector<WireMarketListing>& listings);
// Mode 2: the player's listings, bids and pickup box.
Packet market_mine(const std::vector<WireMarketListing>& mine, const std::vector<WireMarketListing>& bids,
                   const std::vector<WirePickupEntry>& pickup);
// Mode 3: the result of an action.
Packet market_result(bool ok, const std::string& message);
// Mode 4: a notice.
Packet market_notice(const std::string& message);

// One listing as it follows a list's count.
Packet& put_market_listing(Packet& packet, const WireMarketListing& listing);

}  // namespace pq::testserver
