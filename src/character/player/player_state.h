#pragma once

#include <cstdint>

namespace pq {

class Player;

// One state of the player's movement: turns held keys into forces, speeds
// and transitions. The objects hold no data; every Player shares them.
class PlayerState {
public:
    constexpr PlayerState() = default;
    virtual ~PlayerState() = default;

    // Runs when Player::set_state enters the state.
    virtual void initialize(Player&) const {}
    // One key event, before the key map stores it (so the map still holds
    // the previous state of that key).
    virtual void send_action(Player&, int32_t, bool) const {}
    // Before the physics move of the step.
    virtual void update(Player&) const {}
    // After the move and the character's own update; picks the next state.
    virtual void update_state(Player&) const {}
};

// Picks a state from the physics after an interruption (respawn, the end of
// an attack): climbing, falling, or one of the ground states by the keys.
class PlayerNullState : public PlayerState {
public:
    void update_state(Player& player) const override;
};

class PlayerStandState : public PlayerState {
public:
    void initialize(Player& player) const override;
    void send_action(Player& player, int32_t id, bool pressed) const override;
    void update(Player& player) const override;
    void update_state(Player& player) const override;
};

class PlayerWalkState : public PlayerState {
public:
    void initialize(Player& player) const override;
    void send_action(Player& player, int32_t id, bool pressed) const override;
    void update(Player& player) const override;
    void update_state(Player& player) const override;
};

class PlayerFallState : public PlayerState {
public:
    void initialize(Player& player) const override;
    void send_action(Player& player, int32_t id, bool pressed) const override;
    void update(Player& player) const override;
    void update_state(Player& player) const override;
};

class PlayerProneState : public PlayerState {
public:
    void send_action(Player& player, int32_t id, bool pressed) const override;
    void update(Player& player) const override;
};

class PlayerSitState : public PlayerState {
public:
    void send_action(Player& player, int32_t id, bool pressed) const override;
};

// Swimming on a swim map, flying elsewhere.
class PlayerFlyState : public PlayerState {
public:
    void initialize(Player& player) const override;
    void send_action(Player& player, int32_t id, bool pressed) const override;
    void update(Player& player) const override;
    void update_state(Player& player) const override;
};

// Ladders (14) and ropes (16).
class PlayerClimbState : public PlayerState {
public:
    void initialize(Player& player) const override;
    void update(Player& player) const override;
    void update_state(Player& player) const override;
};

// The state object of a state byte; null for a state without one (18, dead,
// and every byte that is not a state).
const PlayerState* get_player_state(uint8_t state);

// The one null state.
extern const PlayerNullState player_null_state;

}  // namespace pq
