/*
 * Shows one fixed red status line; nothing is read from the packet.
 */
#include "net/handlers/quests/trade_money_limit_handler.h"

#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

void TradeMoneyLimitHandler::handle(PacketReader&) {
    show_status_line(Text::RED, "Characters under level 15 have a gold limit on trades.");
}

}  // namespace pq
