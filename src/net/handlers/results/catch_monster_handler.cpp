/*
 * Skips an int, then shows on the status line whether the catch worked.
 */
#include "net/handlers/results/catch_monster_handler.h"

#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

namespace {

constexpr int8_t CAUGHT = 1;

}  // namespace

void CatchMonsterHandler::handle(PacketReader& reader) {
    // A body under four bytes shows nothing, while one that ends right after the int counts as a
    // failure.
    if (reader.remaining() < 4)
        return;
    reader.skip_int();
    if (reader.available() && reader.read_byte() == CAUGHT)
        show_status_line(Text::WHITE, "You have successfully caught the monster!");
    else
        show_status_line(Text::RED, "Failed to catch the monster.");
}

}  // namespace pq
