#include "net/handlers/field/set_field_handler.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/core/settings.h"

#include <limits>

namespace pq {

namespace {

constexpr size_t CHANGE_MAP_RESERVED = 3;
constexpr size_t CHANGE_MAP_TAIL = 11;
constexpr size_t FLAG_SKIP = 8;

// A positive 16-bit size from a setting, or nothing.
std::optional<int16_t> view_size(const std::string& text) {
    const int32_t value = parse_int_or(text, 0);
    if (value <= 0 || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(value);
}

}  // namespace

ChangeMapBody parse_change_map(PacketReader& reader) {
    ChangeMapBody body;
    reader.skip(CHANGE_MAP_RESERVED);
    body.map_id = reader.read_int();
    body.portal = static_cast<uint8_t>(reader.read_byte());
    if (reader.remaining() >= CHANGE_MAP_TAIL) {
        reader.skip_short();
        if (reader.read_bool() && reader.remaining() >= FLAG_SKIP)
            reader.skip(FLAG_SKIP);
        if (reader.remaining() >= 8)
            reader.skip_long();
        if (reader.available())
            body.pvp = reader.read_byte() != 0;
    }
    return body;
}

SetFieldPacket parse_set_field(PacketReader& reader) {
    SetFieldPacket packet;
    reader.skip_int();
    const int8_t a = reader.read_byte();
    const int8_t b = reader.read_byte();
    if (a != 0 || b != 0)
        packet.entry = parse_char_block(reader);
    else
        packet.change = parse_change_map(reader);
    return packet;
}

void apply_view_settings() {
    Constants& constants = Constants::get();
    if (const auto width = view_size(Configuration::get<Width>().get_string())) {
        constants.set_viewwidth(*width);
        constants.set_uiscale(Constants::scale_for_width(*width));
    }
    if (const auto height = view_size(Configuration::get<Height>().get_string()))
        constants.set_viewheight(*height);
}

void SetFieldHandler::handle(PacketReader& reader) {
    apply_view_settings();
    const SetFieldPacket packet = parse_set_field(reader);
    // Building the Player from packet.entry (look, inventory with its worn
    // pieces put on, skills, cooldowns, quests, rocks, stat rebuild), the PvP
    // flag, the fade-out map change with its map-ready answer, the GameIn
    // sound and the switch to the game UI wait for the Player in the Stage.
    static_cast<void>(packet);
}

}  // namespace pq
