#include "ui/windows/commerce/ui_stone_upgrade.h"

#include "character/inventory/inventory.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/widgets/icon.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/inventory/inventory_requests.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace pq {

namespace {

constexpr int32_t FIRST_STONE = 2040000;
constexpr uint32_t STONE_RANGE = 10000;
constexpr int16_t STONE_TITLE_WIDTH = 230;
constexpr int16_t STONE_STATUS_WIDTH = 260;
// The grab strip, clear of the close button.
constexpr int16_t STONE_DRAG_RIGHT = 274;
constexpr int16_t STONE_DRAG_BOTTOM = 22;
// The window sits this far beside the equipment window.
constexpr int16_t STONE_BESIDE_GAP = 6;
constexpr int16_t STONE_TOP_ROOM = 294;

const char* const STONE_READY_TEXT = "Ready. The server rolls every stone.";

int64_t steady_stone_clock() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

UIStoneUpgrade::Clock& stone_clock() {
    static UIStoneUpgrade::Clock clock = steady_stone_clock;
    return clock;
}

std::string step_label(int32_t step) {
    return "+" + std::to_string(step);
}

const Inventory* stone_inventory() {
    return UI::get().host().player_inventory();
}

Point<int16_t> stone_point(int32_t x, int32_t y) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

}  // namespace

bool is_upgrade_stone(int32_t item_id) {
    return static_cast<uint32_t>(item_id) - static_cast<uint32_t>(FIRST_STONE) < STONE_RANGE;
}

void UIStoneUpgrade::set_clock(Clock clock) {
    stone_clock() = clock ? clock : steady_stone_clock;
}

UIStoneUpgrade::UIStoneUpgrade(int32_t stone_id, int16_t equipped_slot)
    : UIElement({0, 0}, {WIDTH, HEIGHT}), stone_id_(stone_id), equipped_slot_(equipped_slot) {
    title_ = Text(Text::BOLD_12, Text::LEFT, Text::CHARCOAL);
    step_line_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
    stone_name_ = Text(Text::BOLD_12, Text::LEFT, Text::CHARCOAL);
    stone_count_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
    target_caption_ = Text(Text::BOLD_12, Text::LEFT, Text::CHARCOAL, "Target step");
    target_value_ = Text(Text::BOLD_13, Text::CENTER, Text::CHARCOAL);
    status_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE);

    const NxNode art = nx_ui["UIWindow2.img"]["QuillUpgrade"];
    background_ = Texture(art["backgrnd"]);
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], 278, 6);
    buttons[BT_DOWN] = std::make_unique<PelkoButton>(art["BtDown"], 166, 132);
    buttons[BT_UP] = std::make_unique<PelkoButton>(art["BtUp"], 262, 132);
    buttons[BT_ONCE] = std::make_unique<PelkoButton>(art["BtOnce"], 12, 196);
    buttons[BT_STOP] = std::make_unique<PelkoButton>(art["BtStop"], 154, 196);
    for (int16_t n = 1; n <= MAX_STEP; ++n)
        buttons[static_cast<uint16_t>(BT_UNTIL_1 + n - 1)] =
            std::make_unique<PelkoButton>(art["BtUntil"][std::to_string(n)], 154, 196);

    if (const Inventory* inventory = stone_inventory())
        if (const Equip* worn = inventory->get_equip(InventoryType::EQUIPPED, equipped_slot_))
            item_id_ = worn->get_item_id();
    if (item_id_ != 0) {
        const ItemData& item = ItemData::get(item_id_);
        if (item.is_valid())
            item_icon_ = item.get_icon(false);
    }
    const ItemData& stone = ItemData::get(stone_id_);
    if (stone.is_valid())
        stone_icon_ = stone.get_icon(false);

    const int16_t step = current_step();
    target_ = static_cast<int16_t>(std::min<int32_t>(std::max<int32_t>(step, 0) + 1, MAX_STEP));

    // Centred, or beside a shown equipment window where there is room.
    const Point<int16_t> screen = ui_screen_size();
    position = stone_point((screen.x() - WIDTH) / 2, (screen.y() - HEIGHT) / 2);
    if (const UIElement* equips = UI::get().get_state().get(EQUIPINVENTORY); equips && equips->is_active()) {
        const Point<int16_t> at = equips->get_position();
        const int32_t ew = equips->get_dimension().x();
        const int32_t y = std::clamp<int32_t>(at.y(), 0, std::max<int32_t>(screen.y() - STONE_TOP_ROOM, 0));
        if (screen.x() >= at.x() + ew + WIDTH + STONE_BESIDE_GAP)
            position = stone_point(at.x() + ew + STONE_BESIDE_GAP, y);
        else if (at.x() >= WIDTH + STONE_BESIDE_GAP)
            position = stone_point(at.x() - WIDTH - STONE_BESIDE_GAP, y);
    }

    if (std::max<int16_t>(step, 0) < MAX_STEP) {
        set_status(STONE_READY_TEXT, false);
    } else {
        const std::string name = item_id_ != 0 ? ItemData::get(item_id_).get_name() : "No item";
        set_status(name + " is at " + step_label(MAX_STEP) + " already.", true);
    }
    refresh();
}

