/*
 * Passes the packet to the shared cancel reader under the World Transfer label.
 */
#include "net/handlers/results/cancel_world_transfer_handler.h"

#include "net/handlers/results/cancel_result.h"

namespace pq {

void CancelWorldTransferHandler::handle(PacketReader& reader) {
    show_cancel_result(reader, "World Transfer");
}

}  // namespace pq
