/*
 * Shows the state of a minigame room and sends the player's room actions. The setters take in what
 * the room reports and change the labels, counters and flags that draw reads; button presses send
 * an action and, for start and ready, also change the buttons and status line at once. A game runs
 * from the start press, which brings up draw and abstain, to set_result, which counts the outcome
 * and offers start or ready again.
 */
#include "ui/windows/commerce/ui_minigame.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/windows/commerce/minigame_requests.h"

#include <memory>
#include <string>

namespace pq {

namespace {

void send_minigame_action(MinigameAction action) {
    UI::get().host().send_packet(minigame_action_packet(action));
}

}  // namespace

UIMinigame::UIMinigame()
    : UIDragElement<PosMINIGAME>(),
      record_label_(Text::REGULAR_11, Text::CENTER, Text::WHITE, "W:0 T:0 L:0"),
      turn_label_(Text::BOLD_12, Text::CENTER, Text::YELLOW),
      status_label_(Text::REGULAR_11, Text::CENTER, Text::WHITE, "Waiting for opponent...") {
    const NxNode minigame = nx_ui["UIWindow.img"]["Minigame"];
    const NxNode omok = minigame["Omok"];
    const NxNode common = minigame["Common"];
    sprites.emplace_back(omok["backgrnd"]);
    if (omok["backgrnd2"].size() > 0)
        sprites.emplace_back(omok["backgrnd2"]);
    dimension = Texture(omok["backgrnd"]).get_dimensions();
    drag_area = {dimension.x(), 20};

    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"],
                                                      Point<int16_t>(static_cast<int16_t>(dimension.x() - 19), 6));
    buttons[BT_START] = std::make_unique<PelkoButton>(common["btStart"]);
    buttons[BT_EXIT] = std::make_unique<PelkoButton>(common["btExit"]);
    buttons[BT_READY] = std::make_unique<PelkoButton>(common["btReady"]);
    buttons[BT_DRAW] = std::make_unique<PelkoButton>(common["btDraw"]);
    buttons[BT_ABSTAIN] = std::make_unique<PelkoButton>(common["btAbsten"]);

    win_picture_ = Texture(common["win"]);
    lose_picture_ = Texture(common["lose"]);
    draw_picture_ = Texture(common["draw"]);
    char_win_picture_ = Texture(common["charWin"]);
    char_lose_picture_ = Texture(common["charLose"]);
    turn_picture_ = Texture(common["turn"]);

    // Must follow the creation of the buttons: set_button_active passes over an id that has no
    // button yet.
    offer_start_or_ready();
}

const Button* UIMinigame::get_button(uint16_t id) const {
    auto it = buttons.find(id);
    return it != buttons.end() ? it->second.get() : nullptr;
}

void UIMinigame::set_button_active(uint16_t id, bool active_now) {
    auto it = buttons.find(id);
    if (it != buttons.end())
        it->second->set_active(active_now);
}

// Puts the buttons in their state between games: exactly one of start and ready is active, and
// draw and abstain are off until start is pressed.
void UIMinigame::offer_start_or_ready() {
    set_button_active(BT_START, start_offered_);
    set_button_active(BT_READY, !start_offered_);
    set_button_active(BT_DRAW, false);
    set_button_active(BT_ABSTAIN, false);
}

void UIMinigame::update_record() {
    record_label_.change_text("W:" + std::to_string(wins_) + " T:" + std::to_string(ties_) +
                              " L:" + std::to_string(losses_));
}

// A win on W:3 T:0 L:1 gives W:4 T:0 L:1 and "You win!". An unknown result keeps the counters and
// the status line, yet it is stored, so draw then shows no result picture.
void UIMinigame::set_result(int8_t result) {
    result_ = result;
    // Counters are int16 on the wire side too; they stop at the top.
    const auto bump = [](int16_t& counter) {
        if (counter < INT16_MAX)
            ++counter;
    };
    if (result == WON) {
        bump(wins_);
        status_label_.change_text("You win!");
    } else if (result == LOST) {
        bump(losses_);
        status_label_.change_text("You lose!");
    } else if (result == DRAWN) {
        bump(ties_);
        status_label_.change_text("Draw!");
    }
    update_record();
    offer_start_or_ready();
}

