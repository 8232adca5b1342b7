#pragma once

#include "character/look/char_look.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// One post on a bounty: who put gold on it and how much.
struct BountyPost {
    std::string name;
    int64_t gold = 0;
};

// One bounty on the board, keyed by the character it is on.
struct BountyEntry {
    int32_t character_id = 0;
    std::string name;
    int32_t level = 0;
    // Weapon item id / 10000; the board's icon uses its low 16 bits.
    int32_t weapon_type = 0;
    // Sent with the look values and kept; nothing in the client reads it.
    uint8_t appearance_flag = 0;
    uint8_t skin = 0;
    int32_t face = 0;
    int32_t hair = 0;
    int64_t total_gold = 0;
    // 0 or less: no map known.
    int32_t last_seen_map = 0;
    // Seconds from the sighting to the list's arrival; negative: the map is
    // the poster's hint, not a sighting.
    int32_t last_seen_age = -1;
    bool online = false;
    // 0 open; 2 bought out; any other value caught.
    uint8_t state = 0;
    std::string stamp;
    // Most gold the bounty may hold at the character's level; 0 when unknown.
    int64_t level_cap_gold = 0;
    std::vector<BountyPost> posts;
    // Posts and gold not listed one by one.
    int16_t more_posts = 0;
    int64_t more_gold = 0;

    bool is_open() const { return state == 0; }
};

// A hero who beat the player in PvP, on whom the player may open a bounty.
// The seconds count from the list's arrival.
struct BountyClaim {
    int32_t character_id = 0;
    std::string name;
    int32_t level = 0;
    int64_t max_gold = 0;
    int32_t seconds_left = 0;
    bool bounty_open = false;
    int32_t safe_seconds = 0;
};

// The portrait of a bounty target (always the male body, no equipment),
// rebuilt only when skin, face or hair change.
struct BountyLook {
    CharLook look;
    uint8_t skin = 0;
    int32_t face = 0;
    int32_t hair = 0;
    bool built = false;

    void set(uint8_t new_skin, int32_t new_face, int32_t new_hair);
    // The head portrait, centred at position.
    void draw(Point<int16_t> position, float scale, float alpha) const;
};

// Gold grouped by thousands: "1,234,567".
std::string bounty_gold_text(int64_t gold);
// Gold in short: "999,999", "1.0M" to "9.9M" (the tenth cut, not rounded),
// then whole millions grouped: "12M", "1,234M".
std::string short_gold_text(int64_t gold);
// The age of a sighting: "just now" under a minute (negative too), then
// minutes, hours, "1 day ago" and "N days ago".
std::string time_ago_text(int32_t seconds);

// Gold arithmetic on server and archive values, done wide so that it cannot
// leave 64 bits: results beyond int64 are capped at its limits.
//
// The price of buying off a bounty of `bounty` gold at `percent` percent,
// rounded up.
int64_t buy_off_price(int64_t bounty, int64_t percent);
// The fee kept when `mine` gold is taken back at `percent` percent (the
// remainder dropped); the player gets mine - fee back.
int64_t take_back_fee(int64_t mine, int64_t percent);
// a + b, capped at int64's limits.
int64_t add_gold_capped(int64_t a, int64_t b);

}  // namespace pq
