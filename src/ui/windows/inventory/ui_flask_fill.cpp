/*
 * Lets the player choose a potion stack for a flask and asks the server to pour it in. Every
 * update first checks that the flask is still in the inventory, closing the window if not, and
 * then runs refresh, which derives texts, bar and button states from the flask state and the
 * chosen slot. A potion dropped on the window replaces the choice through send_icon. The fill
 * buttons and the auto box send requests and change no amounts here, so a result shows up through
 * a later refresh. Cursor handling keeps two flags between calls, one for moving the window and
 * one that limits the auto box to one switch per press.
 */
#include "ui/windows/inventory/ui_flask_fill.h"

#include "app/string_utils.h"
#include "character/inventory/inventory.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "features/flask/flask_fill.h"
#include "features/flask/flask_state.h"
#include "ui/framework/ui.h"
#include "ui/widgets/button.h"
#include "ui/widgets/button_sound.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/widgets/icon.h"

#include <algorithm>
#include <memory>
#include <string>

namespace pq {

namespace {

constexpr int16_t FLASK_TITLE_WIDTH = 166;
constexpr int16_t FLASK_LINE_WIDTH = 220;
constexpr int16_t FLASK_STATUS_WIDTH = 260;
constexpr int16_t FLASK_BAR_WIDTH = 272;
// Right of or left of the item window, with this gap.
constexpr int16_t FLASK_SIDE_GAP = 6;
constexpr int16_t FLASK_LOWEST_TOP_MARGIN = 282;

// These points are relative to the window's top left corner, and both corners belong to their box.
const Point<int16_t> FLASK_AUTO_BOX_FIRST{230, 31};
const Point<int16_t> FLASK_AUTO_BOX_LAST{282, 51};
const Point<int16_t> FLASK_DRAG_STRIP_LAST{274, 22};

// The edges count as inside, so the auto box from (230, 31) to (282, 51) is 53 by 21 pixels.
bool flask_inside(Point<int16_t> first, Point<int16_t> last, Point<int16_t> p) {
    return p.x() >= first.x() && p.x() <= last.x() && p.y() >= first.y() && p.y() <= last.y();
}

// Negative amounts read as 0.
std::string flask_amount_text(int64_t value) {
    return format_thousands(std::max<int64_t>(value, 0));
}

// Centred on the screen, or beside an open item window: right of it when it
// fits, else left of it, else centred.
Point<int16_t> flask_initial_position() {
    // On a 1024 by 768 screen the centred place is (362, 273). With the item window at x 600 and
    // 200 wide, the right side would need 600 + 200 + 300 + 6 = 1106 pixels, so the left side is
    // taken at x 600 - 300 - 6 = 294.
    const Point<int16_t> ui = ui_screen_size();
    const int32_t width = ui.x();
    const int32_t height = ui.y();
    int32_t x = (width - UIFlaskFill::WIDTH) / 2;
    int32_t y = (height - UIFlaskFill::HEIGHT) / 2;
    const UIElement* items = UI::get().get_state().get(UIElement::ITEMINVENTORY);
    if (items && items->is_active()) {
        const int32_t ix = items->get_position().x();
        const int32_t iy = items->get_position().y();
        const int32_t iw = items->get_dimension().x();
        const int32_t lowest = height - FLASK_LOWEST_TOP_MARGIN;
        // Follows the item window's top but stays within the screen: at height 768 the lowest top
        // is 768 - 282 = 486, so an item window at y 500 gives 486.
        const int32_t top = iy > lowest ? lowest : std::max(iy, 0);
        if (ix + iw + UIFlaskFill::WIDTH + FLASK_SIDE_GAP <= width) {
            x = ix + iw + FLASK_SIDE_GAP;
            y = top;
        } else if (ix >= UIFlaskFill::WIDTH + FLASK_SIDE_GAP) {
            x = ix - UIFlaskFill::WIDTH - FLASK_SIDE_GAP;
            y = top;
        }
    }
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

}  // namespace

int32_t UIFlaskFill::potion_amount(int32_t potion_id, bool is_mp) {
    return potion_flat_restore(potion_id, is_mp);
}

UIFlaskFill::UIFlaskFill(int32_t flask_id, int32_t potion_id, int32_t potion_slot)
    : UIElement({}, {WIDTH, HEIGHT}),
      flask_id_(flask_id),
      potion_id_(potion_id),
      potion_slot_(static_cast<int16_t>(potion_slot)),
      per_potion_(potion_amount(potion_id, !is_hp_flask(flask_id))),
      auto_label_(Text::BOLD_12, Text::LEFT, Text::CHARCOAL, "Auto"),
      title_text_(Text::BOLD_12, Text::LEFT, Text::CHARCOAL),
      bank_text_(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY),
      potion_name_text_(Text::BOLD_12, Text::LEFT, Text::CHARCOAL),
      potion_text_(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY),
      status_text_(Text::REGULAR_11, Text::LEFT, Text::WHITE) {
    const NxNode src = nx_ui["UIWindow2.img"]["QuillFlask"];
    background_ = Texture(src["backgrnd"]);
    // Picked once, since the flask id does not change after construction.
    bar_fill_ = Texture(src["bar"][is_mp() ? "mp" : "hp"]);
    bar_frame_ = Texture(src["bar"]["frame"]);
    check_ = {Texture(src["check"]["off"]), Texture(src["check"]["on"]), Texture(src["check"]["offHover"]),
              Texture(src["check"]["onHover"])};
    flask_icon_ = ItemData::get(flask_id_).get_icon(false);
    // Without a potion the icon stays blank, and draw skips it.
    if (potion_id_ != 0)
        potion_icon_ = ItemData::get(potion_id_).get_icon(false);

    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(278, 6));
    buttons[BT_FILL_ONE] = std::make_unique<PelkoButton>(src["BtFill1"], Point<int16_t>(12, 184));
    buttons[BT_FILL_ALL] = std::make_unique<PelkoButton>(src["BtFillAll"], Point<int16_t>(106, 184));
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(src["BtCancel"], Point<int16_t>(200, 184));

