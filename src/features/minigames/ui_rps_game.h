#pragma once

#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"

#include <array>
#include <cstdint>

namespace pq {

// Rock-paper-scissors against the server: Start, pick a hand (a request),
// and the server's answer shows both hands, the outcome and the wins so far;
// Continue after a win, Retry from zero wins, Exit. The server opens and
// removes it.
class UIRPSGame : public UIElement {
public:
    static constexpr Type TYPE = RPSGAME;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t {
        BT_ROCK = 0,
        BT_PAPER = 1,
        BT_SCISSOR = 2,
        BT_START = 3,
        BT_CONTINUE = 4,
        BT_RETRY = 5,
        BT_EXIT = 6,
        NUM_BUTTONS = 7
    };
    enum Phase : uint8_t { READY = 0, CHOOSING = 1, RESULT = 2 };
    // Outcomes for the player, as the handler computes them.
    enum Outcome : int8_t { WIN = 0, LOSS = 1, DRAW = 2 };

    UIRPSGame();

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t buttonid) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Stores the phase and sets which buttons can be pressed.
    void set_phase(uint8_t phase);
    // Shows the server's answer: the player's hand, the other's and the
    // outcome (an Outcome; any other value reads as a draw).
    void show_result(int8_t first, int8_t second, int8_t outcome);

    uint8_t get_phase() const { return phase_; }
    int16_t get_wins() const { return wins_; }
    const Text& get_wins_text() const { return wins_text_; }
    const Text& get_message_text() const { return message_text_; }
    bool button_active(uint16_t id) const;

private:
    // The art of a hand or outcome in 0..2; null outside.
    static const Texture* pick(const std::array<Texture, 3>& art, int8_t index);

    // The player's hands, drawn beside the character picture, and the other's.
    std::array<Texture, 3> first_hands_;
    std::array<Texture, 3> second_hands_;
    // Indexed by Outcome: win, loss, draw.
    std::array<Texture, 3> banners_;
    Texture char_win_;
    Texture char_lose_;

    Text wins_text_;
    Text message_text_;
    uint8_t phase_ = READY;
    int8_t first_hand_ = -1;
    int8_t second_hand_ = -1;
    int8_t outcome_ = -1;
    int16_t wins_ = 0;
};

}  // namespace pq
