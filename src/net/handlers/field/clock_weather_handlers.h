#pragma once

#include "net/packet_handler.h"

#include <cstdint>
#include <string>

namespace pq {

// The map's clock (opcode 147): mode 1 a time of day, 2 a countdown in
// seconds, 3 neither. A mode whose values are cut short does nothing.
class ClockHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// Takes the map's clock away (opcode 154).
class StopClockHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// The Map.nx path of a weather item: Item.nx Cash/0512.img/<0 + id>/info/path
// without a leading "Map/"; empty when the item has none.
std::string weather_item_path(int32_t item_id);

// Weather over the map with an optional message on the scrolling notice bar
// (opcode 142); inactive or item 0 clears it.
class BlowWeatherHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
