/*
 * Parses a bounty list body from front to back with one reader: header, entries, the player's own
 * posts, post lists, debt and claims. The sections after the entries carry no marker and are
 * recognised by the bytes left, so the order of the reads is the format itself. Everything goes
 * into a local list returned at the end, so a read that throws hands the caller nothing half
 * filled.
 */
#include "features/bounty/bounty_list_packet.h"

#include "net/packet_reader.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace pq {

namespace {

// The smallest sizes of the records of the optional sections: a reading
// stops before a record that cannot be there whole.
constexpr size_t BOUNTY_MY_POST_BYTES = 12;
// 4 id + 8 level cap + 2 count + 2 further posts + 8 further gold, for a list that names no post.
constexpr size_t BOUNTY_POST_LIST_BYTES = 24;
// 8 bytes of gold and 2 for an empty name.
constexpr size_t BOUNTY_POST_BYTES = 10;
// 25 bytes of fixed fields and 2 for an empty name.
constexpr size_t BOUNTY_CLAIM_BYTES = 27;

BountyEntry read_bounty_entry(PacketReader& reader) {
    BountyEntry entry;
    entry.character_id = reader.read_int();
    entry.name = reader.read_string();
    entry.level = reader.read_int();
    entry.weapon_type = reader.read_int();
    entry.appearance_flag = static_cast<uint8_t>(reader.read_byte());
    entry.skin = static_cast<uint8_t>(reader.read_byte());
    entry.face = reader.read_int();
    entry.hair = reader.read_int();
    entry.total_gold = reader.read_long();
    entry.last_seen_map = reader.read_int();
    entry.last_seen_age = reader.read_int();
    entry.online = reader.read_byte() != 0;
    entry.state = static_cast<uint8_t>(reader.read_byte());
    entry.stamp = reader.read_string();
    return entry;
}

void read_bounty_my_posts(PacketReader& reader, BountyListPacket& list) {
    const int16_t count = reader.read_short();
    // A count of 0 or less reads no record.
    for (int16_t i = 0; i < count && reader.remaining() >= BOUNTY_MY_POST_BYTES; ++i) {
        const int32_t id = reader.read_int();
        const int64_t gold = reader.read_long();
        // Amounts of 0 or less are read but not stored; if an id comes twice, its last positive
        // amount stays.
        if (gold > 0)
            list.my_posts[id] = gold;
    }
}

// One post list, matched with the entry at its own position only.
void read_bounty_post_list(PacketReader& reader, BountyEntry* entry) {
    const int32_t id = reader.read_int();
    const int64_t level_cap_gold = reader.read_long();
    const int16_t count = reader.read_short();
    std::vector<BountyPost> posts;
    for (int16_t i = 0; i < count && reader.remaining() >= BOUNTY_POST_BYTES; ++i) {
        BountyPost post;
        post.name = reader.read_string();
        post.gold = reader.read_long();
        posts.push_back(std::move(post));
    }
    const int16_t more_posts = reader.remaining() >= 10 ? reader.read_short() : int16_t{0};
    const int64_t more_gold = reader.remaining() >= 8 ? reader.read_long() : 0;
    // The test waits until the whole list is consumed, so that one for another id still leaves the
    // reader at the start of the next.
    if (entry == nullptr || entry->character_id != id)
        return;
    entry->level_cap_gold = level_cap_gold;
    entry->posts = std::move(posts);
    entry->more_posts = std::max<int16_t>(more_posts, 0);
    entry->more_gold = more_gold;
}

BountyClaim read_bounty_claim(PacketReader& reader) {
    BountyClaim claim;
    claim.character_id = reader.read_int();
    claim.name = reader.read_string();
    claim.level = reader.read_int();
    claim.max_gold = reader.read_long();
    claim.seconds_left = reader.read_int();
    claim.bounty_open = reader.read_byte() != 0;
    claim.safe_seconds = reader.read_int();
    return claim;
}

}  // namespace

BountyListPacket read_bounty_list_packet(PacketReader& reader) {
    BountyListPacket list;
    list.open_board = reader.read_byte() != 0;
    list.bounty_on_me = reader.read_int();
    list.poster_ids[0] = reader.read_int();
    list.poster_ids[1] = reader.read_int();
    const int16_t entry_count = reader.read_short();
    for (int16_t i = 0; i < entry_count && reader.available(); ++i) {
        BountyEntry entry = read_bounty_entry(reader);
        // Closed entries stay on the board but are not marked.
        if (entry.is_open())
            list.marked_ids.insert(entry.character_id);
        list.entries.push_back(std::move(entry));
    }

    // The count takes 2 bytes, so a single leftover byte cannot start this section.
    if (reader.remaining() > 1)
        read_bounty_my_posts(reader, list);

    // Without post lists the list carries no debt either.
    if (reader.remaining() <= 1)
        return list;
    const int16_t list_count = reader.read_short();
    for (int16_t i = 0; i < list_count && reader.remaining() >= BOUNTY_POST_LIST_BYTES; ++i) {
        const auto index = static_cast<size_t>(i);
        // A list beyond the last entry gets a null entry: its bytes are consumed and its values
        // dropped.
        read_bounty_post_list(reader, index < list.entries.size() ? &list.entries[index] : nullptr);
    }

    // Set even when the list count is 0 or no debt value follows; the debt is then 0.
    list.has_debt = true;
    if (reader.remaining() >= 8)
        list.debt = std::max<int64_t>(reader.read_long(), 0);

    if (reader.remaining() > 1) {
        const int16_t claim_count = reader.read_short();
        for (int16_t i = 0; i < claim_count && reader.remaining() >= BOUNTY_CLAIM_BYTES; ++i)
            list.claims.push_back(read_bounty_claim(reader));
    }
    return list;
}

}  // namespace pq
