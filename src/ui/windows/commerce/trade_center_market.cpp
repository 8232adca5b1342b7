/*
 * Reads the trade center's packets into the shared TradeCenterMarket and answers questions about
 * its listings. A page or an own-listings packet is read in two phases: its rows go into unfiled
 * structs first, each item drawing a slot from next_market_slot, and then the items are filed into
 * a new Inventory that replaces the previous one. Filing also gives each row its item id and
 * count. Both kinds of packet raise version, while results and notices go to the UITradeCenter
 * window if there is one.
 */
#include "ui/windows/commerce/trade_center_market.h"

#include "app/game_clock.h"
#include "character/inventory/inventory_type.h"
#include "net/handlers/inventory/item_record.h"
#include "ui/framework/ui.h"
#include "ui/windows/commerce/ui_trade_center.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace pq {

namespace {

enum class TradeCenterUpdate : uint8_t { PAGE = 1, MINE = 2, RESULT = 3, NOTICE = 4 };

// An item read off the wire and not yet filed: the market slot it takes and
// its whole record.
struct UnfiledItem {
    uint8_t type = 0;
    int16_t slot = 0;
    ItemRecord record;
};

struct UnfiledListing {
    MarketListing listing;
    UnfiledItem item;
};

// Without has_item, the item part keeps its defaults and is not filed.
struct UnfiledPickup {
    PickupEntry entry;
    UnfiledItem item;
};

UnfiledItem read_market_item(PacketReader& reader) {
    UnfiledItem item;
    const InventoryType type = wire_to_inventory_type(reader.read_byte());
    item.type = static_cast<uint8_t>(type);
    // The slot is drawn while reading, so the counter moves on even if the rest of the packet
    // cannot be read.
    item.slot = next_market_slot();
    item.record = read_item_record(reader, type, item.slot);
    return item;
}

UnfiledListing read_listing(PacketReader& reader, int64_t received_ms) {
    UnfiledListing read;
    MarketListing& l = read.listing;
    l.id = reader.read_int();
    // Any kind byte other than AUCTION is taken as a fixed price.
    l.kind = static_cast<uint8_t>(reader.read_byte()) == MarketListing::AUCTION ? MarketListing::AUCTION
                                                                                : MarketListing::FIXED_PRICE;
    l.seller = reader.read_string();
    l.price = reader.read_int();
    l.top_bid = reader.read_int();
    l.bid_count = reader.read_short();
    l.seconds_left = reader.read_int();
    l.flags = static_cast<uint8_t>(reader.read_byte());
    l.my_bid = reader.read_int();
    l.min_bid = reader.read_int();
    read.item = read_market_item(reader);
    // Type and slot together are the key that finds the item in its store later.
    l.item_type = read.item.type;
    l.slot = read.item.slot;
    l.received_ms = received_ms;
    return read;
}

std::vector<UnfiledListing> read_listings(PacketReader& reader, int64_t received_ms) {
    // Read as unsigned, so a count byte of 200 means 200 rows and not -56.
    const auto count = static_cast<uint8_t>(reader.read_byte());
    std::vector<UnfiledListing> out;
    out.reserve(count);
    for (uint8_t i = 0; i < count; ++i)
        out.push_back(read_listing(reader, received_ms));
    return out;
}

std::vector<UnfiledPickup> read_pickup(PacketReader& reader) {
    const auto count = static_cast<uint8_t>(reader.read_byte());
    std::vector<UnfiledPickup> out;
    out.reserve(count);
    for (uint8_t i = 0; i < count; ++i) {
        UnfiledPickup read;
        read.entry.id = reader.read_int();
        read.entry.gold = reader.read_int();
        read.entry.text = reader.read_string();
        read.entry.has_item = reader.read_bool();
        // The item's bytes are on the wire only when the flag is set; reading them regardless
        // would shift every later row.
        if (read.entry.has_item) {
            read.item = read_market_item(reader);
            read.entry.item_type = read.item.type;
            read.entry.slot = read.item.slot;
        }
        out.push_back(std::move(read));
    }
    return out;
}

// Files an item into the store and reads back what the store made of it.
void file_item(const UnfiledItem& item, Inventory& store, int32_t& item_id, int16_t& count) {
    store_item_record(item.record, store);
    const auto type = static_cast<InventoryType>(item.type);
    item_id = store.get_item_id(type, item.slot);
    count = store.get_item_count(type, item.slot);
}

// The rows are moved out of read, so its listings must not be used afterwards.
std::vector<MarketListing> file_listings(std::vector<UnfiledListing>& read, Inventory& store) {
    std::vector<MarketListing> out;
    out.reserve(read.size());
    for (UnfiledListing& r : read) {
        file_item(r.item, store, r.listing.item_id, r.listing.count);
        out.push_back(std::move(r.listing));
    }
    return out;
}

// Mode 1. Everything is read before anything changes, so a cut page leaves
// the last whole one in place.
void read_page(PacketReader& reader, TradeCenterMarket& market, int64_t now) {
    const int16_t page = reader.read_short();
    const int16_t page_count = reader.read_short();
    const int16_t total = reader.read_short();
    std::vector<UnfiledListing> read = read_listings(reader, now);

    auto store = std::make_unique<Inventory>();
    market.browse = file_listings(read, *store);
    // This lets go of the previous page's items, so an Equip pointer from trade_center_find_equip
    // must not be kept across packets.
    market.browse_items = std::move(store);
    market.page = page;
    // A reported count of 0 becomes 1, so there is at least one page.
    market.page_count = std::max<int16_t>(page_count, 1);
    market.total = total;
    ++market.version;
}

// Mode 2, taken whole like a page.
void read_mine(PacketReader& reader, TradeCenterMarket& market, int64_t now) {
    std::vector<UnfiledListing> mine = read_listings(reader, now);
    std::vector<UnfiledListing> bids = read_listings(reader, now);
    std::vector<UnfiledPickup> pickup = read_pickup(reader);

    // Own listings, bids and pickups share this one store, which works because each item drew its
    // own slot from the common counter.
    auto store = std::make_unique<Inventory>();
    market.mine = file_listings(mine, *store);
    market.bids = file_listings(bids, *store);
    market.pickup.clear();
    market.pickup.reserve(pickup.size());
    for (UnfiledPickup& p : pickup) {
        if (p.entry.has_item)
            file_item(p.item, *store, p.entry.item_id, p.entry.count);
        market.pickup.push_back(std::move(p.entry));
    }
    market.own_items = std::move(store);
    // Set even when all three lists are empty, which tells an empty answer from no answer yet.
    market.have_mine = true;
    ++market.version;
}

}  // namespace

