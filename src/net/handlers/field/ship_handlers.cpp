/*
 * Reports ship movements and ship states as notice lines in the chat log; no other state is
 * changed.
 */
#include "net/handlers/field/ship_handlers.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

namespace {

constexpr int8_t SHIP_DEPARTED = 4;
constexpr int8_t SHIP_ARRIVED = 5;

}  // namespace

void ContiMoveHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    // The event is the second byte; the first is passed over.
    reader.skip_byte();
    const int8_t event = reader.read_byte();
    // Any other event shows nothing.
    if (event == SHIP_DEPARTED)
        show_chat_line("The ship has departed.", ChatLineType::NOTICE);
    else if (event == SHIP_ARRIVED)
        show_chat_line("The ship has arrived at its destination.", ChatLineType::NOTICE);
}

std::string ship_state_text(int8_t state) {
    switch (state) {
        case 0: return "Waiting";
        case 1: return "In Transit";
        case 2: return "Arrived";
        // to_string takes the byte as an integer, so -1 gives "Unknown (-1)" and not a character.
        default: return "Unknown (" + std::to_string(state) + ")";
    }
}

void ContiStateHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int8_t state = reader.read_byte();
    // The second byte is optional, and its value does not affect the line.
    if (reader.available())
        reader.skip_byte();
    show_chat_line("[Ship] Status: " + ship_state_text(state), ChatLineType::NOTICE);
}

}  // namespace pq
