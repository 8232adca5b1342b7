/*
 * Shows one inventory tab at a time as a grid of icons, either a scrolled four-column view or a
 * full view of four blocks. The current tab, the view flag and each tab's shown range decide which
 * slots are visible, and slot_position and slot_at convert between slots and pixels in opposite
 * directions. Icons exist for the current tab alone: changing tab or view rebuilds them, and
 * modify updates single ones after the inventory itself has changed. Presses start drags, drops
 * are handed to the dragged icon with details of the target slot, and buttons send requests or
 * switch views. Icons are withdrawn from the UI's drag before they are destroyed.
 */
#include "ui/windows/inventory/ui_item_inventory.h"

#include "app/core/rectangle.h"
#include "character/inventory/inventory.h"
#include "data/nx/nx_files.h"
#include "features/flask/flask_state.h"
#include "ui/framework/ui.h"
#include "ui/windows/inventory/item_icon.h"

#include <algorithm>
#include <utility>

namespace pq {

namespace {

// The grid: columns 36 pixels apart from x 10, rows 35 pixels apart from y 51.
constexpr int16_t GRID_LEFT = 10;
constexpr int16_t GRID_TOP = 51;
constexpr int16_t COLUMN_PITCH = 36;
constexpr int16_t ROW_PITCH = 35;
constexpr int16_t SLOTS_PER_ROW = 4;
// The full view draws four blocks of 4 x 8 slots side by side.
constexpr int16_t BLOCK_SLOTS = 32;
// Eight rows of four make up the 32 slots of a block, so these constants have to change together.
constexpr int16_t BLOCK_ROWS = 8;
constexpr int16_t FULL_BLOCKS = 4;

// Pairs a button id with the name of its art node; the constructor makes one button from each row
// of the table below.
struct ItemWindowButton {
    uint16_t id;
    const char* node;
};

constexpr ItemWindowButton ITEM_WINDOW_BUTTONS[] = {
    {UIItemInventory::BT_COIN_SM, "BtCoin3"},
    {UIItemInventory::BT_POINT_SM, "BtPoint0"},
    {UIItemInventory::BT_GATHER_SM, "BtGather3"},
    {UIItemInventory::BT_SORT_SM, "BtSort3"},
    {UIItemInventory::BT_FULL_SM, "BtFull3"},
    {UIItemInventory::BT_SMALL_SM, "BtSmall3"},
    {UIItemInventory::BT_POT_SM, "BtPot3"},
    {UIItemInventory::BT_UPGRADE_SM, "BtUpgrade3"},
    {UIItemInventory::BT_APPRAISE_SM, "BtAppraise3"},
    {UIItemInventory::BT_EXTRACT_SM, "BtExtract3"},
    {UIItemInventory::BT_DISASSEMBLE_SM, "BtDisassemble3"},
    {UIItemInventory::BT_TOAD_SM, "BtToad3"},
    {UIItemInventory::BT_COIN, "BtCoin4"},
    {UIItemInventory::BT_POINT, "BtPoint1"},
    {UIItemInventory::BT_GATHER, "BtGather4"},
    {UIItemInventory::BT_SORT, "BtSort4"},
    {UIItemInventory::BT_FULL, "BtFull4"},
    {UIItemInventory::BT_SMALL, "BtSmall4"},
    {UIItemInventory::BT_POT, "BtPot4"},
    {UIItemInventory::BT_UPGRADE, "BtUpgrade4"},
    {UIItemInventory::BT_APPRAISE, "BtAppraise4"},
    {UIItemInventory::BT_EXTRACT, "BtExtract4"},
    {UIItemInventory::BT_DISASSEMBLE, "BtDisassemble4"},
    {UIItemInventory::BT_TOAD, "BtToad4"},
};

// Greyed out in the constructor, and button_pressed has no action for them.
constexpr uint16_t DISABLED_ITEM_BUTTONS[] = {
    UIItemInventory::BT_POT_SM, UIItemInventory::BT_POT,         UIItemInventory::BT_EXTRACT_SM,
    UIItemInventory::BT_EXTRACT, UIItemInventory::BT_DISASSEMBLE_SM, UIItemInventory::BT_DISASSEMBLE,
};

// Shown in the small view only, and in the full view only.
constexpr uint16_t SMALL_VIEW_BUTTONS[] = {6, 7, 12, 13, 14, 15, 16, 17};
// Plain button ids, so they have to follow a renumbering of the enum. Each one must also exist
// among the buttons, as set_full uses the looked-up button without a null check.
constexpr uint16_t FULL_VIEW_BUTTONS[] = {18, 19, 24, 25, 26, 27, 28, 29};

constexpr InventoryType ITEM_TABS[] = {InventoryType::EQUIP, InventoryType::USE, InventoryType::SETUP,
                                       InventoryType::ETC, InventoryType::CASH};

// The gold drop button and the gold amount area.
constexpr Point<int16_t> GOLD_DROP_SMALL = {118, 260};
// Corners relative to the window, for the drop button as well as for the amount text.
constexpr Point<int16_t> GOLD_DROP_FULL = {140, 330};
constexpr Point<int16_t> GOLD_DROP_SIZE = {42, 18};
constexpr Point<int16_t> GOLD_LABEL_SMALL = {105, 255};
constexpr Point<int16_t> GOLD_LABEL_FULL = {127, 325};

// Edges are inside: the small view's drop button covers x 118 to 160 and y 260 to 278.
bool point_in_box(Point<int16_t> first, Point<int16_t> last, Point<int16_t> p) {
    return p.x() >= first.x() && p.x() <= last.x() && p.y() >= first.y() && p.y() <= last.y();
}

}  // namespace

UIItemInventory::UIItemInventory(const Inventory& inventory) : inventory_(inventory) {
    // Every tab gets a range up front, because get_shown_range uses at, which throws for a missing
    // key. Each tab keeps its own scroll place from then on.
    for (InventoryType type : ITEM_TABS)
        shown_range_[type] = Range(1, SMALL_SLOTS);

    const NxNode art = nx_ui["UIWindow2.img"]["Item"];
    new_slot_anim_ = Animation(art["New"]["inventory"]);
    new_tab_anim_ = Animation(art["New"]["Tab0"]);
    ammo_marker_ = Texture(art["activeIcon"]);
    locked_slot_ = Texture(art["disabled"]);
    small_bg_ = {Texture(art["productionBackgrnd"]), Texture(art["productionBackgrnd2"]),
                 Texture(art["productionBackgrnd3"])};
    full_bg_ = {Texture(art["FullBackgrnd"]), Texture(art["FullBackgrnd2"]), Texture(art["FullBackgrnd3"])};
    // Both sizes have to be known before set_full below picks one as the window's dimension.
    small_size_ = small_bg_[0].get_dimensions();
    full_size_ = full_bg_[0].get_dimensions();

    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"]);
    const NxNode tabs = art["Tab"];
    for (uint16_t id = BT_TAB_EQUIP; id <= BT_TAB_CASH; ++id) {
        // The art numbers the tabs one lower than their button ids.
        const std::string index = std::to_string(id - 1);
        buttons[id] = std::make_unique<TwoSpriteButton>(tabs["disabled"][index], tabs["enabled"][index]);
    }
    for (const ItemWindowButton& button : ITEM_WINDOW_BUTTONS)
        buttons[button.id] = std::make_unique<PelkoButton>(art[button.node]);
    for (uint16_t id : DISABLED_ITEM_BUTTONS)
        buttons[id]->set_state(Button::DISABLED);
    // The current tab's button is the pressed one, a state show_tab passes on when the tab
    // changes.
    buttons[button_of_tab(tab_)]->set_state(Button::PRESSED);

    gold_label_ = Text(Text::REGULAR_11, Text::RIGHT, Text::BLACK, "", 0, true);
    drop_label_ = Text(Text::BOLD_11, Text::CENTER, Text::WHITE, "Drop");
    drop_box_ = ColorBox(40, 16, Text::OCEAN_BLUE, 1.0f);
    drop_texture_ = Texture(art["quillDrop"]);
    flask_digits_ = Charset(nx_ui["Basic.img"]["ItemNo"], Charset::LEFT);
    flask_auto_tag_ = Texture(nx_ui["UIWindow2.img"]["QuillFlask"]["autoTag"]);

    // The callback holds this window's address, so the slider must not outlive the window or be
    // used from a moved copy of it.
    slider_ = Slider(9, Range(50, 245), 152, MIN_ROWS, MIN_ROWS, [this](bool upwards) { scroll_rows(upwards); });

    // Needs the sizes and all buttons from above. It also sets the gather and sort pair and loads
    // the icons.
    set_full(false);
    new_tab_ = InventoryType::NONE;
    new_slot_ = 0;
    load_icons();
    count_rows();
}

UIItemInventory::~UIItemInventory() {
    // The UI may still point at one of these icons, which are destroyed right after this.
    for (auto& [slot, icon] : icons_)
        UI::get().clear_dragged_icon(icon.get());
}

// Types without a button of their own fall back to the equip tab.
uint16_t UIItemInventory::button_of_tab(InventoryType type) {
    switch (type) {
    case InventoryType::USE:
        return BT_TAB_USE;
    case InventoryType::SETUP:
        return BT_TAB_SETUP;
    case InventoryType::ETC:
        return BT_TAB_ETC;
    case InventoryType::CASH:
        return BT_TAB_CASH;
    default:
        return BT_TAB_EQUIP;
    }
}

// The reverse of button_of_tab; ids that are not tabs give EQUIP, so button_pressed calls it for
// tab buttons alone.
InventoryType UIItemInventory::tab_of_button(uint16_t buttonid) {
    switch (buttonid) {
    case BT_TAB_USE:
        return InventoryType::USE;
    case BT_TAB_ETC:
        return InventoryType::ETC;
    case BT_TAB_SETUP:
        return InventoryType::SETUP;
    case BT_TAB_CASH:
        return InventoryType::CASH;
    default:
        return InventoryType::EQUIP;
    }
}

// Groups the digits by threes from the right and puts the sign in front afterwards, so that it
// never counts as a digit: -1500 becomes -1,500.
std::string UIItemInventory::format_gold(int64_t gold) {
    const bool negative = gold < 0;
    // The magnitude as unsigned, so the most negative amount has one too.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(gold) : static_cast<uint64_t>(gold);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three. In 1234567 that holds at index 1 with 6 left and at index 4 with 3 left, giving
        // 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

// Keeps the number short enough for a slot: 9999 is written out, 12345 becomes 12k. The division
// cuts off, so 12999 reads 12k as well, and negative amounts read 0.
std::string UIItemInventory::format_flask_fill(int32_t amount) {
    if (amount <= 0)
        return "0";
    if (amount <= 9999)
        return std::to_string(amount);
    return std::to_string(amount / 1000) + "k";
}

// Gives null for an unknown id and leaves the map unchanged. Many callers here dereference the
// result directly, so they rely on the constructor having made the button.
Button* UIItemInventory::get_button(uint16_t id) const {
    auto it = buttons.find(id);
    return it != buttons.end() ? it->second.get() : nullptr;
}

Range UIItemInventory::get_shown_range() const {
    return shown_range_.at(tab_);
}

const Icon* UIItemInventory::get_icon(int16_t slot) const {
    auto it = icons_.find(slot);
    return it != icons_.end() ? it->second.get() : nullptr;
}

bool UIItemInventory::is_shown(int16_t slot) const {
    // The full view shows every slot up to MAX_SLOT, including those past the tab's slot limit.
    if (full_)
        return slot >= 1 && slot <= MAX_SLOT;
    const Range range = get_shown_range();
    return slot >= range.first() && slot <= range.second();
}

// Gives the slot's corner relative to the window. In the small view it counts from the first shown
// slot, so the result lies in the grid for visible slots; callers check is_shown or take the slot
// from slot_at.
Point<int16_t> UIItemInventory::slot_position(int16_t slot) const {
    int32_t column = 0;
    int32_t row = 0;
    if (full_) {
        const int32_t offset = slot - 1;
        const int32_t in_block = offset % BLOCK_SLOTS;
        // For slot 38 the offset is 37: block 1 and place 5 within it, hence column 4 + 1 = 5 and
        // row 1, which is the point (190, 86).
        column = (offset / BLOCK_SLOTS) * SLOTS_PER_ROW + in_block % SLOTS_PER_ROW;
        row = in_block / SLOTS_PER_ROW;
    } else {
        const int32_t offset = slot - get_shown_range().first();
        column = offset % SLOTS_PER_ROW;
        row = offset / SLOTS_PER_ROW;
    }
    return {static_cast<int16_t>(GRID_LEFT + column * COLUMN_PITCH),
            static_cast<int16_t>(GRID_TOP + row * ROW_PITCH)};
}

// The hit-test follows the drawn grid: four columns in the small view, the
// four blocks of the full view side by side, so every shown slot is reachable.
int16_t UIItemInventory::slot_at(Point<int16_t> point) const {
    const int32_t columns = full_ ? SLOTS_PER_ROW * FULL_BLOCKS : SLOTS_PER_ROW;
    // The right edge of the last column, 154 in the small view and 586 in the full one. It keeps
    // the column computed below from running past the grid.
    const int32_t right = GRID_LEFT + 2 + (columns - 1) * COLUMN_PITCH + 34;
    if (point.x() < GRID_LEFT + 2 || point.x() > right || point.y() < GRID_TOP + 1)
        return 0;
    // Columns change at x 47, 83 and so on: x 46 gives 35 / 36 = 0 and x 47 gives 36 / 36 = 1.
    const int32_t column = (point.x() - (GRID_LEFT + 1)) / COLUMN_PITCH;
    const int32_t row = (point.y() - GRID_TOP) / ROW_PITCH;
    int32_t slot = 0;
    if (full_) {
        // A point below the eighth row would otherwise count into the slots of the next block.
        if (row >= BLOCK_ROWS)
            return 0;
        // Undoes slot_position: the point (195, 90) has column 5 and row 1, so 1 + 1 * 32 + 1 * 4
        // + 1 = 38.
        slot = 1 + (column / SLOTS_PER_ROW) * BLOCK_SLOTS + row * SLOTS_PER_ROW + column % SLOTS_PER_ROW;
    } else {
        slot = get_shown_range().first() + row * SLOTS_PER_ROW + column;
    }
    // Compared before the cast, so that a point far below the grid cannot wrap into a valid small
    // number.
    if (slot > MAX_SLOT)
        return 0;
    const auto found = static_cast<int16_t>(slot);
    // In the small view this turns away points below the last shown row, for which the row was not
    // limited above.
    return is_shown(found) ? found : 0;
}

void UIItemInventory::clear_tooltip() const {
    UI::get().clear_tooltip(Tooltip::ITEMINVENTORY);
}

void UIItemInventory::load_icons() {
    // All icons are about to be destroyed, so a drag of any of them ends here.
    for (auto& [slot, icon] : icons_)
        UI::get().clear_dragged_icon(icon.get());
    icons_.clear();
    // Slots past the tab's limit get no icon, which draw uses to mark them as locked.
    const int16_t limit = std::min<int16_t>(inventory_.get_slotmax(tab_), MAX_SLOT);
    for (int16_t slot = 0; slot <= limit; ++slot)
        update_slot(slot);
}

// Builds the icon anew from what the inventory holds now, or removes it for an empty slot. A drag
// of the old icon ends in either case.
void UIItemInventory::update_slot(int16_t slot) {
    auto it = icons_.find(slot);
    if (it != icons_.end())
        UI::get().clear_dragged_icon(it->second.get());
    if (inventory_.get_item_id(tab_, slot) == 0) {
        if (it != icons_.end())
            icons_.erase(it);
        return;
    }
    std::unique_ptr<Icon> icon = ItemIcon::make(*this, inventory_, tab_, slot);
    if (it != icons_.end())
        it->second = std::move(icon);
    else
        icons_.emplace(slot, std::move(icon));
}

// Works out how many rows can be scrolled through, then fits the range and the slider to them. It
// has to run after tab_ or the tab's contents change.
void UIItemInventory::count_rows() {
    const auto& entries = inventory_.get_tab(tab_);
    const int32_t last = entries.empty() ? 0 : entries.rbegin()->first;
    // Rounds up to whole rows: a last used slot of 30 gives 33 / 4 = 8. Gaps before it count,
    // since the highest slot decides rather than the number of items.
    int32_t rows = (last + 3) / SLOTS_PER_ROW;
    if (rows < MIN_ROWS + 1)
        rows = MIN_ROWS;
    rows_ = static_cast<int16_t>(std::min<int32_t>(rows, MAX_SLOT / SLOTS_PER_ROW));

    Range range = shown_range_[tab_];
    // When the last items are gone, the range may end past the last row. It moves up a row at a
    // time until its last slot fits, which relies on MIN_ROWS rows covering SMALL_SLOTS, or the
    // first slot would drop below 1.
    while (range.first() > rows_ * SLOTS_PER_ROW - (SMALL_SLOTS - 1))
        range = Range(static_cast<int16_t>(range.first() - SLOTS_PER_ROW),
                      static_cast<int16_t>(range.second() - SLOTS_PER_ROW));
    shown_range_[tab_] = range;

    // Ranges start at 1, 5, 9 and so on, so the division gives the rows scrolled past: 0, 1, 2.
    slider_.set_rows_from(static_cast<int16_t>(range.first() / SLOTS_PER_ROW), MIN_ROWS, rows_);
    slider_.set_enabled(rows_ > MIN_ROWS);
}

// Called by the slider for one row at a time. Moving both ends by four keeps the range's length
// and its start at the beginning of a row.
void UIItemInventory::scroll_rows(bool upwards) {
    Range& range = shown_range_[tab_];
    const int32_t limit = rows_ * SLOTS_PER_ROW;
    if (upwards) {
        // A first slot of 4 or less is already in the top row.
        if (range.first() <= SLOTS_PER_ROW || limit < range.second() - SLOTS_PER_ROW)
            return;
        range = Range(static_cast<int16_t>(range.first() - SLOTS_PER_ROW),
                      static_cast<int16_t>(range.second() - SLOTS_PER_ROW));
    } else {
        // With 10 rows the limit is 40, and a range ending at 40 would need 44, so it stays.
        if (limit < range.second() + SLOTS_PER_ROW)
            return;
        range = Range(static_cast<int16_t>(range.first() + SLOTS_PER_ROW),
                      static_cast<int16_t>(range.second() + SLOTS_PER_ROW));
    }
}

// Switches between the two views; full_ is set first because set_sort reads it.
void UIItemInventory::set_full(bool full) {
    full_ = full;
    dimension = full ? full_size_ : small_size_;
    // Each view offers the button leading to the other one, and the two that would lead to the
    // current view stay hidden.
    get_button(BT_FULL_SM)->set_active(!full);
    get_button(BT_SMALL)->set_active(full);
    get_button(BT_SMALL_SM)->set_active(false);
    get_button(BT_FULL)->set_active(false);
    drag_area = {dimension.x(), 20};
    get_button(BT_CLOSE)->set_position(
        {static_cast<int16_t>(dimension.x() - (full ? 20 : 22)), 6});
    for (uint16_t id : SMALL_VIEW_BUTTONS)
        get_button(id)->set_active(!full);
    for (uint16_t id : FULL_VIEW_BUTTONS)
        get_button(id)->set_active(full);
    set_sort(gather_done_);
    // Ends any drag as well, whose grip was taken in the old layout.
    load_icons();
}

// Of the four buttons exactly one ends up active: the view picks the pair, and gather_done picks
// sort over gather.
void UIItemInventory::set_sort(bool gather_done) {
    gather_done_ = gather_done;
    get_button(BT_GATHER_SM)->set_active(!full_ && !gather_done);
    get_button(BT_SORT_SM)->set_active(!full_ && gather_done);
    get_button(BT_GATHER)->set_active(full_ && !gather_done);
    get_button(BT_SORT)->set_active(full_ && gather_done);
}

void UIItemInventory::clear_new() {
    new_tab_ = InventoryType::NONE;
    new_slot_ = 0;
}

// Goes through the button handler, so a change from code behaves like a click on the tab.
void UIItemInventory::change_tab(InventoryType type) {
    button_pressed(button_of_tab(type));
}

Button::State UIItemInventory::show_tab(InventoryType type) {
    const InventoryType old_tab = tab_;
    tab_ = type;
    // Pressing the open tab again must not reset its gather and sort button or end a drag.
    if (tab_ == old_tab)
        return Button::IDENTITY;
    // Reads tab_, so it comes after the assignment above. The old button needs old_tab, which was
    // saved for that reason.
    count_rows();
    get_button(button_of_tab(old_tab))->set_state(Button::NORMAL);
    get_button(button_of_tab(tab_))->set_state(Button::PRESSED);
    load_icons();
    set_sort(false);
    return Button::IDENTITY;
}

// Takes in one inventory change that has already been made. The icons are touched for the current
// tab alone, since the others are read afresh when shown, but the new-item mark is kept for all
// tabs.
void UIItemInventory::modify(InventoryType type, int16_t slot, int8_t mode, int16_t value) {
    if (slot <= 0)
        return;
    if (type == tab_) {
        switch (mode) {
        case 0:
            update_slot(slot);
            break;
        case 2:
            // A move onto itself changes nothing; otherwise source and target are both read again.
            if (slot != value) {
                update_slot(slot);
                update_slot(value);
            }
            break;
        case 3:
            update_slot(slot);
            break;
        case 1:
        case 4:
            // A changed count alters the existing icon in place, so a drag of it goes on.
            if (auto it = icons_.find(slot); it != icons_.end())
                it->second->set_count(value);
            break;
        default:
            break;
        }
        // The last used slot may have changed, and with it the number of rows.
        count_rows();
    }
    switch (mode) {
    case 1:
    case 2:
    case 3:
        // Taking, moving or recounting the marked item removes the mark; a change to a different
        // slot leaves it. Modes 0 and 4 below move the mark to the slot just changed, so there is
        // one at a time.
        if (new_tab_ == type && new_slot_ == slot)
            clear_new();
        break;
    case 0:
    case 4:
        new_tab_ = type;
        new_slot_ = slot;
        break;
    default:
        break;
    }
}

void UIItemInventory::update() {
    UIElement::update();
    new_slot_anim_.update(6);
    new_tab_anim_.update(6);
    const std::string gold = format_gold(inventory_.get_gold());
    // The text is laid out again when the amount differs, not at every step.
    if (gold != gold_label_.get_text())
        gold_label_.change_text(gold);
}

void UIItemInventory::toggle_active() {
    UIElement::toggle_active();
    // Tested after the base class has switched the flag, so this runs on closing and the marks
    // survive an opening.
    if (!active) {
        clear_new();
        clear_tooltip();
    }
}

Point<int16_t> UIItemInventory::gold_drop_point() const {
    return full_ ? GOLD_DROP_FULL : GOLD_DROP_SMALL;
}

// Draws from back to front: backgrounds, slots with icons, markers, then buttons and the drop
// button over them.
void UIItemInventory::draw(float alpha) const {
    const Point<int16_t> origin = get_position();
    draw_sprites(alpha);
    for (const Texture& background : full_ ? full_bg_ : small_bg_)
        background.draw(DrawParams(origin));
    if (!full_)
        slider_.draw(origin + Point<int16_t>(0, 1));
    gold_label_.draw(DrawParams(origin + (full_ ? GOLD_LABEL_FULL : GOLD_LABEL_SMALL)));

    const Range range = get_shown_range();
    const int16_t first = full_ ? int16_t{1} : range.first();
    const int16_t last = full_ ? MAX_SLOT : std::min<int16_t>(range.second(), MAX_SLOT);
    const int32_t limit = inventory_.get_slotmax(tab_);
    for (int16_t slot = first; slot <= last; ++slot) {
        const Point<int16_t> place = origin + slot_position(slot);
        auto it = icons_.find(slot);
        if (it == icons_.end()) {
            // An empty slot within the limit shows just the background; one beyond it gets the
            // locked picture.
            if (slot > limit)
                locked_slot_.draw(DrawParams(place));
            continue;
        }
        const Icon& icon = *it->second;
        icon.draw(place);
        const int32_t item_id = inventory_.get_item_id(tab_, slot);
        // The fill figure is left out while the flask is being dragged. It comes from the flask
        // state, not from the item's count.
        if (tab_ == InventoryType::USE && is_flask(item_id) && !icon.get_drag()) {
            const bool mp = !is_hp_flask(item_id);
            flask_digits_.draw_spaced(format_flask_fill(flask_amount(mp)), 1,
                                      DrawParams(place + Point<int16_t>(0, 20)));
            if (flask_auto_fill_on(mp))
                flask_auto_tag_.draw(DrawParams(place + Point<int16_t>(20, 1)));
        }
    }

    if (tab_ == InventoryType::USE) {
        const int16_t ammo = inventory_.get_bullet_slot();
        // The ammunition in use may be scrolled out of view, where its position would lie outside
        // the grid.
        if (ammo > 0 && is_shown(ammo))
            ammo_marker_.draw(DrawParams(origin + slot_position(ammo)));
    }

    if (new_tab_ == tab_ && new_tab_ != InventoryType::NONE) {
        // Tabs are 31 pixels apart: button id 1 gives x 10 and id 2 gives x 41.
        new_tab_anim_.draw(DrawParams(origin + Point<int16_t>(static_cast<int16_t>(button_of_tab(new_tab_) * 31 - 21), 29)),
                           alpha);
        if (new_slot_ > 0 && is_shown(new_slot_))
            new_slot_anim_.draw(DrawParams(origin + slot_position(new_slot_) + Point<int16_t>(1, 1)), alpha);
    }

    draw_buttons(alpha);

    const Point<int16_t> drop = origin + gold_drop_point();
    // Without the drop art, a coloured box with a label stands in its place.
    if (drop_texture_.is_valid()) {
        drop_texture_.draw(DrawParams(drop));
    } else {
        drop_box_.draw(DrawParams(drop));
        drop_label_.draw(DrawParams(drop + Point<int16_t>(20, 1)));
    }
}

Button::State UIItemInventory::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
    case BT_CLOSE:
        toggle_active();
        return Button::NORMAL;
    case BT_TAB_EQUIP:
    case BT_TAB_USE:
    case BT_TAB_ETC:
    case BT_TAB_SETUP:
    case BT_TAB_CASH:
        return show_tab(tab_of_button(buttonid));
    case BT_COIN_SM:
    case BT_COIN:
        show_gold_drop();
        return Button::NORMAL;
    case BT_GATHER_SM:
    case BT_GATHER:
        // Sends the request without touching the buttons; switching between gather and sort is
        // left to set_sort.
        send_gather();
        return Button::IDENTITY;
    case BT_SORT_SM:
    case BT_SORT:
        send_sort();
        return Button::IDENTITY;
    case BT_FULL_SM:
    case BT_FULL:
        set_full(true);
        return Button::NORMAL;
    case BT_SMALL_SM:
    case BT_SMALL:
        set_full(false);
        return Button::NORMAL;
    default:
        return Button::NORMAL;
    }
}

