#pragma once

#include "net/packet_writer.h"
#include "ui/windows/hud/auto_play_settings.h"

#include <cstdint>
#include <string>

namespace pq {

// The requests of the auto-play bar and the pet loot menu. The server takes
// its custom settings as general chat: the command text and the byte 0.
PacketWriter server_command_packet(const std::string& text);

// "@apset " with aim, skills (1 or 0), the HP and the MP threshold: aim
// before skills, the order in which the server sends them back.
std::string auto_play_command(const AutoPlaySettings& settings);

// "@petloot " and the level from which the pets pick up gear.
std::string pet_loot_command(int16_t level);

}  // namespace pq
