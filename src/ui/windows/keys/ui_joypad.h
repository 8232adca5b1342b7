#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstdint>

namespace pq {

// Which gamepad button triggers eleven fixed actions (three player actions
// and eight windows). A click on a row waits for the next button pressed on
// the gamepad. The rows are a staged copy: OK writes them into the gamepad's
// bindings, Cancel and Escape drop them; Default resets the gamepad at once.
// Nothing goes to the server.
class UIJoypad : public UIDragElement<PosJOYPAD> {
public:
    static constexpr Type TYPE = JOYPAD;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    static constexpr size_t ROWS = 11;
    static constexpr uint8_t NO_ROW = 255;
    // The action of each row (row 1 first).
    static constexpr std::array<int32_t, ROWS> ROW_ACTIONS = {52, 53, 50, 0, 1, 2, 3, 4, 5, 7, 8};

    enum Buttons : uint16_t { BT_DEFAULT = 0, BT_CANCEL = 1, BT_OK = 2 };

    UIJoypad();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    Cursor::State send_cursor(bool pressed, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // The rows from the gamepad's current bindings.
    void load_rows();
    // Every label from the gamepad and the rows.
    void refresh_labels();
    // Writes the rows into the gamepad's bindings and hides the window.
    void apply();
    // The row (1 to 11) under a y relative to the window; -1 for none.
    static int16_t row_at(int16_t y);
    // The top of a row (1 to 11) relative to the window.
    static int16_t row_top(size_t row);

    // Label 0 names the gamepad; 1 to 11 the button of each row.
    const Text& get_label(size_t index) const { return labels_.at(index); }
    int32_t get_row_button(size_t row) const { return row_buttons_.at(row); }
    bool is_capturing() const { return capturing_; }
    uint8_t get_capture_row() const { return capture_row_; }

private:
    void reset_capture();
    // Back to the gamepad's bindings, so a reopened window shows no dropped
    // edit and no capture left waiting.
    void discard_edits();

    Texture alternative_background_;
    Texture classic_background_;
    std::array<Text, ROWS + 1> labels_;
    uint8_t capture_row_ = NO_ROW;
    bool capturing_ = false;
    std::array<int32_t, ROWS + 1> row_buttons_{};
    // A press takes effect once, not again while the button is held and
    // the cursor moves.
    bool press_taken_ = false;
};

}  // namespace pq
