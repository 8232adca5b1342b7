/*
 * Turns a refusal code into a red status line from a fixed table, where entry 0 is the general
 * text.
 */
#include "net/handlers/results/blocked_map_handler.h"

#include "ui/windows/hud/ui_status_messenger.h"

#include <iterator>

namespace pq {

void BlockedMapHandler::handle(PacketReader& reader) {
    static constexpr const char* REFUSALS[] = {
        "Cannot enter this map.",
        "Equipment limitations prevent entry.",
        "One-handed weapon required.",
        "Level requirement not met.",
        "Skill requirement not met.",
        "Ground force map.",
        "Party members only.",
        "This place is closed right now.",
    };
    const int8_t code = reader.read_byte();
    // Codes 1 to 7 pick their own text; all others use entry 0. The sign is tested first because
    // -1 cast to size_t is a huge number.
    const bool known = code > 0 && static_cast<size_t>(code) < std::size(REFUSALS);
    show_status_line(Text::RED, REFUSALS[known ? static_cast<size_t>(code) : 0]);
}

}  // namespace pq
