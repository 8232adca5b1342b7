#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstdint>

namespace pq {

// The game options: seven sliders (graphics and effects quality, music and
// effects volume, mouse speed, HP and MP warning) and ten tick boxes. It
// edits a working copy; OK writes, applies and saves the settings, Cancel
// restores the copy it opened with. The volume sliders and the two mute
// boxes are heard at once. Every opening builds a new dialog, centred.
class UIOptionMenu : public UIDragElement<PosOPTIONMENU> {
public:
    static constexpr Type TYPE = OPTIONMENU;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr int16_t WIDTH = 283;
    static constexpr int16_t HEIGHT = 490;
    static constexpr size_t NUM_SLIDERS = 7;
    static constexpr size_t NUM_BOXES = 10;

    enum Slider : size_t { GRAPHICS, EFFECTS, MUSIC, SOUND, MOUSE, HP_WARNING, MP_WARNING };
    enum Box : size_t {
        CHOICE_A,
        CHOICE_B,
        WINDOWED,
        MUSIC_MUTED,
        SOUND_MUTED,
        SHAKE,
        MINIMAP_NORMAL,
        MINIMAP_SIMPLE,
        WHISPERS,
        PARTY_INVITES
    };
    enum Buttons : uint16_t { BT_OK = 0, BT_CANCEL = 1 };

    struct SliderRow {
        int16_t x;
        int16_t y;
        int16_t width;
    };
    static constexpr std::array<SliderRow, NUM_SLIDERS> SLIDER_ROWS = {{
        {95, 30, 110},
        {95, 60, 110},
        {95, 150, 65},
        {95, 180, 65},
        {95, 240, 110},
        {95, 270, 110},
        {95, 300, 110},
    }};
    static constexpr std::array<Point<int16_t>, NUM_BOXES> BOX_CORNERS = {{
        {69, 94},
        {170, 94},
        {70, 123},
        {228, 154},
        {228, 184},
        {70, 335},
        {69, 393},
        {170, 393},
        {70, 438},
        {228, 438},
    }};

    UIOptionMenu();

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t id) override;
    Cursor::State send_cursor(bool pressed, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // OK: writes, applies and saves the settings.
    void apply();
    // Cancel: back to the values of the last opening, OK or Cancel.
    void revert();
    // The working and the saved copy from the settings.
    void load_settings();

    uint8_t get_value(Slider slider) const { return values_[slider]; }
    bool get_box(Box box) const { return boxes_[box]; }
    int16_t get_grabbed() const { return grabbed_; }

private:
    // The slider's value for a cursor at dx from the window's left edge.
    void move_slider(size_t index, int16_t dx);
    void flip_box(size_t index);
    // Music and effects volumes as the sliders and mute boxes give them.
    void apply_volumes() const;
    uint8_t heard_music() const;
    uint8_t heard_sound() const;

    Texture thumb_;
    Texture thumb_grabbed_;
    Texture check_;
    std::array<uint8_t, NUM_SLIDERS> values_{};
    std::array<uint8_t, NUM_SLIDERS> saved_values_{};
    int16_t grabbed_ = -1;
    std::array<bool, NUM_BOXES> boxes_{};
    std::array<bool, NUM_BOXES> saved_boxes_{};
    mutable std::array<Text, NUM_SLIDERS> value_texts_;
};

}  // namespace pq
