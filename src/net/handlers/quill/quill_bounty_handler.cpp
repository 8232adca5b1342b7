/*
 * Lets QuillBountyState read the body for the mode, then refreshes the wanted board if there is
 * one. The state has to be read first, so that the refresh follows the new data.
 */
#include "net/handlers/quill/quill_bounty_handler.h"

#include "character/quill_bounty_state.h"
#include "features/bounty/ui_wanted_board.h"
#include "ui/framework/ui.h"

#include <cstdint>

namespace pq {

void QuillBountyHandler::handle(PacketReader& reader) {
    const auto mode = static_cast<uint8_t>(reader.read_byte());
    QuillBountyState& state = QuillBountyState::get();
    if (mode == 1) {
        state.read_debt(reader);
        if (auto* board = UI::get().get_element<UIWantedBoard>())
            board->refresh();
        return;
    }
    if (mode != 0)
        return;
    const bool open_board = state.read_list(reader);
    if (auto* board = UI::get().get_element<UIWantedBoard>()) {
        board->refresh();
        // A hidden board is brought up only on request; an active one just keeps its refreshed
        // content.
        if (open_board && !board->is_active())
            board->make_active();
    } else if (open_board) {
        // The new board refreshes itself.
        UI::get().emplace<UIWantedBoard>();
    }
}

}  // namespace pq
