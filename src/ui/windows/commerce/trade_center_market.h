#pragma once

#include "character/inventory/equip.h"
#include "character/inventory/inventory.h"
#include "net/packet_reader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq {

// One listing of the trade centre as the server sends it, with the item it
// offers filed in one of the market's item stores.
struct MarketListing {
    enum Kind : uint8_t { FIXED_PRICE = 0, AUCTION = 1 };
    // Bits of flags.
    static constexpr uint8_t OWN = 1;
    static constexpr uint8_t TOP_BIDDER = 2;

    int32_t id = 0;
    Kind kind = FIXED_PRICE;
    std::string seller;
    // The fixed price, or an auction's starting price.
    int32_t price = 0;
    // 0 or less: no bid yet.
    int32_t top_bid = 0;
    int16_t bid_count = 0;
    // Counted from received_ms.
    int32_t seconds_left = 0;
    uint8_t flags = 0;
    // 0: the player has not bid.
    int32_t my_bid = 0;
    int32_t min_bid = 0;
    // The item: its tab (InventoryType as a number), its market slot, and its
    // id and count as the store holds them.
    uint8_t item_type = 0;
    int16_t slot = 0;
    int32_t item_id = 0;
    int16_t count = 0;
    // GameClock time at which the packet arrived.
    int64_t received_ms = 0;

    bool is_auction() const { return kind == AUCTION; }
    bool is_own() const { return (flags & OWN) != 0; }
    bool is_top_bidder() const { return (flags & TOP_BIDDER) != 0; }
    // An auction whose time ran out.
    bool has_ended() const;
};

// What waits for the player in the pickup box: gold, an item, or both.
struct PickupEntry {
    int32_t id = 0;
    // 0 or less: none.
    int32_t gold = 0;
    std::string text;
    bool has_item = false;
    // Only with an item, as MarketListing's.
    uint8_t item_type = 0;
    int16_t slot = 0;
    int32_t item_id = 0;
    int16_t count = 0;
};

// One item of the player's bag that the selling form offers.
struct BagEntry {
    uint8_t type = 0;
    int16_t slot = 0;
    int32_t item_id = 0;
    int16_t count = 0;
};

// The trade centre's market as the server last told it: the browse page, the
// player's own listings, bids and pickup box, and the two item stores that
// hold the full records of their items under market slots (10001 to 30000,
// above every bag slot). It outlives the window and is filled by the market
// packet whether a window exists or not.
class TradeCenterMarket {
public:
    // The one market of the process, built on first use and kept until exit.
    static TradeCenterMarket& get();

    static constexpr int16_t FIRST_SLOT = 10001;
    static constexpr int16_t LAST_SLOT = 30000;

    int16_t page = 0;
    // Never below 1.
    int16_t page_count = 1;
    int16_t total = 0;
    std::vector<MarketListing> browse;
    std::vector<MarketListing> mine;
    std::vector<MarketListing> bids;
    std::vector<PickupEntry> pickup;
    // An own-data update has arrived.
    bool have_mine = false;
    // Raised by one after each complete browse page and own-data update.
    int32_t version = 0;
    // The last market slot handed out.
    int16_t next_slot = 10000;
    // Null until the first update of their kind.
    std::unique_ptr<Inventory> browse_items;
    std::unique_ptr<Inventory> own_items;
};

// The body of incoming opcode 415 after the opcode: a mode byte, then that
// mode's fields. A browse page or own-data update is taken only once read
// whole; a cut one changes nothing but the slot counter. Results and notices
// go to the trade centre window, when there is one. A read past the end
// throws PacketError.
void trade_center_read_packet(PacketReader& reader);

// The equip filed at a market slot: the browse store first, then the own
// one; null when neither holds one there.
const Equip* trade_center_find_equip(int16_t slot);

// The next market slot: 10001 to 30000, then round again.
int16_t next_market_slot();

// Seconds still to run of a listing, never below 0.
int32_t seconds_left(const MarketListing& listing);

// The time text of an auction: "Ending now", "Ends in 1h 5m", "Ends in 12m"
// or "Ends in 40s".
std::string format_time_left(int32_t seconds);

}  // namespace pq