    // The buttons have to exist by now, because refresh dereferences all the fill buttons without
    // a null check.
    position = flask_initial_position();
    refresh();
}

bool UIFlaskFill::is_mp() const {
    return !is_hp_flask(flask_id_);
}

// Compares the id again on each call, since the stack can be moved, used up or replaced while the
// window is open. A count taken from the slot alone would then belong to some other item.
int32_t UIFlaskFill::potion_count() const {
    const Inventory* inventory = UI::get().host().player_inventory();
    if (potion_id_ == 0 || !inventory || inventory->get_item_id(InventoryType::USE, potion_slot_) != potion_id_)
        return 0;
    return inventory->get_item_count(InventoryType::USE, potion_slot_);
}

// Cheap enough to run every step: the numbers are computed each time, while the texts are rebuilt
// when the change key differs.
void UIFlaskFill::refresh() {
    const bool mp = is_mp();
    const int64_t amount = flask_amount(mp);
    const int64_t capacity = flask_capacity();
    const int64_t count = potion_count();
    const bool auto_on = flask_auto_fill_on(mp);
    // Keeps the division below defined while the capacity is 0.
    const int64_t cap1 = std::max<int64_t>(capacity, 1);
    const int64_t free = std::max<int64_t>(0, capacity - amount);
    // In 64 bits: archive and server figures near the 32-bit limit must not
    // wrap the sums.
    const int64_t per = per_potion_;
    // Rounds up, as the last potion may be poured in partly: 250 free with 100 per potion gives
    // (250 + 99) / 100 = 3. The stack limits it further, so with 2 potions the result is 2. A
    // potion that restores nothing gives 0 and avoids a division by zero.
    const int64_t uses = per <= 0 ? 0 : std::min(count, (free + per - 1) / per);

    fill_fraction_ = std::clamp(static_cast<float>(static_cast<double>(amount) / static_cast<double>(cap1)), 0.0f,
                                1.0f);

    // Folds the amount, the count, the potion id and the auto flag into one number to compare with
    // the last one. The arithmetic is unsigned because it may wrap, which would be undefined for
    // signed values.
    const uint64_t key = ((((static_cast<uint64_t>(amount) * 65536) ^ static_cast<uint64_t>(count)) * 16) ^
                          static_cast<uint64_t>(static_cast<uint32_t>(potion_id_))) *
                             2 +
                         (auto_on ? 1 : 0);
    if (static_cast<int64_t>(key) != change_key_) {
        change_key_ = static_cast<int64_t>(key);
        const std::string unit = mp ? " MP" : " HP";
        const std::string kind = mp ? "MP" : "HP";
        set_text_ellipsized(title_text_, ItemData::get(flask_id_).get_name(), FLASK_TITLE_WIDTH);
        set_text_ellipsized(bank_text_, "Bank: " + flask_amount_text(amount) + " / " + flask_amount_text(cap1) + unit,
                            FLASK_LINE_WIDTH);
        if (potion_id_ != 0) {
            set_text_ellipsized(potion_name_text_, ItemData::get(potion_id_).get_name(), FLASK_LINE_WIDTH);
            set_text_ellipsized(potion_text_,
                                "+" + flask_amount_text(per) + unit + " each, you have " + std::to_string(count),
                                FLASK_LINE_WIDTH);
        } else {
            potion_name_text_.change_text("No potion chosen");
            set_text_ellipsized(potion_text_,
                                std::string("Drag ") + (mp ? "an MP" : "an HP") + " potion here to fill by hand.",
                                FLASK_LINE_WIDTH);
        }

        std::string status;
        Text::Color color = Text::WHITE;
        if (potion_id_ != 0) {
            // The order decides which message wins: an empty slot is reported even if the flask is
            // full as well.
            if (count == 0) {
                status = "No potions left in that slot.";
                color = Text::GOLD;
            } else if (free == 0) {
                status = "The flask is full.";
                // Here uses is below count, so potions will be left over: 250 free, 100 each and 5
                // in the stack reads 3 of 5.
                color = Text::GOLD;
            } else if (uses < count) {
                status = "Fill all uses " + std::to_string(uses) + " of " + std::to_string(count) +
                         ": the flask gets full.";
            } else {
                // The gain is capped by the free room. Three potions of 100 into 250 free are
                // announced as +250, not +300.
                status = "Fill all uses " + std::to_string(uses) + ": +" + flask_amount_text(std::min(free, uses * per)) +
                         unit + ".";
            }
        } else if (free == 0) {
            status = "The flask is full.";
        } else if (auto_on) {
            status = "Auto is on: " + kind + " potions you get go in.";
        } else {
            status = "Tick Auto, or drag a potion onto this window.";
        }
        set_text_ellipsized(status_text_, status, FLASK_STATUS_WIDTH);
        status_text_.change_color(color);
    }

    // Stands outside the key check, so the buttons are brought in line on every call.
    const bool can_fill = count >= 1 && free >= 1 && per >= 1;
    for (uint16_t id : {BT_FILL_ONE, BT_FILL_ALL}) {
        Button& button = *buttons[id];
        // A button leaves DISABLED for NORMAL here and otherwise keeps its state, so a hovered or
        // pressed button is not reset at each step.
        if (!can_fill)
            button.set_state(Button::DISABLED);
        else if (button.get_state() == Button::DISABLED)
            button.set_state(Button::NORMAL);
    }
}

void UIFlaskFill::close() {
    // The tooltip is cleared if this window put it up; the flag then has to fall too, since draw
    // uses it as the hover state.
    if (tooltip_shown_) {
        UI::get().clear_tooltip(Tooltip::FLASKFILL);
        tooltip_shown_ = false;
    }
    deactivate();
}

Button::State UIFlaskFill::button_state(uint16_t id) const {
    // Looks the button up with find, as indexing would insert an entry for an unknown id and is
    // not possible in a const method.
    const auto it = buttons.find(id);
    return it != buttons.end() ? it->second->get_state() : Button::DISABLED;
}

int16_t UIFlaskFill::bar_width() const {
    // Rounds to the nearest pixel, so half full gives 136 of 272. A nearly empty flask at 0.001
    // would round to 0 and is raised to 2 pixels, to be told apart from an empty one.
    int32_t width = static_cast<int32_t>(fill_fraction_ * FLASK_BAR_WIDTH + 0.5f);
    if (fill_fraction_ > 0.0f && width < 2)
        width = 2;
    return static_cast<int16_t>(width);
}

void UIFlaskFill::draw(float alpha) const {
    const Point<int16_t> p = get_position();
    background_.draw(DrawParams(p));
    flask_icon_.draw(DrawParams(p + Point<int16_t>(18, 68)));
    if (potion_id_ != 0)
        potion_icon_.draw(DrawParams(p + Point<int16_t>(18, 138)));
    title_text_.draw(DrawParams(p + Point<int16_t>(60, 33)));
    const bool auto_on = flask_auto_fill_on(is_mp());
    // The index adds 1 for on and 2 for hovered, so a ticked box under the cursor uses entry 3.
    // The tick follows the flask state, not the click.
    check_[(auto_on ? 1 : 0) + (tooltip_shown_ ? 2 : 0)].draw(DrawParams(p + Point<int16_t>(232, 33)));
    auto_label_.draw(DrawParams(p + Point<int16_t>(252, 33)));
    bank_text_.draw(DrawParams(p + Point<int16_t>(60, 52)));
    potion_name_text_.draw(DrawParams(p + Point<int16_t>(60, 103)));
    potion_text_.draw(DrawParams(p + Point<int16_t>(60, 122)));
    // The fill is stretched to the computed width and drawn before the frame, which then lies over
    // its edges.
    if (const int16_t width = bar_width(); width > 0)
        bar_fill_.draw(DrawParams(p + Point<int16_t>(14, 83), Point<int16_t>(width, bar_fill_.height())));
    bar_frame_.draw(DrawParams(p + Point<int16_t>(12, 81)));
    status_text_.draw(DrawParams(p + Point<int16_t>(20, 156)));
    draw_buttons(alpha);
}

void UIFlaskFill::update() {
    UIElement::update();
    const Inventory* inventory = UI::get().host().player_inventory();
    // A find_item result of 0 means the flask is no longer carried; nothing is left to refresh.
    if (!inventory || inventory->find_item(InventoryType::USE, flask_id_) == 0) {
        close();
        return;
    }
    refresh();
}

// Close and cancel skip the block and just close the window, and a successful fill request closes
// it too.
Button::State UIFlaskFill::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_FILL_ONE || buttonid == BT_FILL_ALL) {
        const int64_t free = std::max<int64_t>(0, int64_t{flask_capacity()} - flask_amount(is_mp()));
        // Checked again at the press, because the potions or the free room may have changed since
        // the last refresh. On refusal the window stays open.
        if (potion_count() <= 0 || free <= 0 || per_potion_ <= 0)
            return Button::DISABLED;
        // The first argument is 1 for MP and 0 for HP; the last is 1 for a single potion and 0 for
        // as many as fit.
        send_flask_fill(is_mp() ? 1 : 0, potion_slot_, buttonid == BT_FILL_ONE ? 1 : 0);
    }
    close();
    return Button::NORMAL;
}

