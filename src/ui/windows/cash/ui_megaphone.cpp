/*
 * Runs the dialog in which the player types a megaphone message and sends it. The item passed to
 * set_item decides the rest through megaphone_kind: how many lines are drawn and take clicks,
 * which background shows and which packet send builds. The three text fields exist from the start,
 * and used_lines tells the other methods how many of them count. OK and Enter go through send,
 * Cancel and Escape straight to close, and send ends in close too, which takes the focus off the
 * fields before the dialog is deactivated.
 */
#include "ui/windows/cash/ui_megaphone.h"

#include "app/core/rectangle.h"
#include "data/nx/nx_files.h"
#include "render/solid_shapes.h"
#include "render/texture.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/cash/cash_requests.h"

#include <memory>
#include <string>
#include <vector>

namespace pq {

namespace {

constexpr int16_t MEGAPHONE_LINE_LEFT = 16;
constexpr int16_t MEGAPHONE_LINE_RIGHT = 296;
constexpr int16_t MEGAPHONE_LINE_TOP = 32;
constexpr int16_t MEGAPHONE_LINE_PITCH = 22;
constexpr int16_t MEGAPHONE_LINE_HEIGHT = 18;
// The whisper tick box, relative to the window (edges included).
constexpr Rectangle<int16_t> MEGAPHONE_WHISPER_BOX(Point<int16_t>(10, 80), Point<int16_t>(22, 92));

NxNode megaphone_art_node() {
    return nx_ui["UIWindow2.img"]["Megaphone"];
}

int16_t megaphone_line_top(size_t n) {
    return static_cast<int16_t>(MEGAPHONE_LINE_TOP + MEGAPHONE_LINE_PITCH * static_cast<int16_t>(n));
}

}  // namespace

// Drops the last three digits and keeps the next one: 5072000 gives 5072, then 2, which is
// SUPER_KIND. An id of 0 gives kind 0.
int32_t megaphone_kind(int32_t item_id) {
    return (item_id / 1000) % 10;
}

UIMegaphone::UIMegaphone() : UIDragElement<PosMEGAPHONE>({398, 24}) {
    const NxNode art = megaphone_art_node();
    // The background has to stay the first sprite, because set_item replaces sprites.front().
    sprites.emplace_back(art["backgrnd"]);
    dimension = Texture(art["backgrnd"]).get_dimensions();
    buttons[BT_OK] = std::make_unique<PelkoButton>(art["BtOK"]);
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(art["BtCancle"]);

    title_ = Text(Text::BOLD_12, Text::LEFT, Text::BLACK, "Megaphone", static_cast<int16_t>(dimension.x() - 20));
    // All three lines are built here, since the kind of the item is known only once set_item has
    // run.
    for (size_t n = 0; n < lines_.size(); ++n) {
        const int16_t top = megaphone_line_top(n);
        lines_[n] = Textfield(Text::REGULAR_11, Text::LEFT, Text::BLACK,
                              Rectangle<int16_t>(Point<int16_t>(MEGAPHONE_LINE_LEFT, top),
                                                 Point<int16_t>(MEGAPHONE_LINE_RIGHT, static_cast<int16_t>(top + MEGAPHONE_LINE_HEIGHT))),
                              LINE_LIMIT);
        // The text handed to the callback is ignored: send reads the fields itself, so Enter in
        // one line sends the others with it.
        lines_[n].set_enter_callback([this](std::string) { send(); });
        // A focused line takes the keys, Escape included.
        lines_[n].set_key_callback(KeyAction::ESCAPE, [this] { close(); });
    }
    focus_line(0);
}

size_t UIMegaphone::used_lines() const {
    return megaphone_kind(item_id_) == THREE_LINE_KIND ? lines_.size() : 1;
}

void UIMegaphone::set_item(int16_t slot, int32_t item_id) {
    // The id must be stored before focus_line runs below, because used_lines reads it.
    item_slot_ = slot;
    item_id_ = item_id;
    whisper_ = false;
    for (Textfield& line : lines_)
        line.change_text("");
    // The window keeps the size of the plain background.
    super_background_ = megaphone_kind(item_id) == SUPER_KIND;
    const NxNode art = megaphone_art_node();
    sprites.front() = Sprite(art[super_background_ ? "backgrnd_super" : "backgrnd"]);
    focus_line(0);
}

void UIMegaphone::focus_line(int32_t n) {
    if (n < 0 || static_cast<size_t>(n) >= used_lines())
        n = 0;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (i != static_cast<size_t>(n))
            lines_[i].set_state(Textfield::NORMAL);
    lines_[static_cast<size_t>(n)].set_state(Textfield::FOCUSED);
}

// Without an item the dialog just closes. With one, a message that is empty sends no packet, but
// the dialog still closes.
void UIMegaphone::send() {
    if (item_id_ == 0) {
        close();
        return;
    }
    if (megaphone_kind(item_id_) == THREE_LINE_KIND) {
        std::vector<std::string> texts;
        // With only the first line filled, one text is sent; with only the second filled, two are
        // sent, the first of them empty.
        for (const Textfield& line : lines_)
            texts.push_back(line.get_text());
        // Empty lines at the end are not sent; one before a filled line is.
        while (!texts.empty() && texts.back().empty())
            texts.pop_back();
        if (!texts.empty())
            UI::get().host().send_packet(three_line_megaphone_packet(item_slot_, item_id_, texts, whisper_));
    } else if (!lines_[0].empty()) {
        // False for a plain megaphone, whatever whisper_ holds.
        const bool with_whisper = megaphone_kind(item_id_) == SUPER_KIND;
        UI::get().host().send_packet(megaphone_packet(item_slot_, item_id_, lines_[0].get_text(), with_whisper,
                                                      whisper_));
    }
    close();
}

void UIMegaphone::close() {
    // A hidden dialog keeps no line that would take the keyboard.
    for (Textfield& line : lines_)
        line.set_state(Textfield::NORMAL);
    deactivate();
}

void UIMegaphone::draw(float alpha) const {
    UIElement::draw(alpha);
    const Point<int16_t> p = get_position();
    title_.draw(DrawParams(p + Point<int16_t>(16, 10)));
    // The boxes are drawn before the texts, which would otherwise lie hidden under them.
    const ColorBox line_box(MEGAPHONE_LINE_RIGHT - MEGAPHONE_LINE_LEFT, MEGAPHONE_LINE_HEIGHT, Text::WHITE, 0.85f);
    for (size_t n = 0; n < used_lines(); ++n)
        line_box.draw(DrawParams(p + Point<int16_t>(MEGAPHONE_LINE_LEFT, megaphone_line_top(n))));
    for (size_t n = 0; n < used_lines(); ++n)
        lines_[n].draw(p);
    if (whisper_)
        Texture(megaphone_art_node()["check"]).draw(DrawParams(p));
}

void UIMegaphone::update() {
    UIElement::update();
    for (size_t n = 0; n < used_lines(); ++n)
        lines_[n].update(get_position());
}

Button::State UIMegaphone::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_OK)
        send();
    else if (buttonid == BT_CANCEL)
        close();
    return Button::NORMAL;
}

// The used lines see the cursor first, then the tick box, and only what neither takes reaches the
// base class. A line that answers anything but IDLE ends the search, and a click on it moves the
// focus there.
Cursor::State UIMegaphone::send_cursor(bool clicked, Point<int16_t> cursor) {
    for (size_t n = 0; n < used_lines(); ++n) {
        const Cursor::State state = lines_[n].send_cursor(cursor, clicked);
        if (state != Cursor::IDLE) {
            if (clicked)
                focus_line(static_cast<int32_t>(n));
            return state;
        }
    }
    if (clicked && MEGAPHONE_WHISPER_BOX.contains(cursor - get_position())) {
        whisper_ = !whisper_;
        return Cursor::CLICKING;
    }
    return UIDragElement<PosMEGAPHONE>::send_cursor(clicked, cursor);
}

// Closes on the press of Escape, not on its release. A focused line handles Escape through its own
// callback instead.
void UIMegaphone::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        close();
}

}  // namespace pq
