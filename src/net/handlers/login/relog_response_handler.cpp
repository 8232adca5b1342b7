/*
 * Reconnects the session on answer 1; an empty packet does nothing.
 */
#include "net/handlers/login/relog_response_handler.h"

#include "net/session.h"

namespace pq {

void RelogResponseHandler::handle(PacketReader& reader) {
    if (reader.available() && reader.read_byte() == 1)
        Session::get().reconnect();
}

}  // namespace pq
