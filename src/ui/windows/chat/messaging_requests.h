#pragma once

#include "net/packet_writer.h"

#include <array>
#include <cstdint>
#include <string>

namespace pq {

// A whisper to one player by name.
PacketWriter whisper_packet(const std::string& recipient, const std::string& message);

// A report of a player: the reason index (0..3) and the player's own words.
PacketWriter report_packet(const std::string& name, uint8_t reason, const std::string& details);

// The use of an avatar megaphone: its inventory place and id, four lines
// (empty ones included) and the trailing flag byte.
PacketWriter avatar_megaphone_packet(int16_t slot, int32_t item_id, const std::array<std::string, 4>& lines,
                                     uint8_t flag);

}  // namespace pq
