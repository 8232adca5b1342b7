#include "net/handlers/player/change_channel_handler.h"

#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "net/session.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/login/login_packets.h"

namespace pq {

void ChangeChannelHandler::handle(PacketReader& reader) {
    const ServerAddress address = read_server_address(reader);
    // The answer to the channel window's request: the wait for it ends.
    if (auto* game = dynamic_cast<UIStateGame*>(&UI::get().get_state()))
        game->end_channel_change();
    Session::get().reconnect_to(address.host, address.port);
    // Sends nothing when the new server could not be reached.
    player_login_packet(Stage::get().get_player().get_oid()).dispatch();
}

}  // namespace pq
