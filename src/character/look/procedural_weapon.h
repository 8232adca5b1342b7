#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/core/point.h"
#include "character/look/body_draw_info.h"
#include "character/look/look_layers.h"
#include "character/look/stance.h"
#include "data/nx/nx_node.h"
#include "render/draw_params.h"
#include "render/layered_animation.h"
#include "render/texture.h"

namespace pq {

// How a weapon with hand-drawn frames holds itself in one stance frame,
// measured from its opaque pixels.
struct WeaponPose {
    static constexpr float NO_ANGLE = -999.0f;

    // Radians from straight up, clockwise on screen; NO_ANGLE when unknown.
    float angle = NO_ANGLE;
    // Where the grip lies along the weapon's extent (0 at one end, 1 at the other).
    float fraction = 0.35f;
    // Distance of the weapon's centre of mass from its axis through the grip.
    float offset = 0.0f;
    // A ClothingLayer value.
    int32_t layer = static_cast<int32_t>(ClothingLayer::WEAPON);
};

// The measured poses of the reference weapons, by (fallback, type, stance,
// frame); entries are added on first request and kept until exit.
std::unordered_map<uint64_t, WeaponPose>& weapon_pose_table();

// The pose of the reference weapon of a type (item type x 10000 + 2000) in a
// stance frame; with fallback, its frame 0 stands in for a missing frame. The
// default pose (no angle) when the weapon or the frame is missing or has
// fewer than 10 opaque pixels.
WeaponPose weapon_reference_pose(int32_t weapon_type, Stance stance, uint8_t frame, bool fallback);

// The resting angle of a weapon type in degrees when no reference says more.
float default_weapon_angle(int32_t weapon_type);

// A weapon drawn from one upright image under "default" instead of
// per-stance sprites: for each stance frame the image is turned about its
// grip, shortened while stabbing, and placed on the hand. Resting angles come
// from the type's reference weapon, attack angles from the arm, fixed angles
// cover the rest. Each (stance, frame) is generated once per record.
//
// A value: copies share the source pixels and the generated frames.
class ProceduralWeapon {
public:
    // Where and how one stance frame is drawn.
    struct Placement {
        ClothingLayer layer = ClothingLayer::WEAPON;
        Point<int16_t> anchor;  // the grip's place relative to the look's position
        float angle = 0.0f;     // radians, clockwise from straight up
        float length = 1.0f;    // factor along the weapon
        Point<int16_t> grip;    // the turning point in image pixels
    };

    ProceduralWeapon() = default;
    // Reads an item node of the Weapon folder; missing parts read as empty,
    // (0, 0) or false.
    ProceduralWeapon(const NxNode& item, int32_t item_id, const BodyDrawInfo& info);

    bool is_valid() const { return valid_; }
    // Draws in the one layer the stance frame's placement names.
    void draw(Stance stance, ClothingLayer layer, uint8_t frame, const DrawParams& args);
    // One fixed step of the effect.
    void update() { effect_.update(); }

    // The placement of a stance frame; none for the empty record.
    std::optional<Placement> placement(Stance stance, uint8_t frame) const;
    // The turned frame, made on the first request for (stance, frame), whose
    // angle, length and grip then hold for the record's lifetime; empty when
    // it cannot be made (and from then on).
    Texture get_frame(Stance stance, uint8_t frame, float angle, float length, Point<int16_t> grip);

    int32_t get_weapon_type() const { return weapon_type_; }
    const std::shared_ptr<const std::vector<uint8_t>>& get_pixels() const { return pixels_; }

private:
    Texture image_;
    LayeredAnimation effect_;
    Point<int16_t> grip_;
    Point<int16_t> size_;
    const BodyDrawInfo* info_ = nullptr;
    int32_t weapon_type_ = 0;
    int32_t item_id_ = 0;
    bool valid_ = false;
    std::shared_ptr<const std::vector<uint8_t>> pixels_;
    float mean_column_ = 0.0f;
    int16_t first_row_ = 0;
    int16_t last_row_ = 0;
    std::map<uint16_t, Texture> frames_;
};

}  // namespace pq
