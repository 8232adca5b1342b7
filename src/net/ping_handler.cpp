/*
 * Builds and sends the reply through a temporary PacketWriter, leaving the incoming reader
 * untouched.
 */
#include "net/ping_handler.h"

#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"

namespace pq {

void PingHandler::handle(PacketReader&) {
    PacketWriter(PONG).dispatch();
}

}  // namespace pq
