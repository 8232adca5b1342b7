/*
 * Hands the unread packet to the outpost display, which does all the reading.
 */
#include "net/handlers/quill/quill_outpost_handler.h"

#include "features/outposts/outpost_display.h"

namespace pq {

void QuillOutpostHandler::handle(PacketReader& reader) { outpost_display().read_packet(reader); }

}  // namespace pq