void UIMinigame::set_turn(bool mine) {
    my_turn_ = mine;
    turn_label_.change_text(mine ? "Your turn" : "Opponent's turn");
}

// Both flags are tested together first, since the next test looks at the opponent alone. A player
// who is ready alone still reads "Waiting...". The buttons are not touched.
void UIMinigame::set_ready(bool ready, bool opponent_ready) {
    if (ready && opponent_ready)
        status_label_.change_text("Game starting...");
    else if (opponent_ready)
        status_label_.change_text("Opponent ready");
    else
        status_label_.change_text("Waiting...");
}

// Replaces the counters, where set_result adds to them.
void UIMinigame::set_record(int16_t wins, int16_t ties, int16_t losses) {
    wins_ = wins;
    ties_ = ties;
    losses_ = losses;
    update_record();
}

void UIMinigame::exit_room() {
    // The request goes out before the window closes, and no answer is awaited.
    send_minigame_action(MinigameAction::EXIT);
    deactivate();
}

Button::State UIMinigame::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
    case BT_CLOSE:
    case BT_EXIT:
        exit_room();
        break;
    case BT_START:
        send_minigame_action(MinigameAction::START);
        // Clears the last game's result, whose pictures draw would otherwise keep showing through
        // the new game.
        result_ = -1;
        // The buttons switch on the press itself, without waiting for an answer; set_result
        // switches them back when the game ends.
        set_button_active(BT_START, false);
        set_button_active(BT_DRAW, true);
        set_button_active(BT_ABSTAIN, true);
        status_label_.change_text("Game in progress");
        break;
    case BT_READY:
        send_minigame_action(MinigameAction::READY);
        set_button_active(BT_READY, false);
        status_label_.change_text("Ready!");
        break;
    case BT_DRAW:
        send_minigame_action(MinigameAction::DRAW);
        break;
    case BT_ABSTAIN:
        send_minigame_action(MinigameAction::ABSTAIN);
        break;
    default:
        break;
    }
    return Button::NORMAL;
}

// Acting on the press alone keeps the release of the same key from sending a second exit.
void UIMinigame::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        exit_room();
}

void UIMinigame::draw(float alpha) const {
    // The base part goes first, so the pictures and labels land on top of it.
    UIElement::draw(alpha);
    const Point<int16_t> at = position;
    // With the window at (100, 50) and 300 by 200 in size, cx is 250, the result picture goes to
    // (250, 150), the status line to y 200 and the record line to y 220.
    const auto cx = static_cast<int16_t>(at.x() + dimension.x() / 2);
    const int16_t y = at.y();
    if (my_turn_)
        turn_picture_.draw(DrawParams(Point<int16_t>(cx, static_cast<int16_t>(y + 30))));
    const Point<int16_t> middle(cx, static_cast<int16_t>(y + dimension.y() / 2));
    const Point<int16_t> character(static_cast<int16_t>(at.x() + 30), static_cast<int16_t>(y + 50));
    if (result_ == WON) {
        win_picture_.draw(DrawParams(middle));
        char_win_picture_.draw(DrawParams(character));
    } else if (result_ == LOST) {
        lose_picture_.draw(DrawParams(middle));
        char_lose_picture_.draw(DrawParams(character));
    } else if (result_ == DRAWN) {
        draw_picture_.draw(DrawParams(middle));
    }
    record_label_.draw(DrawParams(Point<int16_t>(cx, static_cast<int16_t>(y + dimension.y() - 30))));
    turn_label_.draw(DrawParams(Point<int16_t>(cx, static_cast<int16_t>(y + 40))));
    status_label_.draw(DrawParams(Point<int16_t>(cx, static_cast<int16_t>(y + dimension.y() - 50))));
}

}  // namespace pq
