/*
 * Turns raw values of the city tabs into what the window shows: names, texts, grid cells and
 * limits. The functions keep no state, so they can be called in any order. Bad input never fails:
 * an unknown name index gives the first name, a point outside the grid gives -1, and an unusable
 * balance value gives its default.
 */
#include "ui/windows/guild/guild_city_rules.h"

#include "app/string_utils.h"

#include <algorithm>
#include <array>
#include <limits>

namespace pq {

namespace {

constexpr std::array<const char*, 17> EMBLEM_SYMBOL_NAMES = {
    "Flag", "Wolf", "Lion", "Eagle", "Bear", "Sword", "Shield", "Crown", "Star",
    "Moon", "Sun",  "Tree", "Flame", "Wave", "Axe",   "Horn",   "Key"};
// Nine names, though the picker offers only eight swatches, so "Grey" can be named but not picked.
constexpr std::array<const char*, 9> EMBLEM_COLOUR_NAMES = {"Red",  "Orange", "Yellow", "Green", "Teal",
                                                            "Blue", "Purple", "Pink",   "Grey"};

// The picker's grid: cells and swatches 36 pixels wide with one-pixel gaps,
// starting 12 pixels in.
constexpr int32_t EMBLEM_GRID_LEFT = 12;
constexpr int32_t EMBLEM_GRID_STEP = 37;
constexpr int32_t EMBLEM_CELL_SIZE = 36;
constexpr int32_t EMBLEM_GRID_TOP = 214;
// Row 0 covers y 214 to 249 and row 1 starts at 253; the pixels between belong to no cell.
constexpr int32_t EMBLEM_ROW_STEP = 39;
constexpr int32_t EMBLEM_SWATCH_TOP = 312;
// Inclusive, so a swatch is 26 pixels high.
constexpr int32_t EMBLEM_SWATCH_BOTTOM = 337;

std::string two_digit_text(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// A balance value, or the fallback when it is missing or not positive.
int64_t positive_balance(NxNode balance, const char* key, int64_t fallback) {
    const int64_t value = balance[key].get_integer(0);
    return value > 0 ? value : fallback;
}

// Guards only the upper end; the values passed in are already positive.
int32_t clamp_to_int32(int64_t value) {
    return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::string emblem_symbol_name(uint8_t symbol) {
    return EMBLEM_SYMBOL_NAMES[symbol < EMBLEM_SYMBOL_NAMES.size() ? symbol : 0];
}

std::string emblem_colour_name(uint8_t colour) {
    return EMBLEM_COLOUR_NAMES[colour < EMBLEM_COLOUR_NAMES.size() ? colour : 0];
}

// Negative offsets are ruled out first, because their remainder would be negative too and pass the
// gap test. Point (90, 260) gives offsets 78 and 46, so column 2, row 1, cell 10.
int16_t emblem_symbol_cell_at(Point<int16_t> relative) {
    const int32_t dx = relative.x() - EMBLEM_GRID_LEFT;
    const int32_t dy = relative.y() - EMBLEM_GRID_TOP;
    if (dx < 0 || dy < 0 || dx % EMBLEM_GRID_STEP >= EMBLEM_CELL_SIZE || dy % EMBLEM_ROW_STEP >= EMBLEM_CELL_SIZE)
        return -1;
    const int32_t column = dx / EMBLEM_GRID_STEP;
    const int32_t row = dy / EMBLEM_ROW_STEP;
    if (column >= 8 || row >= 2)
        return -1;
    return static_cast<int16_t>(column + 8 * row);
}

int16_t emblem_swatch_at(Point<int16_t> relative) {
    const int32_t dx = relative.x() - EMBLEM_GRID_LEFT;
    const int32_t dy = relative.y();
    if (dx < 0 || dy < EMBLEM_SWATCH_TOP || dy > EMBLEM_SWATCH_BOTTOM || dx % EMBLEM_GRID_STEP >= EMBLEM_CELL_SIZE)
        return -1;
    const int32_t column = dx / EMBLEM_GRID_STEP;
    return column < 8 ? static_cast<int16_t>(column) : int16_t{-1};
}

// 3725 seconds give "1:02:05".
std::string format_duration_hms(int32_t seconds) {
    const int64_t s = std::max(seconds, 0);
    return std::to_string(s / 3600) + ":" + two_digit_text(s / 60 % 60) + ":" + two_digit_text(s % 60);
}

std::string format_gold_millions(int64_t gold) {
    if (gold >= 10000000)
        return format_thousands(gold / 1000000) + "M";
    // The tenth is cut from the digits: 2,590,000 gives 2 and 25 % 10 = 5, so "2.5M".
    if (gold >= 1000000)
        return std::to_string(gold / 1000000) + "." + std::to_string(gold / 100000 % 10) + "M";
    return format_thousands(gold);
}

// Handles only 100,000 to 999,999, where 999,999 gives "999K"; the rest goes to
// format_gold_millions.
std::string format_gold_short(int64_t gold) {
    if (gold >= 100000 && gold < 1000000)
        return std::to_string(gold / 1000) + "K";
    return format_gold_millions(gold);
}

std::string game_day_label(int64_t seconds) {
    if (seconds % 3600 == 0)
        return std::to_string(seconds / 3600) + " h";
    return std::to_string(seconds / 60) + " min";
}

// The struct's own initial values serve as the fallbacks, so those defaults are kept in one place.
GuildBalance read_guild_balance(NxNode balance) {
    GuildBalance limits;
    limits.deposit_min = positive_balance(balance, "cityDepositMin", limits.deposit_min);
    // Archive integers are 64-bit; the member count and the fee ceiling are
    // 32-bit, so larger values keep the largest that fits.
    limits.siege_min_members = clamp_to_int32(positive_balance(balance, "cityMinMembers", limits.siege_min_members));
    limits.citizen_fee_max = clamp_to_int32(positive_balance(balance, "citizenFeeMax", limits.citizen_fee_max));
    int64_t day_seconds = balance["citizenDayS"].get_integer(7200);
    // Under a minute the label would read "0 min" or "0 h".
    if (day_seconds < 60)
        day_seconds = 7200;
    limits.game_day_label = game_day_label(day_seconds);
    return limits;
}

}  // namespace pq