TradeCenterMarket& TradeCenterMarket::get() {
    static TradeCenterMarket instance;
    return instance;
}

bool MarketListing::has_ended() const {
    // The pq:: is needed because the member seconds_left hides the function of that name. A
    // fixed-price listing does not count as ended, even with no time left.
    return is_auction() && pq::seconds_left(*this) == 0;
}

void trade_center_read_packet(PacketReader& reader) {
    // One reading for every listing of the packet.
    const int64_t now = GameClock::now_ms();
    TradeCenterMarket& market = TradeCenterMarket::get();
    switch (static_cast<TradeCenterUpdate>(reader.read_byte())) {
    case TradeCenterUpdate::PAGE:
        read_page(reader, market, now);
        break;
    case TradeCenterUpdate::MINE:
        read_mine(reader, market, now);
        break;
    case TradeCenterUpdate::RESULT: {
        const bool ok = reader.read_bool();
        const std::string message = reader.read_string();
        // Without a window the message is dropped, but it has been read from the packet all the
        // same.
        if (auto* window = UI::get().get_element<UITradeCenter>())
            window->take_result(ok, message);
        break;
    }
    case TradeCenterUpdate::NOTICE: {
        const std::string message = reader.read_string();
        if (auto* window = UI::get().get_element<UITradeCenter>())
            window->take_notice(message);
        break;
    }
    default:
        break;
    }
}

const Equip* trade_center_find_equip(int16_t slot) {
    const TradeCenterMarket& market = TradeCenterMarket::get();
    // Either store is null until the first packet of its kind has been filed. The browsed page is
    // searched first.
    for (const Inventory* store : {market.browse_items.get(), market.own_items.get()})
        if (store != nullptr)
            if (const Equip* equip = store->get_equip(InventoryType::EQUIP, slot))
                return equip;
    return nullptr;
}

int16_t next_market_slot() {
    TradeCenterMarket& market = TradeCenterMarket::get();
    // The limit is tested before adding, so the slot cannot run past LAST_SLOT. Browsed and own
    // items draw from the same counter, which keeps their slots apart within one round and lets
    // trade_center_find_equip work from the slot alone.
    market.next_slot = market.next_slot >= TradeCenterMarket::LAST_SLOT ? TradeCenterMarket::FIRST_SLOT
                                                                         : static_cast<int16_t>(market.next_slot + 1);
    return market.next_slot;
}

int32_t seconds_left(const MarketListing& listing) {
    // Whole seconds only: 1999 ms after receipt counts as 1, so a listing that came with 10
    // seconds still has 9.
    const int64_t elapsed = (GameClock::now_ms() - listing.received_ms) / 1000;
    const int64_t left = int64_t{listing.seconds_left} - elapsed;
    // The subtraction is done in 64 bits and a time already past becomes exactly 0, the value
    // has_ended tests for.
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
}

std::string format_time_left(int32_t seconds) {
    if (seconds <= 0)
        return "Ending now";
    const int32_t hours = seconds / 3600;
    // The remainder is taken first: 7325 seconds leave 125 after 2 hours, giving "Ends in 2h 2m".
    // Leftover seconds are dropped, and show only below one minute.
    const int32_t minutes = seconds % 3600 / 60;
    if (hours > 0)
        return "Ends in " + std::to_string(hours) + "h " + std::to_string(minutes) + "m";
    if (minutes > 0)
        return "Ends in " + std::to_string(minutes) + "m";
    return "Ends in " + std::to_string(seconds) + "s";
}

}  // namespace pq
