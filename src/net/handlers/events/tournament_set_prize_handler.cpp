/*
 * Reads past one byte; a zero in the second ends it silently, else two ints are skipped before the
 * notice.
 */
#include "net/handlers/events/tournament_set_prize_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void TournamentSetPrizeHandler::handle(PacketReader& reader) {
    reader.skip_byte();
    if (reader.read_byte() == 0)
        return;
    reader.skip_int();
    reader.skip_int();
    show_chat_line("[Tournament] Prize items set.", ChatLineType::NOTICE);
}

}  // namespace pq