// Returns true whether or not the potion is accepted. The choice is stored after the last check,
// so a refused drop leaves the former potion in place.
bool UIFlaskFill::send_icon(const Icon& icon, Point<int16_t>) {
    if (icon.get_inventory_type() != static_cast<uint8_t>(InventoryType::USE))
        return true;
    const Inventory* inventory = UI::get().host().player_inventory();
    if (!inventory)
        return true;
    const int16_t slot = icon.get_slot();
    const int32_t id = inventory->get_item_id(InventoryType::USE, slot);
    // Refuses an empty slot, another flask and a potion that does not suit this flask.
    if (id == 0 || is_flask(id) || !can_fill_flask(flask_id_, id))
        return true;
    const int32_t amount = potion_amount(id, is_mp());
    if (amount <= 0)
        return true;
    potion_id_ = id;
    potion_slot_ = slot;
    per_potion_ = amount;
    potion_icon_ = ItemData::get(id).get_icon(false);
    // Forces the texts to be rebuilt for the new choice.
    change_key_ = -1;
    refresh();
    return true;
}

void UIFlaskFill::remove_cursor() {
    // The cursor has left, so a drag or a press in progress must not resume when it comes back.
    UIElement::remove_cursor();
    dragging_ = false;
    if (tooltip_shown_)
        UI::get().clear_tooltip(Tooltip::FLASKFILL);
    tooltip_shown_ = false;
    auto_latch_ = false;
}

