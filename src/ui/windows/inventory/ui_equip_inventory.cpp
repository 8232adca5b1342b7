/*
 * Shows the worn items and turns clicks and drags on them into move requests. The constructor
 * fills a table of slot positions from the placed slots, and drawing, hit-testing and tooltips all
 * read that table. Icons are built from the inventory, one per filled slot, and rebuilt when
 * modify reports a change, so the inventory has to be updated before modify is called. The UI
 * keeps a plain pointer to an icon being dragged, which is why an icon is withdrawn from it before
 * being replaced or destroyed. In requests a worn slot is written as a negative number, a bag slot
 * as a positive one.
 */
#include "ui/windows/inventory/ui_equip_inventory.h"

#include "app/core/rectangle.h"
#include "character/inventory/inventory.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/button_sound.h"
#include "ui/windows/inventory/inventory_requests.h"
#include "ui/windows/inventory/ui_item_inventory.h"

#include <utility>

namespace pq {

namespace {

// One drawn slot: its label when empty and its top left corner relative to the window.
struct PlacedEquipSlot {
    EquipSlot slot;
    const char* name;
    int16_t x;
    int16_t y;
};

// Four columns 36 pixels apart, three rows.
constexpr PlacedEquipSlot PLACED_EQUIP_SLOTS[] = {
    {EquipSlot::EARRINGS, "Earrings", 22, 27}, {EquipSlot::CAP, "Hat", 58, 27},
    {EquipSlot::PENDANT, "Amulet", 94, 27},    {EquipSlot::CAPE, "Cape", 130, 27},
    {EquipSlot::WEAPON, "Weapon", 22, 63},     {EquipSlot::TOP, "Shirt", 58, 63},
    {EquipSlot::BELT, "Belt", 94, 63},         {EquipSlot::RING, "Ring", 130, 63},
    {EquipSlot::GLOVES, "Gloves", 22, 99},     {EquipSlot::PANTS, "Pants", 58, 99},
    {EquipSlot::SHOES, "Shoes", 94, 99},
};

// Turns a raw slot number into an index for icons_, which update_slot uses without a range check
// of its own.
int16_t equip_slot_index(int64_t slot) {
    return static_cast<int16_t>(equip_slot_by_id(slot));
}

}  // namespace

// Ends the drag with its sound and sends no request.
void UIEquipInventory::EquipIcon::drop_on_stage() {
    play_widget_sound(WidgetSound::DRAG_END);
}

// Putting the item back on its own slot plays the sound; over a different slot nothing happens.
void UIEquipInventory::EquipIcon::drop_on_equips(int16_t equip_slot) {
    if (equip_slot == slot_)
        play_widget_sound(WidgetSound::DRAG_END);
}

// Returns false to keep the item on the cursor and true when the drop is finished. The equip flag
// tells that the target slot already holds an item, and equip_slot is where that item would be
// worn.
bool UIEquipInventory::EquipIcon::drop_on_items(uint8_t tab, uint16_t equip_slot, int16_t slot, bool equip) {
    if (tab != static_cast<uint8_t>(InventoryType::EQUIP)) {
        // The item stays on the cursor while the item window shows its
        // equip tab, so that the next press can put it into a slot there.
        if (auto* items = UI::get().get_element<UIItemInventory>())
            items->change_tab(InventoryType::EQUIP);
        return false;
    }
    if (equip) {
        // A swap names the bag item as the source and the worn slot as the target: with slot_ 5
        // and bag slot 3 it moves 3 to -5. If the bag item belongs to a different slot, no request
        // is sent, yet the drag still ends.
        if (equip_slot == static_cast<uint16_t>(slot_))
            send_request(move_item_packet(InventoryType::EQUIP, slot, static_cast<int16_t>(-slot_), 1));
        return true;
    }
    // The bag slot is empty, so the move runs the other way, for example from -5 to 3.
    send_request(move_item_packet(InventoryType::EQUIPPED, static_cast<int16_t>(-slot_), slot, 1));
    return true;
}

UIEquipInventory::UIEquipInventory(const Inventory& inventory) : inventory_(inventory) {
    // Slots missing from the table keep the position (0, 0), which the other methods read as not
    // placed.
    for (const PlacedEquipSlot& placed : PLACED_EQUIP_SLOTS)
        slot_positions_[static_cast<size_t>(placed.slot)] = {placed.x, placed.y};

    const NxNode art = nx_ui["UIWindow2.img"]["Equip"]["character"];
    const NxNode background = art["backgrnd"];
    sprites.emplace_back(background);
    sprites.emplace_back(art["backgrnd2"]);
    sprites.emplace_back(art["backgrnd3"]);
    dimension = Texture(background).get_dimensions();
    drag_area = {dimension.x(), 20};

    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(
        nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(static_cast<int16_t>(dimension.x() - 19), 5));

    clear_icons();
    for (int16_t slot = 0; slot < EQUIP_SLOT_COUNT; ++slot)
        update_slot(slot);
}

UIEquipInventory::~UIEquipInventory() {
    clear_icons();
}

// The drag pointer is cleared before the reset, as the UI would otherwise hold a destroyed icon.
void UIEquipInventory::clear_icons() {
    for (std::unique_ptr<Icon>& icon : icons_) {
        if (icon)
            UI::get().clear_dragged_icon(icon.get());
        icon.reset();
    }
}

// Expects a slot from 0 to EQUIP_SLOT_COUNT - 1. The item is read from the inventory at this
// moment, and the tooltip is dropped because it may still describe the previous item.
void UIEquipInventory::update_slot(int16_t slot) {
    std::unique_ptr<Icon>& icon = icons_[static_cast<size_t>(slot)];
    if (icon)
        UI::get().clear_dragged_icon(icon.get());
    const int32_t item_id = inventory_.get_item_id(InventoryType::EQUIPPED, slot);
    if (item_id != 0)
        icon = std::make_unique<Icon>(std::make_unique<EquipIcon>(slot), ItemData::get(item_id).get_icon(false), -1);
    else
        icon.reset();
    UI::get().clear_tooltip(Tooltip::EQUIPINVENTORY);
}

void UIEquipInventory::modify(int16_t slot, int8_t mode, int16_t arg) {
    const int16_t first = equip_slot_index(slot);
    const int16_t second = equip_slot_index(arg);
    switch (mode) {
    case 0:
    case 3:
        update_slot(first);
        break;
    // A move touches two slots, so both are read again.
    case 2:
        update_slot(first);
        update_slot(second);
        break;
    default:
        break;
    }
}

std::string UIEquipInventory::slot_name(int16_t slot) {
    for (const PlacedEquipSlot& placed : PLACED_EQUIP_SLOTS)
        if (static_cast<int16_t>(placed.slot) == slot)
            return placed.name;
    return {};
}

Point<int16_t> UIEquipInventory::slot_position(int16_t slot) const {
    if (slot < 0 || slot >= EQUIP_SLOT_COUNT)
        return {};
    return slot_positions_[static_cast<size_t>(slot)];
}

const Icon* UIEquipInventory::get_icon(int16_t slot) const {
    if (slot < 0 || slot >= EQUIP_SLOT_COUNT)
        return nullptr;
    return icons_[static_cast<size_t>(slot)].get();
}

int16_t UIEquipInventory::slot_at(Point<int16_t> cursor) const {
    const Point<int16_t> origin = get_position();
    for (int16_t slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
        const Point<int16_t> place = slot_positions_[static_cast<size_t>(slot)];
        // Without this skip, every unplaced slot would claim a square at the window's top left
        // corner.
        if (place == Point<int16_t>())
            continue;
        // With the window at (100, 200) the hat slot at (58, 27) gets a square from (158, 227) to
        // (190, 259). Neighbouring squares are 4 pixels apart, and a point in that gap finds no
        // slot.
        const Point<int16_t> corner = origin + place;
        const Rectangle<int16_t> square(corner, corner + Point<int16_t>(SLOT_SIZE, SLOT_SIZE));
        if (square.contains(cursor))
            return slot;
    }
    return 0;
}

void UIEquipInventory::draw(float alpha) const {
    UIElement::draw(alpha);
    const Point<int16_t> origin = get_position();
    for (int16_t slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
        const Point<int16_t> place = slot_positions_[static_cast<size_t>(slot)];
        const Icon* icon = icons_[static_cast<size_t>(slot)].get();
        // An item worn in an unplaced slot has an icon too, but no place to draw it.
        if (icon && place != Point<int16_t>())
            icon->draw(origin + place + Point<int16_t>(1, 1));
    }
}

void UIEquipInventory::toggle_active() {
    UI::get().clear_tooltip(Tooltip::EQUIPINVENTORY);
    UIElement::toggle_active();
}

Button::State UIEquipInventory::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_CLOSE)
        toggle_active();
    return Button::NORMAL;
}

