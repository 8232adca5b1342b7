#pragma once

#include "net/packet_reader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// What the guild board window is told, read whole before anything is
// handed on. Time stamps are 100-nanosecond units since 1601-01-01 UTC.

// One row of a page of posts.
struct GuildBoardEntry {
    int32_t post_id = 0;
    std::string author;
    std::string title;
    int64_t time = 0;
    int32_t value = 0;
    bool is_notice = false;
};

// A page of posts: the pinned notice (when sent) first, then the rows.
struct GuildBoardPage {
    std::vector<GuildBoardEntry> entries;
    int32_t total_posts = 0;
    // Twelve posts a page, at least one page.
    int32_t page_count() const;
};

struct GuildBoardReply {
    int32_t reply_id = 0;
    std::string author;
    std::string text;
    int64_t time = 0;
};

struct GuildBoardPost {
    int32_t post_id = 0;
    std::string author;
    std::string title;
    std::string body;
    int64_t time = 0;
    std::vector<GuildBoardReply> replies;
};

// The name of the guild member with that id, else "#" and the id.
std::string guild_author_name(int32_t character_id);

GuildBoardEntry read_board_entry(PacketReader& reader, bool is_notice);
// The body after the operation byte; a cut one throws PacketError.
GuildBoardPage read_board_page(PacketReader& reader);
GuildBoardPost read_board_post(PacketReader& reader);

}  // namespace pq
