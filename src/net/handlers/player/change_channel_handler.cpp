#include "net/handlers/player/change_channel_handler.h"

#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "net/session.h"
#include "ui/windows/login/login_packets.h"

namespace pq {

void ChangeChannelHandler::handle(PacketReader& reader) {
    const ServerAddress address = read_server_address(reader);
    Session::get().reconnect_to(address.host, address.port);
    // Sends nothing when the new server could not be reached.
    player_login_packet(Stage::get().get_player().get_oid()).dispatch();
}

}  // namespace pq