const Button* UIStoneUpgrade::get_button(uint16_t id) const {
    const auto it = buttons.find(id);
    return it != buttons.end() ? it->second.get() : nullptr;
}

int16_t UIStoneUpgrade::current_step() const {
    const Inventory* inventory = stone_inventory();
    if (inventory == nullptr || item_id_ == 0)
        return -1;
    const Equip* worn = inventory->get_equip(InventoryType::EQUIPPED, equipped_slot_);
    if (worn == nullptr || worn->get_item_id() != item_id_)
        return -1;
    return static_cast<int16_t>(worn->get_level());
}

int32_t UIStoneUpgrade::stone_count() const {
    const Inventory* inventory = stone_inventory();
    return inventory ? inventory->count_item(stone_id_) : 0;
}

bool UIStoneUpgrade::can_press(uint16_t id) const {
    const int16_t step = current_step();
    const bool idle = !until_run_ && !request_out_;
    switch (id) {
        case BT_CLOSE:
            return true;
        case BT_DOWN:
            return idle && step >= 0 && step + 1 < target_;
        case BT_UP:
            return idle && step >= 0 && target_ < MAX_STEP;
        case BT_STOP:
            return until_run_ && !stop_requested_;
        default:
            return idle && step >= 0 && step < MAX_STEP && stone_count() >= 1;
    }
}

bool UIStoneUpgrade::is_busy() const {
    if (request_out_ && stone_clock()() - sent_ns_ < ANSWER_TIMEOUT_NS)
        return true;
    return until_run_ && is_active();
}

void UIStoneUpgrade::set_status(const std::string& text, bool warn) {
    status_.change_color(warn ? Text::GOLD : Text::WHITE);
    set_text_ellipsized(status_, text, STONE_STATUS_WIDTH);
}

void UIStoneUpgrade::set_enabled(uint16_t id, bool enabled) {
    const auto it = buttons.find(id);
    if (it == buttons.end())
        return;
    if (!enabled)
        it->second->set_state(Button::DISABLED);
    else if (it->second->get_state() == Button::DISABLED)
        it->second->set_state(Button::NORMAL);
}

void UIStoneUpgrade::set_visible(uint16_t id, bool visible) {
    if (const auto it = buttons.find(id); it != buttons.end())
        it->second->set_active(visible);
}

