/*
 * Passes the packet to the shared cancel reader under the Name Change label.
 */
#include "net/handlers/results/cancel_name_change_handler.h"

#include "net/handlers/results/cancel_result.h"

namespace pq {

void CancelNameChangeHandler::handle(PacketReader& reader) {
    show_cancel_result(reader, "Name Change");
}

}  // namespace pq
