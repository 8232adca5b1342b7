#pragma once

#include "ui/framework/ui_element.h"
#include "ui/widgets/frame.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace pq {

// The side menu of one buddy: memo, group change, removal, whisper, party
// invitation and the entries not offered yet. Every entry acts on the buddy
// the menu was built for and then closes the menu.
class UIBuddyContextMenu : public UIElement {
public:
    static constexpr Type TYPE = BUDDYCONTEXTMENU;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr int16_t WIDTH = 88;

    enum Entry : uint16_t {
        MEMO = 0,
        CONVERT = 1,
        DELETE = 2,
        WHISPER = 3,
        CHAT = 4,
        MESSAGE = 5,
        PARTY = 6,
        BLOCK = 7,
        UNBLOCK = 8,
        NUM_ENTRIES = 9
    };

    // full: every entry; else only the memo and the removal.
    UIBuddyContextMenu(int32_t buddy_id, std::string name, Point<int16_t> position, bool full);

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    Type get_type() const override { return TYPE; }

private:
    int32_t buddy_id_;
    std::string name_;
    ContextMenuFrame frame_;
    std::size_t entry_count_;
};

}  // namespace pq
