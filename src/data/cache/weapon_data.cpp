/*
 * Builds a weapon record from an item id, using the equipment record, the weapon's info node and
 * the sound archive. The id without its last four digits gives the type, which selects the
 * fallback names when the archive has no sound folder or afterimage. The constructor therefore
 * settles the type first, and the folder name before it loads the sounds.
 */
#include "data/cache/weapon_data.h"

#include "character/weapon_type.h"
#include "data/nx/nx_files.h"

namespace pq {

std::string default_afterimage(int32_t weapon_type) {
    switch (weapon_type) {
        case 131:
        case 141: return "axe";
        case 132:
        case 137:
        case 138:
        case 142: return "mace";
        case 140: return "swordTS";
        case 143: return "spear";
        case 144: return "poleArm";
        case 145: return "bow";
        case 146: return "crossBow";
        case 148: return "knuckle";
        case 149: return "gun";
        default: return "swordOL";  // 130, 133, 147, 170 and no weapon
    }
}

// The grouping differs from default_afterimage: type 131 uses the "axe" afterimage but the "mace"
// sounds. The result is used as a node name, so its spelling must match the archive.
std::string default_attack_sound_folder(int32_t weapon_type) {
    switch (weapon_type) {
        case 131:
        case 132:
        case 137:
        case 138:
        case 141:
        case 142: return "mace";
        case 133: return "swordS";
        case 143: return "spear";
        case 144: return "poleArm";
        case 145: return "bow";
        case 146: return "cBow";
        case 147: return "tGlove";
        case 148: return "knuckle";
        case 149: return "gun";
        default: return "swordL";  // 130, 140, 170 and no weapon
    }
}

// Covers the type codes 138, 140 to 144 and 146; 145 falls between the two ranges and gives false.
bool WeaponData::is_twohanded_id(int32_t id) {
    return id / 10000 == 138 || (id >= 1400000 && id <= 1449999) || (id >= 1460000 && id <= 1469999);
}

WeaponData::WeaponData(int32_t id) : equip_(&EquipData::get(id)) {
    type_ = to_weapon_type(id / 10000);
    two_handed_ = is_twohanded_id(id);

    // The added zero turns id 1302000 into the node name "01302000.img".
    const NxNode info = nx_character["Weapon"]["0" + std::to_string(id) + ".img"]["info"];
    attack_speed_ = info["attackSpeed"].to_uint8();
    if (attack_speed_ == 0) {
        attack_speed_ = 6;
    }
    attack_ = info["attack"].to_uint8();

    sound_folder_ = info["sfx"].to_string();
    if (sound_folder_.empty()) {
        sound_folder_ = default_attack_sound_folder(type_);
    }
    const NxNode folder = nx_sound["Weapon.img"][sound_folder_];
    const NxNode alternate = folder["Attack2"];
    // Testing for audio data makes a missing "Attack2", or one of another kind, fall back to
    // "Attack"; both slots then hold the same sound.
    sounds_[0] = alternate.data_type() == NxNode::AUDIO ? Sound(alternate) : Sound(folder["Attack"]);
    sounds_[1] = Sound(folder["Attack"]);

    afterimage_ = info["afterImage"].to_string();
    if (afterimage_.empty()) {
        afterimage_ = default_afterimage(type_);
    }
}

// Speed 4 gives "FAST (4)" and speed 10 gives an empty text.
std::string WeaponData::get_speed_text() const {
    const std::string step = " (" + std::to_string(attack_speed_) + ")";
    if (attack_speed_ >= 1 && attack_speed_ <= 4) return "FAST" + step;
    if (attack_speed_ == 5 || attack_speed_ == 6) return "NORMAL" + step;
    if (attack_speed_ >= 7 && attack_speed_ <= 9) return "SLOW" + step;
    return "";
}

}  // namespace pq
