/*
 * Lets the player pick one of three class cards by mouse or arrow keys and go on to character
 * creation or back to character select. The constructor works out the scales and offset that the
 * buttons and drawing share, so a later change of screen size does not move the buttons. The
 * chosen card is held twice, as the selected index and as the PRESSED state of its button, and
 * select_class() changes both together.
 */
#include "ui/windows/login/ui_race_select.h"

#include "app/core/configuration.h"
#include "audio/sound.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/login/ui_creation_base.h"
#include "ui/windows/login/ui_explorer_creation.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace pq {

namespace {

std::string lowered(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

UIRaceSelect::UIRaceSelect() : UIElement({0, 0}, {800, 600}) {
    const Point<int16_t> screen = ui_screen_size();
    const float w = screen.x();
    const float h = screen.y();
    // The smaller ratio keeps the whole design visible, the larger covers the screen. On 1600 x
    // 900 the ratios are 1.5 and 2.0, so fit_scale is 1.5, fill_scale is 2.0 and the offset is
    // ((1600 - 1200) / 2, 0) = (200, 0).
    fit_scale = std::min(h / 600.0f, w / 800.0f);
    fill_scale = std::max(h / 600.0f, w / 800.0f);
    offset = {static_cast<int16_t>((w - fit_scale * 800.0f) * 0.5f),
              static_cast<int16_t>((h - fit_scale * 600.0f) * 0.5f)};

    version = Text(Text::BOLD_11, Text::LEFT, Text::KHAKI_GREY, "Ver. " + Configuration::get().get_version(), 0, true);

    const NxNode art = nx_ui["Login.img"]["RaceSelect_new"];
    background = Texture(art["Back"]["1"]["0"]);
    overlay = Texture(art["Back1"]["0"]["0"]);
    for (uint16_t i = 0; i < CLASS_COUNT; ++i) {
        // The archive numbers the classes from 1 while class_art and the button ids count from 0.
        const std::string number = std::to_string(i + 1);
        class_art[i] = {Texture(art["Back0"][number]["0"]), Texture(art["Back2"][number]["0"]),
                        Texture(art["Back3"][number]["0"])};
        buttons[static_cast<uint16_t>(BT_CLASS0 + i)] = std::make_unique<PelkoButton>(
            art["button"][number], to_screen(static_cast<int16_t>(212 + 129 * i), 470));
    }
    buttons[BT_BACK] = std::make_unique<PelkoButton>(nx_ui["Login.img"]["Common"]["BtStart"], to_screen(0, 515));
    buttons[BT_MAKE] = std::make_unique<PelkoButton>(art["make"], to_screen(620, 410));
    for (auto& [id, button] : buttons)
        button->set_scale(fit_scale);

    selected = 0;
    // Set directly because select_class(0) would return early, index 0 being selected already.
    buttons[BT_CLASS0]->set_state(Button::PRESSED);
    Sound(Sound::RaceSelect).play();
}

Point<int16_t> UIRaceSelect::to_screen(int16_t x, int16_t y) const {
    // Scales and truncates before adding the offset. On 1600 x 900 the first card's (212, 470)
    // becomes (318 + 200, 705 + 0) = (518, 705).
    return {static_cast<int16_t>(static_cast<int16_t>(x * fit_scale) + offset.x()),
            static_cast<int16_t>(static_cast<int16_t>(y * fit_scale) + offset.y())};
}

void UIRaceSelect::draw(float alpha) const {
    const Point<int16_t> screen = ui_screen_size();
    if (background.is_valid()) {
        const auto x = static_cast<int16_t>((screen.x() - static_cast<int16_t>(800 * fill_scale)) / 2);
        // Negative when the picture is taller than the screen, which crops it evenly: on 1600 x
        // 900 it is (900 - 1200) / 2 = -150.
        const auto y = static_cast<int16_t>((screen.y() - static_cast<int16_t>(600 * fill_scale)) / 2);
        background.draw(DrawParams(Point<int16_t>(x, y), fill_scale, fill_scale));
    }
    const std::array<Texture, 3>& chosen = class_art[selected];
    chosen[0].draw(DrawParams(offset, fit_scale, fit_scale));
    overlay.draw(DrawParams(offset, fit_scale, fit_scale));
    chosen[1].draw(DrawParams(offset, fit_scale, fit_scale));
    chosen[2].draw(DrawParams(offset, fit_scale, fit_scale));
    draw_buttons(alpha);
    version.draw(DrawParams(offset + Point<int16_t>(static_cast<int16_t>(707 * fit_scale),
                                                    static_cast<int16_t>(4 * fit_scale))));
}

Button::State UIRaceSelect::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
    case BT_BACK:
        back();
        return Button::NORMAL;
    case BT_MAKE:
        make_character();
        return Button::NORMAL;
    default:
        // Button id 3 gives class 1. An id beyond the cards is ignored by select_class().
        select_class(static_cast<uint16_t>(buttonid - BT_CLASS0));
        return Button::PRESSED;
    }
}