void UIStoneUpgrade::refresh() {
    const int16_t step = current_step();
    const int32_t stones = stone_count();
    const int32_t floor = std::min<int32_t>(std::max<int32_t>(step, 0) + 1, MAX_STEP);
    target_ = static_cast<int16_t>(std::min<int32_t>(std::max<int32_t>(target_, floor), MAX_STEP));

    // The texts are laid out again only when what they show changed.
    const int64_t key = (((((int64_t{step} + 1) ^ (int64_t{stone_id_} * 256)) * 4096) ^ stones) * 16) ^ target_;
    if (key != change_key_) {
        change_key_ = key;
        const std::string name = item_id_ != 0 ? ItemData::get(item_id_).get_name() : "No item";
        set_text_ellipsized(title_, step < 0 ? name : name + " " + step_label(step), STONE_TITLE_WIDTH);
        step_line_.change_text(step < 0 ? "Not worn any more"
                                        : "Upgrades " + step_label(step) + " of " + step_label(MAX_STEP));
        set_text_ellipsized(stone_name_, ItemData::get(stone_id_).get_name(), STONE_TITLE_WIDTH);
        stone_count_.change_text("You have " + std::to_string(stones));
        target_value_.change_text(step_label(target_));
    }

    for (uint16_t id : {BT_DOWN, BT_UP, BT_ONCE})
        set_enabled(id, can_press(id));
    set_visible(BT_STOP, until_run_);
    set_enabled(BT_STOP, can_press(BT_STOP));
    for (int16_t n = 1; n <= MAX_STEP; ++n) {
        const auto id = static_cast<uint16_t>(BT_UNTIL_1 + n - 1);
        set_visible(id, !until_run_ && n == target_);
        set_enabled(id, can_press(id));
    }
}

void UIStoneUpgrade::send_stone() {
    if (!is_upgrade_stone(stone_id_)) {
        finish_run("Only upgrade stones can be used here.");
        return;
    }
    const Inventory* inventory = stone_inventory();
    const int16_t slot = inventory ? inventory->find_item(InventoryType::USE, stone_id_) : 0;
    if (slot == 0) {
        finish_run("No stones left.");
        return;
    }
    UI::get().host().send_packet(scroll_equip_packet(slot, equipped_slot_));
    request_out_ = true;
    sent_ns_ = stone_clock()();
}

void UIStoneUpgrade::finish_run(const std::string& text) {
    const bool was_running = until_run_;
    until_run_ = false;
    stop_requested_ = false;
    pacing_ = 0;
    const int16_t step = current_step();
    const std::string summary = std::to_string(stones_used_) + (stones_used_ == 1 ? " stone used: " : " stones used: ") +
                                step_label(start_step_) + " -> " + step_label(std::max<int16_t>(step, 0));
    if (stones_used_ == 0) {
        set_status(text, true);
    } else {
        set_status(text.empty() ? summary : summary + ". " + text, !text.empty() && target_ > step);
        if (was_running)
            show_chat_line(summary, ChatLineType::NOTICE);
    }
    refresh();
}

void UIStoneUpgrade::handle_result(bool) {
    if (!request_out_)
        return;
    request_out_ = false;
    ++stones_used_;
    const int16_t step = current_step();
    if (!until_run_) {
        set_status("1 stone used: " + step_label(start_step_) + " -> " + step_label(std::max<int16_t>(step, 0)),
                   false);
        target_ = static_cast<int16_t>(std::min<int32_t>(std::max<int32_t>(step + 1, target_), MAX_STEP));
    } else if (stop_requested_) {
        finish_run("Stopped.");
    } else if (step < 0) {
        finish_run("The item was changed.");
    } else if (step < target_ && step < MAX_STEP) {
        if (stone_count() < 1) {
            finish_run("No stones left.");
        } else {
            set_status("Upgrading... " + step_label(step) + " now, " + std::to_string(stones_used_) + " used.",
                       false);
            pacing_ = PACING_MS;
        }
    } else {
        finish_run("");
    }
    refresh();
}

void UIStoneUpgrade::handle_no_result() {
    if (!request_out_)
        return;
    request_out_ = false;
    if (until_run_)
        finish_run("The server stopped it.");
    else
        set_status("The server did not use the stone.", true);
    refresh();
}

void UIStoneUpgrade::update() {
    UIElement::update();
    if (request_out_) {
        if (stone_clock()() - sent_ns_ >= ANSWER_TIMEOUT_NS) {
            request_out_ = false;
            if (until_run_)
                finish_run("No server answer.");
            else
                set_status("No answer from the server.", true);
        }
    } else if (until_run_) {
        const int16_t step = current_step();
        if (step < 0) {
            finish_run("The item was changed.");
        } else if (step < target_ && step < MAX_STEP) {
            if (stone_count() >= 1) {
                pacing_ = static_cast<int16_t>(pacing_ - STEP_MS);
                if (pacing_ < 1)
                    send_stone();
            } else {
                finish_run("No stones left.");
            }
        } else {
            finish_run("");
        }
    }
    refresh();
}

