// The storage window's two item grids: icons and remembered cells,
// selections, double-clicks, tooltips, icon drags and drops, taking out and
// storing with their count prompts, and the give-back of partial take-outs.
#include "ui/windows/commerce/ui_storage.h"

#include "character/inventory/inventory.h"
#include "data/cache/item_data.h"
#include "ui/framework/tooltip.h"
#include "ui/framework/ui.h"
#include "ui/windows/commerce/storage_requests.h"
#include "ui/windows/notice/ui_enter_number.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace pq {

namespace {

constexpr uint8_t GRID_EQUIP_TAB = 1;

int16_t grid_count_bits(int32_t count) {
    return static_cast<int16_t>(std::clamp<int32_t>(count, INT16_MIN, INT16_MAX));
}

// The cell for entry index of a grid: the one remembered for its key when
// that is still free, else the lowest free one; none (-1) when the grid is
// full, and then the memory is left alone.
template <typename Key>
int16_t grid_place_entry(std::vector<int16_t>& cells, std::map<Key, int16_t>& memory, Key key, int16_t index) {
    int32_t cell = -1;
    if (auto it = memory.find(key); it != memory.end() && it->second >= 0 &&
                                    static_cast<size_t>(it->second) < cells.size() && cells[it->second] == -1)
        cell = it->second;
    if (cell < 0) {
        auto free = std::find(cells.begin(), cells.end(), int16_t{-1});
        if (free == cells.end())
            return -1;
        cell = static_cast<int32_t>(free - cells.begin());
    }
    cells[static_cast<size_t>(cell)] = index;
    memory[key] = static_cast<int16_t>(cell);
    return static_cast<int16_t>(cell);
}

// The entry a cell of a grid shows; -1 for an empty cell or one outside it.
int16_t grid_entry_in(const std::vector<int16_t>& cells, int16_t cell) {
    if (cell < 0 || static_cast<size_t>(cell) >= cells.size())
        return -1;
    return cells[static_cast<size_t>(cell)];
}

// The place of an icon in a window's icons; -1 when it is not one of them.
int16_t grid_icon_index(const std::vector<Icon>& icons, const Icon& icon) {
    for (size_t i = 0; i < icons.size(); ++i)
        if (&icons[i] == &icon)
            return static_cast<int16_t>(i);
    return -1;
}

int16_t grid_cell_of(const std::vector<int16_t>& cells, int16_t index) {
    auto it = std::find(cells.begin(), cells.end(), index);
    return it == cells.end() ? int16_t{-1} : static_cast<int16_t>(it - cells.begin());
}

}  // namespace

bool UIStorage::StorageItemIcon::drop_on_items(uint8_t, uint16_t, int16_t, bool) {
    send_storage_request(storage_take_out_packet(tab_, list_index_));
    return true;
}

bool UIStorage::PlayerItemIcon::drop_on_items(uint8_t, uint16_t, int16_t, bool) {
    send_storage_request(storage_store_packet(slot_, item_id_, count_));
    return true;
}

void UIStorage::clear_storage_icons() {
    // A carried icon must not outlive its picture.
    for (Icon& icon : storage_icons_)
        UI::get().clear_dragged_icon(&icon);
    storage_icons_.clear();
}

void UIStorage::clear_player_icons() {
    for (Icon& icon : player_icons_)
        UI::get().clear_dragged_icon(&icon);
    player_icons_.clear();
}

int16_t UIStorage::storage_rows() const {
    const size_t stacks = std::min<size_t>(items_of(shown_tab_).size(), INT16_MAX - STORAGE_COLUMNS);
    const auto needed = static_cast<int16_t>((stacks + STORAGE_COLUMNS - 1) / STORAGE_COLUMNS);
    return std::max(STORAGE_SHOWN_ROWS, needed);
}

void UIStorage::clamp_scroll() {
    const auto rows = static_cast<int16_t>(storage_cells_.size() / STORAGE_COLUMNS);
    scroll_row_ = std::clamp<int16_t>(scroll_row_, 0, std::max<int16_t>(0, rows - STORAGE_SHOWN_ROWS));
}

