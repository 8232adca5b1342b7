/*
 * Draws the quit question as a frame stacked from five art pieces over a half-darkened screen. The
 * constructor loads the pieces, adds up their heights and centres the whole; draw() walks down the
 * same stack, so the two must agree on the pieces. Clicks and keys both end in button_pressed(),
 * which hides the dialog and, for OK, also quits.
 */
#include "ui/windows/system/ui_quit.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"

namespace pq {

UIQuit::UIQuit() {
    const Point<int16_t> screen = ui_screen_size();
    dim_ = ColorBox(screen.x(), screen.y(), Text::BLACK, 0.5f);

    const NxNode notice = nx_ui["Basic.img"]["Notice6"];
    top_ = Texture(notice["t"]);
    centre_ = Texture(notice["c"]);
    centre_box_ = Texture(notice["c_box"]);
    box_ = Texture(notice["box"]);
    bottom_ = Texture(notice["s_box"]);

    question_ = Text(Text::BOLD_13, Text::CENTER, Text::WHITE, "Quit Brackenholme?");
    saved_text_ = Text(Text::REGULAR_11, Text::CENTER, Text::PALE_KHAKI, "Your hero is saved.");

    const NxNode basic = nx_ui["Basic.img"];
    buttons[BT_OK] = std::make_unique<PelkoButton>(basic["BtOK4"], Point<int16_t>(86, 60));
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(basic["BtCancel4"], Point<int16_t>(134, 60));

    const int32_t height = top_.height() + CENTRE_HEIGHT + centre_box_.height() + box_.height() + bottom_.height();
    dimension = {WIDTH, static_cast<int16_t>(height)};
    position = {static_cast<int16_t>((screen.x() - WIDTH) / 2), static_cast<int16_t>((screen.y() - height) / 2)};
}

void UIQuit::draw(float alpha) const {
    dim_.draw(DrawParams(Point<int16_t>(0, 0)));

    const Point<int16_t> corner = get_position();
    const int16_t x = corner.x();
    int16_t y = corner.y();
    top_.draw(DrawParams(Point<int16_t>(x, y)));
    y = static_cast<int16_t>(y + top_.height());
    // This piece alone is drawn with a given height, so y moves on by CENTRE_HEIGHT and not by the
    // texture's own height.
    centre_.draw(DrawParams(Point<int16_t>(x, y), Point<int16_t>(0, CENTRE_HEIGHT)));
    y = static_cast<int16_t>(y + CENTRE_HEIGHT);
    centre_box_.draw(DrawParams(Point<int16_t>(x, y)));
    y = static_cast<int16_t>(y + centre_box_.height());
    box_.draw(DrawParams(Point<int16_t>(x, y)));
    y = static_cast<int16_t>(y + box_.height());
    bottom_.draw(DrawParams(Point<int16_t>(x, y)));

    const auto middle = static_cast<int16_t>(x + WIDTH / 2);
    // Both texts are centred on their point, so they take the frame's middle, x + 130.
    question_.draw(DrawParams(Point<int16_t>(middle, static_cast<int16_t>(corner.y() + 12))));
    saved_text_.draw(DrawParams(Point<int16_t>(middle, static_cast<int16_t>(corner.y() + 32))));

    // The base class draws last, so the frame cannot cover what it draws.
    UIElement::draw(alpha);
}

Button::State UIQuit::button_pressed(uint16_t id) {
    if (id == BT_CANCEL) {
        deactivate();
    } else if (id == BT_OK) {
        deactivate();
        UI::get().quit();
    }
    return Button::NORMAL;
}

void UIQuit::send_key(int32_t keycode, bool pressed, bool escape) {
    // Releases are ignored, so one keystroke acts once.
    if (!pressed)
        return;
    if (escape)
        button_pressed(BT_CANCEL);
    else if (keycode == KeyAction::RETURN)
        button_pressed(BT_OK);
}

}  // namespace pq