Button::State UIStoneUpgrade::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_CLOSE) {
        close();
        return Button::NORMAL;
    }
    if (!can_press(buttonid))
        return Button::DISABLED;
    const int16_t step = current_step();
    switch (buttonid) {
        case BT_DOWN:
            --target_;
            break;
        case BT_UP:
            ++target_;
            break;
        case BT_ONCE:
            stones_used_ = 0;
            start_step_ = std::max<int16_t>(step, 0);
            set_status("Using one stone...", false);
            send_stone();
            break;
        case BT_STOP:
            if (!request_out_) {
                finish_run("Stopped.");
            } else {
                stop_requested_ = true;
                set_status("Stopping after this stone...", false);
            }
            break;
        default:
            // Every until button runs to the current target.
            stones_used_ = 0;
            start_step_ = std::max<int16_t>(step, 0);
            until_run_ = true;
            set_status("Upgrading to " + step_label(target_) + "...", false);
            send_stone();
            break;
    }
    refresh();
    return Button::NORMAL;
}

void UIStoneUpgrade::close() {
    if (until_run_) {
        if (request_out_)
            stop_requested_ = true;
        else
            finish_run("Stopped.");
    }
    deactivate();
}

bool UIStoneUpgrade::send_icon(const Icon& icon, Point<int16_t>) {
    if (icon.get_inventory_type() != static_cast<uint8_t>(InventoryType::USE) || is_busy())
        return true;
    const Inventory* inventory = stone_inventory();
    if (inventory == nullptr)
        return true;
    const Item* item = inventory->get_item(InventoryType::USE, icon.get_slot());
    if (item == nullptr || !is_upgrade_stone(item->get_item_id()))
        return true;
    stone_id_ = item->get_item_id();
    const ItemData& stone = ItemData::get(stone_id_);
    stone_icon_ = stone.is_valid() ? stone.get_icon(false) : Texture();
    stones_used_ = 0;
    set_status(STONE_READY_TEXT, false);
    refresh();
    return true;
}

void UIStoneUpgrade::draw(float alpha) const {
    const Point<int16_t> at = get_position();
    background_.draw(DrawParams(at));
    if (item_id_ != 0)
        item_icon_.draw(DrawParams(at + stone_point(18, 68)));
    stone_icon_.draw(DrawParams(at + stone_point(18, 118)));
    title_.draw(DrawParams(at + stone_point(60, 33)));
    step_line_.draw(DrawParams(at + stone_point(60, 52)));
    stone_name_.draw(DrawParams(at + stone_point(60, 83)));
    stone_count_.draw(DrawParams(at + stone_point(60, 102)));
    target_caption_.draw(DrawParams(at + stone_point(14, 136)));
    target_value_.draw(DrawParams(at + stone_point(227, 135)));
    status_.draw(DrawParams(at + stone_point(20, 168)));
    draw_buttons(alpha);
}

Cursor::State UIStoneUpgrade::send_cursor(bool clicked, Point<int16_t> cursor) {
    if (clicked && dragging_) {
        position = cursor - drag_offset_;
        return Cursor::CLICKING;
    }
    const Point<int16_t> relative = cursor - get_position();
    if (clicked && relative.x() >= 0 && relative.x() <= STONE_DRAG_RIGHT && relative.y() >= 0 &&
        relative.y() <= STONE_DRAG_BOTTOM) {
        dragging_ = true;
        drag_offset_ = relative;
        return Cursor::CLICKING;
    }
    if (!clicked)
        dragging_ = false;
    return UIElement::send_cursor(clicked, cursor);
}

void UIStoneUpgrade::remove_cursor() {
    UIElement::remove_cursor();
    dragging_ = false;
}

void UIStoneUpgrade::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        close();
}

}  // namespace pq