void UIStorage::build_storage_icons() {
    clear_storage_icons();
    const std::vector<StorageItem>& list = items_of(shown_tab_);
    const size_t count = std::min<size_t>(list.size(), INT16_MAX - STORAGE_COLUMNS);
    storage_cells_.assign(static_cast<size_t>(storage_rows()) * STORAGE_COLUMNS, -1);
    storage_icons_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const StorageItem& item = list[i];
        const auto index = static_cast<int16_t>(i);
        storage_icons_.emplace_back(std::make_unique<StorageItemIcon>(index, shown_tab_),
                                    ItemData::get(item.item_id).get_icon(false),
                                    shown_tab_ == GRID_EQUIP_TAB ? int16_t{-1} : item.count);
        grid_place_entry(storage_cells_, storage_memory_, item.item_id, index);
    }
    clamp_scroll();
}

void UIStorage::load_player_items() {
    std::vector<PlayerItem> items;
    const auto type = static_cast<InventoryType>(shown_tab_);
    const int16_t slots = inventory_.get_slotmax(type);
    for (int16_t slot = 1; slot <= slots; ++slot) {
        const int32_t item_id = inventory_.get_item_id(type, slot);
        if (item_id == 0)
            continue;
        const int16_t count = shown_tab_ == GRID_EQUIP_TAB ? int16_t{1} : inventory_.get_item_count(type, slot);
        items.push_back({item_id, count, slot});
    }
    // The selection holds list indices, which name other items once the list changed.
    if (items != player_items_)
        player_selection_.clear();
    player_items_ = std::move(items);
    build_player_icons();
}

void UIStorage::build_player_icons() {
    clear_player_icons();
    player_cells_.assign(static_cast<size_t>(player_columns_) * static_cast<size_t>(player_rows_), -1);
    player_icons_.reserve(player_items_.size());
    for (size_t i = 0; i < player_items_.size(); ++i) {
        const PlayerItem& item = player_items_[i];
        const auto index = static_cast<int16_t>(i);
        player_icons_.emplace_back(std::make_unique<PlayerItemIcon>(item.slot, item.item_id, item.count),
                                   ItemData::get(item.item_id).get_icon(false),
                                   shown_tab_ == GRID_EQUIP_TAB ? int16_t{-1} : item.count);
        grid_place_entry(player_cells_, player_memory_, item.slot, index);
    }
}

int16_t UIStorage::storage_cell_at(Point<int16_t> relative) const {
    const int32_t x = relative.x() - storage_origin_.x();
    const int32_t y = relative.y() - storage_origin_.y();
    if (x < 0 || y < 0 || x >= STORAGE_COLUMNS * CELL_SIZE || y >= STORAGE_SHOWN_ROWS * CELL_SIZE)
        return -1;
    return static_cast<int16_t>((y / CELL_SIZE + scroll_row_) * STORAGE_COLUMNS + x / CELL_SIZE);
}

int16_t UIStorage::player_cell_at(Point<int16_t> relative) const {
    if (!has_player_side())
        return -1;
    const int32_t x = relative.x() - player_origin_.x();
    const int32_t y = relative.y() - player_origin_.y();
    if (x < 0 || y < 0 || x >= player_columns_ * CELL_SIZE || y >= player_rows_ * CELL_SIZE)
        return -1;
    return static_cast<int16_t>((y / CELL_SIZE) * player_columns_ + x / CELL_SIZE);
}

Point<int16_t> UIStorage::storage_cell_origin(int16_t cell) const {
    const int32_t column = cell % STORAGE_COLUMNS;
    const int32_t row = cell / STORAGE_COLUMNS - scroll_row_;
    return {static_cast<int16_t>(storage_origin_.x() + CELL_SIZE * column),
            static_cast<int16_t>(storage_origin_.y() + CELL_SIZE * row)};
}

Point<int16_t> UIStorage::player_cell_origin(int16_t cell) const {
    if (!has_player_side())
        return {};
    const int32_t column = cell % player_columns_;
    const int32_t row = cell / player_columns_;
    return {static_cast<int16_t>(player_origin_.x() + CELL_SIZE * column),
            static_cast<int16_t>(player_origin_.y() + CELL_SIZE * row)};
}

bool UIStorage::in_shown_list(int16_t list_index) const {
    return list_index >= 0 && static_cast<size_t>(list_index) < items_of(shown_tab_).size();
}

void UIStorage::take_out(int16_t list_index) {
    if (in_shown_list(list_index))
        send_storage_request(storage_take_out_packet(shown_tab_, list_index));
}

