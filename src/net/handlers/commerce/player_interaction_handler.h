#pragma once

#include "net/packet_handler.h"

#include <cstdint>
#include <string>

namespace pq {

// An item offered in a trade as the room protocol sends it.
struct TradeItem {
    int32_t item_id = 0;
    int16_t count = 0;
};

// Reads one offered item: the kind byte, then the equipment layout of the
// trade (always one piece) or the ordinary one.
TradeItem read_trade_item(PacketReader& reader);

// The status line of a refused room (mode 5, kind 0).
std::string room_refusal_text(int8_t code);

// The room protocol (314): trades, personal shops and hired merchants, one
// packet per event with a mode byte first. Each mode reads its whole body
// before it touches a window, so a cut packet changes nothing. The shop
// modes act on the open shop room: the personal shop when it is shown, else
// the hired merchant.
class PlayerInteractionHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
