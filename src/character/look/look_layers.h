#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pq {

// Drawing layers of body sprites; a body sprite names its layer in its "z" text.
enum class BodyLayer : uint8_t {
    NONE = 0,
    BODY,
    ARM,
    ARM_BELOW_HEAD,
    ARM_BELOW_HEAD_OVER_MAIL,
    ARM_OVER_HAIR,
    ARM_OVER_HAIR_BELOW_WEAPON,
    HAND_BELOW_WEAPON,
    HAND_OVER_HAIR,
    HAND_OVER_WEAPON,
    HEAD,
};

// Drawing layers of hair sprites; a hair part is named after its layer.
enum class HairLayer : uint8_t {
    NONE = 0,
    HAIR,
    HAIR_BELOW_BODY,
    HAIR_OVER_HEAD,
    HAIR_SHADE,
    BACK_HAIR,
    BACK_HAIR_BELOW_CAP,
    BACK_HAIR_BELOW_CAP_NARROW,
    BACK_HAIR_BELOW_CAP_WIDE,
    BACK_HAIR_OVER_CAPE,
};

// Drawing layers of equipment sprites. The numbering says nothing about the
// drawing order.
enum class ClothingLayer : uint8_t {
    CAPE = 0,
    SHOES,
    PANTS,
    TOP,
    OVERALL,
    MAILARM,
    EARRINGS,
    FACE_ACC,
    EYE_ACC,
    PENDANT,
    BELT,
    MEDAL,
    RING,
    CAP,
    CAP_BELOW_BODY,
    CAP_OVER_HAIR,
    GLOVE,
    WRIST,
    GLOVE_OVER_HAIR,
    WRIST_OVER_HAIR,
    GLOVE_OVER_BODY,
    WRIST_OVER_BODY,
    SHIELD,
    BACK_SHIELD,
    SHIELD_BELOW_BODY,
    SHIELD_OVER_HAIR,
    WEAPON,
    BACK_WEAPON,
    WEAPON_BELOW_ARM,
    WEAPON_BELOW_BODY,
    WEAPON_OVER_HAND,
    WEAPON_OVER_BODY,
    WEAPON_OVER_GLOVE,
};

inline constexpr std::size_t BODY_LAYER_COUNT = 11;
inline constexpr std::size_t HAIR_LAYER_COUNT = 10;
inline constexpr std::size_t CLOTHING_LAYER_COUNT = 33;

// Body sprite "z" text -> layer (11 entries; "body" and "backBody" share BODY).
const std::unordered_map<std::string, BodyLayer>& body_layer_by_z();

// Hair part node name -> layer (9 entries).
const std::unordered_map<std::string, HairLayer>& hair_layer_by_name();

// Equipment sprite "z" text -> layer (16 entries). Other z texts, "mailArm"
// among them, are resolved by the clothing loader's own rules.
const std::unordered_map<std::string, ClothingLayer>& clothing_layer_by_z();

// Layer lookups on the whole text. A body z text outside the table gives NONE
// (the sprite is not drawn); hair and clothing names outside their tables give
// no layer.
BodyLayer body_layer_by_name(std::string_view z);
std::optional<HairLayer> hair_layer_of(std::string_view part_name);
std::optional<ClothingLayer> clothing_layer_of(std::string_view z);

}  // namespace pq
