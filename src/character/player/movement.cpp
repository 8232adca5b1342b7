/*
 * Converts movement lists between packet bytes and Movement fragments. parse_movements reads a
 * relayed list, with movement_kind classing each command, and movement_target then reduces the
 * list to a final position, stance and teleport flag. In the other direction, own_movement builds
 * a fragment from the physics object and MovePlayerPacket writes it through write_movement. The
 * command byte alone decides how many bytes a fragment takes, so the two switches over it have to
 * agree.
 */
#include "character/player/movement.h"

#include "net/outgoing_opcodes.h"

namespace pq {

Movement::Movement(int16_t x, int16_t y, int16_t last_x, int16_t last_y, uint8_t stance, int16_t duration)
    : Movement(ABSOLUTE, 0, x, y, last_x, last_y, 0, stance, duration) {}

Movement::Movement(Kind kind, uint8_t command, int16_t x, int16_t y, int16_t last_x, int16_t last_y, uint16_t fh,
                   uint8_t stance, int16_t duration)
    : kind(kind), command(command), x(x), y(y), last_x(last_x), last_y(last_y), fh(fh), stance(stance),
      duration(duration) {}

// Commands 10, 14 and 21 give NONE, since parse_movements keeps no field of theirs. Commands 7, 8,
// 9 and 11 are ABSOLUTE although they carry no foothold or duration; those fields stay 0.
Movement::Kind movement_kind(uint8_t command) {
    switch (command) {
        case 0: case 5: case 17:
        case 7: case 8: case 9: case 11:
            return Movement::ABSOLUTE;
        case 3: case 4:
            return Movement::TELEPORT;
        case 15:
            return Movement::ABSOLUTE_EXTRA;
        case 1: case 2: case 6: case 12: case 13: case 16: case 18: case 19: case 20: case 22:
            return Movement::RELATIVE;
        default:
            return Movement::NONE;
    }
}

namespace {

// The four positions that every absolute form starts with.
void read_positions(PacketReader& reader, Movement& m) {
    m.x = reader.read_short();
    m.y = reader.read_short();
    m.last_x = reader.read_short();
    m.last_y = reader.read_short();
}

uint8_t read_ubyte(PacketReader& reader) { return static_cast<uint8_t>(reader.read_byte()); }

}  // namespace

std::vector<Movement> parse_movements(PacketReader& reader) {
    const uint8_t count = read_ubyte(reader);
    std::vector<Movement> movements;
    movements.reserve(count);
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t command = read_ubyte(reader);
        // The size of an unknown fragment cannot be told, so reading on would take its contents
        // for commands. The fragments read so far are still returned.
        if (command > Movement::LAST_COMMAND) {
            break;
        }
        Movement m;
        m.command = command;
        m.kind = movement_kind(command);
        switch (command) {
            case 0: case 5: case 17:
                read_positions(reader, m);
                m.fh = static_cast<uint16_t>(reader.read_short());
                m.stance = read_ubyte(reader);
                m.duration = reader.read_short();
                break;
            case 3: case 4:
            case 7: case 8: case 9: case 11:
                read_positions(reader, m);
                m.stance = read_ubyte(reader);
                break;
            case 15:
                read_positions(reader, m);
                m.fh = static_cast<uint16_t>(reader.read_short());
                reader.skip(2);
                m.stance = read_ubyte(reader);
                m.duration = reader.read_short();
                break;
            case 10:
                // The skipped size must be exact, or the next command byte is read from the wrong
                // place. The fragment still joins the list, but its kind NONE makes
                // movement_target pass over it.
                reader.skip(1);
                break;
            case 14:
                reader.skip(9);
                break;
            case 21:
                reader.skip(3);
                break;
            // Reached by 1, 2, 6, 12, 13, 16, 18, 19, 20 and 22, the same commands that
            // movement_kind calls RELATIVE. Here x and y are offsets.
            default:  // the relative commands
                m.x = reader.read_short();
                m.y = reader.read_short();
                m.stance = read_ubyte(reader);
                m.duration = reader.read_short();
                break;
        }
        movements.push_back(m);
    }
    return movements;
}

// The layout does not depend on the kind. It matches what parse_movements reads for commands 0, 5
// and 17, so a fragment with another command would not read back correctly.
void write_movement(PacketWriter& writer, const Movement& movement) {
    writer.write_byte(1);
    writer.write_byte(static_cast<int8_t>(movement.command));
    writer.write_short(movement.x);
    writer.write_short(movement.y);
    writer.write_short(movement.last_x);
    writer.write_short(movement.last_y);
    writer.write_short(static_cast<int16_t>(movement.fh));
    writer.write_byte(static_cast<int8_t>(movement.stance));
    writer.write_short(movement.duration);
}

MovementTarget movement_target(const std::vector<Movement>& movements) {
    MovementTarget target;
    // Later fragments overwrite earlier ones, field by field, so position and stance may come from
    // different fragments. The teleport flag, once set, stays set.
    for (const Movement& m : movements) {
        if (m.has_position()) {
            target.position = Point<int16_t>(m.x, m.y);
        }
        if (m.has_stance()) {
            target.stance = m.stance;
        }
        if (m.kind == Movement::TELEPORT) {
            target.teleport = true;
        }
    }
    return target;
}

Movement own_movement(const PhysicsObject& phobj, uint8_t state, bool facing_left) {
    const auto stance = static_cast<uint8_t>(state + (facing_left ? 1 : 0));
    return Movement(Movement::ABSOLUTE, 0, round_to_int16(phobj.x), round_to_int16(phobj.y),
                    round_to_int16(phobj.last_x), round_to_int16(phobj.last_y), phobj.fhid, stance, 1);
}

MovePlayerPacket::MovePlayerPacket(const Movement& movement) : PacketWriter(MOVE_PLAYER) {
    skip(9);
    write_movement(*this, movement);
}

}  // namespace pq
