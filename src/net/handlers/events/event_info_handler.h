#pragma once

#include "net/packet_handler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pq {

struct EventReward {
    int32_t item_id = 0;
    int16_t count = 0;
};

// One row of the event list window.
struct EventEntry {
    int8_t icon = 0;
    std::string name;
    std::string text;
    int32_t seconds_left = 0;
    // Starts as seconds_left; the window raises it to the largest value seen.
    int32_t longest = 0;
    int16_t rate = 0;
    bool show_rewards = false;
    std::vector<EventReward> rewards;
};

// The body of opcode 195, read whole; a cut one throws PacketError. A
// negative entry count reads no row and gives none, with a log line.
std::optional<std::vector<EventEntry>> read_event_list(PacketReader& reader);

// Incoming opcode 195. The events running now, for the event list window.
class EventInfoHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
