/*
 * Answers how much EXP a level needs, from one of two sources. ExpTable reads four balance values
 * from Etc.nx on first use and keeps them until reset; when all four exist, the need is the
 * product of two amounts that grow linearly with the level. Otherwise exp_to_next_level uses the
 * built-in numbers up to level 200 and a computed progression above that. The formula saturates
 * instead of wrapping, so extreme archive values still give a positive result.
 */
#include "character/stats/exp_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "data/nx/nx_files.h"

namespace pq {

namespace {

// Indexed directly by level, with entry 0 serving level 0, so the size must stay one more than
// kLastBuiltIn.
constexpr std::array<int64_t, 201> kBuiltIn = {
    1,          15,         34,         57,         92,         135,        372,        560,        840,
    1242,       1144,       1573,       2144,       2800,       3640,       4700,       5893,       7360,
    9144,       11120,      13477,      16268,      19320,      22880,      27008,      31477,      36600,
    42444,      48720,      55813,      63800,      86784,      98208,      110932,     124432,     139372,
    155865,     173280,     192400,     213345,     235372,     259392,     285532,     312928,     342624,
    374760,     408336,     445544,     483532,     524160,     567772,     598886,     631704,     666321,
    702836,     741351,     781976,     824828,     870028,     917625,     967995,     1021041,    1076994,
    1136013,    1198266,    1263930,    1333194,    1406252,    1483314,    1564600,    1650340,    1740778,
    1836173,    1936794,    2042930,    2154882,    2272970,    2397528,    2528912,    2667496,    2813674,
    2967863,    3130502,    3302053,    3483005,    3673873,    3875201,    4087562,    4311559,    4547832,
    4797053,    5059931,    5337215,    5629694,    5938202,    6263614,    6606860,    6968915,    7350811,
    7753635,    8178534,    8626718,    9099462,    9598112,    10124088,   10678888,   11264090,   11881362,
    12532461,   13219239,   13943653,   14707765,   15513750,   16363902,   17260644,   18206527,   19204245,
    20256637,   21366700,   22537594,   23772654,   25075395,   26449526,   27898960,   29427822,   31040466,
    32741483,   34535716,   36428273,   38424542,   40530206,   42751262,   45094030,   47565183,   50171755,
    52921167,   55821246,   58880250,   62106888,   65510344,   69100311,   72887008,   76881216,   81094306,
    85594273,   90225770,   95170142,   100385466,  105886589,  111689174,  117809740,  124265714,  131075474,
    138258410,  145834970,  153826726,  162256430,  171148082,  180526997,  190419876,  200854885,  211861732,
    223471711,  223471711,  248635353,  262260570,  276632449,  291791906,  307782102,  324648562,  342439302,
    361204976,  380999008,  401877754,  423900654,  447130410,  471633156,  497478653,  524740482,  553496261,
    583827855,  615821622,  649568646,  685165008,  722712050,  762316670,  804091623,  848155844,  894634784,
    943660770,  995373379,  1049919840, 1107455447, 1168144006, 1232158297, 1299680571, 1370903066, 1446028554,
    1525246918, 1608855764, 1697021059,
};

constexpr uint16_t kLastBuiltIn = 200;
constexpr uint16_t kLastExtended = 999;

// Levels 201 to 999, each 1 % above the one before.
const std::array<int64_t, kLastExtended - kLastBuiltIn>& extended_table() {
    static const auto table = [] {
        std::array<int64_t, kLastExtended - kLastBuiltIn> values{};
        // The running value stays an unrounded double, so rounding errors are not passed from
        // level to level. Level 201 is 1697021059 * 1.01 = 1713991269.59, stored as 1713991270.
        double x = static_cast<double>(kBuiltIn[kLastBuiltIn]);
        for (auto& value : values) {
            x *= 1.01;
            value = static_cast<int64_t>(std::round(x));
        }
        return values;
    }();
    return table;
}

// Holds the single table; null means not loaded. Resetting destroys the object, so a reference
// obtained from ExpTable::get must not be kept across a reset.
std::unique_ptr<ExpTable>& instance() {
    static std::unique_ptr<ExpTable> table;
    return table;
}

// a x b + c on non-negative values, saturating at the largest int64.
uint64_t saturating_linear(uint64_t a, uint64_t b, uint64_t c) {
    constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // Checks by division beforehand, since the product itself could wrap; the test for zero
    // protects that division.
    if (a != 0 && b > kMax / a) {
        return kMax;
    }
    const uint64_t product = a * b;
    // Compares with the room left below the limit instead of adding first, and min keeps that
    // subtraction from dropping below zero.
    return product > kMax - std::min(c, kMax) ? kMax : product + c;
}

// A negative archive value counts as 0; cast directly, it would become a huge unsigned number.
uint64_t non_negative(int64_t value) { return value < 0 ? 0 : static_cast<uint64_t>(value); }

}  // namespace

ExpTable::ExpTable() {
    const NxNode balance = nx_etc["QuillBalance.img"];
    const NxNode kills = balance["killsBase"];
    const NxNode kills_level = balance["killsPerLevel"];
    const NxNode mob = balance["mobExpBase"];
    const NxNode mob_level = balance["mobExpPerLevel"];
    // All or nothing: if one key is missing, none of the four is taken and the built-in numbers
    // apply.
    if (kills.exists() && kills_level.exists() && mob.exists() && mob_level.exists()) {
        kills_base = kills.get_integer();
        kills_per_level = kills_level.get_integer();
        mob_exp_base = mob.get_integer();
        mob_exp_per_level = mob_level.get_integer();
        loaded = true;
        return;
    }
    // Written while the table is constructed, so it appears once per load and not at every lookup.
    std::fputs("[ExpTable] Etc.nx QuillBalance.img missing: EXP bar uses the old table\n", stderr);
    std::fflush(stderr);
}

const ExpTable& ExpTable::get() {
    auto& table = instance();
    // Loading waits for the first request, so nx_etc has to be ready by then, not at program
    // start.
    if (!table) {
        table.reset(new ExpTable());
    }
    return *table;
}

void ExpTable::reset() { instance().reset(); }

int64_t exp_to_next_level(uint16_t level) {
    const ExpTable& table = ExpTable::get();
    if (table.loaded) {
        // Computed without sign and saturated: wrapping or a zero key would
        // give the EXP bar a nonsense or zero divisor.
        const uint64_t l = level == 0 ? 1 : level;
        // If the monster values were base 10 and 5 per level, and the kill values base 20 and 2
        // per level, level 10 would need (10 * 5 + 10) * (10 * 2 + 20) = 2400.
        const uint64_t mobs = saturating_linear(l, non_negative(table.mob_exp_per_level),
                                                non_negative(table.mob_exp_base));
        const uint64_t kills = saturating_linear(l, non_negative(table.kills_per_level),
                                                 non_negative(table.kills_base));
        const uint64_t needed = saturating_linear(mobs, kills, 0);
        // The saturated value is at most the largest int64_t, so the cast keeps it; the lower
        // bound of 1 covers a product of zero.
        return std::max<int64_t>(1, static_cast<int64_t>(needed));
    }
    if (level <= kLastBuiltIn) {
        return kBuiltIn[level];
    }
    // Level 201 maps to index 0 and level 999 to index 798, the last; higher levels reuse that
    // last entry.
    return extended_table()[std::min(level, kLastExtended) - kLastBuiltIn - 1];
}

}  // namespace pq
