#pragma once

// The storage window over an inventory the test fills, with the demo's
// storage art (and a copy without the wide background), the notices' art and
// test items and NPCs in archives written once per process (the item caches
// keep what they read). The UI holds a recording state with the status
// messenger; the host records the packets.

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "character/inventory/inventory.h"
#include "ui/windows/commerce/ui_storage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

namespace storage_items {
inline constexpr int32_t SWORD = 1302000;
inline constexpr int32_t CAP = 1002000;
inline constexpr int32_t TONIC = 2000000;
inline constexpr int32_t BLUE_TONIC = 2000001;
inline constexpr int32_t STOOL = 3010000;
inline constexpr int32_t PELT = 4000000;
inline constexpr int32_t TICKET = 5210000;
}  // namespace storage_items

// NPC art of the test archive: 9100000 stands (3 frames) and says (5
// frames), 9100001 links to 9100000, 9100002 has no art, 9100004 has only a
// "stand" without pictures.
namespace storage_npcs {
inline constexpr int32_t KEEPER = 9100000;
inline constexpr int32_t LINKED = 9100001;
inline constexpr int32_t BARE = 9100002;
inline constexpr int32_t STAND_ONLY = 9100004;
}  // namespace storage_npcs

class StorageTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Builds the window, wide or (without the wide background) narrow.
    UIStorage& make_storage(bool narrow = false);
    UIStorage& storage() { return *storage_; }
    // Opens the storage of KEEPER with the gold and these stacks of the use
    // tab (and of the equip tab), then shows the tab.
    void open_with(const std::vector<UIStorage::StorageItem>& use_items, uint8_t shown_tab = 2,
                   const std::vector<UIStorage::StorageItem>& equip_items = {}, int32_t gold = 0);

    void add_item(InventoryType type, int16_t slot, int32_t id, int16_t count = 1);
    void add_equip(int16_t slot, int32_t id);

    // Window-relative mouse actions, as the UI hands them over.
    void move(Point<int16_t> relative);
    void click(Point<int16_t> relative);
    void click_button(uint16_t id);
    void double_click(Point<int16_t> relative);
    void right_click(Point<int16_t> relative);
    // The middle of a shown storage cell (by its place on screen) and of a player cell.
    Point<int16_t> storage_cell(int16_t shown_cell) const;
    Point<int16_t> player_cell(int16_t cell) const;

    // The notice shown and its text; null and empty when none is active.
    UIElement* notice();
    std::string notice_text();
    // Answers the open count prompt.
    void enter(const std::string& text);

    // Packets sent since the last call, opcode first.
    std::vector<std::vector<uint8_t>> take_packets();

    std::unique_ptr<UIFixture> ui;
    Inventory inventory;

private:
    UIStorage* storage_ = nullptr;
};

// The bytes of the storage requests: {opcode low, high, mode, fields...}.
std::vector<uint8_t> storage_take_out_request(uint8_t tab, uint8_t index);
std::vector<uint8_t> storage_store_request(int16_t slot, int32_t item, int16_t count);
std::vector<uint8_t> storage_gold_request(int32_t amount);
std::vector<uint8_t> storage_close_request();

}  // namespace pq::test
