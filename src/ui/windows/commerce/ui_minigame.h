#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <cstdint>

namespace pq {

// The omok room: whose turn it is, the player's record, a status line and
// the last game's result pictures, with the room actions start (or ready),
// draw, abstain and exit. It draws no board and takes no moves.
class UIMinigame : public UIDragElement<PosMINIGAME> {
public:
    static constexpr Type TYPE = MINIGAME;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_CLOSE = 0, BT_START = 1, BT_EXIT = 2, BT_READY = 3, BT_DRAW = 4, BT_ABSTAIN = 5 };

    // The result of a game as the room reports it.
    static constexpr int8_t LOST = 0;
    static constexpr int8_t WON = 1;
    static constexpr int8_t DRAWN = 2;

    UIMinigame();

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t buttonid) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // A finished game: 1 won, 0 lost, 2 drawn; other values count nothing.
    // Either way start (or ready) is offered again.
    void set_result(int8_t result);
    void set_turn(bool mine);
    void set_ready(bool ready, bool opponent_ready);
    void set_record(int16_t wins, int16_t ties, int16_t losses);

    const Button* get_button(uint16_t id) const;
    int8_t get_result() const { return result_; }
    bool is_my_turn() const { return my_turn_; }
    const Text& get_record_label() const { return record_label_; }
    const Text& get_turn_label() const { return turn_label_; }
    const Text& get_status_label() const { return status_label_; }

private:
    void offer_start_or_ready();
    void set_button_active(uint16_t id, bool active_now);
    void update_record();
    void exit_room();

    bool my_turn_ = false;
    // Start is offered when true, ready when false; only a room that makes
    // the player the guest would clear it.
    bool start_offered_ = true;
    int8_t result_ = -1;
    int16_t wins_ = 0;
    int16_t ties_ = 0;
    int16_t losses_ = 0;
    Text record_label_;
    Text turn_label_;
    Text status_label_;
    Texture win_picture_;
    Texture lose_picture_;
    Texture draw_picture_;
    Texture char_win_picture_;
    Texture char_lose_picture_;
    Texture turn_picture_;
};

}  // namespace pq
