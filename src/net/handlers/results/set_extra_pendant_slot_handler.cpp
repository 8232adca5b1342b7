/*
 * Reads one flag and shows the matching status line; an empty packet shows nothing, so it is not
 * mistaken for a deactivation.
 */
#include "net/handlers/results/set_extra_pendant_slot_handler.h"

#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

void SetExtraPendantSlotHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    show_status_line(Text::WHITE, reader.read_bool() ? "Extra pendant slot has been activated."
                                                     : "Extra pendant slot has been deactivated.");
}

}  // namespace pq
