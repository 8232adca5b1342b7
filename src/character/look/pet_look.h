#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "gameplay/physics/physics.h"
#include "gameplay/physics/physics_object.h"
#include "render/animation.h"
#include "render/text.h"
#include "ui/widgets/chat_balloon.h"

namespace pq {

// The animations of a pet; WARP comes from the Effect archive.
enum class PetStance : uint8_t { MOVE, STAND, JUMP, ALERT, PRONE, FLY, HANG, WARP };

inline constexpr std::size_t PET_STANCE_COUNT = 8;

// A pet stance byte as the server sends it: bit 0 faces right; below 16 the
// stance is the byte / 2, from 16 on STAND. Pet handlers use these two and
// never decode the byte themselves.
PetStance pet_stance_by_byte(uint8_t stance_byte);
bool pet_faces_right(uint8_t stance_byte);

// The stance the owner's state forces on its pet before the pet's update:
// swimming or flying fly, ladder and rope hang, and a pet that flew or hung
// stands again once the owner is back on the ground.
PetStance pet_stance_for_owner(uint8_t owner_state, PetStance current);

// A pet following its owner: its own physics body that walks, jumps, flies or
// hangs after the owner (or toward a drop while looting), teleports back when
// it falls behind, reaction animations on commands and food, a name tag and a
// speech balloon.
class PetLook {
public:
    static constexpr int16_t HOLD_STEPS = 240;

    // The empty slot: item id 0.
    PetLook();
    // Reads Item.nx "Pet/<item id>.img", its warp from Effect.nx
    // "PetEff.img/<item id>/warp" and its balloon style from UI.nx
    // "ChatBalloon.img/pet/<info/chatBalloon>" (style "0" when missing).
    PetLook(int32_t item_id, const std::string& name, int32_t unique_id, Point<int16_t> position,
            uint8_t stance_byte);

    // One 8 ms step over the map's footholds toward owner.
    void update(const Physics& physics, Point<int16_t> owner);
    void draw(double view_x, double view_y, float alpha) const;

    // Plays the food reaction or that interaction's success or fail act
    // (the other one when it is missing); false, changing nothing, when the
    // pet has no such act.
    bool react(bool food, uint8_t interaction, bool success);
    // Stops a reaction and holds the stance for HOLD_STEPS steps.
    void show_stance(PetStance stance);
    // Switches (restarting the animation) when the stance differs; no hold.
    void set_stance(PetStance stance);
    // Facing and stance of a stance byte, without restarting the animation.
    void set_stance_byte(uint8_t stance_byte);
    void set_position(int16_t x, int16_t y);
    void set_position(Point<int16_t> position);
    void set_name(const std::string& name);
    void say(const std::string& text);
    void set_loot_target(Point<int16_t> target);
    void clear_loot_target();

    int32_t get_item_id() const { return item_id_; }
    int32_t get_unique_id() const { return unique_id_; }
    const std::string& get_name() const { return name_; }
    PetStance get_stance() const { return stance_; }
    bool is_facing_right() const { return facing_right_; }
    bool is_looting() const { return looting_; }
    bool is_reacting() const { return reacting_; }
    int16_t get_hold() const { return hold_; }
    const PhysicsObject& get_body() const { return body_; }

private:
    const Animation& current() const;
    void teleport(Point<int16_t> to);
    // Faces and pushes toward dx beyond the dead zone, else stops.
    void walk(int32_t dx, int32_t dead_zone, double force);

    bool looting_ = false;
    Point<int16_t> loot_target_;
    int32_t item_id_ = 0;
    std::string name_;
    int32_t unique_id_ = 0;
    PetStance stance_ = PetStance::STAND;
    bool facing_right_ = false;
    NxNode node_;
    Animation reaction_;
    bool reacting_ = false;
    std::array<Animation, PET_STANCE_COUNT> animations_;
    PhysicsObject body_;
    Text name_tag_;
    ChatBalloon balloon_;
    int16_t hold_ = 0;
};

}  // namespace pq
