/*
 * Turns the outcome of a fame vote into one status line, white for a counted vote and red for a
 * refusal. The first byte picks the case, and only a counted vote reads further, through
 * vote_text. An empty body or a mode not listed shows nothing.
 */
#include "net/handlers/quests/fame_response_handler.h"

#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

namespace {

// The value 4 has no entry, so it ends in the default case.
enum Mode : int8_t { GIVEN = 0, OWN = 1, ALREADY_TODAY = 2, LEVEL_TOO_LOW = 3, NOT_LEVEL_15 = 5 };
constexpr int8_t RAISED = 1;

// Mode 0: every field after the mode is optional.
std::string vote_text(PacketReader& reader) {
    std::string name;
    int8_t direction = 0;
    if (reader.available()) {
        // Name and direction come as a pair: one byte left is enough to start reading both.
        name = reader.read_string();
        direction = reader.read_byte();
    }
    const int16_t fame = reader.available() ? reader.read_short() : int16_t{0};
    if (reader.available())
        reader.skip_short();
    // Only direction 1 reads as raised. Name "Hero", direction 1 and fame 12 give "You have raised
    // Hero's fame to 12."
    return (direction == RAISED ? "You have raised " : "You have lowered ") + name + "'s fame to " +
           std::to_string(fame) + ".";
}

}  // namespace

void FameResponseHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    switch (reader.read_byte()) {
        case GIVEN:
            show_status_line(Text::WHITE, vote_text(reader));
            return;
        case OWN:
            show_status_line(Text::RED, "You can't raise or lower your own fame.");
            return;
        case ALREADY_TODAY:
            show_status_line(Text::RED, "You have already given fame to this character today.");
            return;
        case LEVEL_TOO_LOW:
            show_status_line(Text::RED, "That character's level is too low.");
            return;
        case NOT_LEVEL_15:
            show_status_line(Text::RED, "You must be at least level 15 to give fame.");
            return;
        default:
            return;
    }
}

}  // namespace pq
