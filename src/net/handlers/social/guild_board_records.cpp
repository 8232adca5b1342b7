/*
 * Decodes guild board pages and posts into plain structs. Character ids are turned into names
 * during reading, from the guild member list as it stands then, so a later change to that list
 * does not alter a page already read.
 */
#include "net/handlers/social/guild_board_records.h"

#include "character/social/guild_state.h"

#include <algorithm>

namespace pq {

namespace {

constexpr int64_t GUILD_BOARD_PAGE_SIZE = 12;

}  // namespace

int32_t GuildBoardPage::page_count() const {
    // Rounds up: 25 posts give (25 + 11) / 12 = 3 pages and 24 give 2. The sum is 64-bit because a
    // total near the int32 limit would overflow when 11 is added. Zero posts give 0, which the
    // next line raises to 1.
    const int64_t pages = (int64_t{total_posts} + GUILD_BOARD_PAGE_SIZE - 1) / GUILD_BOARD_PAGE_SIZE;
    return static_cast<int32_t>(std::max<int64_t>(pages, 1));
}

std::string guild_author_name(int32_t character_id) {
    if (const GuildMember* member = guild_find_member(character_id))
        return member->name;
    return "#" + std::to_string(character_id);
}

GuildBoardEntry read_board_entry(PacketReader& reader, bool is_notice) {
    GuildBoardEntry entry;
    entry.post_id = reader.read_int();
    entry.author = guild_author_name(reader.read_int());
    entry.title = reader.read_string();
    entry.time = reader.read_long();
    reader.skip_int();
    entry.value = reader.read_int();
    entry.is_notice = is_notice;
    return entry;
}

GuildBoardPage read_board_page(PacketReader& reader) {
    GuildBoardPage page;
    // A byte of 1 announces a notice entry placed ahead of the total, so it must be read before
    // the counts.
    if (reader.read_byte() == 1)
        page.entries.push_back(read_board_entry(reader, true));
    page.total_posts = reader.read_int();
    const int32_t count = reader.read_int();
    for (int32_t i = 0; i < count && reader.available(); ++i)
        page.entries.push_back(read_board_entry(reader, false));
    return page;
}

GuildBoardPost read_board_post(PacketReader& reader) {
    GuildBoardPost post;
    post.post_id = reader.read_int();
    post.author = guild_author_name(reader.read_int());
    // Here the time comes before the title; in a page entry it comes after.
    post.time = reader.read_long();
    post.title = reader.read_string();
    post.body = reader.read_string();
    reader.skip_int();
    const int32_t count = reader.read_int();
    for (int32_t i = 0; i < count && reader.available(); ++i) {
        GuildBoardReply reply;
        reply.reply_id = reader.read_int();
        reply.author = guild_author_name(reader.read_int());
        reply.time = reader.read_long();
        reply.text = reader.read_string();
        post.replies.push_back(std::move(reply));
    }
    return post;
}

}  // namespace pq
