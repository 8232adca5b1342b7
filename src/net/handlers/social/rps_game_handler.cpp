/*
 * Drives the rock-paper-scissors window from the server's messages, picked by an operation byte;
 * unknown operations do nothing. A result brings only the two hands, and rps_outcome works out who
 * won before the window is told.
 */
#include "net/handlers/social/rps_game_handler.h"

#include "features/minigames/ui_rps_game.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

namespace {

enum RpsOp : int8_t { RPS_NO_GOLD = 6, RPS_OPEN = 8, RPS_RESULT = 11, RPS_CLOSE = 13 };
enum RpsChoice : int8_t { RPS_ROCK = 0, RPS_PAPER = 1, RPS_SCISSORS = 2 };

}  // namespace

int8_t rps_outcome(int8_t own, int8_t other) {
    // Equality is tested first and without a range check, so 5 against 5 is a draw, while 5
    // against 1 matches no winning pair and is a loss.
    if (own == other)
        return UIRPSGame::DRAW;
    // Paper against rock, own 1 and other 0, matches the second pair and wins; swapped, 0 against
    // 1 matches none and loses.
    const bool win = (own == RPS_ROCK && other == RPS_SCISSORS) || (own == RPS_PAPER && other == RPS_ROCK) ||
                     (own == RPS_SCISSORS && other == RPS_PAPER);
    return win ? UIRPSGame::WIN : UIRPSGame::LOSS;
}

void RPSGameHandler::handle(PacketReader& reader) {
    const int8_t op = reader.read_byte();
    switch (op) {
        case RPS_NO_GOLD:
            show_status_line(Text::RED, "Not enough gold for Rock-Paper-Scissors.");
            return;
        case RPS_OPEN:
            reader.skip_int();
            UI::get().emplace<UIRPSGame>();
            return;
        case RPS_RESULT: {
            // The player's hand comes first.
            const int8_t own = reader.read_byte();
            const int8_t other = reader.read_byte();
            // A hidden window still takes the result; without one it is dropped.
            if (auto* game = UI::get().get_element<UIRPSGame>())
                game->show_result(own, other, rps_outcome(own, other));
            return;
        }
        case RPS_CLOSE:
            UI::get().remove(UIElement::RPSGAME);
            return;
        default:
            return;
    }
}

}  // namespace pq