Cursor::State UIRaceSelect::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Point<int16_t> at = get_position();
    // Every button is visited: one may leave its hover while another takes it.
    for (auto& [id, button] : buttons) {
        if (!button->is_active())
            continue;
        const Rectangle<int16_t> box = button->bounds(at);
        const bool inside = !box.empty() && box.contains(cursor);
        const Button::State state = button->get_state();
        if (inside) {
            if (state == Button::NORMAL) {
                Sound(Sound::BtMouseOver).play();
                button->set_state(Button::MOUSEOVER);
            } else if (state == Button::MOUSEOVER && clicked) {
                // A click counts only on a button that is already hovered, so the first call over
                // a NORMAL button just highlights it. A chosen card is PRESSED and therefore
                // reacts to neither hover nor click.
                Sound(Sound::BtMouseClick).play();
                button->set_state(button_pressed(id));
            }
        } else if (state == Button::MOUSEOVER) {
            button->set_state(Button::NORMAL);
        }
    }
    return static_cast<Cursor::State>(CURSOR_ANSWER);
}

void UIRaceSelect::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape) {
        back();
        return;
    }
    switch (keycode) {
    case KeyAction::LEFT:
    case KeyAction::DOWN:
        // The selection stops at both ends instead of wrapping round.
        if (selected > 0)
            select_class(static_cast<uint16_t>(selected - 1));
        break;
    case KeyAction::RIGHT:
    case KeyAction::UP:
        if (selected + 1 < CLASS_COUNT)
            select_class(static_cast<uint16_t>(selected + 1));
        break;
    case KeyAction::RETURN:
        make_character();
        break;
    default:
        break;
    }
}

void UIRaceSelect::select_class(uint16_t index) {
    if (index >= CLASS_COUNT || index == selected)
        return;
    // The old card must be released before selected changes, since selected is what finds its
    // button.
    buttons[static_cast<uint16_t>(BT_CLASS0 + selected)]->set_state(Button::NORMAL);
    selected = index;
    buttons[static_cast<uint16_t>(BT_CLASS0 + selected)]->set_state(Button::PRESSED);
    Sound(Sound::RaceSelect).play();
}

void UIRaceSelect::make_character() {
    Sound(Sound::ScrollUp).play();
    deactivate();
    UI::get().emplace<UIExplorerCreation>();
}

void UIRaceSelect::back() {
    Sound(Sound::ScrollUp).play();
    deactivate();
    if (UIElement* select = UI::get().get_state().get(CHARSELECT))
        select->make_active();
}

void UIRaceSelect::start_creation() {
    // Does nothing, not even the sound, when the first class is already chosen.
    select_class(0);
    make_character();
}

bool UIRaceSelect::check_name(const std::string& name) {
    const std::string lowered_name = lowered(name);
    // Finds the entry anywhere in the name: an entry "abc" would refuse "xABCy".
    for (NxNode entry : nx_etc["ForbiddenName.img"])
        if (lowered_name.find(lowered(entry.get_string())) != std::string::npos)
            return false;
    return true;
}

void UIRaceSelect::relay_name_check(bool name_used) {
    if (UICreationBase* creation = UI::get().get_element<UICreationBase>())
        creation->handle_name_check(name_used);
}

}  // namespace pq
