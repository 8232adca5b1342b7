#include "net/handlers/social/guild_bbs_handler.h"

#include "net/handlers/social/guild_board_records.h"

namespace pq {

namespace {

enum GuildBoardOp : int8_t { GUILD_BOARD_PAGE = 6, GUILD_BOARD_POST = 7 };

}  // namespace

void GuildBBSHandler::handle(PacketReader& reader) {
    const int8_t op = reader.read_byte();
    // The board window (UIGuildBBS) opens here for every operation, and
    // takes the page or the post, once it exists.
    switch (op) {
        case GUILD_BOARD_PAGE:
            read_board_page(reader);
            return;
        case GUILD_BOARD_POST:
            read_board_post(reader);
            return;
        default:
            return;
    }
}

}  // namespace pq