bool UIEquipInventory::send_icon(const Icon& icon, Point<int16_t> cursor) {
    if (const int16_t slot = slot_at(cursor); slot != 0)
        icon.drop_on_equips(slot);
    return true;
}

void UIEquipInventory::doubleclick(Point<int16_t> cursor) {
    const int16_t slot = slot_at(cursor);
    if (slot == 0 || !icons_[static_cast<size_t>(slot)])
        return;
    // A result of 0 means the equip tab has no free slot; then nothing is sent and the item stays
    // on.
    if (const int16_t free = inventory_.find_free_slot(InventoryType::EQUIP); free != 0)
        send_request(move_item_packet(InventoryType::EQUIPPED, static_cast<int16_t>(-slot), free, 1));
}

void UIEquipInventory::remove_cursor() {
    UIDragElementBase::remove_cursor();
    UI::get().clear_tooltip(Tooltip::EQUIPINVENTORY);
}

Cursor::State UIEquipInventory::send_cursor(bool pressed, Point<int16_t> cursor) {
    // The base class goes first so that moving the window takes precedence over picking up an
    // icon.
    const Cursor::State dragging = UIDragElementBase::send_cursor(pressed, cursor);
    if (dragged) {
        UI::get().clear_tooltip(Tooltip::EQUIPINVENTORY);
        return dragging;
    }

    const int16_t slot = slot_at(cursor);
    if (Icon* icon = slot != 0 ? icons_[static_cast<size_t>(slot)].get() : nullptr) {
        if (pressed) {
            // The offset is where the icon was gripped, measured from its corner: window (100,
            // 200), hat slot and cursor (165, 235) give (7, 8). The icon stays owned by icons_
            // while the UI drags it.
            icon->start_drag(cursor - get_position() - slot_positions_[static_cast<size_t>(slot)]);
            UI::get().drag_icon(icon);
            UI::get().clear_tooltip(Tooltip::EQUIPINVENTORY);
            return Cursor::CARRYING;
        }
        UI::get().show_equip(Tooltip::EQUIPINVENTORY, slot);
        return Cursor::CANGRAB;
    }

    // Reached over an empty slot or beside the slots; beside them the name is empty and the
    // tooltip is cleared.
    const std::string name = slot_name(slot);
    if (name.empty())
        UI::get().clear_tooltip(Tooltip::EQUIPINVENTORY);
    else
        UI::get().show_text(Tooltip::EQUIPINVENTORY, "#c" + name + "\\nEmpty");
    return Cursor::IDLE;
}

void UIEquipInventory::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        toggle_active();
}

}  // namespace pq
