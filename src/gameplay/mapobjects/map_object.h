#pragma once

#include "app/core/point.h"
#include "gameplay/physics/physics.h"
#include "gameplay/physics/physics_object.h"

#include <cstdint>

namespace pq {

// Everything the server places on a map (other characters, mobs, NPCs,
// reactors, summons, drops, doors, mists), and the player's character too.
// The containers step and draw it through these operations without knowing
// its kind.
class MapObject {
public:
    // What update returns to ask its container to destroy the object (the
    // byte 255).
    static constexpr int8_t REMOVE = -1;
    // Objects live on the map's layers 0..7.
    static constexpr int8_t LAYERS = 8;

    virtual ~MapObject() = default;

    // Draws the object between its last and current step position by alpha,
    // shifted by the view offset.
    virtual void draw(double view_x, double view_y, float alpha) const = 0;
    // One physics step; returns the layer to draw the object in, or REMOVE.
    virtual int8_t update(const Physics& physics);
    virtual void make_active() { active = true; }
    virtual void deactivate() { active = false; }
    virtual bool is_active() const { return active; }
    // The foothold layer of the physics object.
    virtual int8_t get_layer() const;

    int32_t get_oid() const { return oid; }
    // x and y rounded half away from zero (clamped to 16 bits).
    Point<int16_t> get_position() const { return phobj.get_position(); }
    // Moves the object with no trail: the last-step copies move too. Speeds,
    // forces and foothold stay.
    void set_position(Point<int16_t> position) { set_position_xy(position.x(), position.y()); }
    void set_position_xy(int16_t x, int16_t y);
    PhysicsObject& get_physics_object() { return phobj; }
    const PhysicsObject& get_physics_object() const { return phobj; }

protected:
    // At rest on the ground at the position, active.
    explicit MapObject(int32_t oid, Point<int16_t> position = {});

    PhysicsObject phobj;
    int32_t oid;
    bool active = true;
};

}  // namespace pq
