#pragma once

#include "app/core/point.h"
#include "data/nx/nx_node.h"

#include <cstdint>
#include <string>

namespace pq {

// Names, number formats, hit tests and balance limits of the guild window's
// city tabs (bank, emblem, towns).

// "Flag", "Wolf" ... "Key" for symbols 0..16; "Flag" above.
std::string emblem_symbol_name(uint8_t symbol);
// "Red" ... "Grey" for colours 0..8; "Red" above.
std::string emblem_colour_name(uint8_t colour);

// The emblem picker's symbol cell (0..15) or colour swatch (0..7) under a
// point relative to the window's corner; -1 for none, the one-pixel gaps
// between them included.
int16_t emblem_symbol_cell_at(Point<int16_t> relative);
int16_t emblem_swatch_at(Point<int16_t> relative);

// "h:mm:ss" with as many hour digits as needed; negative counts as 0.
std::string format_duration_hms(int32_t seconds);
// 99,999 / 150K / 2.5M / 12M: thousands below 100,000, whole thousands below
// a million, tenths of millions (cut, not rounded) below ten million.
std::string format_gold_short(int64_t gold);
// The bank's giver amounts: as format_gold_short, but thousands up to a
// million.
std::string format_gold_millions(int64_t gold);
// The length of a game day: whole hours ("2 h") when the seconds divide by
// 3600, else whole minutes ("90 min").
std::string game_day_label(int64_t seconds);

// The balance limits the bank and towns tabs read from Etc.nx
// QuillBalance.img, each with its default for a missing or non-positive key.
struct GuildBalance {
    int64_t deposit_min = 1000;  // cityDepositMin
    int32_t siege_min_members = 9;  // cityMinMembers
    int32_t citizen_fee_max = 1000000;  // citizenFeeMax, when the server names no ceiling
    std::string game_day_label = "2 h";  // citizenDayS, 7200 below 60
};
// The limits of that node; values above the 32-bit members' range are
// clamped to it.
GuildBalance read_guild_balance(NxNode balance);

}  // namespace pq
