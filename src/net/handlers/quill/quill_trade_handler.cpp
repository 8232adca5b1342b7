/*
 * Reads nothing itself; the market code gets the reader with the mode byte still unread.
 */
#include "net/handlers/quill/quill_trade_handler.h"

#include "ui/windows/commerce/trade_center_market.h"

namespace pq {

void QuillTradeHandler::handle(PacketReader& reader) {
    trade_center_read_packet(reader);
}

}  // namespace pq
