/*
 * Reads a board packet into a page or a post, then finds or creates the board window and fills it.
 * At most one of the two optionals is set, and it decides which part of the window is updated.
 */
#include "net/handlers/social/guild_bbs_handler.h"

#include "net/handlers/social/guild_board_records.h"
#include "ui/framework/ui.h"
#include "ui/windows/guild/ui_guild_bbs.h"

#include <optional>

namespace pq {

namespace {

enum GuildBoardOp : int8_t { GUILD_BOARD_PAGE = 6, GUILD_BOARD_POST = 7 };

}  // namespace

void GuildBBSHandler::handle(PacketReader& reader) {
    const int8_t op = reader.read_byte();
    // Parsing comes before any window call, so a cut packet throws with the board untouched. An
    // operation other than 6 or 7 leaves both empty, and the board is only opened and activated.
    std::optional<GuildBoardPage> page;
    std::optional<GuildBoardPost> post;
    if (op == GUILD_BOARD_PAGE)
        page = read_board_page(reader);
    else if (op == GUILD_BOARD_POST)
        post = read_board_post(reader);

    // Every board packet opens the board; a new one asks for its first page.
    UI& ui = UI::get();
    UIGuildBBS* board = ui.get_element<UIGuildBBS>();
    if (board == nullptr)
        board = ui.emplace<UIGuildBBS>();
    if (board == nullptr)
        return;
    if (page) {
        board->clear_posts(0);
        for (const GuildBoardEntry& entry : page->entries)
            board->add_post(entry.post_id, entry.author, entry.title, entry.time, entry.value, entry.is_notice);
        board->set_post_count(page->total_posts);
    } else if (post) {
        board->show_post(post->post_id, post->author, post->title, post->body, post->time);
        for (const GuildBoardReply& reply : post->replies)
            board->add_reply(reply.reply_id, reply.author, reply.text, reply.time);
    }
    board->make_active();
}

}  // namespace pq
