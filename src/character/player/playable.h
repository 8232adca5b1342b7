#pragma once

#include <cstdint>

namespace pq {

// What the Stage routes action keys to: the player's own character.
class Playable {
public:
    virtual ~Playable() = default;
    // id is a KeyAction id.
    virtual void send_action(int32_t id, bool pressed) = 0;
};

}  // namespace pq
