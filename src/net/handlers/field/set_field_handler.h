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

// Builds the Player from the character block in the Stage, with everything
// the block carries, then moves into its map and turns the UI to the game.
void enter_game(const CharBlock& block);
// Fades to black, locks drawing and clears the Stage at once; at black the
// map loads, drawing resumes and the server hears that the map is ready.
void change_map(int32_t map_id, uint8_t portal_id);

// Takes the view size from the Width and Height settings. A value that is
// not a positive 16-bit number keeps the current size; the UI scale follows
// the width.
void apply_view_settings();

// Moves the client into a map; the first one after character selection also
// carries the whole character. The body is read whole before anything
// changes, so a cut packet leaves every model and the UI as they were.
class SetFieldHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
