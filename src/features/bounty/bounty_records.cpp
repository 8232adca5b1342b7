/*
 * Holds the portrait cache, the wording of gold and ages, and the gold arithmetic of the bounty
 * feature. The arithmetic runs in 128 bits and ends in one capping helper, while the texts pick
 * their format by size.
 */
#include "features/bounty/bounty_records.h"

#include "gameplay/mapobjects/npc_displays.h"

#include "gameplay/stage/display_text.h"
#include "net/handlers/login/look_entry.h"

#include <cstdint>
#include <limits>
#include <string>

namespace pq {

namespace {

using WideGold = __int128;

// Both limits are tested while the value is still wide, so the final cast cannot change it.
int64_t cap_wide_gold(WideGold value) {
    if (value > std::numeric_limits<int64_t>::max())
        return std::numeric_limits<int64_t>::max();
    if (value < std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

}  // namespace

void BountyLook::set(uint8_t new_skin, int32_t new_face, int32_t new_hair) {
    // Without built, a new look asked for skin, face and hair 0 would match its own defaults and
    // never get its CharLook.
    if (built && skin == new_skin && face == new_face && hair == new_hair)
        return;
    skin = new_skin;
    face = new_face;
    hair = new_hair;
    LookEntry entry;
    entry.female = false;
    entry.skin = new_skin;
    entry.face = new_face;
    entry.hair = new_hair;
    look = CharLook(entry);
    built = true;
}

std::string bounty_gold_text(int64_t gold) {
    return format_thousands(gold);
}

std::string short_gold_text(int64_t gold) {
    if (gold < 1000000)
        return format_thousands(gold);
    // 1,990,000 gives 1 and 19 % 10 = 9, so "1.9M".
    if (gold < 10000000)
        return std::to_string(gold / 1000000) + "." + std::to_string(gold / 100000 % 10) + "M";
    return format_thousands(gold / 1000000) + "M";
}

void BountyLook::draw(Point<int16_t> position, float scale, float alpha) const {
    draw_head_portrait(look, position, scale, alpha);
}

std::string time_ago_text(int32_t seconds) {
    if (seconds < 60)
        return "just now";
    if (seconds < 3600)
        return std::to_string(seconds / 60) + " min ago";
    if (seconds < 86400)
        return std::to_string(seconds / 3600) + " h ago";
    const int32_t days = seconds / 86400;
    return std::to_string(days) + (days == 1 ? " day ago" : " days ago");
}

int64_t buy_off_price(int64_t bounty, int64_t percent) {
    // Adding 99 rounds up: 101 gold at 50 percent is (5,050 + 99) / 100 = 51.
    return cap_wide_gold((WideGold{bounty} * percent + 99) / 100);
}

int64_t take_back_fee(int64_t mine, int64_t percent) {
    return cap_wide_gold(WideGold{mine} * percent / 100);
}

int64_t add_gold_capped(int64_t a, int64_t b) {
    return cap_wide_gold(WideGold{a} + b);
}

}  // namespace pq