// Passes the dropped icon what it needs to know about the target slot and lets it decide. Its
// answer tells whether the drag is over, and a drop beside the slots gives true.
bool UIItemInventory::send_icon(const Icon& icon, Point<int16_t> cursor) {
    const int16_t slot = slot_at(cursor - get_position());
    if (slot < 1)
        return true;
    // Holds back one tooltip, as the cursor rests on the slot just after the drop.
    skip_tooltip_ = true;
    uint16_t equip_slot = 0;
    bool occupied = false;
    // Details of an occupied target are given for the equip tab, where a worn item can be swapped
    // with it. On other tabs they stay 0 and false.
    if (tab_ == InventoryType::EQUIP) {
        if (const int32_t item_id = inventory_.get_item_id(tab_, slot); item_id != 0) {
            equip_slot = Inventory::get_equip_slot(item_id);
            occupied = true;
        }
    }
    return icon.drop_on_items(static_cast<uint8_t>(tab_), equip_slot, slot, occupied);
}

void UIItemInventory::remove_cursor() {
    UIDragElementBase::remove_cursor();
    slider_.remove_cursor();
}

void UIItemInventory::send_scroll(double yoffset) {
    // The full view shows all slots at once, so the wheel has nothing to scroll there.
    if (!full_ && slider_.is_enabled())
        slider_.send_scroll(yoffset);
}

