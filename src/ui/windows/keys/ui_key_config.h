#pragma once

#include "app/core/settings.h"
#include "character/inventory/inventory_type.h"
#include "data/nx/nx_node.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/keys/key_layouts.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace pq {

class Inventory;
class Keyboard;
class SkillBook;

// The key configuration: a keyboard picture with one slot per configurable
// key and a palette of actions below it. Icons are dragged from the palette,
// from other keys, from the skill book and from the item window onto keys,
// and off the keyboard to unbind them. Every change is made on a staged copy
// of the key map; OK sends the changed keys to the server and applies them
// to the UI's keyboard at the same moment. A right-click on a skill or item
// key shows or hides it on the status bar's quick slots (QuickBar.txt), at
// once and outside the staged copy.
class UIKeyConfig : public UIDragElement<PosKEYCONFIG> {
public:
    static constexpr Type TYPE = KEYCONFIG;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t {
        BT_CANCEL = 1,
        BT_DEFAULT = 2,
        BT_DELETE = 3,
        BT_QUICKSLOT = 4,
        BT_OK = 5,
        BT_TAB_FULL = 6,
        BT_TAB_LAPTOP = 7,
    };

    static constexpr int16_t FULL_WIDTH = 774;
    static constexpr int16_t LAPTOP_WIDTH = 624;
    static constexpr int16_t HEIGHT = 398;
    // Window-relative y from which a dropped icon is unbound.
    static constexpr int16_t PALETTE_TOP = 274;
    // OK and Cancel move this far left in the laptop picture.
    static constexpr int16_t LAPTOP_BUTTON_SHIFT = 150;

    // The behaviour of the icons this window makes (MappingIcon for keys of
    // every kind, CountableMappingIcon for items), in mapping_icon.h.
    class MappingIcon;
    class CountableMappingIcon;

    UIKeyConfig(const Inventory& inventory, const SkillBook& skillbook);
    ~UIKeyConfig() override;

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    // Every icon dropped here is consumed: below the keyboard it is unbound,
    // on a key bound there.
    bool send_icon(const Icon& icon, Point<int16_t> cursor) override;
    void rightclick(Point<int16_t> cursor) override;
    Cursor::State send_cursor(bool pressed, Point<int16_t> cursor) override;
    // Escape closes, asking first when there are unsaved changes.
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Binds the mapping to the key under the cursor in the staged map,
    // moving it away from the key it was dragged from.
    void bind(Point<int16_t> cursor, KeyMapping mapping);
    // Removes the mapping from a key of the staged map; key -1 means the key
    // its icon was dragged from.
    void unbind(KeyMapping mapping, int32_t key);
    // Adds delta to the count shown on the icon of the item in that slot.
    void update_item_count(InventoryType tab, int16_t slot, int16_t delta);
    // Hides the window and throws the staged changes away.
    void close();
    // Sends the changed keys and applies them to the keyboard.
    void save();
    void reset_to_default();
    void clear_bindings();
    // The key whose slot centre is nearest to the cursor, within 25 pixels;
    // 108 when none is.
    uint8_t key_at(Point<int16_t> cursor) const;

    const std::map<int32_t, KeyMapping>& get_staged_keys() const { return staged_keys_; }
    bool is_dirty() const { return dirty_; }
    bool is_laptop() const { return laptop_; }
    // The action's palette icon is shown (it has one and is not bound).
    bool is_palette_icon_shown(int32_t action) const;
    // The icon a bound item or skill shows; null when there is none.
    const Icon* get_item_icon(int32_t item_id) const;
    const Icon* get_skill_icon(int32_t skill_id) const;
    // Window-relative top-left corners of a key's slot and an action's cell.
    Point<int16_t> key_slot(int32_t code) const;
    Point<int16_t> palette_cell(int32_t action) const;
    const Button* get_button(uint16_t id) const;

private:
    void apply_layout();
    Button::State switch_layout(bool laptop);
    int32_t find_key(KeyMapping mapping, int32_t preferred) const;
    void erase_key(int32_t key);
    bool is_palette_mapping(KeyMapping mapping) const;
    bool is_bound_action(int32_t action) const;
    // The icon a staged key shows; null when it shows none.
    Icon* icon_of(KeyMapping mapping) const;
    std::unique_ptr<Icon> make_item_icon(KeyMapping mapping) const;
    std::unique_ptr<Icon> make_skill_icon(KeyMapping mapping) const;
    std::unique_ptr<Icon> make_macro_icon(KeyMapping mapping) const;
    void load_action_icons();
    void load_item_icons();
    void load_skill_icons();
    void load_macro_icons();
    void load_bound_actions();
    // An icon leaving the window lives on until the next update step: it may
    // be the one whose drop is running, and it stops being the dragged one.
    void retire(std::unique_ptr<Icon> icon);
    void retire_all(std::map<int32_t, std::unique_ptr<Icon>>& icons);
    void reload_from_keyboard();

    const Inventory* inventory_;
    const SkillBook* skillbook_;
    bool dirty_ = false;
    Keyboard* keyboard_;
    NxNode icon_source_;
    NxNode background_;
    NxNode background_laptop_;
    bool laptop_ = false;
    Texture eye_on_;
    Texture eye_off_;
    Text hint_;
    key_layouts::KeySlots key_slots_{};
    std::array<std::unique_ptr<Icon>, key_layouts::ACTION_COUNT> action_icons_;
    key_layouts::PalettePositions palette_positions_{};
    std::map<int32_t, std::unique_ptr<Icon>> item_icons_;
    std::map<int32_t, std::unique_ptr<Icon>> skill_icons_;
    std::map<int32_t, std::unique_ptr<Icon>> macro_icons_;
    std::vector<KeyMapping> palette_mappings_;
    std::vector<int32_t> bound_actions_;
    std::map<int32_t, KeyMapping> staged_keys_;
    int32_t drag_source_key_ = key_layouts::NO_KEY;
    std::map<int32_t, KeyMapping> default_keys_;
    std::vector<std::unique_ptr<Icon>> retired_icons_;
};

}  // namespace pq
