#pragma once

#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"

#include <array>
#include <cstdint>
#include <string>

namespace pq {

// The class cards between character select and character creation: three
// cards over a full-screen background, back and "make". The 800 x 600
// design is scaled once, when the window is built, to fit the screen.
// Character select opens it and goes straight on to creation
// (start_creation); the window then waits behind, inactive.
class UIRaceSelect : public UIElement {
public:
    static constexpr Type TYPE = RACESELECT;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_BACK = 0, BT_MAKE = 1, BT_CLASS0 = 2 };
    static constexpr uint16_t CLASS_COUNT = 3;
    // What send_cursor always answers.
    static constexpr int32_t CURSOR_ANSWER = 18;

    UIRaceSelect();

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    void select_class(uint16_t index);
    void make_character();
    void back();
    // Chooses the first class and goes on to the creation window.
    void start_creation();

    // Whether a new character may carry the name: no entry of Etc.nx
    // ForbiddenName.img occurs in it, letter case ignored.
    static bool check_name(const std::string& name);
    // The server's name-check answer, for the creation window if one is open.
    void relay_name_check(bool name_used);

    float get_fit_scale() const { return fit_scale; }
    float get_fill_scale() const { return fill_scale; }
    Point<int16_t> get_offset() const { return offset; }
    uint16_t get_selected() const { return selected; }
    Point<int16_t> to_screen(int16_t x, int16_t y) const;

private:
    float fit_scale = 1.0f;
    float fill_scale = 1.0f;
    Point<int16_t> offset;
    Text version;
    Texture background;
    Texture overlay;
    // Per class: the card, and the two layers drawn over the overlay.
    std::array<std::array<Texture, 3>, CLASS_COUNT> class_art;
    uint16_t selected = 0;
};

}  // namespace pq
