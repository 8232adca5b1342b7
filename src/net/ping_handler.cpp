#include "net/ping_handler.h"

#include "net/packet_writer.h"

namespace pq {

void PingHandler::handle(PacketReader&) {
    PacketWriter(24).dispatch();
}

}  // namespace pq
