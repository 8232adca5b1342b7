/*
 * Lets the player pick a reason, type some details and send both as a packet. A press on a row
 * sets selected_reason_, and refresh_send_button enables the send button from it and the name;
 * button_pressed tests the same two before send_report builds the packet. Drawing and press
 * testing each compute the rows as 28 pixels apart from about 50 down, so a change to one needs
 * the same change in the other. Sending, cancelling and Escape all take the focus from the details
 * field before the window goes.
 */
#include "ui/windows/chat/ui_report.h"

#include "app/core/rectangle.h"
#include "app/string_utils.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/button_sound.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/chat/messaging_requests.h"

#include <memory>

namespace pq {

namespace {

enum ReportButton : uint16_t { REPORT_SEND = 0, REPORT_CANCEL = 1, REPORT_CLOSE = 2 };

constexpr Point<int16_t> REPORT_DIMENSION(300, 308);
constexpr const char* REPORT_TITLE_BASE = "Report";

// The press area of reason row i and of the details, relative to the
// window, edges inclusive.
Rectangle<int16_t> report_reason_area(size_t i) {
    // Row 1 covers y 78 to 102 and row 2 starts at 106, so the 3 pixels between them belong to no
    // row.
    const auto top = static_cast<int16_t>(50 + 28 * i);
    return {Point<int16_t>(12, top), Point<int16_t>(288, static_cast<int16_t>(top + 24))};
}
const Rectangle<int16_t> REPORT_DETAILS_AREA(Point<int16_t>(12, 186), Point<int16_t>(288, 240));

}  // namespace

UIReport::UIReport(const std::string& name)
    : UIDragElement({300, 22}),
      reported_name_(name),
      title_(Text::BOLD_12, Text::LEFT, Text::WHITE, "", 0, true),
      counter_(Text::REGULAR_11, Text::RIGHT, Text::DIM_GREY),
      details_field_(Text::REGULAR_11, Text::LEFT, Text::BLACK,
                     Rectangle<int16_t>(Point<int16_t>(18, 185), Point<int16_t>(282, 238)), DETAILS_LIMIT) {
    // Both looks of each label are built once here, so draw only has to choose between them.
    for (size_t i = 0; i < REASON_COUNT; ++i) {
        reason_labels_[i] = Text(Text::REGULAR_12, Text::LEFT, Text::DARK_SLATE, REASONS[i]);
        reason_labels_selected_[i] = Text(Text::BOLD_12, Text::LEFT, Text::DARK_SLATE, REASONS[i]);
    }
    details_field_.set_wrap_width(262);

    const NxNode report = nx_ui["UIWindow2.img"]["QuillReport"];
    sprites.emplace_back(report["backgrnd"]);
    row_off_ = Texture(report["row"]["off"]);
    row_hover_ = Texture(report["row"]["hover"]);
    row_on_ = Texture(report["row"]["on"]);
    buttons[REPORT_SEND] = std::make_unique<PelkoButton>(report["BtSend"], Point<int16_t>(50, 270));
    buttons[REPORT_CANCEL] = std::make_unique<PelkoButton>(report["BtCancel"], Point<int16_t>(154, 270));
    buttons[REPORT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(278, 6));

    // The title keeps "Report", the space and the name's first character;
    // the rest of the name is cut to fit, never inside a character.
    if (name.empty())
        title_.change_text(REPORT_TITLE_BASE);
    else
        set_text_cut(title_, std::string(REPORT_TITLE_BASE) + " " + name, TITLE_WIDTH,
                     CutStyle{"..", utf8_length(REPORT_TITLE_BASE) + 2});

    // Escape closes the window also while the player types; the window is
    // looked up when the key comes.
    details_field_.set_key_callback(KeyAction::ESCAPE, [] {
        if (auto* report = UI::get().get_element<UIReport>()) {
            report->unfocus_details();
            report->deactivate();
        }
    });

    dimension = REPORT_DIMENSION;
    const Point<int16_t> screen = ui_screen_size();
    // Replaces the place set up by the base class. On an 800 by 600 screen this gives (250, 146).
    position = {static_cast<int16_t>((screen.x() - REPORT_DIMENSION.x()) / 2),
                static_cast<int16_t>((screen.y() - REPORT_DIMENSION.y()) / 2)};
    // Needs the buttons built above, since it dereferences the send button. With no reason chosen
    // yet it disables that button.
    refresh_send_button();
    update();
}

void UIReport::refresh_send_button() {
    Button& send = *buttons[REPORT_SEND];
    // The button returns to NORMAL only from DISABLED, so a call while it shows another state does
    // not reset its look.
    if (selected_reason_ < 0 || reported_name_.empty())
        send.set_state(Button::DISABLED);
    else if (send.get_state() == Button::DISABLED)
        send.set_state(Button::NORMAL);
}

void UIReport::unfocus_details() {
    if (details_field_.get_state() == Textfield::FOCUSED)
        details_field_.set_state(Textfield::NORMAL);
}

void UIReport::close() {
    unfocus_details();
    deactivate();
}

// Callers must make sure a reason is chosen: the initial -1 would become 255 in the cast to
// uint8_t.
void UIReport::send_report() {
    UI::get().host().send_packet(
        report_packet(reported_name_, static_cast<uint8_t>(selected_reason_), details_field_.get_text()));
    close();
}

void UIReport::update() {
    UIElement::update();
    details_field_.update(position);
    const size_t length = details_field_.get_text().size();
    // The counter text is rebuilt only when the length changes. The initial maximum of size_t
    // matches no real length, so the first update always writes it, giving "0/100" for an empty
    // field.
    if (length != counted_length_) {
        counted_length_ = length;
        counter_.change_text(std::to_string(length) + "/" + std::to_string(DETAILS_LIMIT));
    }
}

void UIReport::draw(float alpha) const {
    // Sprites and buttons are drawn separately, so that the rows and texts come above the
    // background and below the buttons.
    draw_sprites(alpha);
    const Point<int16_t> at = position;
    title_.draw(DrawParams(at + Point<int16_t>(10, 1)));
    for (size_t i = 0; i < REASON_COUNT; ++i) {
        const auto index = static_cast<int16_t>(i);
        // The chosen row keeps its look under the cursor, because selection is tested before
        // hovering.
        const Texture& row = index == selected_reason_  ? row_on_
                             : index == hovered_reason_ ? row_hover_
                                                        : row_off_;
        row.draw(DrawParams(at + Point<int16_t>(12, static_cast<int16_t>(50 + 28 * i))));
        const Text& label = index == selected_reason_ ? reason_labels_selected_[i] : reason_labels_[i];
        label.draw(DrawParams(at + Point<int16_t>(40, static_cast<int16_t>(49 + 28 * i))));
    }
    counter_.draw(DrawParams(at + Point<int16_t>(286, 164)));
    details_field_.draw(at);
    draw_buttons(alpha);
}

Button::State UIReport::button_pressed(uint16_t id) {
    switch (id) {
        case REPORT_SEND:
            // Repeats the condition of refresh_send_button, so a press that arrives anyway cannot
            // send without a name or a reason.
            if (selected_reason_ < 0 || reported_name_.empty())
                return Button::DISABLED;
            send_report();
            return Button::NORMAL;
        case REPORT_CANCEL:
        case REPORT_CLOSE:
            close();
            return Button::NORMAL;
        default:
            return Button::NORMAL;
    }
}

void UIReport::remove_cursor() {
    UIDragElement::remove_cursor();
    // Without this the last hovered row would stay lit after the cursor has left the window.
    hovered_reason_ = -1;
}

Cursor::State UIReport::send_cursor(bool clicked, Point<int16_t> cursor) {
    // Only a drag already under way ignores the rest: the press that starts
    // one on the title strip still takes the focus from the details.
    const bool was_dragging = dragged;
    const Cursor::State base = UIDragElement::send_cursor(clicked, cursor);
    if (was_dragging && dragged)
        return base;

    const Point<int16_t> relative = cursor - position;
    // Cleared before the search, so a row counts as hovered only while the cursor is on it.
    hovered_reason_ = -1;
    for (size_t i = 0; i < REASON_COUNT; ++i) {
        if (!report_reason_area(i).contains(relative))
            continue;
        const auto index = static_cast<int16_t>(i);
        hovered_reason_ = index;
        if (!clicked)
            return Cursor::CANCLICK;
        // Pressing the chosen row again, or holding the button on it, plays no second sound. A
        // reason can be changed but not taken back.
        if (index != selected_reason_) {
            play_widget_sound(WidgetSound::BT_MOUSE_CLICK);
            selected_reason_ = index;
            refresh_send_button();
        }
        return Cursor::CLICKING;
    }
    if (REPORT_DETAILS_AREA.contains(relative)) {
        if (!clicked)
            return Cursor::IDLE;
        details_field_.set_state(Textfield::FOCUSED);
        return Cursor::CLICKING;
    }
    // A press elsewhere in the window ends typing, except over an active button, which leaves the
    // focus as it is; close() drops it where the button closes the window.
    if (clicked && is_in_range(cursor) && details_field_.get_state() == Textfield::FOCUSED) {
        bool over_button = false;
        for (const auto& [id, button] : buttons)
            if (button && button->is_active() && button->bounds(position).contains(cursor))
                over_button = true;
        if (!over_button)
            details_field_.set_state(Textfield::NORMAL);
    }
    return base;
}

void UIReport::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        close();
}

bool UIReport::is_in_drag_range(Point<int16_t> cursor) const {
    // The strip ends at x 274, short of the close button placed at 278, so a press on that button
    // does not start a drag.
    const Rectangle<int16_t> strip(position, position + Point<int16_t>(274, 22));
    return strip.contains(cursor);
}

}  // namespace pq
