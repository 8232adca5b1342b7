/*
 * Consumes one byte if there is one and changes nothing else.
 */
#include "net/handlers/results/claim_status_changed_handler.h"

namespace pq {

void ClaimStatusChangedHandler::handle(PacketReader& reader) {
    if (reader.available())
        reader.skip_byte();
}

}  // namespace pq
