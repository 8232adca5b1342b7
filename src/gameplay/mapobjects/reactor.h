#pragma once

#include "app/core/rectangle.h"
#include "audio/sound.h"
#include "data/nx/nx_node.h"
#include "gameplay/mapobjects/map_object.h"
#include "render/animation.h"

#include <cstdint>
#include <map>

namespace pq {

// An interactive map object whose state the server owns (a box that breaks
// in steps, a switch, a plant). The client shows its resting art, plays the
// transition of a state it leaves, and tells combat whether an attack box
// reaches it; it never changes its state by itself.
class Reactor : public MapObject {
public:
    // The art of Reactor.nx <id, 7 digits>.img: the resting art is always
    // state 0's; the reactor is hittable when some state node has "event".
    // The sounds are Sound.nx Reactor.img/<id>/hit and break.
    Reactor(int32_t oid, int32_t id, int8_t state, Point<int16_t> position);

    void draw(double view_x, double view_y, float alpha) const override;
    // Runs the transition animation; a dead reactor hides once it has ended.
    // Never asks to be removed.
    int8_t update(const Physics& physics) override;

    // The server moved the reactor: the hit sound, and for a hittable one
    // the "hit" animation of the state it leaves.
    void set_state(int8_t state);
    // The server removed the reactor: the break sound and the current
    // state's "hit" animation, then it hides (its oid stays).
    void destroy();
    // A new spawn record with its oid: shown again, and no longer dead, so
    // its step keeps it shown and attacks reach it.
    void make_active() override;

    bool is_hittable() const { return hittable_; }
    // Whether an attack box reaches the reactor (bounds included); never
    // for an inactive one.
    bool inrange(const Rectangle<int16_t>& range) const;

    int32_t get_id() const { return id_; }
    int8_t get_state() const { return state_; }
    bool is_dead() const { return dead_; }
    // Whether the transition animation has ended (or none plays).
    bool is_animation_ended() const { return animation_ended_; }
    // The transition under the state before the current one, if any.
    const Animation* get_transition() const;
    const Sound& get_hit_sound() const { return hit_sound_; }
    const Sound& get_break_sound() const { return break_sound_; }

private:
    // The "hit" node of the current state, stored under that state.
    void store_transition();

    int32_t id_;
    int8_t state_;
    NxNode src_;
    std::map<int8_t, Animation> animations_;
    bool animation_ended_ = true;
    bool hittable_ = false;
    bool dead_ = false;
    Animation normal_;
    Sound hit_sound_;
    Sound break_sound_;
};

}  // namespace pq
