/*
 * Runs the rock-paper-scissors window through three phases, each with its own set of active
 * buttons. Picking a hand only sends a request; the phase stays CHOOSING until show_result brings
 * the answer, counts a win and enters RESULT. Continue and Retry lead back to CHOOSING. The wins
 * are counted in this window and not taken from the server's answer.
 */
#include "features/minigames/ui_rps_game.h"

#include "data/nx/nx_files.h"
#include "features/minigames/rps_requests.h"
#include "ui/framework/ui.h"

#include <limits>
#include <memory>
#include <string>

namespace pq {

namespace {

// Where the window stands in the centred 800 x 600 frame.
const Point<int16_t> RPS_POSITION{400, 250};

}  // namespace

UIRPSGame::UIRPSGame()
    : UIElement(RPS_POSITION, {}, 1),
      wins_text_(Text::BOLD_12, Text::CENTER, Text::WHITE, "Wins: 0"),
      message_text_(Text::BOLD_12, Text::CENTER, Text::YELLOW) {
    const NxNode art = nx_ui["UIWindow.img"]["RpsGame"];
    sprites.emplace_back(art["backgrnd"]);
    // The background sets the window size, from which draw places the second hand, the banner and
    // both texts.
    dimension = Texture(art["backgrnd"]).get_dimensions();
    first_hands_ = {Texture(art["rock"]), Texture(art["paper"]), Texture(art["scissor"])};
    second_hands_ = {Texture(art["Frock"]), Texture(art["Fpaper"]), Texture(art["Fscissor"])};
    banners_ = {Texture(art["win"]), Texture(art["lose"]), Texture(art["draw"])};
    char_win_ = Texture(art["charWin"]);
    char_lose_ = Texture(art["charLose"]);

    // The order must follow the Buttons enum, since the index becomes the button id.
    const char* const names[NUM_BUTTONS] = {"BtRock",     "BtPaper",  "BtScissor", "BtStart",
                                            "BtContinue", "BtRetry", "BtExit"};
    for (uint16_t id = 0; id < NUM_BUTTONS; ++id)
        buttons[id] = std::make_unique<PelkoButton>(art[names[id]], Point<int16_t>(0, 0));

    // Comes last because it switches the buttons created just above.
    set_phase(READY);
}

bool UIRPSGame::button_active(uint16_t id) const {
    const auto found = buttons.find(id);
    return found != buttons.end() && found->second && found->second->is_active();
}

// Reads outcome_ to decide on Continue, so the outcome must be stored before RESULT is entered.
void UIRPSGame::set_phase(uint8_t phase) {
    phase_ = phase;
    const bool choosing = phase == CHOOSING;
    const bool result = phase == RESULT;
    // One entry per button in enum order. Exit is off while a hand is being chosen, though Escape
    // still closes the window then.
    const bool active[NUM_BUTTONS] = {choosing, choosing, choosing, phase == READY,
                                      result && outcome_ == WIN, result, phase == READY || result};
    for (uint16_t id = 0; id < NUM_BUTTONS; ++id)
        if (buttons[id])
            buttons[id]->set_active(active[id]);
}

void UIRPSGame::show_result(int8_t first, int8_t second, int8_t outcome) {
    first_hand_ = first;
    second_hand_ = second;
    outcome_ = outcome;
    if (outcome == WIN) {
        // Stops at 32767 instead of wrapping to a negative count.
        if (wins_ < std::numeric_limits<int16_t>::max())
            ++wins_;
        message_text_.change_text("You win!");
    } else if (outcome == LOSS) {
        message_text_.change_text("You lose!");
    } else {
        message_text_.change_text("Draw!");
    }
    wins_text_.change_text("Wins: " + std::to_string(wins_));
    set_phase(RESULT);
}

// The null result lets draw skip a hand that was never set (-1) or that lies outside the three
// pictures.
const Texture* UIRPSGame::pick(const std::array<Texture, 3>& art, int8_t index) {
    return index >= 0 && index < 3 ? &art[static_cast<size_t>(index)] : nullptr;
}

void UIRPSGame::draw(float alpha) const {
    UIElement::draw(alpha);
    const Point<int16_t> at = get_position();
    const int16_t w = dimension.x();
    const int16_t h = dimension.y();
    if (phase_ == RESULT) {
        if (const Texture* hand = pick(first_hands_, first_hand_))
            hand->draw(DrawParams(at + Point<int16_t>(50, 80)));
        if (const Texture* hand = pick(second_hands_, second_hand_))
            hand->draw(DrawParams(at + Point<int16_t>(static_cast<int16_t>(w - 110), 80)));
        // The outcome doubles as the banner index, so a value outside 0..2 shows no banner
        // although the message reads as a draw.
        if (const Texture* banner = pick(banners_, outcome_))
            banner->draw(DrawParams(at + Point<int16_t>(static_cast<int16_t>(w / 2), 50)));
        if (outcome_ == WIN)
            char_win_.draw(DrawParams(at + Point<int16_t>(50, 40)));
        else if (outcome_ == LOSS)
            char_lose_.draw(DrawParams(at + Point<int16_t>(50, 40)));
    }
    wins_text_.draw(DrawParams(at + Point<int16_t>(static_cast<int16_t>(w / 2), static_cast<int16_t>(h - 30))));
    message_text_.draw(DrawParams(at + Point<int16_t>(static_cast<int16_t>(w / 2), static_cast<int16_t>(h - 50))));
}

Button::State UIRPSGame::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
        case BT_ROCK:
        case BT_PAPER:
        case BT_SCISSOR:
            // The ids 0 to 2 of the hand buttons are also the hand values of the request, so
            // renumbering the enum would change what is sent.
            UI::get().host().send_packet(rps_hand_request(static_cast<int8_t>(buttonid)));
            break;
        case BT_RETRY:
            wins_ = 0;
            wins_text_.change_text("Wins: 0");
            message_text_.change_text("");
            set_phase(CHOOSING);
            break;
        // Both keep the win count and the last message; only Retry clears them.
        case BT_START:
        case BT_CONTINUE:
            set_phase(CHOOSING);
            break;
        case BT_EXIT:
            deactivate();
            break;
        default:
            break;
    }
    return Button::NORMAL;
}

void UIRPSGame::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
