#pragma once

namespace pq {

// A character on the map: base of other players and of the player.
class Char {
public:
    virtual ~Char() = default;

    // One-time load of the shared character effects at start-up.
    static void init_effects();
};

}  // namespace pq
