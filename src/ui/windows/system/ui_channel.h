#pragma once

#include "app/core/settings.h"
#include "render/sprite.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <cstdint>
#include <vector>

namespace pq {

// The move to another channel of the current world: a grid of up to 20
// channel cells (5 columns, 4 rows) with a mark on the player's channel and
// one on the chosen channel. Confirming a different channel sends the change
// request and waits, clicks off, for the server's answer.
class UIChannel : public UIDragElement<PosCHANNEL> {
public:
    static constexpr Type TYPE = CHANNEL;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    static constexpr uint8_t NO_CHANNEL = 255;
    static constexpr uint8_t DEFAULT_COUNT = 20;
    static constexpr int16_t COLUMNS = 5;
    static constexpr int16_t ROWS = 4;
    static constexpr int16_t CELL_WIDTH = 70;
    static constexpr int16_t CELL_HEIGHT = 20;
    static constexpr Point<int16_t> GRID_ORIGIN{12, 56};

    enum Buttons : uint16_t { BT_CANCEL = 0, BT_CHANGE = 1 };

    UIChannel();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Confirms the selection: a different channel is set, clicks stop until
    // the server answers and the request goes out. The window closes.
    void change_channel();
    // The cell under the cursor (screen position); NO_CHANNEL for none.
    uint8_t channel_at(Point<int16_t> cursor) const;
    // A change that did not happen: the window is back on that channel.
    void restore_channel(uint8_t channel);

    uint8_t get_current_channel() const { return current_channel_; }
    uint8_t get_selected_channel() const { return selected_channel_; }
    uint8_t get_channel_count() const { return channel_count_; }

private:
    // The top-left corner of a cell, relative to the window.
    static Point<int16_t> cell_corner(uint8_t index);

    uint8_t current_channel_ = 0;
    uint8_t selected_channel_ = 0;
    uint8_t channel_count_ = DEFAULT_COUNT;
    Texture selection_mark_;
    Texture current_mark_;
    std::vector<Sprite> channel_labels_;
};

}  // namespace pq