void UIStorage::ask_take_out(int16_t list_index) {
    const StorageItem& item = items_of(shown_tab_)[static_cast<size_t>(list_index)];
    const uint8_t tab = shown_tab_;
    const int32_t item_id = item.item_id;
    // The answer goes to the stack asked about: when the list or the tab
    // changed meanwhile, the index names another stack and nothing is sent.
    UI::get().emplace<UIEnterNumber>(
        "How many would you like to take out?",
        visit_answer([list_index, tab, item_id](UIStorage& storage, int32_t count) {
            if (tab == storage.shown_tab_ && storage.in_shown_list(list_index) &&
                storage.items_of(tab)[static_cast<size_t>(list_index)].item_id == item_id)
                storage.take_out_count(list_index, grid_count_bits(count));
        }),
        item.count, item.count);
}

std::function<void(int32_t)> UIStorage::visit_answer(std::function<void(UIStorage&, int32_t)> act) const {
    return [visit = visit_, act = std::move(act)](int32_t count) {
        UIStorage* storage = UI::get().get_element<UIStorage>();
        if (storage != nullptr && storage->is_active() && storage->visit_ == visit)
            act(*storage, count);
    };
}

int32_t UIStorage::held_count(uint8_t type, int32_t item_id) const {
    const auto tab = static_cast<InventoryType>(type);
    const int16_t slots = inventory_.get_slotmax(tab);
    int32_t held = 0;
    for (int16_t slot = 1; slot <= slots; ++slot)
        if (inventory_.get_item_id(tab, slot) == item_id)
            held += type == GRID_EQUIP_TAB ? 1 : std::max<int32_t>(inventory_.get_item_count(tab, slot), 0);
    return held;
}

void UIStorage::take_out_count(int16_t list_index, int16_t count) {
    if (!in_shown_list(list_index) || count < 1)
        return;
    const StorageItem& item = items_of(shown_tab_)[static_cast<size_t>(list_index)];
    if (count < item.count && shown_tab_ != GRID_EQUIP_TAB)
        give_backs_.push_back({item.item_id, count, shown_tab_, held_count(shown_tab_, item.item_id)});
    take_out(list_index);
}

