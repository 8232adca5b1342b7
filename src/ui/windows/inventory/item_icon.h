#pragma once

#include "character/inventory/inventory_type.h"
#include "ui/widgets/icon.h"
#include "ui/windows/inventory/ui_item_inventory.h"

#include <cstdint>
#include <memory>

namespace pq {

// What an item of the item window does when it is dropped on the map (drop
// it), on the equipment window (wear it, or use a scroll or stone on a worn
// item), on another slot of its tab (move it, or fill a flask) or on a key
// (bind it).
class UIItemInventory::ItemIcon : public Icon::Type {
public:
    ItemIcon(UIItemInventory& parent, InventoryType source_tab, int16_t equip_slot, int16_t slot, int32_t item_id,
             int16_t count, bool untradable, bool cash);

    // The icon of the item in slot s of tab t, as the window shows it.
    static std::unique_ptr<Icon> make(UIItemInventory& parent, const Inventory& inventory, InventoryType tab,
                                      int16_t slot);

    void drop_on_stage() override;
    void drop_on_equips(int16_t equip_slot) override;
    bool drop_on_items(uint8_t tab, uint16_t equip_slot, int16_t slot, bool equip) override;
    // Items of the use and setup tabs bind to (or unbind from) the key under
    // the cursor of the key configuration window.
    void drop_on_bindings(Point<int16_t> cursor, bool remove) override;
    void set_count(int16_t count) override { count_ = count; }
    Icon::IconType get_type() const override { return Icon::ITEM; }
    int16_t get_slot() const override { return slot_; }
    uint8_t get_inventory_type() const override { return static_cast<uint8_t>(source_tab_); }
    int32_t get_action_id() const override { return item_id_; }

private:
    void drop_stone(int16_t worn_slot) const;
    void drop_reforge_scroll(int16_t worn_slot) const;
    // A potion dropped on a flask of the use tab opens the filling window,
    // or says which potions the flask takes; false when this is no such drop.
    bool drop_on_flask(int16_t slot) const;

    UIItemInventory* parent_;
    InventoryType source_tab_;
    int16_t equip_slot_;
    int16_t slot_;
    int32_t item_id_;
    int16_t count_;
    bool untradable_;
    bool cash_;
};

// The chance in percent that a reforge succeeds: Etc.nx
// QuillBalance.img/reforgeSuccess clamped to 0..100, 60 when it is missing.
int32_t reforge_success_chance();

}  // namespace pq
