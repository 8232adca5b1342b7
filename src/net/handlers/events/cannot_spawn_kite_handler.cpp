/*
 * Shows a fixed red status line for the packet; the body is not read.
 */
#include "net/handlers/events/cannot_spawn_kite_handler.h"

#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

void CannotSpawnKiteHandler::handle(PacketReader& reader) {
    static_cast<void>(reader);
    show_status_line(Text::RED, "Cannot place a kite here.");
}

}  // namespace pq
