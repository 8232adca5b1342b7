/*
 * Builds the trade centre's outgoing requests and hands them to the UI's host. The base
 * constructor writes the opcode and mode byte, and the constructor of a derived form then appends
 * its own fields, so a packet is complete once constructed. Two small tables turn the index of a
 * choice into the category code or the hours that those packets carry.
 */
#include "ui/windows/commerce/trade_center_requests.h"

#include "net/outgoing_opcodes.h"
#include "ui/framework/ui.h"

#include <array>

namespace pq {

namespace {

// Indexed by the choice, not by the code: the codes skip 3, so choice 3 sends 4.
constexpr std::array<uint8_t, 4> TRADE_CENTER_CATEGORY_CODES = {0, 1, 2, 4};
constexpr std::array<uint8_t, 4> TRADE_CENTER_AUCTION_HOURS = {1, 6, 12, 24};

}  // namespace

TradeCenterPacket::TradeCenterPacket(TradeCenterRequest mode) : PacketWriter(TRADE_CENTER_REQUEST) {
    write_byte(static_cast<int8_t>(mode));
}

TradeCenterSearchPacket::TradeCenterSearchPacket(const std::string& text, int16_t page, uint8_t category)
    : TradeCenterPacket(TradeCenterRequest::SEARCH) {
    write_string(text);
    write_short(page);
    write_byte(static_cast<int8_t>(category));
}

TradeCenterBuyPacket::TradeCenterBuyPacket(int32_t listing, int32_t price)
    : TradeCenterPacket(TradeCenterRequest::BUY) {
    write_int(listing);
    write_int(price);
}

TradeCenterBidPacket::TradeCenterBidPacket(int32_t listing, int32_t amount)
    : TradeCenterPacket(TradeCenterRequest::BID) {
    write_int(listing);
    write_int(amount);
}

// Both sale modes share this field order, so hours is written for a fixed price too; the auction
// flag picks only the mode byte, 5 or 4.
TradeCenterListPacket::TradeCenterListPacket(bool auction, uint8_t type, int16_t slot, int32_t item_id,
                                             int16_t amount, int32_t price, uint8_t hours)
    : TradeCenterPacket(auction ? TradeCenterRequest::LIST_AUCTION : TradeCenterRequest::LIST_FIXED) {
    write_byte(static_cast<int8_t>(type));
    write_short(slot);
    write_int(item_id);
    write_short(amount);
    write_int(price);
    write_byte(static_cast<int8_t>(hours));
}

TradeCenterCancelPacket::TradeCenterCancelPacket(int32_t listing) : TradeCenterPacket(TradeCenterRequest::CANCEL) {
    write_int(listing);
}

TradeCenterSellNowPacket::TradeCenterSellNowPacket(int32_t listing, int32_t top_bid)
    : TradeCenterPacket(TradeCenterRequest::SELL_NOW) {
    write_int(listing);
    write_int(top_bid);
}

TradeCenterTakeBackPacket::TradeCenterTakeBackPacket(int32_t listing)
    : TradeCenterPacket(TradeCenterRequest::TAKE_BACK_BID) {
    write_int(listing);
}

TradeCenterClaimPacket::TradeCenterClaimPacket(int32_t entry) : TradeCenterPacket(TradeCenterRequest::CLAIM) {
    write_int(entry);
}

uint8_t trade_center_category_code(uint8_t index) {
    return index < TRADE_CENTER_CATEGORY_CODES.size() ? TRADE_CENTER_CATEGORY_CODES[index] : uint8_t{0};
}

// Choice 2 gives 12; choice 4 is past the end and gives 0, the hours value of a fixed-price sale.
uint8_t trade_center_auction_hours(uint8_t index) {
    return index < TRADE_CENTER_AUCTION_HOURS.size() ? TRADE_CENTER_AUCTION_HOURS[index] : uint8_t{0};
}

// The forms add no data members of their own, so a reference to the base writer carries the whole
// request.
void send_trade_center_request(const PacketWriter& packet) {
    UI::get().host().send_packet(packet);
}

void request_own_data() {
    send_trade_center_request(TradeCenterPacket(TradeCenterRequest::REFRESH_MINE));
}

}  // namespace pq
