#pragma once

// The trade centre window over a bag the test fills, with the demo's trade
// centre art, the item count digits, the close button, the notices' art and
// test items in archives written once per process. The market state starts
// empty, the clock is the test's, and the host records the packets.

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "character/inventory/inventory.h"
#include "testserver/trade_centre_wire.h"
#include "ui/windows/commerce/ui_trade_center.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

namespace market_items {
// Ids of their own: the item caches keep what other tests of the program read.
inline constexpr int32_t TONIC = 2002000;  // "Red Tonic"
inline constexpr int32_t PELT = 4002000;   // "Pelt"
inline constexpr int32_t CHARM = 4002001;  // "Bound Charm", untradable
inline constexpr int32_t GIFT = 4002002;   // "Gift Box", a cash item
inline constexpr int32_t SWORD = 1302005;  // "Short Sword"
}  // namespace market_items

class TradeCentreTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Builds the window (which sends its first requests) and steps it once.
    UITradeCenter& open();
    UITradeCenter& window() { return *window_; }

    // Dispatches a market update into the state and steps the window.
    void feed(const testserver::Packet& packet);
    void add_item(InventoryType type, int16_t slot, int32_t id, int16_t count = 1);
    void add_equip(int16_t slot, int32_t id, uint8_t level = 0);

    void click_button(uint16_t id);
    // The notice shown and its text; null and empty when none is active.
    UIElement* notice();
    std::string notice_text();
    void answer(bool yes);
    void enter(const std::string& text);
    // Packets sent since the last call, bytes after nothing (opcode first).
    std::vector<std::vector<uint8_t>> take_packets();
    // A fresh frame of the window; the names of what it drew.
    std::vector<std::string> draw_names();
    // The draws of the picture named label in the last frame.
    std::vector<DrawnQuad> drawn_named(const std::string& label);

    std::unique_ptr<UIFixture> ui;
    Inventory bag;

private:
    UITradeCenter* window_ = nullptr;
};

// The buttons of a tab and of a My Trades sub-tab.
inline uint16_t tab_button(uint8_t tab) {
    return static_cast<uint16_t>(UITradeCenter::BT_TAB + tab);
}
inline uint16_t sub_tab_button(uint8_t sub_tab) {
    return static_cast<uint16_t>(UITradeCenter::BT_SUB_TAB + sub_tab);
}

// A request's bytes: {8, 1, mode, fields...}.
std::vector<uint8_t> market_request(int8_t mode, std::initializer_list<std::pair<int64_t, int>> fields = {});

testserver::WireMarketListing market_listing(int32_t id, int32_t item_id, int16_t count = 1);
testserver::WireMarketListing market_auction(int32_t id, int32_t item_id, int32_t seconds_left);
testserver::WireMarketListing market_equip(int32_t id, uint8_t level);

}  // namespace pq::test
