#pragma once

#include "gameplay/physics/physics_object.h"
#include "net/packet_reader.h"
#include "net/packet_writer.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pq {

// One fragment of a movement list: how a character, mob, pet or summon moved
// during a short span. The wire command decides which fields it carries.
struct Movement {
    enum Kind : int32_t { NONE = 0, ABSOLUTE = 1, RELATIVE = 2, ABSOLUTE_EXTRA = 4, TELEPORT = 5 };

    // The highest command byte a list may hold; a higher one ends the list.
    static constexpr uint8_t LAST_COMMAND = 22;
    // A list states its length in one byte.
    static constexpr size_t MAX_FRAGMENTS = 255;

    Movement() = default;
    // An absolute fragment of command 0 on no foothold.
    Movement(int16_t x, int16_t y, int16_t last_x, int16_t last_y, uint8_t stance, int16_t duration);
    Movement(Kind kind, uint8_t command, int16_t x, int16_t y, int16_t last_x, int16_t last_y, uint16_t fh,
             uint8_t stance, int16_t duration);

    // True when x and y are map coordinates (not an offset, not absent).
    bool has_position() const { return kind == ABSOLUTE || kind == ABSOLUTE_EXTRA || kind == TELEPORT; }
    // True when the fragment states the stance to show (relative ones do too).
    bool has_stance() const { return kind != NONE; }

    bool operator==(const Movement&) const = default;

    Kind kind = ABSOLUTE;
    uint8_t command = 0;
    int16_t x = 0;
    int16_t y = 0;
    int16_t last_x = 0;
    int16_t last_y = 0;
    uint16_t fh = 0;
    uint8_t stance = 0;
    int16_t duration = 0;
};

// The fragment kind of a command byte; NONE also for a command above 22.
Movement::Kind movement_kind(uint8_t command);

// Reads a count byte and that many fragments. A command above 22 ends the
// list there (that fragment and the rest are dropped, the rest of the packet
// is left unread). A list cut inside a fragment throws PacketError, so the
// caller applies nothing of it.
std::vector<Movement> parse_movements(PacketReader& reader);

// Writes a one-fragment list: the count 1, the command byte and the full
// absolute form.
void write_movement(PacketWriter& writer, const Movement& movement);

// Where a relayed list leaves its mover: the position of the last fragment
// that carries map coordinates and the stance of the last that states one.
// A list with neither gives no target at all.
struct MovementTarget {
    std::optional<Point<int16_t>> position;
    std::optional<uint8_t> stance;
    bool teleport = false;  // some fragment of the list is a teleport
};
MovementTarget movement_target(const std::vector<Movement>& movements);

// The fragment that reports the player's own step: command 0, x, y and their
// last-step copies rounded to whole pixels, the current foothold, the state
// byte plus 1 when facing left, duration 1.
Movement own_movement(const PhysicsObject& phobj, uint8_t state, bool facing_left);

// The player's own movement, sent every step in which it changed.
class MovePlayerPacket : public PacketWriter {
public:
    explicit MovePlayerPacket(const Movement& movement);
};

}  // namespace pq
