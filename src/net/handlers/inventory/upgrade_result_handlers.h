#pragma once

#include "net/packet_handler.h"

#include <optional>
#include <string>

namespace pq {

// The chat line of a hammer result, or nothing for a result without one.
std::optional<std::string> read_vicious_hammer_line(PacketReader& reader);
std::string read_vega_scroll_line(PacketReader& reader);

// Reports a hammer upgrade in the chat log.
class ViciousHammerHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// Reports a scroll result in the chat log.
class VegaScrollHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
