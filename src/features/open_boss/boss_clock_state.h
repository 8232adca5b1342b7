#pragma once

#include "app/core/point.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// One of the open boss's leading fighters.
struct TopFighter {
    std::string name;
    int32_t score_tenths = 0;
};

// The open boss as the server last described it (425 mode 0). Every packet
// replaces all of it, so a field the packet leaves out is back at its default.
struct BossClockState {
    // The four prizes of a fight, in the order of `prize_points`.
    static constexpr size_t PRIZES = 4;

    bool active = false;  // shown at all
    int32_t opaque1 = 0;  // kept for the server; nothing here reads them
    int32_t opaque2 = 0;
    std::string boss_name;  // "The boss" when an active packet names none
    Point<int16_t> altar;  // map coordinates
    uint8_t channel = 1;  // shown as sent
    bool on_channel = false;  // the player is on the boss's channel
    uint8_t phase = 0;  // 0 ready, 1 resting, 2 waking, 3 and above awake
    int32_t phase_seconds = 0;  // left in phases 1 and 2, at arrival
    std::string woken_by;

    // The player's fight, when `has_fight`.
    bool has_fight = false;
    uint8_t hp_percent = 0;
    int32_t fight_seconds = 0;  // lasted at arrival
    int16_t leave_seconds = 0;  // until the boss leaves unless hit, at arrival
    int32_t score_tenths = 0;
    int16_t rank = 0;  // 0 or less: no score yet
    int16_t fighters = 0;
    bool clock_on = false;
    uint8_t clock_window = 0;  // seconds to hit again (on) or of a pause (off)
    int16_t share_tenths = 0;  // the player's damage in tenths of a percent
    std::vector<TopFighter> top;  // best first, as sent
    std::array<int16_t, PRIZES> prize_points{};  // whole points; 0 or less: none
};

// A prize the player received from a defeated boss.
struct OpenBossPrize {
    static constexpr uint8_t TRADE_CENTER_BOX = 1;  // the bag was full

    int32_t item_id = 0;
    int16_t count = 0;  // shown as at least 1
    uint8_t delivery = 0;
};

// One line of the final ranking.
struct OpenBossResultRow {
    std::string name;
    int32_t score_tenths = 0;
    uint8_t chest = 0;  // 1 Wooden, 2 Iron, 3 Gold, 4 Gold and Safe Stone
    bool top_fighter = false;
};

// The player's result of one defeated boss (425 mode 1).
struct OpenBossResultData {
    std::string boss_name;
    int32_t fight_seconds = 0;
    int32_t score_tenths = 0;  // 0 or less: the player did not score
    int16_t rank = 0;
    int16_t fighters = 0;
    std::vector<OpenBossPrize> prizes;
    std::vector<OpenBossResultRow> rows;  // best first
};

// The chest of a ranking line: "Wooden", "Iron", "Gold", "Gold + Safe Stone",
// or "-" for none.
std::string open_boss_reward_name(uint8_t chest);

}  // namespace pq
