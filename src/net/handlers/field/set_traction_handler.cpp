/*
 * Reads a double from the packet's eight bytes and stores it as the friction of the player's
 * physics object.
 */
#include "net/handlers/field/set_traction_handler.h"

#include "gameplay/stage/stage.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iostream>

namespace pq {

void SetTractionHandler::handle(PacketReader& reader) {
    if (reader.remaining() < 8)
        return;
    const auto traction = std::bit_cast<double>(reader.read_long());
    // NaN fails both comparisons, so it needs the finite test; 0.0 and 9.0 themselves are
    // accepted.
    if (!std::isfinite(traction) || traction < 0.0 || traction > MAX_TRACTION) {
        std::cout << "[Traction] The server's traction " << traction << " is outside 0..9; the ground is unchanged."
                  << std::endl;
        return;
    }
    Stage::get().get_player().get_physics_object().friction = traction;
}

}  // namespace pq
