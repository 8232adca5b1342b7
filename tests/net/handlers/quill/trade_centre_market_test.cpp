// The trade centre's updates (opcode 415) dispatched into the market state,
// its requests (opcode 264) and the small functions the window shares.

#include "../../../support/stage_handler_fixture.h"

#include "app/game_clock.h"
#include "character/inventory/inventory.h"
#include "net/packet_reader.h"
#include "testserver/trade_centre_wire.h"
#include "ui/framework/equip_tooltip.h"
#include "ui/windows/commerce/trade_center_market.h"
#include "ui/windows/commerce/trade_center_requests.h"
#include "ui/windows/commerce/ui_trade_center.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pq {
namespace {

namespace ts = testserver;

// The time the fake clock reports, in milliseconds. A test moves time by assigning to it, and
// because it sits at namespace scope the fixture's lambda can read it without a capture.
int64_t market_test_now_ms = 0;

// Builds a stackable listing. The type byte comes from the millions digit of the item id, so
// 2000000 gives 2 and 4000000 gives 4, and a test can't send a type that disagrees with its item.
ts::WireMarketListing market_test_stack(int32_t id, int32_t item_id, int16_t count) {
    ts::WireMarketListing listing;
    listing.id = id;
    listing.item_type = static_cast<uint8_t>(item_id / 1000000);
    listing.item = ts::wire_stack(item_id, count);
    return listing;
}

// Builds an equipment listing that is always item 1302000. The level is the caller's mark for
// telling two such pieces apart once they are in a store.
ts::WireMarketListing market_test_equip(int32_t id, uint8_t level) {
    ts::WireMarketListing listing;
    listing.id = id;
    listing.item_type = 1;
    listing.item = ts::wire_equip(1302000);
    listing.item.level = level;
    return listing;
}

// Everything of the market a cut update must leave alone, as text.
std::string market_test_snapshot(const TradeCenterMarket& m) {
    // The slot counter is left out of the text on purpose, because a dropped update may still have
    // used up slots. Adding next_slot here would make the cut test fail.
    std::string out = std::to_string(m.page) + "/" + std::to_string(m.page_count) + "/" + std::to_string(m.total) +
                      " v" + std::to_string(m.version) + (m.have_mine ? " mine" : "");
    for (const auto* list : {&m.browse, &m.mine, &m.bids}) {
        out += " [";
        // The slot is part of the text, so a list rebuilt with the same items under new slots
        // counts as a change too.
        for (const MarketListing& l : *list)
            out += std::to_string(l.id) + "@" + std::to_string(l.slot) + ":" + std::to_string(l.item_id) + " ";
        out += "]";
    }
    for (const PickupEntry& p : m.pickup)
        out += " p" + std::to_string(p.id) + "@" + std::to_string(p.slot);
    // A store that was never created reads "none" while an empty one reads "store0", so creating a
    // store by accident also shows.
    for (const Inventory* store : {m.browse_items.get(), m.own_items.get()})
        out += store ? " store" + std::to_string(store->record_count()) : " none";
    return out;
}

// Gives each test an untouched market and a clock that stands still until the test moves it. The
// market is reached through a static get(), so state left by one test would otherwise leak into
// the next.
class MarketPacket : public test::StageHandlerTest {
protected:
    MarketPacket() {
        // Assigning a new value resets the page numbers, lists, stores, version and slot counter
        // together, so expectations such as "first slot is 10001" don't depend on the order of
        // tests.
        TradeCenterMarket::get() = TradeCenterMarket{};
        market_test_now_ms = 1'000'000;
        GameClock::set_source([] { return market_test_now_ms; });
    }
    ~MarketPacket() override {
        // The clock lets go of the test source here, so later tests don't run on this file's
        // frozen time.
        GameClock::set_source(nullptr);
        TradeCenterMarket::get() = TradeCenterMarket{};
    }

