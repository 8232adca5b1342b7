#pragma once

#include "app/core/settings.h"
#include "render/animation.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/icon.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pq {

class Inventory;

// An NPC's storage: the keeper, the stored stacks of one inventory tab in a
// grid on the left and the stored gold; in the wide layout also the player's
// own items of that tab in a grid on the right, the player's character and
// gold. Every action becomes a storage request; the lists change only when
// the server's answer comes back through the entry points. One window serves
// every visit: hidden by close, shown again by reset.
class UIStorage : public UIDragElement<PosSTORAGE> {
public:
    static constexpr Type TYPE = STORAGE;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = true;

    enum Buttons : uint16_t {
        BT_GET = 0,
        BT_PUT = 1,
        BT_SORT = 2,
        BT_IN_COIN = 3,
        BT_OUT_COIN = 4,
        BT_EXIT = 5,
        // The tabs in the order of their art: equip, use, etc, setup, cash.
        TAB_EQUIP = 6,
        TAB_USE = 7,
        TAB_ETC = 8,
        TAB_SETUP = 9,
        TAB_CASH = 10,
    };

    static constexpr int16_t CELL_SIZE = 36;
    static constexpr int16_t STORAGE_COLUMNS = 4;
    // Rows of the storage grid on screen; a longer list scrolls by the wheel.
    static constexpr int16_t STORAGE_SHOWN_ROWS = 6;
    static constexpr int16_t PLAYER_COLUMNS = 16;
    static constexpr int16_t PLAYER_ROWS = 6;
    static constexpr int16_t WIDE_WIDTH = PLAYER_COLUMNS * CELL_SIZE + 186 + 10;

    // One stored stack as the server lists it.
    struct StorageItem {
        int32_t item_id = 0;
        int16_t count = 0;
        bool operator==(const StorageItem&) const = default;
    };

    // One occupied slot of the player's shown tab.
    struct PlayerItem {
        int32_t item_id = 0;
        int16_t count = 0;
        int16_t slot = 0;
        bool operator==(const PlayerItem&) const = default;
    };

    // A take-out of part of a stack: the whole stack was asked for, and once
    // it arrives what it brought beyond the wanted count goes back.
    struct GiveBack {
        int32_t item_id = 0;
        int16_t wanted = 0;
        uint8_t type = 0;
        // How many of the item the tab held when the take-out was asked for,
        // so a stack that merges with one already held gives none of those.
        int32_t held_before = 0;
    };

    // A stored stack carried by the mouse: dropped on the item window or the
    // player side, it is taken out.
    class StorageItemIcon : public Icon::Type {
    public:
        StorageItemIcon(int16_t list_index, uint8_t tab) : list_index_(list_index), tab_(tab) {}
        void drop_on_stage() override {}
        void drop_on_equips(int16_t) override {}
        bool drop_on_items(uint8_t, uint16_t, int16_t, bool) override;
        void drop_on_bindings(Point<int16_t>, bool) override {}
        void set_count(int16_t) override {}
        Icon::IconType get_type() const override { return Icon::ITEM; }

    private:
        int16_t list_index_;
        uint8_t tab_;
    };

    // A player's stack carried by the mouse: dropped on the storage side, it
    // is stored whole, without a prompt.
    class PlayerItemIcon : public Icon::Type {
    public:
        PlayerItemIcon(int16_t slot, int32_t item_id, int16_t count) : slot_(slot), item_id_(item_id), count_(count) {}
        void drop_on_stage() override {}
        void drop_on_equips(int16_t) override {}
        bool drop_on_items(uint8_t, uint16_t, int16_t, bool) override;
        void drop_on_bindings(Point<int16_t>, bool) override {}
        void set_count(int16_t) override {}
        Icon::IconType get_type() const override { return Icon::ITEM; }

    private:
        int16_t slot_;
        int32_t item_id_;
        int16_t count_;
    };

    explicit UIStorage(const Inventory& inventory);
    ~UIStorage() override;

    // The server's entry points.
    // A storage opens: the keeper's art, empty lists, the equip tab, shown.
    void reset(int32_t npc_id, uint8_t slot_count, int32_t gold);
    // Parallel lists: each listed tab's stored stacks are replaced.
    void set_items(const std::vector<uint8_t>& types, const std::vector<std::vector<StorageItem>>& lists);
    void set_items_of(uint8_t type, const std::vector<StorageItem>& items);
    void set_gold(int32_t gold) { gold_ = gold; }
    void set_slots(uint8_t slot_count) { slot_count_ = slot_count; }
    // An inventory change of that tab: pending give-backs are settled and the
    // player side reloads when the tab is shown.
    void refresh_inventory(uint8_t type);
    // The server refused a request: partial take-outs still waiting are
    // forgotten, so a later gain of the item is never stored.
    void drop_give_backs() { give_backs_.clear(); }

