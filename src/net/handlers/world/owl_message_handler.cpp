#include "net/handlers/world/owl_message_handler.h"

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
        default:
            return "Unable to visit that shop right now. (" + std::to_string(code) + ")";
    }
}

void OwlMessageHandler::handle(PacketReader& reader) {
    [[maybe_unused]] const std::string text = owl_refusal_text(reader.read_byte());
    // Once it exists, UIStatusMessenger::show_status shows a non-empty text in red.
}

}  // namespace pq
