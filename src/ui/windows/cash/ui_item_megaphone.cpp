/*
 * Collects a line of text, a whisper flag and an optional inventory item, and sends them as one
 * cash item request. set_item has to name the megaphone first; send_icon then records a dropped
 * item, and send reads whatever has been gathered. OK and Enter go through send, Cancel and Escape
 * straight to close, and send itself ends in close, so the text line gives up the keyboard on each
 * of these paths.
 */
#include "ui/windows/cash/ui_item_megaphone.h"

#include "app/core/rectangle.h"
#include "data/nx/nx_files.h"
#include "render/solid_shapes.h"
#include "ui/framework/ui.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/cash/cash_requests.h"

#include <memory>
#include <string>

namespace pq {

namespace {

constexpr int16_t ITEM_MEGAPHONE_LINE_LEFT = 16;
constexpr int16_t ITEM_MEGAPHONE_LINE_TOP = 60;
constexpr int16_t ITEM_MEGAPHONE_LINE_HEIGHT = 18;
constexpr int16_t ITEM_MEGAPHONE_BOX_LEFT = 16;
constexpr int16_t ITEM_MEGAPHONE_BOX_TOP = 90;
constexpr int16_t ITEM_MEGAPHONE_BOX_SIZE = 32;
// Relative to the window, edges included.
constexpr Rectangle<int16_t> ITEM_MEGAPHONE_WHISPER_BOX(Point<int16_t>(10, 154), Point<int16_t>(22, 166));
// Spans 16, 90 to 48, 122 and serves as the click area for removing the attached item.
constexpr Rectangle<int16_t> ITEM_MEGAPHONE_BOX(Point<int16_t>(ITEM_MEGAPHONE_BOX_LEFT, ITEM_MEGAPHONE_BOX_TOP),
                                      Point<int16_t>(ITEM_MEGAPHONE_BOX_LEFT + ITEM_MEGAPHONE_BOX_SIZE, ITEM_MEGAPHONE_BOX_TOP + ITEM_MEGAPHONE_BOX_SIZE));

}  // namespace

UIItemMegaphone::UIItemMegaphone() : UIDragElement<PosITEMMEGAPHONE>({236, 24}) {
    const NxNode art = nx_ui["UIWindow2.img"]["ItemMegaphone"];
    sprites.emplace_back(art["backgrnd"]);
    // Has to be set before the texts below, whose widths are derived from it.
    dimension = Texture(art["backgrnd"]).get_dimensions();
    buttons[BT_OK] = std::make_unique<PelkoButton>(art["BtOK"]);
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(art["BtCancle"]);
    check_ = Texture(art["check"]);

    title_ = Text(Text::BOLD_12, Text::LEFT, Text::BLACK, "Item Megaphone", static_cast<int16_t>(dimension.x() - 20));
    line_ = Textfield(Text::REGULAR_11, Text::LEFT, Text::BLACK,
                      Rectangle<int16_t>(Point<int16_t>(ITEM_MEGAPHONE_LINE_LEFT, ITEM_MEGAPHONE_LINE_TOP),
                                         Point<int16_t>(static_cast<int16_t>(dimension.x() - 16),
                                                        static_cast<int16_t>(ITEM_MEGAPHONE_LINE_TOP + ITEM_MEGAPHONE_LINE_HEIGHT))),
                      LINE_LIMIT);
    // The text handed over is ignored, since send reads the line itself, just as it does for the
    // OK button.
    line_.set_enter_callback([this](std::string) { send(); });
    // The focused line takes the keys, Escape included.
    line_.set_key_callback(KeyAction::ESCAPE, [this] { close(); });
    line_.set_state(Textfield::FOCUSED);
}

void UIItemMegaphone::set_item(int16_t slot, int32_t item_id) {
    item_slot_ = slot;
    item_id_ = item_id;
    // The window can be used again for another item, so the flag, attachment and text of the
    // previous use are cleared before they could go out with the new one.
    whisper_ = false;
    detach();
    line_.change_text("");
    line_.set_state(Textfield::FOCUSED);
}

void UIItemMegaphone::detach() {
    // Type 0 means nothing attached, both to the packet and to the click test in send_cursor. Slot
    // and icon are reset with it so that the three always describe the same item.
    attached_type_ = 0;
    attached_slot_ = 0;
    attached_icon_ = Texture();
}

void UIItemMegaphone::send() {
    // With no item set or an empty line nothing is sent, yet the window still closes.
    if (item_id_ != 0 && !line_.empty())
        UI::get().host().send_packet(item_megaphone_packet(item_slot_, item_id_, line_.get_text(), whisper_,
                                                           attached_type_, attached_slot_));
    close();
}

void UIItemMegaphone::close() {
    // A hidden dialog keeps no line that would take the keyboard.
    line_.set_state(Textfield::NORMAL);
    deactivate();
}

bool UIItemMegaphone::send_icon(const Icon& icon, Point<int16_t>) {
    // Worn pieces and skills carry no inventory tab or slot.
    const Icon::IconType type = icon.get_type();
    if ((type == Icon::EQUIP || type == Icon::ITEM) && icon.get_inventory_type() != 0 && icon.get_slot() > 0) {
        // A later drop replaces the earlier one, as there is room for a single attachment.
        attached_type_ = static_cast<int8_t>(icon.get_inventory_type());
        attached_slot_ = icon.get_slot();
        attached_icon_ = icon.get_texture();
    }
    // The answer is the same for an icon that was not taken; an earlier attachment then stays in
    // place.
    return true;
}

void UIItemMegaphone::draw(float alpha) const {
    UIElement::draw(alpha);
    const Point<int16_t> p = get_position();
    title_.draw(DrawParams(p + Point<int16_t>(16, 14)));
    // Drawn before the line so that the text lies on top of its backing.
    ColorBox(static_cast<int16_t>(dimension.x() - 32), ITEM_MEGAPHONE_LINE_HEIGHT, Text::WHITE, 0.85f)
        .draw(DrawParams(p + Point<int16_t>(ITEM_MEGAPHONE_LINE_LEFT, ITEM_MEGAPHONE_LINE_TOP)));
    line_.draw(p);
    ColorBox(ITEM_MEGAPHONE_BOX_SIZE, ITEM_MEGAPHONE_BOX_SIZE, Text::WHITE, 0.6f).draw(DrawParams(p + Point<int16_t>(ITEM_MEGAPHONE_BOX_LEFT, ITEM_MEGAPHONE_BOX_TOP)));
    // Icon pictures hang 32 pixels below their pivot, so this fills the box.
    if (attached_icon_.is_valid())
        attached_icon_.draw(DrawParams(p + Point<int16_t>(ITEM_MEGAPHONE_BOX_LEFT, ITEM_MEGAPHONE_BOX_TOP + ITEM_MEGAPHONE_BOX_SIZE)));
    if (whisper_ && check_.is_valid())
        check_.draw(DrawParams(p));
}

void UIItemMegaphone::update() {
    UIElement::update();
    line_.update(get_position());
}

Button::State UIItemMegaphone::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_OK)
        send();
    else if (buttonid == BT_CANCEL)
        close();
    return Button::NORMAL;
}

Cursor::State UIItemMegaphone::send_cursor(bool clicked, Point<int16_t> cursor) {
    // The text line gets the cursor first; any state other than IDLE ends the handling here, so
    // the boxes below see only what it left.
    if (const Cursor::State state = line_.send_cursor(cursor, clicked); state != Cursor::IDLE) {
        if (clicked)
            line_.set_state(Textfield::FOCUSED);
        return state;
    }
    const Point<int16_t> d = cursor - get_position();
    if (clicked && ITEM_MEGAPHONE_WHISPER_BOX.contains(d)) {
        whisper_ = !whisper_;
        return Cursor::CLICKING;
    }
    // Only a filled box reacts; a click on the empty one goes on to the base class.
    if (clicked && ITEM_MEGAPHONE_BOX.contains(d) && attached_type_ > 0) {
        detach();
        return Cursor::CLICKING;
    }
    return UIDragElement<PosITEMMEGAPHONE>::send_cursor(clicked, cursor);
}

void UIItemMegaphone::send_key(int32_t, bool pressed, bool escape) {
    // Reached when the line doesn't hold the keyboard; while it is focused, its own Escape
    // callback closes the window.
    if (pressed && escape)
        close();
}

}  // namespace pq
