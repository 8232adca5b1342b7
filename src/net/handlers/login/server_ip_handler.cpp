#include "net/handlers/login/server_ip_handler.h"

#include "net/handlers/login/login_records.h"
#include "net/session.h"
#include "ui/windows/login/login_packets.h"

namespace pq {

void ServerIPHandler::handle(PacketReader& reader) {
    // The whole body first: a cut packet neither reconnects nor logs in.
    reader.skip(1);
    const ServerAddress address = read_server_address(reader);
    const int32_t character_id = reader.read_int();
    Session::get().reconnect_to(address.host, address.port);
    player_login_packet(character_id).dispatch();
}

}  // namespace pq
