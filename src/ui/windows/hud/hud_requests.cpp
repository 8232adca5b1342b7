/*
 * Builds the auto-play and pet loot command texts and wraps a command in a general chat packet,
 * the string before the flag byte.
 */
#include "ui/windows/hud/hud_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

namespace {

// The chat byte of a command, where the chat bar sends 1.
constexpr int8_t SERVER_COMMAND_FLAG = 0;

}  // namespace

PacketWriter server_command_packet(const std::string& text) {
    PacketWriter packet(GENERAL_CHAT);
    packet.write_string(text);
    packet.write_byte(SERVER_COMMAND_FLAG);
    return packet;
}

// The default settings give "@apset 1 1 50 30", with aim as the first flag.
std::string auto_play_command(const AutoPlaySettings& settings) {
    return "@apset " + std::string(settings.aim ? "1" : "0") + " " + (settings.skills ? "1" : "0") + " " +
           std::to_string(settings.hp_percent) + " " + std::to_string(settings.mp_percent);
}

std::string pet_loot_command(int16_t level) {
    return "@petloot " + std::to_string(level);
}

}  // namespace pq
