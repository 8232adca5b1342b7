#include "net/handlers/results/blocked_server_handler.h"

#include "ui/windows/hud/ui_status_messenger.h"

#include <iterator>

namespace pq {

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
    const bool known = code > 0 && static_cast<size_t>(code) < std::size(REFUSALS);
    show_status_line(Text::RED, REFUSALS[known ? static_cast<size_t>(code) : 0]);
}

}  // namespace pq
