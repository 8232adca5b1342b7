#pragma once

#include "app/core/settings.h"
#include "character/look/equip_slot.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/icon.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace pq {

class Inventory;

// What the player wears: eleven placed equipment slots, each showing the
// worn item's icon, with the equip tooltip of a worn item or the name of
// an empty slot under the cursor. A double-click takes an item off, a drag
// puts it into the item window; the icons change only when the server's
// answer arrives through modify.
class UIEquipInventory : public UIDragElement<PosEQINV> {
public:
    static constexpr Type TYPE = EQUIPINVENTORY;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_CLOSE = 5 };

    // The side of a slot's square.
    static constexpr int16_t SLOT_SIZE = 32;

    // The behaviour of the icon of a worn item.
    class EquipIcon : public Icon::Type {
    public:
        explicit EquipIcon(int16_t slot) : slot_(slot) {}

        // A worn item cannot be dropped on the map.
        void drop_on_stage() override;
        void drop_on_equips(int16_t equip_slot) override;
        bool drop_on_items(uint8_t tab, uint16_t equip_slot, int16_t slot, bool equip) override;
        void drop_on_bindings(Point<int16_t>, bool) override {}
        void set_count(int16_t) override {}
        Icon::IconType get_type() const override { return Icon::EQUIP; }

    private:
        int16_t slot_;
    };

    explicit UIEquipInventory(const Inventory& inventory);
    ~UIEquipInventory() override;

    void draw(float alpha) const override;
    void toggle_active() override;
    Button::State button_pressed(uint16_t buttonid) override;
    bool send_icon(const Icon& icon, Point<int16_t> cursor) override;
    void doubleclick(Point<int16_t> cursor) override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool pressed, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // After a change of the worn items: modes 0 and 3 refresh slot, mode 2
    // refreshes slot and then arg; other modes do nothing. Slots outside
    // 0..59 count as 0.
    void modify(int16_t slot, int8_t mode, int16_t arg);

    // The placed slot under a screen point; 0 when none.
    int16_t slot_at(Point<int16_t> cursor) const;
    // The name shown for an empty slot; empty for slots the window does not place.
    static std::string slot_name(int16_t slot);
    // Where a slot sits relative to the window; (0, 0) when it is not placed.
    Point<int16_t> slot_position(int16_t slot) const;
    const Icon* get_icon(int16_t slot) const;

private:
    void update_slot(int16_t slot);
    void clear_icons();

    const Inventory& inventory_;
    std::array<Point<int16_t>, EQUIP_SLOT_COUNT> slot_positions_{};
    std::array<std::unique_ptr<Icon>, EQUIP_SLOT_COUNT> icons_{};
};

}  // namespace pq
