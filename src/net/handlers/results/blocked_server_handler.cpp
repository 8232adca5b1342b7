/*
 * Shows a red status line for a refusal code and, for a refused channel change, also has the game
 * state cancel that change. The cancel needs the current UI state to be a UIStateGame; in any
 * other state the cast gives null and only the text is shown.
 */
#include "net/handlers/results/blocked_server_handler.h"

#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/hud/ui_status_messenger.h"

#include <iterator>

namespace pq {

namespace {

// Also the index of the channel text in REFUSALS, so the two must stay in step.
constexpr int8_t CHANNEL_CHANGE_REFUSED = 1;

}  // namespace

void BlockedServerHandler::handle(PacketReader& reader) {
    static constexpr const char* REFUSALS[] = {
        "Action is currently blocked.",
        "Cannot change channel right now.",
        "Cannot go there right now.",
        "Trading shop is unavailable.",
        "Trading shop user limit reached.",
        "Level requirement for trading shop not met.",
    };
    const int8_t code = reader.read_byte();
    // Codes 1 to 5 have their own text; any other gets entry 0.
    const bool known = code > 0 && static_cast<size_t>(code) < std::size(REFUSALS);
    show_status_line(Text::RED, REFUSALS[known ? static_cast<size_t>(code) : 0]);
    // A refused channel change: clicks come back on the old channel.
    if (code == CHANNEL_CHANGE_REFUSED)
        if (auto* game = dynamic_cast<UIStateGame*>(&UI::get().get_state()))
            game->cancel_channel_change();
}

}  // namespace pq