Cursor::State UIFlaskFill::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Point<int16_t> local = cursor - get_position();
    // The box is not tested while the window is being moved, so a quick drag across it cannot
    // switch auto-fill.
    if (!dragging_ && flask_inside(FLASK_AUTO_BOX_FIRST, FLASK_AUTO_BOX_LAST, local)) {
        const std::string kind = is_mp() ? "MP" : "HP";
        UI::get().show_text(Tooltip::FLASKFILL, "Fills from " + kind + " potions you pick up and carry.");
        tooltip_shown_ = true;
        if (!clicked) {
            auto_latch_ = false;
            return Cursor::CANCLICK;
        }
        // While the button is held this method may be called again and again with clicked set. The
        // latch lets the first call through and opens again on release, otherwise the setting
        // would flip back and forth.
        if (!auto_latch_) {
            auto_latch_ = true;
            const bool mp = is_mp();
            // Asks for the opposite of the current state; the box changes once the flask state
            // does.
            send_flask_auto_fill(mp ? 1 : 0, flask_auto_fill_on(mp) ? 0 : 1);
            play_widget_sound(WidgetSound::BT_MOUSE_CLICK);
        }
        return Cursor::CLICKING;
    }
    if (tooltip_shown_) {
        UI::get().clear_tooltip(Tooltip::FLASKFILL);
        tooltip_shown_ = false;
    }
    // A press that began elsewhere sets the latch, so sliding onto the box with the button held
    // does not switch it.
    auto_latch_ = clicked;
    if (clicked) {
        if (dragging_) {
            // Keeps the gripped point under the cursor: a window at (100, 100) gripped at (150,
            // 110) has the offset (50, 10), and a cursor at (160, 115) puts it at (110, 105).
            position = cursor - drag_offset_;
            return Cursor::CLICKING;
        }
        // The strip ends at x 274, left of the close button placed at x 278, so a press on that
        // button still reaches the base class.
        if (flask_inside({0, 0}, FLASK_DRAG_STRIP_LAST, local)) {
            drag_offset_ = local;
            dragging_ = true;
            return Cursor::CLICKING;
        }
    } else {
        dragging_ = false;
    }
    return UIElement::send_cursor(clicked, cursor);
}

void UIFlaskFill::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        close();
}

}  // namespace pq
