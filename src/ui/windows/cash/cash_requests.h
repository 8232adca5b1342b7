#pragma once

#include "net/packet_writer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The requests of the cash item windows.

// The appearance command, sent as general chat: "@look hair face skin".
PacketWriter look_command_packet(int32_t hair_id, int32_t face_id, int32_t skin_id);

// A one-line megaphone; the super megaphone also carries the whisper flag.
PacketWriter megaphone_packet(int16_t slot, int32_t item_id, const std::string& text, bool with_whisper,
                              bool whisper);
// The three-line megaphone: the first line, the count of lines, the others.
// lines holds one to three lines.
PacketWriter three_line_megaphone_packet(int16_t slot, int32_t item_id, const std::vector<std::string>& lines,
                                         bool whisper);
// The item megaphone; attached_type 0 attaches nothing.
PacketWriter item_megaphone_packet(int16_t slot, int32_t item_id, const std::string& text, bool whisper,
                                   int8_t attached_type, int16_t attached_slot);

}  // namespace pq