    TradeCenterMarket& market() { return TradeCenterMarket::get(); }
    UITradeCenter& open_window() { return *ui.state().put<UITradeCenter>(); }
    // The cast to a reference throws std::bad_cast if another kind of host is installed, so a
    // wrong setup fails here and not at a later null pointer.
    test::RecordingHost& recording_host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
};

TEST_F(MarketPacket, StartsOnPageOneOfOneAndClampsPageCountsBelowOne) {
    EXPECT_EQ(market().page, 0);
    EXPECT_EQ(market().page_count, 1);
    EXPECT_EQ(market().next_slot, 10000);
    // Counts 0 and -3 both become 1, while 4 is kept. The page number is not clamped along with
    // them: page 2 stays 2 even when the count has become 1.
    for (const int16_t count : {int16_t{0}, int16_t{-3}, int16_t{4}}) {
        dispatch(ts::market_page(2, count, 7, {}));
        EXPECT_EQ(market().page_count, count < 1 ? 1 : count) << count;
        EXPECT_EQ(market().page, 2);
        EXPECT_EQ(market().total, 7);
    }
}

TEST_F(MarketPacket, AListOfCountZeroEmptiesIt) {
    // Every list gets an entry first, since the empty lists of a fresh market would pass the
    // checks below without any update being handled.
    dispatch(ts::market_page(0, 1, 2, {market_test_stack(1, 2000000, 1), market_test_stack(2, 2000000, 1)}));
    dispatch(ts::market_mine({market_test_stack(3, 2000000, 1)}, {market_test_stack(4, 2000000, 1)}, {{5, 10, "x", {}}}));
    ASSERT_EQ(market().browse.size(), 2u);
    dispatch(ts::market_page(0, 1, 0, {}));
    dispatch(ts::market_mine({}, {}, {}));
    EXPECT_TRUE(market().browse.empty());
    EXPECT_TRUE(market().mine.empty());
    EXPECT_TRUE(market().bids.empty());
    EXPECT_TRUE(market().pickup.empty());
}

// Slots come from one running counter that starts at 10000 and is raised before use: the first
// page gets 10001 and 10002, the second goes on with 10003. A slot remembered from an old page
// therefore doesn't point at an item of the new one.
TEST_F(MarketPacket, EachPageReplacesItsStoreWithFreshSlots) {
    dispatch(ts::market_page(0, 1, 2, {market_test_stack(1, 2000000, 5), market_test_equip(2, 3)}));
    ASSERT_EQ(market().browse.size(), 2u);
    EXPECT_EQ(market().browse[0].slot, 10001);
    EXPECT_EQ(market().browse[0].item_id, 2000000);
    EXPECT_EQ(market().browse[0].count, 5);
    EXPECT_EQ(market().browse[1].slot, 10002);
    EXPECT_EQ(market().browse[1].item_type, 1);
    EXPECT_EQ(market().version, 1);

    dispatch(ts::market_page(1, 2, 3, {market_test_stack(3, 4000000, 2)}));
    ASSERT_EQ(market().browse.size(), 1u);
    EXPECT_EQ(market().browse[0].slot, 10003);
    // The reference is taken after the second page on purpose. A page brings a new store, so one
    // taken before it must not be used any longer.
    const Inventory& store = *market().browse_items;
    EXPECT_EQ(store.record_count(), 1u) << "the first page's items are gone";
    // Item id 0 is the answer for an empty slot. The inventory type follows the listing's type
    // byte, so the new item is looked up under ETC and the old one under USE.
    EXPECT_EQ(store.get_item_id(InventoryType::USE, 10001), 0);
    EXPECT_EQ(store.get_item_id(InventoryType::ETC, 10003), 4000000);
    EXPECT_EQ(market().version, 2);
}

TEST_F(MarketPacket, SlotsWrapFromThirtyThousandToTenThousandAndOne) {
    // Starting just below the limit shows both sides of the wrap: 29999 gives 30000, and the next
    // call gives 10001. The start value 10000 is not handed out after a wrap either.
    market().next_slot = 29999;
    EXPECT_EQ(next_market_slot(), 30000);
    EXPECT_EQ(next_market_slot(), 10001);
    EXPECT_EQ(next_market_slot(), 10002);
}

TEST_F(MarketPacket, MineFillsTheOwnListsAndTheBox) {
    ts::WirePickupEntry with_item{7, 500, "Sold: Pelts", ts::WireMarketItem{4, ts::wire_stack(4000000, 3)}};
    ts::WirePickupEntry gold_only{8, 900, "Outbid", {}};
    // Slots are dealt in the order own listings, bids, box: the stack takes 10001, the equip 10002
    // and the item in the box 10003.
    dispatch(ts::market_mine({market_test_stack(1, 2000000, 1)}, {market_test_equip(2, 0)}, {with_item, gold_only}));
    EXPECT_TRUE(market().have_mine);
    ASSERT_EQ(market().pickup.size(), 2u);
    EXPECT_EQ(market().pickup[0].slot, 10003);
    EXPECT_EQ(market().pickup[0].item_id, 4000000);
    EXPECT_EQ(market().pickup[0].count, 3);
    EXPECT_EQ(market().pickup[0].text, "Sold: Pelts");
    EXPECT_FALSE(market().pickup[1].has_item);
    // Slot 0 marks a box entry without an item, so code that looks up an item has to check
    // has_item first.
    EXPECT_EQ(market().pickup[1].slot, 0);
    EXPECT_EQ(market().next_slot, 10003) << "a gold-only entry takes no slot";

    // Without entries the box empties and the flag stays.
    dispatch(ts::market_mine({}, {}, {}));
    EXPECT_TRUE(market().pickup.empty());
    EXPECT_TRUE(market().have_mine);
    EXPECT_EQ(market().version, 2);
}

// A cut update is dropped whole: the lists, the stores and the page numbers
// of the last whole one stay, and only the slot counter has moved.
TEST_F(MarketPacket, ACutPageOrMineChangesNothingButTheSlotCounter) {
    // The state to protect holds a page, an own listing and a box entry, so a cut update that
    // emptied or replaced one of them would change the text.
    dispatch(ts::market_page(0, 2, 9, {market_test_stack(1, 2000000, 5)}));
    dispatch(ts::market_mine({market_test_stack(2, 2000000, 1)}, {}, {{3, 10, "x", {}}}));
    const std::string before = market_test_snapshot(market());

    const ts::Packet updates[] = {
        ts::market_page(1, 3, 20, {market_test_stack(4, 4000000, 2), market_test_equip(5, 3)}),
        ts::market_mine({market_test_equip(6, 1)}, {market_test_stack(7, 2000000, 2)},
                        {{8, 50, "y", ts::WireMarketItem{2, ts::wire_stack(2000000, 1)}}}),
    };
    for (const ts::Packet& update : updates) {
        const size_t whole = update.body().size() - 2;
        // Cutting after each byte in turn stops the reader inside every kind of field, including
        // after some listings were already read. That catches a handler that writes to the market
        // before the whole update has been read.
        for (size_t length = 1; length < whole; ++length) {
            dispatch(update, length);
            // The assertion ends the test at the first bad cut, because later cuts would be
            // compared with a market that is already changed.
            ASSERT_EQ(market_test_snapshot(market()), before) << "cut at " << length;
        }
    }
}

TEST_F(MarketPacket, ModesOutsideTheTableReadNothingMore) {
    for (const int8_t mode : {int8_t{0}, int8_t{5}, int8_t{-1}}) {
        ts::Packet packet = ts::market_update(mode);
        // The extra number gives a handler something to read by mistake. The empty output shows
        // that leaving it unread is not reported as an error.
        packet.i32(1234);
        const std::string output = dispatch(packet);
        EXPECT_EQ(output, "") << int{mode};
    }
    EXPECT_EQ(market().version, 0);
    EXPECT_EQ(market().next_slot, 10000);
}

TEST_F(MarketPacket, AResultWithoutAWindowDoesNothing) {
    dispatch(ts::market_result(true, "Sold."));
    dispatch(ts::market_notice("Hello"));
    // With a window open a result sends a refresh request. Without one nothing may go out, and the
    // version stays 0 because results don't count as market updates.
    EXPECT_TRUE(ui.host.packets.empty());
    EXPECT_EQ(market().version, 0);
}

TEST_F(MarketPacket, AFailedResultOnSellKeepsThePickAndThePrice) {
    Inventory bag;
    bag.set_slotmax(InventoryType::USE, 24);
    // The item lies in bag slot 3, yet it is picked below with 0: pick_bag_item takes a position
    // in the window's list and not a bag slot.
    bag.add_item(InventoryType::USE, 3, 2000000, false, 0, 20, "", 0);
    recording_host().inventory = &bag;
    UITradeCenter& window = open_window();
    window.update();
    window.change_tab(UITradeCenter::SELL);
    window.pick_bag_item(0);
    window.price_field().change_text("1500");
    // Requests sent while opening the window and changing the tab are thrown away, so that the
    // count below covers the result alone.
    ui.host.packets.clear();

    dispatch(ts::market_result(false, "The market is closed."));
    EXPECT_EQ(window.get_picked_item(), 2000000);
    EXPECT_EQ(window.price_field().get_text(), "1500");
    EXPECT_FALSE(window.is_message_ok());
    EXPECT_EQ(window.get_message().get_text(), "The market is closed.");
    ASSERT_EQ(ui.host.packets.size(), 1u) << "REFRESH_MINE only, no search on SELL";
    // The first two bytes are the opcode, low byte first: 8 + 1 * 256 = 264. The 6 is the
    // REFRESH_MINE mode, which has no fields.
    EXPECT_EQ(ui.host.packets[0], (std::vector<int8_t>{8, 1, 6}));

    // Only success clears the pick and the price. After a refusal the player can try again without
    // entering them anew.
    dispatch(ts::market_result(true, "Listed."));
    EXPECT_EQ(window.get_picked_item(), 0);
    EXPECT_EQ(window.price_field().get_text(), "");
    EXPECT_TRUE(window.is_message_ok());
    // The bag is a local of this test while the host outlives it, so the host's pointer must be
    // taken back before the bag is destroyed.
    recording_host().inventory = nullptr;
}

TEST_F(MarketPacket, ANoticeWhileHiddenSetsTheLineAndSendsNothing) {
    UITradeCenter& window = open_window();
    window.deactivate();
    ui.host.packets.clear();
    dispatch(ts::market_notice("Your auction ended."));
    EXPECT_EQ(window.get_message().get_text(), "Your auction ended.");
    EXPECT_TRUE(ui.host.packets.empty());

    // The packets are not cleared after this call, so the count of two below also shows that
    // making the window active sends nothing by itself.
    window.make_active();
    dispatch(ts::market_notice("Again."));
    EXPECT_EQ(ui.host.packets.size(), 2u) << "a search on BROWSE and REFRESH_MINE";
}

TEST_F(MarketPacket, TimeLeftCountsDownFromTheArrival) {
    ts::WireMarketListing auction = market_test_stack(1, 2000000, 1);
    auction.kind = 1;
    auction.seconds_left = 90;
    dispatch(ts::market_page(0, 1, 1, {auction}));
    // The reference stays good because no further page is dispatched in this test. A new page
    // would replace the list under it.
    const MarketListing& listing = market().browse.at(0);
    const struct {
        int64_t elapsed_ms;
        const char* text;
    } steps[] = {{0, "Ends in 1m"}, {30'999, "Ends in 1m"}, {31'000, "Ends in 59s"}, {89'999, "Ends in 1s"},
                 {90'000, "Ending now"}, {500'000, "Ending now"}};
    for (const auto& step : steps) {
        // Time left is counted in whole seconds since the arrival at 1'000'000. After 30'999 ms 30
        // seconds have passed and 60 remain, shown as 1m; one millisecond later 59 remain and the
        // text changes to seconds.
        market_test_now_ms = 1'000'000 + step.elapsed_ms;
        EXPECT_EQ(format_time_left(seconds_left(listing)), step.text) << step.elapsed_ms;
    }
    EXPECT_TRUE(listing.has_ended());

    // Minutes are rounded down and seconds dropped from one minute up: 3700 is one hour and 100
    // seconds, hence 1h 1m. A full hour keeps its 0m, and zero or less reads as ending.
    EXPECT_EQ(format_time_left(3700), "Ends in 1h 1m");
    EXPECT_EQ(format_time_left(3600), "Ends in 1h 0m");
    EXPECT_EQ(format_time_left(0), "Ending now");
    EXPECT_EQ(format_time_left(-5), "Ending now");
    EXPECT_EQ(format_time_left(59), "Ends in 59s");
}

TEST_F(MarketPacket, RequestsCarryTheirModeAndFields) {
    const auto bytes = [](const PacketWriter& packet) { return packet.bytes(); };
    using B = std::vector<int8_t>;
    // Numbers go out low byte first, and text after a two-byte length. The 2 takes two bytes and
    // the 4 only one, so swapping these arguments would change the packet's layout as well as its
    // meaning.
    EXPECT_EQ(bytes(TradeCenterSearchPacket("ab", 2, 4)), (B{8, 1, 1, 2, 0, 'a', 'b', 2, 0, 4}));
    // The bytes are signed, so values from 128 up look negative: 1500 is 0x05DC, and 0xDC is
    // written as -36.
    EXPECT_EQ(bytes(TradeCenterBuyPacket(0x01020304, 1500)), (B{8, 1, 2, 4, 3, 2, 1, -36, 5, 0, 0}));
    EXPECT_EQ(bytes(TradeCenterBidPacket(7, 256)), (B{8, 1, 3, 7, 0, 0, 0, 0, 1, 0, 0}));
    // The flag chooses the mode, 4 for false and 5 for true, and is not sent itself. The last
    // byte, 12 hours or 0, is present in both modes, so their layout is the same.
    EXPECT_EQ(bytes(TradeCenterListPacket(false, 2, 5, 2000000, 3, 1500, 0)),
              (B{8, 1, 4, 2, 5, 0, -128, -124, 30, 0, 3, 0, -36, 5, 0, 0, 0}));
    EXPECT_EQ(bytes(TradeCenterListPacket(true, 1, 2, 1302000, 1, 100, 12)),
              (B{8, 1, 5, 1, 2, 0, -16, -35, 19, 0, 1, 0, 100, 0, 0, 0, 12}));
    EXPECT_EQ(bytes(TradeCenterPacket(TradeCenterRequest::REFRESH_MINE)), (B{8, 1, 6}));
    EXPECT_EQ(bytes(TradeCenterCancelPacket(9)), (B{8, 1, 7, 9, 0, 0, 0}));
    EXPECT_EQ(bytes(TradeCenterSellNowPacket(9, 300)), (B{8, 1, 8, 9, 0, 0, 0, 44, 1, 0, 0}));
    EXPECT_EQ(bytes(TradeCenterTakeBackPacket(9)), (B{8, 1, 9, 9, 0, 0, 0}));
    EXPECT_EQ(bytes(TradeCenterClaimPacket(0)), (B{8, 1, 10, 0, 0, 0, 0}));

    EXPECT_EQ(trade_center_category_code(3), 4);
    EXPECT_EQ(trade_center_category_code(4), 0);
    EXPECT_EQ(trade_center_auction_hours(0), 1);
    EXPECT_EQ(trade_center_auction_hours(3), 24);
}

TEST_F(MarketPacket, ListedEquipsAreFoundInTheBrowseStoreThenTheOwnOne) {
    EXPECT_EQ(trade_center_find_equip(10001), nullptr) << "no store yet";
    dispatch(ts::market_page(0, 1, 1, {market_test_equip(1, 3)}));
    // Both updates draw from the same slot counter, so the browsed piece has 10001 and the own one
    // 10002. A slot number alone is enough to search both stores, and levels 3 and 5 show which
    // piece was found.
    dispatch(ts::market_mine({market_test_equip(2, 5)}, {}, {}));
    ASSERT_NE(trade_center_find_equip(10001), nullptr);
    EXPECT_EQ(trade_center_find_equip(10001)->get_level(), 3);
    ASSERT_NE(trade_center_find_equip(10002), nullptr);
    EXPECT_EQ(trade_center_find_equip(10002)->get_level(), 5);
    EXPECT_EQ(trade_center_find_equip(10003), nullptr);

    // The equipment tooltip shows the listed piece for its market slot.
    EquipTooltip tooltip;
    tooltip.set_equip(Tooltip::TRADECENTER, 10001);
    EXPECT_FALSE(tooltip.main_content().rows.empty());
    // A second tooltip is used so that rows from the first can't hide a failed lookup.
    EquipTooltip none;
    none.set_equip(Tooltip::TRADECENTER, 10003);
    EXPECT_TRUE(none.main_content().rows.empty());
}

}  // namespace
}  // namespace pq