void UIItemInventory::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape) {
        toggle_active();
    } else if (keycode == KeyAction::TAB) {
        clear_tooltip();
        const uint16_t current = button_of_tab(tab_);
        // Steps through the tabs by button id and wraps from cash to equip, which relies on the
        // tab ids being consecutive.
        button_pressed(current == BT_TAB_CASH ? uint16_t{BT_TAB_EQUIP} : static_cast<uint16_t>(current + 1));
    }
}

// Tries the areas in a fixed order: drop button, gold amount, window drag, slider, then slots. An
// area that handles the cursor returns at once.
Cursor::State UIItemInventory::send_cursor(bool pressed, Point<int16_t> cursor) {
    const UIElement* notice = UI::get().get_state().get(NOTICE);
    // While a notice is open the latches keep their state, so a press still held does not ask for
    // the gold prompt again.
    if (!notice || !notice->is_active()) {
        gold_latch_ = false;
        drop_latch_ = false;
    }

    const Point<int16_t> origin = get_position();
    const Point<int16_t> drop = origin + gold_drop_point();
    if (point_in_box(drop, drop + GOLD_DROP_SIZE, cursor)) {
        if (pressed && !drop_latch_)
            show_gold_drop();
        drop_latch_ = pressed;
        return Cursor::CANCLICK;
    }

    const Point<int16_t> p = cursor - origin;
    // These boxes are relative to the window and end two pixels left of the drop button, at x 116
    // against 118 and 138 against 140.
    const bool over_gold = full_ ? point_in_box({20, 328}, {138, 348}, p) : point_in_box({-2, 258}, {116, 278}, p);
    if (over_gold) {
        if (pressed && !gold_latch_)
            show_gold_drop();
        gold_latch_ = pressed;
        return Cursor::CANGRAB;
    }

    const Cursor::State base = UIDragElementBase::send_cursor(pressed, cursor);
    // Moving the window takes precedence over the slider and the slots, which would otherwise
    // react as the cursor passes.
    if (dragged) {
        clear_tooltip();
        return base;
    }

    if (!full_ && slider_.is_enabled()) {
        if (const Cursor::State state = slider_.send_cursor(p, pressed); state != Cursor::IDLE) {
            clear_tooltip();
            return state;
        }
    }

    const int16_t slot = slot_at(p);
    // Slot 0 means no hit and is not looked up, so beside the grid and over an empty slot the same
    // branch runs.
    auto it = slot != 0 ? icons_.find(slot) : icons_.end();
    if (it == icons_.end()) {
        clear_tooltip();
        Button* tab_button = get_button(button_of_tab(tab_));
        // The shown tab's button is put back to PRESSED if cursor handling has changed its state,
        // unless it is disabled.
        if (tab_button->get_state() != Button::PRESSED && tab_button->get_state() != Button::DISABLED)
            tab_button->set_state(Button::PRESSED);
        return base;
    }

    Icon& icon = *it->second;
    if (pressed) {
        // Passes the grip point within the icon, so that it does not jump to the cursor when
        // picked up. The map keeps owning the icon during the drag.
        icon.start_drag(p - slot_position(slot));
        UI::get().drag_icon(&icon);
        clear_tooltip();
        return Cursor::CARRYING;
    }
    if (skip_tooltip_) {
        skip_tooltip_ = false;
        clear_tooltip();
    } else if (tab_ == InventoryType::EQUIP) {
        // Equipment is looked up by slot, as items with the same id can differ; other tabs need
        // just the item id.
        UI::get().show_equip(Tooltip::ITEMINVENTORY, slot);
    } else {
        UI::get().show_item(Tooltip::ITEMINVENTORY, inventory_.get_item_id(tab_, slot));
    }
    return Cursor::CANGRAB;
}

}  // namespace pq
