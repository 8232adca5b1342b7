/*
 * Reads past two bytes and prints a fixed chat notice; no map changes here.
 */
#include "net/handlers/events/dojo_warp_up_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void DojoWarpUpHandler::handle(PacketReader& reader) {
    reader.skip_byte();
    reader.skip_byte();
    show_chat_line("[Dojo] Warping to next floor!", ChatLineType::NOTICE);
}

}  // namespace pq
