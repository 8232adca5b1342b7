#pragma once

#include "render/solid_shapes.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"

#include <cstdint>

namespace pq {

// The in-game question whether to leave, over a darkened screen. OK or
// Enter ends the main loop; Cancel or Escape only hides the dialog. Every
// opening builds a fresh one centred on the screen of that moment.
class UIQuit : public UIElement {
public:
    static constexpr Type TYPE = QUIT;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = true;

    static constexpr int16_t WIDTH = 260;
    // The stretched middle piece of the frame.
    static constexpr int16_t CENTRE_HEIGHT = 26;

    enum Buttons : uint16_t { BT_CANCEL = 0, BT_OK = 1 };

    UIQuit();

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t id) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

private:
    ColorBox dim_;
    Texture top_;
    Texture centre_;
    Texture centre_box_;
    Texture box_;
    Texture bottom_;
    Text question_;
    Text saved_text_;
};

}  // namespace pq