void UIStorage::settle_give_backs(uint8_t type) {
    const auto tab = static_cast<InventoryType>(type);
    for (auto it = give_backs_.begin(); it != give_backs_.end();) {
        if (it->type != type) {
            ++it;
            continue;
        }
        // Only what the take-out brought counts: items held before stay.
        int32_t excess = held_count(type, it->item_id) - it->held_before - it->wanted;
        if (excess <= 0) {
            ++it;
            continue;
        }
        // From the largest stacks, lowest slot first among equals.
        std::vector<std::pair<int16_t, int16_t>> stacks;  // count, slot
        const int16_t slots = inventory_.get_slotmax(tab);
        for (int16_t slot = 1; slot <= slots; ++slot)
            if (inventory_.get_item_id(tab, slot) == it->item_id)
                stacks.emplace_back(inventory_.get_item_count(tab, slot), slot);
        std::sort(stacks.begin(), stacks.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        for (const auto& [count, slot] : stacks) {
            if (excess <= 0)
                break;
            const int32_t part = std::min<int32_t>(excess, count);
            if (part < 1)
                continue;
            send_storage_request(storage_store_packet(slot, it->item_id, grid_count_bits(part)));
            excess -= part;
        }
        it = give_backs_.erase(it);
    }
}

void UIStorage::store(int16_t slot, int32_t item_id, int16_t count) {
    if (shown_tab_ == GRID_EQUIP_TAB || count <= 1) {
        send_storage_request(storage_store_packet(slot, item_id, 1));
        return;
    }
    UI::get().emplace<UIEnterNumber>(
        "How many would you like to store?",
        visit_answer([amount = StoreAmount{slot, item_id}](UIStorage&, int32_t entered) { amount(entered); }), count,
        1);
}

void UIStorage::press_get() {
    std::vector<int16_t> candidates(storage_selection_.begin(), storage_selection_.end());
    if (candidates.empty()) {
        if (const int16_t index = grid_entry_in(storage_cells_, storage_cell_at(last_cursor_)); index >= 0)
            candidates.push_back(index);
    }
    if (candidates.size() == 1 && in_shown_list(candidates[0]) && shown_tab_ != GRID_EQUIP_TAB &&
        items_of(shown_tab_)[static_cast<size_t>(candidates[0])].count >= 2) {
        ask_take_out(candidates[0]);
    } else {
        for (int16_t index : candidates)
            take_out(index);
    }
    storage_selection_.clear();
}

void UIStorage::press_put() {
    const std::vector<int16_t> chosen(player_selection_.begin(), player_selection_.end());
    player_selection_.clear();
    for (int16_t index : chosen) {
        if (index < 0 || static_cast<size_t>(index) >= player_items_.size())
            continue;
        const PlayerItem item = player_items_[static_cast<size_t>(index)];
        store(item.slot, item.item_id, item.count);
    }
}

void UIStorage::doubleclick(Point<int16_t> cursor) {
    const Point<int16_t> relative = cursor - get_position();
    if (const int16_t cell = storage_cell_at(relative); cell >= 0) {
        const int16_t index = grid_entry_in(storage_cells_, cell);
        if (!in_shown_list(index))
            return;
        if (shown_tab_ != GRID_EQUIP_TAB && items_of(shown_tab_)[static_cast<size_t>(index)].count >= 2)
            ask_take_out(index);
        else
            take_out(index);
        return;
    }
    const int16_t index = grid_entry_in(player_cells_, player_cell_at(relative));
    if (index >= 0 && static_cast<size_t>(index) < player_items_.size()) {
        const PlayerItem item = player_items_[static_cast<size_t>(index)];
        store(item.slot, item.item_id, item.count);
    }
}

void UIStorage::rightclick(Point<int16_t> cursor) {
    const Point<int16_t> relative = cursor - get_position();
    const auto toggle = [](std::set<int16_t>& selection, int16_t index) {
        if (!selection.erase(index))
            selection.insert(index);
    };
    if (const int16_t cell = storage_cell_at(relative); cell >= 0) {
        if (const int16_t index = grid_entry_in(storage_cells_, cell); in_shown_list(index))
            toggle(storage_selection_, index);
        return;
    }
    const int16_t index = grid_entry_in(player_cells_, player_cell_at(relative));
    if (index >= 0 && static_cast<size_t>(index) < player_items_.size())
        toggle(player_selection_, index);
}

void UIStorage::show_cell_tooltip(Point<int16_t> relative) {
    const int16_t stored = grid_entry_in(storage_cells_, storage_cell_at(relative));
    if (stored >= 0) {
        if (in_shown_list(stored))
            UI::get().show_item(Tooltip::SHOP, items_of(shown_tab_)[static_cast<size_t>(stored)].item_id);
        else
            UI::get().clear_tooltip(Tooltip::SHOP);
        return;
    }
    const int16_t held = grid_entry_in(player_cells_, player_cell_at(relative));
    if (held >= 0 && static_cast<size_t>(held) < player_items_.size()) {
        const PlayerItem& item = player_items_[static_cast<size_t>(held)];
        // A piece of equipment shows its own stats, read from its slot.
        if (shown_tab_ == GRID_EQUIP_TAB)
            UI::get().show_equip(Tooltip::SHOP, item.slot);
        else
            UI::get().show_item(Tooltip::SHOP, item.item_id);
        return;
    }
    UI::get().clear_tooltip(Tooltip::SHOP);
}

Cursor::State UIStorage::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Point<int16_t> relative = cursor - get_position();
    last_cursor_ = relative;
    show_cell_tooltip(relative);

    // While the window itself is carried, the grids take no click.
    if (clicked && !dragged) {
        const auto carry = [&](std::vector<Icon>& icons, int16_t index, Point<int16_t> corner) {
            if (index < 0 || static_cast<size_t>(index) >= icons.size())
                return Cursor::CLICKING;
            Icon& icon = icons[static_cast<size_t>(index)];
            icon.start_drag(relative - corner);
            UI::get().drag_icon(&icon);
            UI::get().clear_tooltip(Tooltip::SHOP);
            return Cursor::CARRYING;
        };
        if (const int16_t cell = storage_cell_at(relative); cell >= 0)
            return carry(storage_icons_, grid_entry_in(storage_cells_, cell), storage_cell_origin(cell));
        if (const int16_t cell = player_cell_at(relative); cell >= 0)
            return carry(player_icons_, grid_entry_in(player_cells_, cell), player_cell_origin(cell));
    }

    const Cursor::State state = UIDragElementBase::send_cursor(clicked, cursor);
    // The shown tab stays pressed, hovered or not, as in the item window.
    if (auto it = buttons.find(tab_button(shown_tab_));
        it != buttons.end() && it->second->get_state() != Button::PRESSED &&
        it->second->get_state() != Button::DISABLED)
        it->second->set_state(Button::PRESSED);
    return state;
}

