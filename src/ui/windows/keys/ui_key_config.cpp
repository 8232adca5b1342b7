/*
 * Edits a private copy of the key bindings and hands the differences to the server and the
 * keyboard on save. A drag starts in send_cursor, from a key or from the palette; the drop arrives
 * at send_icon, passes through the icon's drop handler and comes back as bind or unbind. Those two
 * update staged_keys_, the icon maps, bound_actions_ and dirty_ together, while drag_source_key_
 * carries the origin from the start of the drag to its drop. Icons taken out of use wait in
 * retired_icons_ until the next update.
 */
#include "ui/windows/keys/ui_key_config.h"

#include "app/core/configuration.h"
#include "app/core/rectangle.h"
#include "character/inventory/inventory.h"
#include "character/social/skill_book.h"
#include "data/cache/item_data.h"
#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/tooltip.h"
#include "ui/framework/ui.h"
#include "ui/widgets/button.h"
#include "ui/widgets/key_codes.h"
#include "ui/widgets/keyboard.h"
#include "ui/windows/keys/key_config_requests.h"
#include "ui/windows/keys/mapping_icon.h"
#include "ui/windows/keys/quick_bar_layout.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace pq {

namespace {
namespace key_config_window {

using key_layouts::NO_KEY;

// Only the starting value; apply_layout sets the drag area to the width of the chosen picture.
constexpr Point<int16_t> DRAG_AREA(480, 20);
// A slot's centre lies this far right of and below its top-left corner.
constexpr int16_t SLOT_CENTRE = 16;
// Squared reach of a slot: 25 pixels, exclusive.
constexpr int64_t KEY_REACH_SQUARED = 625;
constexpr Point<int16_t> EYE_OFFSET(17, 2);
constexpr Point<int16_t> LEGEND_EYE(150, 266);
constexpr Point<int16_t> LEGEND_TEXT(169, 264);
constexpr Point<int16_t> PALETTE_ICON_INSET(1, 1);

constexpr const char* HINT = "= on the quick slot bar. Right-click a key to show / hide it.";
constexpr const char* DEFAULT_QUESTION = "Reset keys to default? Skills will be removed.";
constexpr const char* CLEAR_QUESTION = "Would you like to clear all key bindings?";
constexpr const char* SAVE_QUESTION = "Do you want to save your changes?";

bool is_skill_or_item(KeyMapping mapping) {
    return mapping.type == KeyType::SKILL || mapping.type == KeyType::ITEM;
}

// The keyboard's bindings; keys it holds as {NONE, 0} (unbound) are left out.
std::map<int32_t, KeyMapping> bound_keys_of(const Keyboard& keyboard) {
    std::map<int32_t, KeyMapping> keys = keyboard.get_game_keys();
    std::erase_if(keys, [](const auto& entry) { return entry.second.type == KeyType::NONE; });
    return keys;
}

// Icons count in 16 bits: a stack total of 40000 becomes 32767 instead of wrapping to a negative
// number.
int16_t clamp_count(int64_t count) {
    return static_cast<int16_t>(
        std::clamp<int64_t>(count, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// Null when the window no longer exists, which the answers to the question dialogs have to allow
// for.
UIKeyConfig* open_window() {
    return UI::get().get_element<UIKeyConfig>();
}

}  // namespace key_config_window
}  // namespace

// The order matters: apply_layout needs the buttons and backgrounds, centring needs the dimension
// it sets, and the icon loaders need the staged keys and palette positions.
UIKeyConfig::UIKeyConfig(const Inventory& inventory, const SkillBook& skillbook)
    : UIDragElement<PosKEYCONFIG>(key_config_window::DRAG_AREA), inventory_(&inventory), skillbook_(&skillbook) {
    using namespace key_config_window;
    default_keys_ = key_layouts::default_keys();
    keyboard_ = &UI::get().get_keyboard();
    staged_keys_ = bound_keys_of(*keyboard_);

    const NxNode source = nx_ui["UIWindow2.img"]["KeyConfig"];
    icon_source_ = source["icon"];
    background_ = source["backgrnd"];
    background_laptop_ = source["backgrndLaptop"];

    const NxNode tabs = source["Tab"];
    buttons[BT_TAB_FULL] = std::make_unique<TwoSpriteButton>(tabs["disabled"]["0"], tabs["enabled"]["0"]);
    buttons[BT_TAB_LAPTOP] = std::make_unique<TwoSpriteButton>(tabs["disabled"]["1"], tabs["enabled"]["1"]);
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(source["BtCancel"]);
    buttons[BT_DEFAULT] = std::make_unique<PelkoButton>(source["BtDefault"]);
    buttons[BT_DELETE] = std::make_unique<PelkoButton>(source["BtDelete"]);
    buttons[BT_QUICKSLOT] = std::make_unique<PelkoButton>(source["BtQuickSlot"]);
    buttons[BT_OK] = std::make_unique<PelkoButton>(source["BtOK"]);
    // Kept inactive; button_pressed has no case of its own for it.
    buttons[BT_QUICKSLOT]->set_active(false);

    eye_on_ = Texture(source["eye"]["on"]);
    eye_off_ = Texture(source["eye"]["off"]);
    hint_ = Text(Text::REGULAR_11, Text::LEFT, Text::DARK_SLATE, HINT);

    // A stored value other than exactly Laptop selects the full picture.
    laptop_ = Configuration::get<KeyConfigLayout>().get_string() == "Laptop";
    apply_layout();

    const Point<int16_t> screen = ui_screen_size();
    position = {static_cast<int16_t>((screen.x() - dimension.x()) / 2),
                static_cast<int16_t>((screen.y() - HEIGHT) / 2)};

    key_slots_ = key_layouts::load_key_slots();
    palette_positions_ = key_layouts::load_palette_positions();
    palette_mappings_ = key_layouts::load_palette_mappings();
    load_action_icons();
    load_item_icons();
    load_skill_icons();
    load_macro_icons();
    load_bound_actions();
}

UIKeyConfig::~UIKeyConfig() = default;

// Depends on laptop_ alone and can be run again at will, but the four buttons it touches must
// exist already.
void UIKeyConfig::apply_layout() {
    const int16_t width = laptop_ ? LAPTOP_WIDTH : FULL_WIDTH;
    dimension = {width, HEIGHT};
    drag_area = {width, 20};
    sprites.clear();
    // Without laptop art the full background is used, while the width and the button shift stay
    // those of the laptop layout.
    sprites.emplace_back(laptop_ && background_laptop_.exists() ? background_laptop_ : background_);
    const Point<int16_t> shift(laptop_ ? static_cast<int16_t>(-LAPTOP_BUTTON_SHIFT) : int16_t{0}, 0);
    buttons[BT_OK]->set_position(shift);
    buttons[BT_CANCEL]->set_position(shift);
    buttons[BT_TAB_FULL]->set_state(laptop_ ? Button::NORMAL : Button::PRESSED);
    buttons[BT_TAB_LAPTOP]->set_state(laptop_ ? Button::PRESSED : Button::NORMAL);
}

// Returns PRESSED on both paths, because the clicked tab is the chosen one afterwards and has to
// look so.
Button::State UIKeyConfig::switch_layout(bool laptop) {
    if (laptop == laptop_)
        return Button::PRESSED;
    // Read before apply_layout overwrites the dimension. A picture 100 pixels narrower moves the
    // window 50 pixels to the right.
    const int16_t old_width = dimension.x();
    laptop_ = laptop;
    // The tooltip may belong to a keypad key that the new picture does not show.
    UI::get().clear_tooltip(Tooltip::KEYCONFIG);
    apply_layout();
    // The window keeps its middle, and stays there when shown again.
    position = {static_cast<int16_t>(position.x() + (old_width - dimension.x()) / 2), position.y()};
    home_position = position;
    placed_screen_size = ui_screen_size();
    placed = true;
    (void)Configuration::get<KeyConfigLayout>().set_string(laptop_ ? "Laptop" : "Full");
    return Button::PRESSED;
}

void UIKeyConfig::update() {
    // Icons retired since the last update are destroyed here, when the drop handler that may have
    // retired them has returned.
    retired_icons_.clear();
    UIDragElement<PosKEYCONFIG>::update();
}

// Takes an icon out of use without destroying it yet, because the call may come from that icon's
// own drop handler. Null is accepted, so the loaders can pass a map slot that was just created.
void UIKeyConfig::retire(std::unique_ptr<Icon> icon) {
    if (!icon)
        return;
    // The UI must let go of the pointer first, or it could go on dragging an icon that the next
    // update destroys.
    UI::get().clear_dragged_icon(icon.get());
    retired_icons_.push_back(std::move(icon));
}

// Moving the icons out leaves null pointers in the map, so the map is cleared straight after.
void UIKeyConfig::retire_all(std::map<int32_t, std::unique_ptr<Icon>>& icons) {
    for (auto& [id, icon] : icons)
        retire(std::move(icon));
    icons.clear();
}

// Returns the shown key whose slot centre is nearest to the cursor, or NO_KEY when none is in
// reach. For a slot at (20, 50) the centre is (36, 66): a cursor at (50, 66) in the window gives
// 14 * 14 = 196 and hits, one at (61, 66) gives 625 and misses.
uint8_t UIKeyConfig::key_at(Point<int16_t> cursor) const {
    using namespace key_config_window;
    const Point<int16_t> origin = get_position();
    // 32-bit differences: squared 16-bit ones wrap past 181 pixels.
    int64_t best = KEY_REACH_SQUARED;
    int32_t best_key = NO_KEY;
    for (int32_t key = 0; key < key_layouts::KEY_COUNT; ++key) {
        if (!key_layouts::has_slot(key_slots_, key, laptop_))
            continue;
        const Point<int16_t> slot = key_slots_[static_cast<size_t>(key)];
        const int64_t dx = int64_t{cursor.x()} - origin.x() - (slot.x() + SLOT_CENTRE);
        const int64_t dy = int64_t{cursor.y()} - origin.y() - (slot.y() + SLOT_CENTRE);
        const int64_t distance = dx * dx + dy * dy;
        // Strictly less, so of two slots equally near, the lower key code wins.
        if (distance < best) {
            best = distance;
            best_key = key;
        }
    }
    // The largest possible value is NO_KEY, 108, so the narrowing loses nothing.
    return static_cast<uint8_t>(best_key);
}

// Finds a staged key that holds the mapping, trying the preferred one first because the same
// mapping may sit on several keys. Otherwise the lowest code wins, and -1 means none. A preferred
// value of -1 or NO_KEY is out of range and simply skipped.
int32_t UIKeyConfig::find_key(KeyMapping mapping, int32_t preferred) const {
    if (preferred >= 0 && preferred < key_layouts::KEY_COUNT) {
        if (auto it = staged_keys_.find(preferred); it != staged_keys_.end() && it->second == mapping)
            return preferred;
    }
    for (const auto& [key, staged] : staged_keys_)
        if (staged == mapping)
            return key;
    return -1;
}

// A modifier key and its twin are bound as one, so both entries go together; a negative twin means
// that the key has none.
void UIKeyConfig::erase_key(int32_t key) {
    staged_keys_.erase(key);
    if (const int32_t twin = key_codes::modifier_twin(key); twin >= 0)
        staged_keys_.erase(twin);
}

// Compares whole mappings, so an item or skill does not pass merely because its id equals a
// palette action.
bool UIKeyConfig::is_palette_mapping(KeyMapping mapping) const {
    return std::find(palette_mappings_.begin(), palette_mappings_.end(), mapping) != palette_mappings_.end();
}

bool UIKeyConfig::is_bound_action(int32_t action) const {
    return std::find(bound_actions_.begin(), bound_actions_.end(), action) != bound_actions_.end();
}

// Puts the mapping on the key under the cursor: the key's old binding is removed, then the mapping
// is taken off the key it came from, then it is stored here and on the modifier twin. A drop
// outside the reach of a slot changes nothing.
void UIKeyConfig::bind(Point<int16_t> cursor, KeyMapping mapping) {
    using namespace key_config_window;
    const int32_t key = key_at(cursor);
    // Copied now, because the unbind of the old binding below resets drag_source_key_.
    const int32_t source = drag_source_key_;
    if (key == NO_KEY)
        return;

    const auto [entry, added] = staged_keys_.try_emplace(key, KeyMapping{});
    // A copy, not a reference: unbind erases the entry that it would refer to.
    const KeyMapping old = entry->second;
    // Dropping a binding back on its own key is no change and must not set dirty_; an entry added
    // just for the comparison is taken out again.
    if (old == mapping) {
        if (added)
            staged_keys_.erase(key);
        return;
    }
    // Also removes the empty entry just added.
    unbind(old, key);

    // Comes after the unbind, which may have removed an action from this same list.
    if (is_palette_mapping(mapping) && !is_bound_action(mapping.action))
        bound_actions_.push_back(mapping.action);

    // Makes the drop a move instead of a copy: a skill dragged from key 20 to key 30 leaves 20
    // before it is stored on 30. The source key is preferred, so another key with the same mapping
    // is not emptied in its place.
    if (const int32_t previous = find_key(mapping, source); previous >= 0)
        erase_key(previous);
    drag_source_key_ = NO_KEY;

    staged_keys_[key] = mapping;
    if (const int32_t twin = key_codes::modifier_twin(key); twin >= 0)
        staged_keys_[twin] = mapping;

    // A binding that only moved still has its icon, so one is made just when the map has none for
    // this id.
    switch (mapping.type) {
    case KeyType::ITEM:
        if (!item_icons_.count(mapping.action))
            item_icons_[mapping.action] = make_item_icon(mapping);
        break;
    case KeyType::SKILL:
        if (!skill_icons_.count(mapping.action))
            skill_icons_[mapping.action] = make_skill_icon(mapping);
        break;
    case KeyType::MACRO:
        if (!macro_icons_.count(mapping.action))
            macro_icons_[mapping.action] = make_macro_icon(mapping);
        break;
    default:
        break;
    }
    dirty_ = true;
}

// Takes the mapping off one key and its twin. A negative key stands for the key where the current
// drag began, which is what the mapping icons pass.
void UIKeyConfig::unbind(KeyMapping mapping, int32_t key) {
    using namespace key_config_window;
    if (key < 0)
        key = drag_source_key_;
    // Reset even when nothing is found below, so the origin of a finished drag cannot leak into
    // the next one.
    drag_source_key_ = NO_KEY;

    // May be another key than the one given, if that key does not hold the mapping; with no holder
    // at all the staged keys and dirty_ stay as they are.
    const int32_t found = find_key(mapping, key);
    if (found < 0)
        return;
    if (is_palette_mapping(mapping)) {
        if (auto it = std::find(bound_actions_.begin(), bound_actions_.end(), mapping.action);
            it != bound_actions_.end())
            bound_actions_.erase(it);
    }
    erase_key(found);

    // Only item and skill icons are dropped with their binding; a macro icon stays in its map and
    // serves the next bind of that macro.
    std::map<int32_t, std::unique_ptr<Icon>>* icons = nullptr;
    if (mapping.type == KeyType::ITEM)
        icons = &item_icons_;
    else if (mapping.type == KeyType::SKILL)
        icons = &skill_icons_;
    if (icons != nullptr) {
        if (auto it = icons->find(mapping.action); it != icons->end()) {
            retire(std::move(it->second));
            icons->erase(it);
        }
    }
    dirty_ = true;
}

// The item is identified through the inventory slot, so the slot must hold it at the time of the
// call. Items without an icon here are ignored.
void UIKeyConfig::update_item_count(InventoryType tab, int16_t slot, int16_t delta) {
    using namespace key_config_window;
    const int32_t item_id = inventory_->get_item_id(tab, slot);
    // Added in 64 bits and then clamped: 32760 + 10 gives 32767, where a 16-bit sum would wrap to
    // -32766.
    if (auto it = item_icons_.find(item_id); it != item_icons_.end() && it->second)
        it->second->set_count(clamp_count(int64_t{it->second->get_count()} + delta));
}

// Replaces the staged keys and makes icons for them, but removes no icon of a binding that is
// gone; close clears those maps beforehand.
void UIKeyConfig::reload_from_keyboard() {
    using namespace key_config_window;
    staged_keys_ = bound_keys_of(*keyboard_);
    load_item_icons();
    load_skill_icons();
    load_macro_icons();
    load_bound_actions();
}

// Throws away unsaved edits by staging the keyboard's bindings again, so the window is ready to be
// shown once more. dirty_ is reset last because clear_bindings sets it.
void UIKeyConfig::close() {
    UI::get().clear_tooltip(Tooltip::KEYCONFIG);
    deactivate();
    clear_bindings();
    reload_from_keyboard();
    dirty_ = false;
}

// Empties the staged copy only; the keyboard keeps its bindings until save.
void UIKeyConfig::clear_bindings() {
    retire_all(item_icons_);
    retire_all(skill_icons_);
    bound_actions_.clear();
    staged_keys_.clear();
    dirty_ = true;
}

// Puts the default bindings over the staged ones. Skills go, and so do default mappings wherever
// they sit, since an action moved to key 40 would otherwise be on that key and on its default one.
// Other bindings, such as items, stay unless a default needs their key.
void UIKeyConfig::reset_to_default() {
    // Built on a copy, because clear_bindings below empties staged_keys_.
    std::map<int32_t, KeyMapping> work = staged_keys_;
    std::erase_if(work, [this](const auto& entry) {
        const KeyMapping mapping = entry.second;
        if (mapping.type == KeyType::SKILL || mapping.type == KeyType::NONE)
            return true;
        return std::any_of(default_keys_.begin(), default_keys_.end(),
                           [mapping](const auto& fixed) { return fixed.second == mapping; });
    });
    for (const auto& [key, mapping] : default_keys_)
        work[key] = mapping;

    clear_bindings();
    retire_all(macro_icons_);
    // Has to precede the loaders, which walk staged_keys_ to decide which icons to make.
    staged_keys_ = std::move(work);
    load_item_icons();
    load_skill_icons();
    load_macro_icons();
    load_bound_actions();
    dirty_ = true;
}

// Sends and applies just the differences between the staged keys and the keyboard. They are
// collected in full before the first assignment, since both loops compare with the keyboard's old
// bindings.
void UIKeyConfig::save() {
    std::vector<KeyChange> changes;
    for (const auto& [key, mapping] : staged_keys_)
        if (mapping != keyboard_->get_game_mapping(key))
            changes.push_back({key, mapping});
    // Keys bound on the keyboard but no longer staged need an explicit entry, {NONE, 214}, or the
    // server would not learn that they were cleared.
    for (const auto& [key, mapping] : keyboard_->get_game_keys())
        if (mapping.type != KeyType::NONE && !staged_keys_.count(key))
            changes.push_back({key, {KeyType::NONE, key_layouts::NO_ACTION}});

    if (!changes.empty())
        UI::get().host().send_packet(change_keymap_packet(changes));

    // The keyboard is brought up to date right here, without waiting for an answer from the
    // server.
    for (const KeyChange& change : changes) {
        const auto code = static_cast<uint8_t>(change.key);
        if (change.mapping.type != KeyType::NONE)
            keyboard_->assign(code, static_cast<uint8_t>(change.mapping.type), change.mapping.action);
        else
            keyboard_->remove(code);
    }
    dirty_ = false;
}

std::unique_ptr<Icon> UIKeyConfig::make_item_icon(KeyMapping mapping) const {
    using namespace key_config_window;
    const int16_t count = clamp_count(inventory_->count_item(mapping.action));
    return std::make_unique<Icon>(std::make_unique<CountableMappingIcon>(mapping, count),
                                  ItemData::get(mapping.action).get_icon(false), count);
}

std::unique_ptr<Icon> UIKeyConfig::make_skill_icon(KeyMapping mapping) const {
    // The count of -1 is passed for icons that carry no number, here and for macros and palette
    // actions.
    return std::make_unique<Icon>(std::make_unique<MappingIcon>(mapping), SkillData::get(mapping.action).get_icon(0),
                                  -1);
}

std::unique_ptr<Icon> UIKeyConfig::make_macro_icon(KeyMapping mapping) const {
    // Macro ids start one above the picture names, so action 1 uses picture 0. The subtraction is
    // done in 64 bits so that the lowest id cannot overflow.
    const std::string index = std::to_string(int64_t{mapping.action} - 1);
    const NxNode picture = nx_ui["UIWindow.img"]["SkillMacro"]["Macroicon"][index]["icon"];
    return std::make_unique<Icon>(std::make_unique<MappingIcon>(mapping), Texture(picture), -1);
}

// Runs after the palette positions are loaded. An action without a cell or without a picture keeps
// a null icon, which the code reading action_icons_ has to check.
void UIKeyConfig::load_action_icons() {
    for (int32_t action = 0; action < key_layouts::ACTION_COUNT; ++action) {
        const Point<int16_t> cell = palette_positions_[static_cast<size_t>(action)];
        if (cell.x() == 0 && cell.y() == 0)
            continue;
        const NxNode picture = icon_source_[std::to_string(action)];
        if (!picture.exists())
            continue;
        const KeyMapping mapping(key_layouts::key_type_of_action(action), action);
        action_icons_[static_cast<size_t>(action)] =
            std::make_unique<Icon>(std::make_unique<MappingIcon>(mapping), Texture(picture), -1);
    }
}

// A modifier and its twin hold the same item, so the second pass retires the first icon and both
// keys end up sharing one.
void UIKeyConfig::load_item_icons() {
    for (const auto& [key, mapping] : staged_keys_) {
        if (mapping.type != KeyType::ITEM)
            continue;
        std::unique_ptr<Icon>& slot = item_icons_[mapping.action];
        retire(std::move(slot));
        slot = make_item_icon(mapping);
    }
}

void UIKeyConfig::load_skill_icons() {
    for (const auto& [key, mapping] : staged_keys_) {
        if (mapping.type != KeyType::SKILL)
            continue;
        // operator[] creates a null slot for a new id, and retire ignores null.
        std::unique_ptr<Icon>& slot = skill_icons_[mapping.action];
        retire(std::move(slot));
        slot = make_skill_icon(mapping);
    }
}

void UIKeyConfig::load_macro_icons() {
    for (const auto& [key, mapping] : staged_keys_) {
        if (mapping.type != KeyType::MACRO)
            continue;
        std::unique_ptr<Icon>& slot = macro_icons_[mapping.action];
        retire(std::move(slot));
        slot = make_macro_icon(mapping);
    }
}

// Rebuilt from the staged keys, so it must run after they are replaced; is_bound_action then hides
// the palette icons of the actions listed.
void UIKeyConfig::load_bound_actions() {
    bound_actions_.clear();
    for (const auto& [key, mapping] : staged_keys_)
        if (key >= 0 && key < key_layouts::KEY_COUNT && mapping.type != KeyType::NONE && mapping.action != 0)
            bound_actions_.push_back(mapping.action);
}

// Returns a borrowed pointer to the icon that shows a mapping, or null if there is none. Items,
// skills and macros are looked up by id in their own maps, other types in the palette array.
Icon* UIKeyConfig::icon_of(KeyMapping mapping) const {
    const auto find = [](const std::map<int32_t, std::unique_ptr<Icon>>& icons, int32_t id) -> Icon* {
        auto it = icons.find(id);
        return it == icons.end() ? nullptr : it->second.get();
    };
    switch (mapping.type) {
    case KeyType::ITEM:
        return find(item_icons_, mapping.action);
    case KeyType::SKILL:
        return find(skill_icons_, mapping.action);
    case KeyType::MACRO:
        return find(macro_icons_, mapping.action);
    default:
        // The range test guards the array index, and the palette test rejects a mapping whose type
        // does not fit the action.
        if (mapping.action >= 0 && mapping.action < key_layouts::ACTION_COUNT && is_palette_mapping(mapping))
            return action_icons_[static_cast<size_t>(mapping.action)].get();
        return nullptr;
    }
}

// Handles an icon dropped on the window. At or below PALETTE_TOP it is unbound, over a slot it is
// bound there, and elsewhere nothing happens; the drop counts as taken in all three cases.
bool UIKeyConfig::send_icon(const Icon& icon, Point<int16_t> cursor) {
    using namespace key_config_window;
    const auto relative_y = static_cast<int16_t>(cursor.y() - get_position().y());
    if (relative_y >= PALETTE_TOP)
        icon.drop_on_bindings(cursor, true);
    else if (key_at(cursor) != NO_KEY)
        icon.drop_on_bindings(cursor, false);
    return true;
}

// Tries the palette first and then the keys. Hovering over an icon offers to grab it, and pressing
// starts the drag.
Cursor::State UIKeyConfig::send_cursor(bool pressed, Point<int16_t> cursor) {
    using namespace key_config_window;
    const Cursor::State base = UIDragElementBase::send_cursor(pressed, cursor);
    // While the window itself is being moved, neither tooltips nor icon drags may start.
    if (dragged)
        return base;

    const Point<int16_t> origin = get_position();
    // Actions already bound are passed over, because their palette icon is not drawn and must not
    // be grabbed.
    for (int32_t action = 0; action < key_layouts::ACTION_COUNT; ++action) {
        if (is_bound_action(action))
            continue;
        const Point<int16_t> cell = origin + palette_positions_[static_cast<size_t>(action)];
        const Rectangle<int16_t> box(cell, cell + Point<int16_t>(key_layouts::CELL, key_layouts::CELL));
        if (!box.contains(cursor))
            continue;
        // Actions without a cell sit at (0, 0), so the window's top-left corner matches one of
        // them; it has no icon, and the search goes on among the keys.
        Icon* icon = action_icons_[static_cast<size_t>(action)].get();
        if (icon == nullptr)
            break;
        if (!pressed)
            return Cursor::CANGRAB;
        // A drag from the palette has no source key, and a value left from before would mislead
        // bind or unbind.
        drag_source_key_ = NO_KEY;
        // The offset of the cursor within the cell, so the icon stays under the cursor where it
        // was grabbed.
        icon->start_drag(cursor - cell);
        UI::get().drag_icon(icon);
        return Cursor::CARRYING;
    }

    // Cleared before the key lookup, so moving from a key to an empty spot takes the tooltip away.
    UI::get().clear_tooltip(Tooltip::KEYCONFIG);
    const int32_t key = key_at(cursor);
    if (key == NO_KEY)
        return base;
    const auto staged = staged_keys_.find(key);
    if (staged == staged_keys_.end() || staged->second.type == KeyType::NONE)
        return base;
    const KeyMapping mapping = staged->second;
    if (mapping.type == KeyType::ITEM) {
        UI::get().show_item(Tooltip::KEYCONFIG, mapping.action);
    } else if (mapping.type == KeyType::SKILL) {
        UI::get().show_skill(Tooltip::KEYCONFIG, mapping.action, skillbook_->get_level(mapping.action),
                             skillbook_->get_masterlevel(mapping.action), skillbook_->get_expiration(mapping.action));
    }
    Icon* icon = icon_of(mapping);
    if (icon == nullptr)
        return base;
    if (!pressed)
        return Cursor::CANGRAB;
    UI::get().clear_tooltip(Tooltip::KEYCONFIG);
    // Remembered so that the drop changes this very key, even if another one holds the same
    // mapping.
    drag_source_key_ = key;
    icon->start_drag(cursor - origin - key_slots_[static_cast<size_t>(key)]);
    UI::get().drag_icon(icon);
    return Cursor::CARRYING;
}

// Flips the quick slot choice of the skill or item staged on the key. The choice is stored at once
// and apart from the staged keys, so dirty_ stays unchanged and Cancel does not undo it.
void UIKeyConfig::rightclick(Point<int16_t> cursor) {
    using namespace key_config_window;
    const int32_t key = key_at(cursor);
    if (key == NO_KEY)
        return;
    const auto staged = staged_keys_.find(key);
    if (staged == staged_keys_.end() || !is_skill_or_item(staged->second) || staged->second.action == 0)
        return;
    toggle_quick_bar(UI::get().host().player_oid(), key, static_cast<int32_t>(staged->second.type),
                     staged->second.action);
}

Button::State UIKeyConfig::button_pressed(uint16_t buttonid) {
    using namespace key_config_window;
    switch (buttonid) {
    case BT_CANCEL:
        close();
        return Button::NORMAL;
    case BT_DEFAULT:
        // The answer comes later, so the window is looked up again instead of capturing this,
        // which may be gone by then.
        UI::get().emplace<UIYesNo>(DEFAULT_QUESTION, [](bool yes) {
            if (UIKeyConfig* window = open_window(); window && yes)
                window->reset_to_default();
        });
        return Button::NORMAL;
    case BT_DELETE:
        UI::get().emplace<UIYesNo>(CLEAR_QUESTION, [](bool yes) {
            if (UIKeyConfig* window = open_window(); window && yes)
                window->clear_bindings();
        });
        return Button::NORMAL;
    case BT_OK:
        // Must precede close, which replaces the staged keys with the keyboard's.
        save();
        close();
        return Button::NORMAL;
    case BT_TAB_FULL:
        return switch_layout(false);
    case BT_TAB_LAPTOP:
        return switch_layout(true);
    default:
        return Button::NORMAL;
    }
}

// Only a pressed Escape matters here: without changes it closes the window, otherwise it asks
// first.
void UIKeyConfig::send_key(int32_t, bool pressed, bool escape) {
    using namespace key_config_window;
    if (!pressed || !escape)
        return;
    if (!dirty_) {
        close();
        return;
    }
    UI::get().emplace<UIYesNo>(SAVE_QUESTION, [](bool yes) {
        UIKeyConfig* window = open_window();
        if (window == nullptr)
            return;
        // Yes saves and then closes; No goes straight to close, which drops the edits.
        if (yes)
            window->save();
        window->close();
    });
}

// Draws in layers: the base element first, then the bound icons with the eye on top, then the
// legend and the palette.
void UIKeyConfig::draw(float alpha) const {
    using namespace key_config_window;
    UIElement::draw(alpha);
    const Point<int16_t> origin = get_position();
    const int32_t player = UI::get().host().player_oid();
    for (const auto& [key, mapping] : staged_keys_) {
        // Keypad bindings are skipped in the laptop picture but remain staged, so save still keeps
        // them.
        if (!key_layouts::has_slot(key_slots_, key, laptop_))
            continue;
        const Icon* icon = icon_of(mapping);
        if (icon == nullptr)
            continue;
        const Point<int16_t> slot = origin + key_slots_[static_cast<size_t>(key)];
        icon->draw(slot);
        if (is_skill_or_item(mapping)) {
            // Asked again on each draw, so a right-click shows its effect without further notice
            // to the window.
            const bool shown = quick_bar_shown(player, key, static_cast<int32_t>(mapping.type), mapping.action);
            const Texture& eye = shown ? eye_on_ : eye_off_;
            if (eye.is_valid())
                eye.draw(DrawParams(slot + EYE_OFFSET));
        }
    }
    if (eye_on_.is_valid())
        eye_on_.draw(DrawParams(origin + LEGEND_EYE));
    hint_.draw(DrawParams(origin + LEGEND_TEXT));
    for (int32_t action = 0; action < key_layouts::ACTION_COUNT; ++action) {
        const Icon* icon = action_icons_[static_cast<size_t>(action)].get();
        // The palette shows what is still free; a bound action has its icon on the key instead.
        if (icon != nullptr && !is_bound_action(action))
            icon->draw(origin + palette_positions_[static_cast<size_t>(action)] + PALETTE_ICON_INSET);
    }
}

// The range is tested before the array is indexed, so an out-of-range action gives false.
bool UIKeyConfig::is_palette_icon_shown(int32_t action) const {
    return action >= 0 && action < key_layouts::ACTION_COUNT && action_icons_[static_cast<size_t>(action)] &&
           !is_bound_action(action);
}

// The pointer is borrowed: once the icon is retired, the next update destroys it.
const Icon* UIKeyConfig::get_item_icon(int32_t item_id) const {
    auto it = item_icons_.find(item_id);
    return it == item_icons_.end() ? nullptr : it->second.get();
}

const Icon* UIKeyConfig::get_skill_icon(int32_t skill_id) const {
    auto it = skill_icons_.find(skill_id);
    return it == skill_icons_.end() ? nullptr : it->second.get();
}

// An out-of-range code gives (0, 0), the same answer as a code without a slot. The chosen picture
// is not considered, so keypad codes keep their slot in laptop mode.
Point<int16_t> UIKeyConfig::key_slot(int32_t code) const {
    return code >= 0 && code < key_layouts::KEY_COUNT ? key_slots_[static_cast<size_t>(code)] : Point<int16_t>();
}

Point<int16_t> UIKeyConfig::palette_cell(int32_t action) const {
    return action >= 0 && action < key_layouts::ACTION_COUNT ? palette_positions_[static_cast<size_t>(action)]
                                                              : Point<int16_t>();
}

const Button* UIKeyConfig::get_button(uint16_t id) const {
    auto it = buttons.find(id);
    return it == buttons.end() ? nullptr : it->second.get();
}

}  // namespace pq
