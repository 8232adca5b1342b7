#include "net/handlers/events/snowball_state_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

namespace {

// What follows the active byte while the game is not on.
constexpr size_t SNOWBALL_IDLE_BYTES = 20;

}  // namespace

void SnowballStateHandler::handle(PacketReader& reader) {
    if (reader.read_byte() == 0) {
        reader.skip(SNOWBALL_IDLE_BYTES);
        return;
    }
    const int32_t team1 = reader.read_int();
    const int32_t team2 = reader.read_int();
    reader.skip_short();
    reader.skip_byte();
    reader.skip_short();
    reader.skip_byte();
    show_chat_line("[Snowball] Team 1 HP: " + std::to_string(team1) + " | Team 2 HP: " + std::to_string(team2),
                   ChatLineType::NOTICE);
}

}  // namespace pq
