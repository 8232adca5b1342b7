/*
 * Turns the code of a refused shop visit into a red status line; a code whose text is empty shows
 * nothing.
 */
#include "net/handlers/world/owl_message_handler.h"

#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

std::string owl_refusal_text(int8_t code) {
    switch (code) {
        case 0:
            return "";
        case 1:
            return "That shop was closed.";
        case 2:
            return "The shop is at full capacity.";
        case 3:
            return "You cannot go to that shop right now.";
        case 17:
            return "You may not enter that store.";
        case 18:
            return "That store is closed or under maintenance.";
        // Unlisted codes keep their number in the text: std::to_string takes the int8_t as an int,
        // so 9 ends the line in "(9)" and a byte of 0xFF in "(-1)".
        default:
            return "Unable to visit that shop right now. (" + std::to_string(code) + ")";
    }
}

void OwlMessageHandler::handle(PacketReader& reader) {
    const std::string text = owl_refusal_text(reader.read_byte());
    if (!text.empty())
        show_status_line(Text::RED, text);
}

}  // namespace pq
