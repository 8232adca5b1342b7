#pragma once

#include <cstdint>

namespace pq {

// The four auto-play preferences that the server keeps and the auto-play
// bar shows and edits: whether attacks turn toward the nearest monster,
// whether auto-play casts skills, and the HP and MP potion thresholds in
// percent (10..90 once the server set them).
struct AutoPlaySettings {
    static constexpr int16_t MIN_PERCENT = 10;
    static constexpr int16_t MAX_PERCENT = 90;

    bool aim = true;
    bool skills = true;
    int16_t hp_percent = 50;
    int16_t mp_percent = 30;

    bool operator==(const AutoPlaySettings&) const = default;
};

// Program-wide: aim and skills on, HP 50 and MP 30 until the server sends
// its values or the auto-play bar changes them; game thread only.
inline AutoPlaySettings auto_play_settings;

}  // namespace pq
