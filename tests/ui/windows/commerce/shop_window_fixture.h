#pragma once

// The shop window over an inventory the test fills, with the demo's shop
// art, the inventory window's tab art, the notices' art and test items in
// archives written once per process (the item caches keep what they read).
// The UI holds a recording state with the status messenger; the host
// records the packets and sounds.

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "character/inventory/inventory.h"
#include "character/look/char_look.h"
#include "ui/windows/commerce/ui_shop.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

namespace shop_items {
inline constexpr int32_t SWORD = 1302000;
inline constexpr int32_t CAP = 1002000;
inline constexpr int32_t TONIC = 2000000;      // "Red Tonic"
inline constexpr int32_t BLUE_TONIC = 2000001; // "Blue Tonic"
inline constexpr int32_t STOOL = 3010000;
inline constexpr int32_t PELT = 4000000;       // "Pelt", price 7
inline constexpr int32_t TOKEN = 4310000;      // a currency item, "Token"
inline constexpr int32_t TICKET = 5210000;
inline constexpr int32_t LONG_NAME = 4000001;  // 27 bytes
inline constexpr int32_t LONGER_NAME = 4000002;  // 30 bytes
inline constexpr int32_t WIDE_NAME = 4000003;  // a two-byte character over byte 28
inline constexpr int32_t UNKNOWN = 4999999;    // no data
}  // namespace shop_items

// NPC art of the test archive: 9000000 stands (3 frames) and says (5
// frames), 9000001 links to 9000000, 9000002 has no art, 9000003 has two
// animations of 2 frames ("a" then "b").
namespace shop_npcs {
inline constexpr int32_t KEEPER = 9000000;
inline constexpr int32_t LINKED = 9000001;
inline constexpr int32_t BARE = 9000002;
inline constexpr int32_t TIED = 9000003;
}  // namespace shop_npcs

class ShopTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Builds the shop (with the category art missing its "etc" picture when asked).
    UIShop& make_shop(bool without_etc_tab = false);
    UIShop& shop() { return *shop_; }
    // A shop opened for KEEPER with goods of (item, price) at the given buy limit.
    void open_with(const std::vector<int32_t>& items, int32_t price = 10, int16_t limit = 0);

    void add_item(InventoryType type, int16_t slot, int32_t id, int16_t count = 1);
    void add_equip(int16_t slot, int32_t id);

    // Mouse on the shop, window-relative: a move then a press, as the UI
    // hands them over.
    void move(Point<int16_t> relative);
    void click(Point<int16_t> relative);
    void click_button(uint16_t id);
    Point<int16_t> buy_row(int16_t row) const { return {40, static_cast<int16_t>(140 + 42 * row)}; }
    Point<int16_t> sell_row(int16_t row) const { return {320, static_cast<int16_t>(140 + 42 * row)}; }

    // The notice shown and its text; null and empty when none is active.
    UIElement* notice();
    std::string notice_text();
    // Answers the open notice: a yes/no with yes or no, a count prompt with text.
    void answer(bool yes);
    void enter(const std::string& text);

    std::vector<std::string> status_lines();
    // Packets sent since the last call, as bytes after the opcode (opcode first).
    std::vector<std::vector<uint8_t>> take_packets();

    std::unique_ptr<UIFixture> ui;
    Inventory inventory;
    CharLook look;

private:
    UIShop* shop_ = nullptr;
};

// The bytes of a shop request: {opcode low, high, fields...}.
std::vector<uint8_t> shop_request(int8_t mode, int16_t slot, int32_t item, int16_t count);
std::vector<uint8_t> shop_leave();

}  // namespace pq::test
