#pragma once

#include "app/core/settings.h"
#include "character/inventory/inventory_type.h"
#include "render/animation.h"
#include "render/range.h"
#include "render/solid_shapes.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/charset.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/slider.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace pq {

class Inventory;

// The player's item window: the five item tabs as a grid of item icons, the
// gold, a small view that scrolls over rows of four and a full view of all
// 128 slots, the gather or sort button and the newest-item marker. It only
// asks the server; the icons follow the server's answers through modify.
class UIItemInventory : public UIDragElement<PosINV> {
public:
    static constexpr Type TYPE = ITEMINVENTORY;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t {
        BT_CLOSE = 0,
        BT_TAB_EQUIP = 1,
        BT_TAB_USE = 2,
        BT_TAB_ETC = 3,
        BT_TAB_SETUP = 4,
        BT_TAB_CASH = 5,
        BT_COIN_SM = 6,
        BT_POINT_SM = 7,
        BT_GATHER_SM = 8,
        BT_SORT_SM = 9,
        BT_FULL_SM = 10,
        BT_SMALL_SM = 11,
        BT_POT_SM = 12,
        BT_UPGRADE_SM = 13,
        BT_APPRAISE_SM = 14,
        BT_EXTRACT_SM = 15,
        BT_DISASSEMBLE_SM = 16,
        BT_TOAD_SM = 17,
        BT_COIN = 18,
        BT_POINT = 19,
        BT_GATHER = 20,
        BT_SORT = 21,
        BT_FULL = 22,
        BT_SMALL = 23,
        BT_POT = 24,
        BT_UPGRADE = 25,
        BT_APPRAISE = 26,
        BT_EXTRACT = 27,
        BT_DISASSEMBLE = 28,
        BT_TOAD = 29,
    };

    static constexpr int16_t MAX_SLOT = 128;
    static constexpr int16_t SMALL_SLOTS = 24;
    static constexpr int16_t MIN_ROWS = 6;
    // The largest gold amount one drop asks for.
    static constexpr int32_t GOLD_DROP_MAX = 50000;
    static constexpr int32_t GOLD_DROP_MIN = 10;

    // The behaviour of an item icon (item_icon.h).
    class ItemIcon;

    explicit UIItemInventory(const Inventory& inventory);
    ~UIItemInventory() override;

    void draw(float alpha) const override;
    void update() override;
    void toggle_active() override;
    Button::State button_pressed(uint16_t buttonid) override;
    bool send_icon(const Icon& icon, Point<int16_t> cursor) override;
    void doubleclick(Point<int16_t> cursor) override;
    // A flask in the use tab opens its filling window.
    void rightclick(Point<int16_t> cursor) override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool pressed, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // After an inventory change: modes 0 new item, 1 count down, 2 moved to
    // slot value, 3 removed, 4 count up; slots of 0 or less are ignored.
    void modify(InventoryType type, int16_t slot, int8_t mode, int16_t value);
    // After a gather result (true) or a sort result (false).
    void set_sort(bool gather_done);
    // Forgets the newest-item marker.
    void clear_new();
    // Shows a tab as its tab button would.
    void change_tab(InventoryType type);

    // Whether the player may wear the equip-tab item in that slot; a level
    // too low says so in a notice.
    bool can_wear(int16_t slot) const;
    // The gold drop prompt (or the notice that there is too little gold).
    void show_gold_drop();

    // The slot under a window-relative point that the view shows; 0 when none.
    int16_t slot_at(Point<int16_t> point) const;
    // Where a slot's icon is drawn, relative to the window.
    Point<int16_t> slot_position(int16_t slot) const;
    bool is_shown(int16_t slot) const;

    const Inventory& get_inventory() const { return inventory_; }
    InventoryType get_tab() const { return tab_; }
    bool is_full() const { return full_; }
    bool is_gather_done() const { return gather_done_; }
    int16_t get_rows() const { return rows_; }
    Range get_shown_range() const;
    InventoryType get_new_tab() const { return new_tab_; }
    int16_t get_new_slot() const { return new_slot_; }
    const Icon* get_icon(int16_t slot) const;
    std::size_t icon_count() const { return icons_.size(); }
    const Text& get_gold_label() const { return gold_label_; }
    const Slider& get_slider() const { return slider_; }
    Button* get_button(uint16_t id) const;
    // The button of a tab and the tab of a button (equip, use, etc, setup, cash).
    static uint16_t button_of_tab(InventoryType type);
    static InventoryType tab_of_button(uint16_t buttonid);
    // The gold amount with a comma before every third digit from the right.
    static std::string format_gold(int64_t gold);
    // A flask's fill as drawn: 0 at most, the number up to 9999, else thousands and "k".
    static std::string format_flask_fill(int32_t amount);

private:
    void set_full(bool full);
    void load_icons();
    void update_slot(int16_t slot);
    void count_rows();
    void scroll_rows(bool upwards);
    Button::State show_tab(InventoryType type);
    void clear_tooltip() const;
    Point<int16_t> gold_drop_point() const;
    void use_item_at(int16_t slot, int32_t item_id);
    void use_cash_item(int16_t slot, int32_t item_id);
    void send_gather() const;
    void send_sort() const;

    const Inventory& inventory_;
    Animation new_slot_anim_;
    Animation new_tab_anim_;
    Texture ammo_marker_;
    Texture locked_slot_;
    Text gold_label_;
    Text drop_label_;
    ColorBox drop_box_;
    Texture drop_texture_;
    Slider slider_;
    std::map<int16_t, std::unique_ptr<Icon>> icons_;
    std::map<InventoryType, Range> shown_range_;
    InventoryType tab_ = InventoryType::EQUIP;
    InventoryType new_tab_ = InventoryType::NONE;
    int16_t rows_ = MIN_ROWS;
    int16_t new_slot_ = 0;
    bool skip_tooltip_ = false;
    bool gather_done_ = false;
    bool full_ = false;
    bool gold_latch_ = false;
    bool drop_latch_ = false;
    std::array<Texture, 3> small_bg_;
    std::array<Texture, 3> full_bg_;
    Point<int16_t> small_size_;
    Point<int16_t> full_size_;
    Charset flask_digits_;
    Texture flask_auto_tag_;
};

}  // namespace pq