    // The player's actions.
    void change_tab(uint8_t type);
    void ask_gold(bool store);
    void close();
    void take_out(int16_t list_index);
    void take_out_count(int16_t list_index, int16_t count);
    void store(int16_t slot, int32_t item_id, int16_t count);

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    bool send_icon(const Icon& icon, Point<int16_t> cursor) override;
    void doubleclick(Point<int16_t> cursor) override;
    void rightclick(Point<int16_t> cursor) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Cells: window-relative points to cell indices (-1 outside a grid) and
    // back to a cell's top-left corner. A storage cell index counts from the
    // grid's first row, scrolled away or not.
    int16_t storage_cell_at(Point<int16_t> relative) const;
    int16_t player_cell_at(Point<int16_t> relative) const;
    Point<int16_t> storage_cell_origin(int16_t cell) const;
    Point<int16_t> player_cell_origin(int16_t cell) const;

    bool has_player_side() const { return player_columns_ > 0; }
    int16_t split_x() const { return split_x_; }
    uint8_t shown_tab() const { return shown_tab_; }
    int32_t gold() const { return gold_; }
    uint8_t slot_count() const { return slot_count_; }
    int32_t npc_id() const { return npc_id_; }
    const std::vector<StorageItem>& items_of(uint8_t type) const;
    const std::vector<PlayerItem>& player_items() const { return player_items_; }
    // The icons by list index (storage) and by player-item index.
    const std::vector<Icon>& storage_icons() const { return storage_icons_; }
    const std::vector<Icon>& player_icons() const { return player_icons_; }
    const std::vector<int16_t>& storage_cells() const { return storage_cells_; }
    const std::vector<int16_t>& player_cells() const { return player_cells_; }
    const std::set<int16_t>& storage_selection() const { return storage_selection_; }
    const std::set<int16_t>& player_selection() const { return player_selection_; }
    const std::vector<GiveBack>& give_backs() const { return give_backs_; }
    // The first storage row on screen.
    int16_t scroll_row() const { return scroll_row_; }
    const std::string& stored_gold_text() const { return stored_gold_label_.get_text(); }
    const std::string& player_gold_text() const { return player_gold_label_.get_text(); }
    // The archive path of the keeper's animation ("1002002.img/stand"); empty before any.
    const std::string& npc_art() const { return npc_art_; }
    const Button* get_button(uint16_t id) const;

    static uint16_t tab_button(uint8_t type);

private:
    std::vector<StorageItem>& stored_list(uint8_t type);
    void set_button_state(uint16_t id, Button::State state);
    void load_npc(int32_t npc_id);
    void build_storage_icons();
    void load_player_items();
    void build_player_icons();
    void clear_storage_icons();
    void clear_player_icons();
    void clamp_scroll();
    int16_t storage_rows() const;
    void press_get();
    void press_put();
    void ask_take_out(int16_t list_index);
    // A prompt's answer that acts on the storage only while the visit it was
    // asked in lasts: after the storage closed, or another visit began, the
    // answer sends nothing. The answer finds the window again by its type.
    std::function<void(int32_t)> visit_answer(std::function<void(UIStorage&, int32_t)> act) const;
    bool in_shown_list(int16_t list_index) const;
    void settle_give_backs(uint8_t type);
    int32_t held_count(uint8_t type, int32_t item_id) const;
    void show_cell_tooltip(Point<int16_t> relative);
    void draw_grids(Point<int16_t> origin, float alpha) const;

    const Inventory& inventory_;
    std::vector<StorageItem> equip_items_;
    std::vector<StorageItem> use_items_;
    std::vector<StorageItem> setup_items_;
    std::vector<StorageItem> etc_items_;
    std::vector<StorageItem> cash_items_;

    // The grids: icons by list index, the list index each cell shows (-1
    // none), and where each item id (storage) or slot (player) was last
    // placed, so a stack keeps its cell across rebuilds.
    std::vector<PlayerItem> player_items_;
    std::vector<Icon> storage_icons_;
    std::vector<Icon> player_icons_;
    std::vector<int16_t> storage_cells_;
    std::vector<int16_t> player_cells_;
    std::map<int32_t, int16_t> storage_memory_;
    std::map<int16_t, int16_t> player_memory_;
    int16_t scroll_row_ = 0;

    Texture gold_icon_;
    Animation npc_;
    std::string npc_art_;
    Animation selection_mark_;
    Text stored_gold_label_;
    Text player_gold_label_;
    // The amounts the labels show, so they are rebuilt only on a change.
    int64_t shown_stored_gold_ = -1;
    int64_t shown_player_gold_ = -1;
    uint8_t shown_tab_ = 1;

    std::set<int16_t> storage_selection_;
    std::set<int16_t> player_selection_;
    std::vector<GiveBack> give_backs_;
    Point<int16_t> last_cursor_;

    int32_t gold_ = 0;
    uint8_t slot_count_ = 0;
    int32_t npc_id_ = 0;
    // Counts the visits: each reset begins another.
    uint32_t visit_ = 0;

    Point<int16_t> storage_origin_{11, 102};
    Point<int16_t> player_origin_{186, 100};
    int16_t player_columns_ = PLAYER_COLUMNS;
    int16_t player_rows_ = PLAYER_ROWS;
    int16_t split_x_ = 186;
};

}  // namespace pq
