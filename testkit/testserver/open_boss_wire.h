#pragma once

// Bodies of the open-boss packet (opcode 425), field by field in wire order,
// for tests, fuzz seeds, benchmarks and the demo.

#include "testserver/packet.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pq::testserver {

inline constexpr uint16_t OPEN_BOSS_OPCODE = 425;

// The fight block of mode 0.
struct WireBossFight {
    uint8_t hp_percent = 100;
    int32_t fight_seconds = 0;
    int16_t leave_seconds = 300;
    int32_t score_tenths = 0;
    int16_t rank = 0;
    int16_t fighters = 0;
    bool clock_on = false;
    uint8_t clock_window = 0;
    int16_t share_tenths = 0;
    std::vector<std::pair<std::string, int32_t>> top;  // name, score in tenths; at most 255 sent
    std::array<int16_t, 4> prize_points{};
};

// Mode 0, active.
struct WireBossClock {
    int32_t opaque1 = 0;
    int32_t opaque2 = 0;
    std::string boss_name = "Grimmaw";
    int16_t altar_x = 0;
    int16_t altar_y = 0;
    uint8_t channel = 1;
    bool on_channel = true;
    uint8_t phase = 0;
    int32_t phase_seconds = 0;
    std::string woken_by;
    bool has_fight = false;
    WireBossFight fight;
};
Packet open_boss_clock(const WireBossClock& clock);
// Mode 0 with the active flag 0: the clock disappears.
Packet open_boss_clock_off();

struct WireBossPrize {
    int32_t item_id = 0;
    int16_t count = 1;
    uint8_t delivery = 0;  // 1: in the Trade Center box
};
struct WireBossResultRow {
    std::string name;
    int32_t score_tenths = 0;
    uint8_t chest = 0;
    bool top_fighter = false;
};
// Mode 1.
struct WireBossResult {
    std::string boss_name = "Grimmaw";
    int32_t fight_seconds = 0;
    int32_t score_tenths = 0;
    int16_t rank = 0;
    int16_t fighters = 0;
    std::vector<WireBossPrize> prizes;  // at most 255 sent
    std::vector<WireBossResultRow> rows;  // at most 255 sent
};
Packet open_boss_result(const WireBossResult& result);

}  // namespace pq::testserver