bool UIStorage::send_icon(const Icon& icon, Point<int16_t> cursor) {
    const Point<int16_t> relative = cursor - get_position();
    const bool level = relative.y() >= 0 && relative.y() < dimension.y();
    const bool storage_side = level && relative.x() >= 0 && relative.x() < split_x_;
    const bool player_side = level && has_player_side() && relative.x() >= split_x_;

    // Swaps two cells of a grid and remembers both entries' new places.
    const auto swap_cells = [](std::vector<int16_t>& cells, int16_t from, int16_t to, const auto& remember) {
        if (from < 0 || to < 0 || from == to || static_cast<size_t>(to) >= cells.size())
            return;
        std::swap(cells[static_cast<size_t>(from)], cells[static_cast<size_t>(to)]);
        remember(from);
        remember(to);
    };

    // The carried icon is told by its own identity, so an icon of another
    // window, or one whose drag ended elsewhere, never moves a cell here.
    if (const int16_t index = grid_icon_index(storage_icons_, icon); index >= 0) {
        if (player_side) {
            icon.drop_on_items(shown_tab_, 0, 0, false);
        } else if (storage_side) {
            swap_cells(storage_cells_, grid_cell_of(storage_cells_, index), storage_cell_at(relative),
                       [this](int16_t cell) {
                           if (const int16_t entry = grid_entry_in(storage_cells_, cell); in_shown_list(entry))
                               storage_memory_[items_of(shown_tab_)[static_cast<size_t>(entry)].item_id] = cell;
                       });
        }
    } else if (const int16_t held = grid_icon_index(player_icons_, icon); held >= 0) {
        if (storage_side) {
            icon.drop_on_items(shown_tab_, 0, 0, false);
        } else if (player_side) {
            swap_cells(player_cells_, grid_cell_of(player_cells_, held), player_cell_at(relative),
                       [this](int16_t cell) {
                           const int16_t entry = grid_entry_in(player_cells_, cell);
                           if (entry >= 0 && static_cast<size_t>(entry) < player_items_.size())
                               player_memory_[player_items_[static_cast<size_t>(entry)].slot] = cell;
                       });
        }
    }
    return true;
}

void UIStorage::send_scroll(double yoffset) {
    if (last_cursor_.x() < 0 || last_cursor_.x() >= split_x_)
        return;
    const auto rows = static_cast<int16_t>(storage_cells_.size() / STORAGE_COLUMNS);
    if (yoffset > 0)
        scroll_row_ = static_cast<int16_t>(scroll_row_ - 1);
    else if (yoffset < 0)
        scroll_row_ = static_cast<int16_t>(scroll_row_ + 1);
    scroll_row_ = std::clamp<int16_t>(scroll_row_, 0, std::max<int16_t>(0, rows - STORAGE_SHOWN_ROWS));
}

void UIStorage::draw_grids(Point<int16_t> origin, float alpha) const {
    const size_t first = static_cast<size_t>(scroll_row_) * STORAGE_COLUMNS;
    const size_t last = std::min(storage_cells_.size(), first + size_t{STORAGE_COLUMNS} * STORAGE_SHOWN_ROWS);
    for (size_t cell = first; cell < last; ++cell) {
        const int16_t index = storage_cells_[cell];
        if (index >= 0 && storage_selection_.count(index) != 0)
            selection_mark_.draw(
                DrawParams(origin + storage_cell_origin(static_cast<int16_t>(cell)) + Point<int16_t>(1, 1)), alpha);
    }
    for (size_t cell = first; cell < last; ++cell) {
        const int16_t index = storage_cells_[cell];
        if (index >= 0 && static_cast<size_t>(index) < storage_icons_.size())
            storage_icons_[static_cast<size_t>(index)].draw(origin + storage_cell_origin(static_cast<int16_t>(cell)));
    }
    for (size_t cell = 0; cell < player_cells_.size(); ++cell) {
        const int16_t index = player_cells_[cell];
        if (index >= 0 && static_cast<size_t>(index) < player_icons_.size())
            player_icons_[static_cast<size_t>(index)].draw(origin + player_cell_origin(static_cast<int16_t>(cell)));
    }
}

}  // namespace pq
