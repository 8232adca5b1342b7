/*
 * Translates layer texts from the archives into layer enums through three constant tables, one
 * each for body, hair and clothing. The lookup functions share one exact-match search and differ
 * in how they report an unknown text: body gives NONE, hair and clothing give an empty optional.
 */
#include "character/look/look_layers.h"

namespace pq {

namespace {

// The table is keyed by std::string, so the view is copied into one before the search. The match
// is case-sensitive: "hairshade" finds nothing.
template <typename Layer>
std::optional<Layer> find_layer(const std::unordered_map<std::string, Layer>& table, std::string_view name) {
    auto it = table.find(std::string(name));
    if (it == table.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. NONE has no entry, which lets it stand for an unknown text.
const std::unordered_map<std::string, BodyLayer>& body_layer_by_z() {
    static const std::unordered_map<std::string, BodyLayer> table = {
        {"body", BodyLayer::BODY},
        {"backBody", BodyLayer::BODY},
        {"arm", BodyLayer::ARM},
        {"armBelowHead", BodyLayer::ARM_BELOW_HEAD},
        {"armBelowHeadOverMailChest", BodyLayer::ARM_BELOW_HEAD_OVER_MAIL},
        {"armOverHair", BodyLayer::ARM_OVER_HAIR},
        {"armOverHairBelowWeapon", BodyLayer::ARM_OVER_HAIR_BELOW_WEAPON},
        {"handBelowWeapon", BodyLayer::HAND_BELOW_WEAPON},
        {"handOverHair", BodyLayer::HAND_OVER_HAIR},
        {"handOverWeapon", BodyLayer::HAND_OVER_WEAPON},
        {"head", BodyLayer::HEAD},
    };
    return table;
}

const std::unordered_map<std::string, HairLayer>& hair_layer_by_name() {
    static const std::unordered_map<std::string, HairLayer> table = {
        {"hair", HairLayer::HAIR},
        {"hairBelowBody", HairLayer::HAIR_BELOW_BODY},
        {"hairOverHead", HairLayer::HAIR_OVER_HEAD},
        {"hairShade", HairLayer::HAIR_SHADE},
        {"backHair", HairLayer::BACK_HAIR},
        {"backHairBelowCap", HairLayer::BACK_HAIR_BELOW_CAP},
        {"backHairBelowCapNarrow", HairLayer::BACK_HAIR_BELOW_CAP_NARROW},
        {"backHairBelowCapWide", HairLayer::BACK_HAIR_BELOW_CAP_WIDE},
        {"backHairOverCape", HairLayer::BACK_HAIR_OVER_CAPE},
    };
    return table;
}

// Texts and enumerators don't always match by name: "gloveWrist" is WRIST and
// "backWeaponOverShield" is BACK_WEAPON.
const std::unordered_map<std::string, ClothingLayer>& clothing_layer_by_z() {
    static const std::unordered_map<std::string, ClothingLayer> table = {
        {"capBelowBody", ClothingLayer::CAP_BELOW_BODY},
        {"capOverHair", ClothingLayer::CAP_OVER_HAIR},
        {"gloveWrist", ClothingLayer::WRIST},
        {"gloveOverHair", ClothingLayer::GLOVE_OVER_HAIR},
        {"gloveWristOverHair", ClothingLayer::WRIST_OVER_HAIR},
        {"gloveOverBody", ClothingLayer::GLOVE_OVER_BODY},
        {"gloveWristOverBody", ClothingLayer::WRIST_OVER_BODY},
        {"backShield", ClothingLayer::BACK_SHIELD},
        {"shieldBelowBody", ClothingLayer::SHIELD_BELOW_BODY},
        {"shieldOverHair", ClothingLayer::SHIELD_OVER_HAIR},
        {"backWeaponOverShield", ClothingLayer::BACK_WEAPON},
        {"weaponBelowArm", ClothingLayer::WEAPON_BELOW_ARM},
        {"weaponBelowBody", ClothingLayer::WEAPON_BELOW_BODY},
        {"weaponOverHand", ClothingLayer::WEAPON_OVER_HAND},
        {"weaponOverBody", ClothingLayer::WEAPON_OVER_BODY},
        {"weaponOverGlove", ClothingLayer::WEAPON_OVER_GLOVE},
    };
    return table;
}

BodyLayer body_layer_by_name(std::string_view z) {
    return find_layer(body_layer_by_z(), z).value_or(BodyLayer::NONE);
}

// Returns an empty optional, not HairLayer::NONE, for other names; Hair's constructor skips such
// parts.
std::optional<HairLayer> hair_layer_of(std::string_view part_name) {
    return find_layer(hair_layer_by_name(), part_name);
}

// ClothingLayer has no NONE and its value 0 is CAPE, so a miss needs the optional to stay distinct
// from a real layer.
std::optional<ClothingLayer> clothing_layer_of(std::string_view z) {
    return find_layer(clothing_layer_by_z(), z);
}

}  // namespace pq
