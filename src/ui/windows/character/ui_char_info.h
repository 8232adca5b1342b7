#pragma once

#include "app/core/settings.h"
#include "character/look/char_look.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/icon.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pq {

// The information window about one character, the player's own or another
// player's: its name, its look standing, a value row from the server, the
// kind of weapon it holds, two more server values and eleven pieces of
// visible equipment. For another player it offers a party invitation, a
// sighting report to the bounty board and a report of the player. A second
// page shows the inventory of one of the player's bots (the bot page).
//
// The shown character never changes inside one window: another character
// gets a new window. Its look and equipment follow the character each step
// while it is on the map and stay as last seen when it leaves.
class UICharInfo : public UIDragElement<PosCHARINFO> {
public:
    static constexpr Type TYPE = CHARINFO;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t {
        BT_CLOSE = 0,
        BT_PARTY = 2,
        BT_SPOTTED = 10,
        BT_REPORT = 11,
        BT_TAB_FIRST = 12,  // the bot page's tabs, 12..16
        BT_TAB_LAST = 16,
    };

    static constexpr size_t EQUIP_SLOTS = 11;
    static constexpr size_t ROWS = 5;
    static constexpr size_t BOT_TABS = 5;
    static constexpr int16_t NAME_WIDTH = 110;
    static constexpr int16_t LABEL_WIDTH = 102;

    // One pet of the character, as the server describes it.
    struct PetInfo {
        int32_t item_id = 0;
        std::string name;
        int8_t first = 0;
        int16_t second = 0;
        int8_t third = 0;
    };

    // One item of a bot's list; the slot is the item's place in the bot's
    // inventory, sent back in requests.
    struct BotItem {
        int32_t item_id = 0;
        int16_t count = 0;
        int16_t slot = 0;
    };

    // What the bot page shows; a bot id of 0 means no bot data.
    struct BotInventory {
        int32_t bot_id = 0;
        std::string name;
        int32_t level = 0;
        int32_t gold = 0;
        std::array<std::vector<BotItem>, BOT_TABS> items;
    };

    class BotItemIcon;

    // Builds the window on the character and asks the server about it.
    explicit UICharInfo(int32_t character_id);
    ~UICharInfo() override;

    // Shows the window on the character: nothing when the window is open and
    // shows that character already; otherwise any other window of this type
    // is removed and a new one built. Null when the UI state builds none.
    static UICharInfo* open_for(int32_t character_id);

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    bool send_icon(const Icon& icon, Point<int16_t> cursor) override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    int32_t get_cid() const { return character_id_; }

    // The answer of the server: row 1 shows the number; for the player's own
    // id the party button is disabled.
    void update_stats(int32_t character_id, int16_t number);
    // Kept with the character; no view shows them.
    void update_pets(std::vector<PetInfo> pets, bool has_mount, std::array<int32_t, 3> mount,
                     std::vector<int32_t> wish_list);
    // Rows 3 and 4.
    void update_extra(int32_t first, int32_t second);

    // Shows the bot page with the inventory, on its last tab.
    void set_bot_inventory(BotInventory inventory);
    // Back to the character; the window takes the main view's size again.
    void leave_bot_page();
    // Rebuilds the page's icons for the current tab.
    void rebuild_bot_icons();

    // The grid cell under a point relative to the window (only inside the
    // six-line grid), or -1.
    int16_t bot_slot_at(Point<int16_t> point) const;
    // The top-left corner of a cell relative to the window, after scrolling.
    Point<int16_t> bot_slot_position(int16_t index) const;
    // The icon of the cell; null when it holds none.
    const Icon* bot_icon_at(int16_t index) const;
    // The bot's inventory type of a tab: tab + 1, and 5 for the last tab.
    static uint8_t tab_inventory_type(uint8_t tab);
    // The items a tab shows; tabs beyond the last give the first tab's list.
    const std::vector<BotItem>& tab_items(uint8_t tab) const;
    // The highest scroll offset for the current tab.
    int16_t bot_scroll_limit() const;

