/*
 * Shows the outcome of an item capture on the status line; two ints are skipped first, and a
 * nonzero byte after them means success.
 */
#include "net/handlers/results/catch_monster_with_item_handler.h"

#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

void CatchMonsterWithItemHandler::handle(PacketReader& reader) {
    reader.skip_int();
    reader.skip_int();
    if (reader.read_byte() != 0)
        show_status_line(Text::WHITE, "Monster captured!");
    else
        show_status_line(Text::RED, "Failed to capture the monster.");
}

}  // namespace pq
