#pragma once

// The two shop rooms over art written once per process: the room's three
// backgrounds, highlight and sold-out mark, eleven buttons in a row under
// the lists, the slider art, a tonic and a sword in the item data and a
// body for the owner's figure. The UI holds a recording state with a chat
// bar; the host records the packets.

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "ui/widgets/icon.h"
#include "ui/windows/commerce/ui_shop_room.h"
#include "ui/windows/chat/ui_chat_bar.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

namespace shop_room_items {
inline constexpr int32_t TONIC = 2000000;  // "Red Tonic"
inline constexpr int32_t SWORD = 1302000;  // "Short Sword"
}  // namespace shop_room_items

class ShopRoomTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Mouse on the room, window-relative: a move, a press and a release.
    void click(UIShopRoom& room, Point<int16_t> relative);
    void click_button(UIShopRoom& room, uint16_t id);
    void double_click(UIShopRoom& room, Point<int16_t> relative);
    // The wheel turned once over a window-relative point (up: towards the start).
    void wheel(UIShopRoom& room, Point<int16_t> relative, bool up);
    void escape(UIShopRoom& room);
    // An inventory icon of that tab, slot and count dropped on the room.
    void drop(UIShopRoom& room, uint8_t type, int16_t slot, int16_t count);
    // The window-relative middle of a list row as shown.
    static Point<int16_t> row_point(int16_t shown_row) { return {60, static_cast<int16_t>(200 + 42 * shown_row)}; }

    // The count prompt shown: its message, empty when none; an answer typed into it.
    std::string prompt();
    void enter(const std::string& text);

    // Packets sent since the last call, as bytes (opcode first).
    std::vector<std::vector<uint8_t>> take_packets();
    // The texts of the chat bar's lines added since the fixture began.
    std::vector<std::string> chat_bar_lines() const;

    // Glyph quads drawn inside a window-relative box in the last frame.
    std::vector<DrawnQuad> glyphs_in(const UIShopRoom& room, Rectangle<int16_t> box) const;

    std::unique_ptr<UIFixture> ui;
    UIChatBar* chat_bar = nullptr;
    size_t welcome_lines = 0;
};

// The bytes of a room request: the opcode 123, then the fields.
std::vector<uint8_t> room_request(std::vector<uint8_t> fields);
std::vector<uint8_t> le16(int16_t value);
std::vector<uint8_t> le32(int32_t value);

}  // namespace pq::test
