#pragma once

#include "net/handlers/field/char_block.h"
#include "net/packet_handler.h"

#include <cstdint>
#include <optional>

namespace pq {

// The body of a map change: the target map and portal, and the PvP flag of
// the optional tail (false when it is absent).
struct ChangeMapBody {
    int32_t map_id = 0;
    uint8_t portal = 0;
    bool pvp = false;
};

// One map-entry packet read whole: either the character block that enters
// the game or a map change.
struct SetFieldPacket {
    std::optional<CharBlock> entry;
    ChangeMapBody change;

    int32_t map_id() const { return entry ? entry->stats.map_id : change.map_id; }
    uint8_t portal() const { return entry ? entry->stats.portal : change.portal; }
    bool pvp() const { return entry ? entry->pvp : change.pvp; }
};

ChangeMapBody parse_change_map(PacketReader& reader);
// The whole body after the opcode.
SetFieldPacket parse_set_field(PacketReader& reader);

// Takes the view size from the Width and Height settings. A value that is
// not a positive 16-bit number keeps the current size; the UI scale follows
// the width.
void apply_view_settings();

// Moves the client into a map; the first one after character selection also
// carries the whole character.
class SetFieldHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
