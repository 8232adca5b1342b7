#pragma once

#include "gameplay/mapobjects/map_object.h"

#include <cstdint>

namespace pq {

// An item or gold lying on the map. It falls from its start to its landing
// point with a spin, then bobs; once the server takes it, it fades out
// (hopping towards whoever took it) and asks its container to remove it.
class Drop : public MapObject {
public:
    enum State : int32_t { FALLING = 0, FLOATING = 1, TAKEN = 2 };

    // Remove modes of the server.
    static constexpr int8_t EXPIRE_FADE = 0;
    static constexpr int8_t EXPIRE_HIDE = 1;
    static constexpr int8_t EXPIRE_LOOTED = 2;
    static constexpr int8_t EXPIRE_HIDE_TOO = 4;

    // No pet: the looter is the character itself.
    static constexpr int8_t NO_PET = -1;

    // Who took the drop: a character by oid, or one of its pets by slot.
    struct Looter {
        int32_t oid = 0;
        int8_t pet = NO_PET;
    };

    // At (start.x, start.y - 4). Spawn modes 0 and 1 fall towards dest, 2
    // lies there already, 3 vanishes; any other mode is taken as 2.
    Drop(int32_t oid, int32_t owner, Point<int16_t> start, Point<int16_t> dest, int8_t pickup_type, int8_t mode,
         bool player_drop);

    // The image at the position, spin and opacity between the last two steps.
    void draw(double view_x, double view_y, float alpha) const final;
    // Falls, lands, bobs, or fades towards the looter; REMOVE once faded.
    int8_t update(const Physics& physics) override;

    virtual int32_t get_gold() const { return 0; }
    virtual int32_t get_item_id() const { return 0; }
    // The image with its pivot at a screen point, rotated by angle, with the
    // opacity between the last two steps.
    virtual void draw_at(Point<int16_t> position, float angle, float alpha) const = 0;

    // How the drop leaves as the server says; the looter matters only to
    // mode 2, and other modes than 0, 1, 2 and 4 change nothing.
    void expire(int8_t mode, Looter looter);
    // The latest position and speed of the looter, while it exists; a taken
    // drop keeps chasing the last one seen after the looter is gone.
    void follow_looter(const PhysicsObject& looter);
    bool has_looter() const { return has_looter_; }
    const Looter& get_looter() const { return looter_; }

    State get_state() const { return state_; }
    uint16_t get_fall_steps() const { return fall_steps_; }
    int32_t get_owner() const { return owner_; }
    int8_t get_pickup_type() const { return pickup_type_; }
    bool is_player_drop() const { return player_drop_; }
    Point<int16_t> get_dest() const { return dest_; }
    float get_opacity() const { return opacity_; }
    float get_angle() const { return angle_; }

protected:
    // The opacity between the last two steps.
    float opacity_at(float alpha) const;

private:
    float opacity_ = 1.0f;
    float last_opacity_ = 1.0f;
    float angle_ = 0.0f;
    float last_angle_ = 0.0f;
    int32_t owner_;
    int8_t pickup_type_;
    bool player_drop_;
    Looter looter_;
    bool has_looter_ = false;
    // The looter's x and horizontal speed when last seen; none until then.
    bool looter_seen_ = false;
    double looter_x_ = 0.0;
    double looter_hspeed_ = 0.0;
    State state_ = FLOATING;
    uint16_t fall_steps_ = 0;
    Point<int16_t> dest_;
    double base_y_ = 0.0;
    double phase_ = 0.0;
};

}  // namespace pq