    // The equipment slot 0..10 whose box holds a point relative to the
    // window, or -1; the top-left corner of a slot's box.
    static int16_t equip_slot_at(Point<int16_t> point);
    static Point<int16_t> equip_slot_position(int16_t slot);

    // What the window shows, for tests.
    const Text& get_row(size_t row) const { return rows_[row]; }
    const Text& get_label(size_t slot) const { return labels_[slot]; }
    const std::string& get_equip_name(size_t slot) const { return equip_names_[slot]; }
    int32_t get_equip_id(size_t slot) const { return equip_ids_[slot]; }
    bool equips_ready() const { return equips_ready_; }
    const std::string& get_name() const { return name_; }
    bool has_look() const { return has_look_; }
    const CharLook& get_look() const { return look_; }
    bool is_other() const { return is_other_; }
    const std::string& get_party_reason() const { return party_reason_; }
    const std::vector<PetInfo>& get_pets() const { return pets_; }
    const std::vector<int32_t>& get_wish_list() const { return wish_list_; }
    bool has_mount() const { return has_mount_; }
    bool is_bot_page_shown() const { return bot_page_shown_; }
    uint8_t get_tab() const { return tab_; }
    int16_t get_scroll() const { return scroll_; }
    int32_t get_bot_id() const { return bot_.bot_id; }
    const BotInventory& get_bot_inventory() const { return bot_; }
    const Text& get_bot_name() const { return bot_name_; }
    const Text& get_bot_level() const { return bot_level_; }
    const Text& get_bot_gold() const { return bot_gold_; }
    size_t bot_icon_count() const { return bot_icons_.size(); }
    size_t button_count() const { return buttons.size(); }
    const Button* get_button(uint16_t id) const {
        const auto it = buttons.find(id);
        return it != buttons.end() ? it->second.get() : nullptr;
    }

private:
    // Stores the name and shows it in row 0, shortened with ".." to fit.
    void set_name(const std::string& name);
    void refresh_weapon_kind();
    void refresh_equips();
    void refresh_party_button();
    void refresh_bounty_button();
    bool shows_bot_page() const { return bot_page_shown_ && bot_.bot_id != 0; }
    void place_close_button();
    // Only the buttons of the view shown take the cursor.
    void enable_view_buttons();
    void draw_main(float alpha) const;
    void draw_bot_page(float alpha) const;
    Cursor::State send_bot_cursor(bool clicked, Point<int16_t> point, Cursor::State drag_state);
    // Forgets the page's icons; one being carried is dropped from the hand.
    void clear_bot_icons();

    std::vector<PetInfo> pets_;
    bool has_mount_ = false;
    std::array<int32_t, 3> mount_{};
    std::vector<int32_t> wish_list_;
    bool is_other_ = false;
    std::string party_reason_;
    bool reason_shown_ = false;
    std::array<int32_t, EQUIP_SLOTS> equip_ids_{};
    std::array<std::string, EQUIP_SLOTS> equip_names_;
    std::array<Text, EQUIP_SLOTS> labels_;
    bool equips_ready_ = false;
    std::array<Text, ROWS> rows_;
    std::string name_;
    int32_t shown_weapon_ = -1;
    int32_t character_id_;
    CharLook look_;
    bool has_look_ = false;
    // Whether the character was on the map at the last step.
    bool on_map_ = false;

    // The bot page.
    Point<int16_t> main_dimension_;
    BotInventory bot_;
    bool bot_page_shown_ = false;
    uint8_t tab_ = 0;
    Text bot_name_;
    Text bot_level_;
    Text bot_gold_;
    int16_t scroll_ = 0;
    std::array<Texture, 3> bot_backgrounds_;
    Texture empty_cell_;
    std::map<int16_t, std::unique_ptr<Icon>> bot_icons_;
};

// The kind of weapon the weapon row names: "None" for no weapon, else by the
// weapon's type: "Sword", "Staff", "Bow" or "Other".
const char* weapon_kind_text(int32_t weapon_id);

}  // namespace pq
