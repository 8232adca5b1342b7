#pragma once

#include "app/core/rectangle.h"
#include "character/look/char_look.h"
#include "render/solid_shapes.h"
#include "render/text.h"
#include "ui/framework/ui_element.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The appearance ticket's window: the player steps through every hair
// style, hair colour, face and skin the archives hold while a preview of
// the own character shows the choice, and Save asks the server for it with
// the "@look" command. The server decides whether the change is allowed.
// The arrows and buttons are drawn boxes and texts with their own hit tests.
class UIAppearance : public UIElement {
public:
    static constexpr Type TYPE = APPEARANCE;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = true;

    static constexpr int16_t WIDTH = 300;
    static constexpr int16_t HEIGHT = 250;
    static constexpr int32_t HAIR_COLORS = 8;

    enum Row : uint8_t { HAIR = 0, HAIR_COLOR = 1, FACE = 2, SKIN = 3 };
    static constexpr uint8_t ROWS = 4;
    // What the cursor rests on, of the two buttons.
    static constexpr uint8_t ON_SAVE = 0;
    static constexpr uint8_t ON_CANCEL = 1;
    static constexpr uint8_t ON_NOTHING = 255;

    UIAppearance();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Moves one row's choice by delta (-1 for "<", +1 for ">"), wrapping.
    void step(uint8_t row, int32_t delta);

    // Whether Character.nx holds a hair image (with children) for the id.
    static bool hair_exists(int32_t hair_id);

    const std::vector<int32_t>& get_hair_styles() const { return hair_styles_; }
    const std::vector<int32_t>& get_faces() const { return faces_; }
    const std::vector<int32_t>& get_skins() const { return skins_; }
    size_t get_hair_index() const { return hair_index_; }
    int32_t get_hair_color() const { return hair_color_; }
    size_t get_face_index() const { return face_index_; }
    size_t get_skin_index() const { return skin_index_; }
    uint8_t get_hovered() const { return hovered_; }
    const CharLook& get_preview() const { return preview_; }
    // The value shown in a row, as "2 / 8".
    const std::string& get_value_text(uint8_t row) const { return row_values_[row].get_text(); }
    // The ids Save would send; 0 for a list that is empty.
    int32_t chosen_hair() const;
    int32_t chosen_face() const;
    int32_t chosen_skin() const;

    // The hit rectangles of a row's arrows and of the buttons, relative to
    // the window (edges included).
    static Rectangle<int16_t> left_arrow(uint8_t row);
    static Rectangle<int16_t> right_arrow(uint8_t row);
    static Rectangle<int16_t> save_button();
    static Rectangle<int16_t> cancel_button();

private:
    void refresh();

    std::vector<int32_t> hair_styles_;
    std::vector<int32_t> faces_;
    std::vector<int32_t> skins_;
    size_t hair_index_ = 0;
    // The last digit of the hair id; the player's own may be 8 or 9 until
    // the colour row is stepped.
    int32_t hair_color_ = 0;
    size_t face_index_ = 0;
    size_t skin_index_ = 0;
    CharLook preview_;
    ColorBox background_box_;
    ColorBox row_box_;
    ColorBox button_box_;
    ColorBox button_hover_box_;
    Text title_text_;
    std::array<Text, ROWS> row_labels_;
    std::array<Text, ROWS> row_values_;
    Text left_text_;
    Text right_text_;
    Text save_text_;
    Text cancel_text_;
    uint8_t hovered_ = ON_NOTHING;
};

}  // namespace pq
