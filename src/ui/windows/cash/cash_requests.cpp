/*
 * Builds the request packets of the cash windows and returns them to the caller, which does the
 * sending. The megaphones share one prefix, the slot and item id under USE_CASH_ITEM, and append
 * their own fields, while the look change travels as a line of general chat. The order of the
 * writes is the layout of the packet, so it can't be rearranged on this side alone.
 */
#include "ui/windows/cash/cash_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

namespace {

// Commands typed by a window, not by the player at the chat bar.
constexpr int8_t COMMAND_FLAG = 0;

PacketWriter cash_item_packet(int16_t slot, int32_t item_id) {
    PacketWriter packet(USE_CASH_ITEM);
    packet.write_short(slot);
    packet.write_int(item_id);
    return packet;
}

}  // namespace

PacketWriter look_command_packet(int32_t hair_id, int32_t face_id, int32_t skin_id) {
    PacketWriter packet(GENERAL_CHAT);
    packet.write_string("@look " + std::to_string(hair_id) + " " + std::to_string(face_id) + " " +
                        std::to_string(skin_id));
    packet.write_byte(COMMAND_FLAG);
    return packet;
}

PacketWriter megaphone_packet(int16_t slot, int32_t item_id, const std::string& text, bool with_whisper,
                              bool whisper) {
    PacketWriter packet = cash_item_packet(slot, item_id);
    packet.write_string(text);
    // with_whisper decides whether the byte exists at all, whisper only its value.
    if (with_whisper)
        packet.write_byte(whisper ? 1 : 0);
    return packet;
}

PacketWriter three_line_megaphone_packet(int16_t slot, int32_t item_id, const std::vector<std::string>& lines,
                                         bool whisper) {
    PacketWriter packet = cash_item_packet(slot, item_id);
    packet.write_string(lines.empty() ? std::string() : lines.front());
    // The count includes the line already written: three lines a, b, c go out as a, 3, b, c.
    packet.write_byte(static_cast<int8_t>(lines.size()));
    for (size_t i = 1; i < lines.size(); ++i)
        packet.write_string(lines[i]);
    packet.write_byte(whisper ? 1 : 0);
    return packet;
}

PacketWriter item_megaphone_packet(int16_t slot, int32_t item_id, const std::string& text, bool whisper,
                                   int8_t attached_type, int16_t attached_slot) {
    PacketWriter packet = cash_item_packet(slot, item_id);
    packet.write_string(text);
    packet.write_byte(whisper ? 1 : 0);
    // Type and slot must both be set; otherwise a single 0 byte ends the packet and neither int
    // follows.
    const bool attached = attached_type > 0 && attached_slot != 0;
    packet.write_byte(attached ? 1 : 0);
    if (attached) {
        packet.write_int(attached_type);
        packet.write_int(attached_slot);
    }
    return packet;
}

}  // namespace pq
