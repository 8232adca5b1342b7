/*
 * Builds the packets of the trade centre updates. Each builder starts from market_update, whose
 * mode byte tells the reader which layout follows, then appends its fields in wire order. A list
 * of listings goes out as a count and then the listings, each closed by its item from put_item.
 * The order and width of the chained calls are the format itself, so a change to one shifts
 * everything read after it.
 */
#include "testserver/trade_centre_wire.h"

namespace pq::testserver {

namespace {

void put_market_listings(Packet& packet, const std::vector<WireMarketListing>& listings) {
    // The count has one byte, so it matches the listings after it only up to 255 of them.
    packet.i8(static_cast<int8_t>(listings.size()));
    for (const WireMarketListing& listing : listings)
        put_market_listing(packet, listing);
}

}  // namespace

Packet market_update(int8_t mode) {
    Packet packet(QUILL_TRADE_OPCODE);
    packet.i8(mode);
    return packet;
}

Packet& put_market_listing(Packet& packet, const WireMarketListing& l) {
    packet.i32(l.id).i8(static_cast<int8_t>(l.kind)).str(l.seller).i32(l.price).i32(l.top_bid).i16(l.bid_count);
    packet.i32(l.seconds_left).i8(static_cast<int8_t>(l.flags)).i32(l.my_bid).i32(l.min_bid);
    packet.i8(static_cast<int8_t>(l.item_type));
    return put_item(packet, l.item);
}

Packet market_page(int16_t page, int16_t page_count, int16_t total, const std::vector<WireMarketListing>& listings) {
    Packet packet = market_update(1);
    packet.i16(page).i16(page_count).i16(total);
    put_market_listings(packet, listings);
    return packet;
}

Packet market_mine(const std::vector<WireMarketListing>& mine, const std::vector<WireMarketListing>& bids,
                   const std::vector<WirePickupEntry>& pickup) {
    Packet packet = market_update(2);
    put_market_listings(packet, mine);
    put_market_listings(packet, bids);
    packet.i8(static_cast<int8_t>(pickup.size()));
    for (const WirePickupEntry& entry : pickup) {
        // The boolean tells the reader whether an item type and an item follow; without one the
        // entry ends here.
        packet.i32(entry.id).i32(entry.gold).str(entry.text).boolean(entry.item.has_value());
        if (entry.item) {
            packet.i8(static_cast<int8_t>(entry.item->type));
            put_item(packet, entry.item->item);
        }
    }
    return packet;
}

Packet market_result(bool ok, const std::string& message) {
    Packet packet = market_update(3);
    packet.boolean(ok).str(message);
    return packet;
}

Packet market_notice(const std::string& message) {
    Packet packet = market_update(4);
    packet.str(message);
    return packet;
}

}  // namespace pq::testserver
