#pragma once

#include <cstdint>
#include <string>

#include "audio/sound.h"
#include "data/cache/cache.h"
#include "data/cache/equip_data.h"

namespace pq {

// A weapon item: type code, grip, attack speed step, attack kind, swing sounds
// and afterimage name.
class WeaponData : public Cache<WeaponData> {
public:
    explicit WeaponData(int32_t id);

    // Validity of the equipment record of the same id.
    bool is_valid() const { return equip_->is_valid(); }
    explicit operator bool() const { return is_valid(); }
    const EquipData& get_equipdata() const { return *equip_; }
    // One of 130 to 133, 137, 138, 140 to 149 and 170, or 0.
    int32_t get_type() const { return type_; }
    bool is_twohanded() const { return two_handed_; }
    uint8_t get_speed() const { return attack_speed_; }
    // 0 when the archive gives none; the caller then derives it from the type.
    uint8_t get_attack() const { return attack_; }
    // alternate: the "Attack2" sound when the folder has one; otherwise "Attack".
    Sound get_attack_sound(bool alternate) const { return alternate ? sounds_[0] : sounds_[1]; }
    const std::string& get_afterimage() const { return afterimage_; }
    // "FAST (1)" to "SLOW (9)"; empty for other steps.
    std::string get_speed_text() const;

    static bool is_twohanded_id(int32_t id);
    // The Sound.nx Weapon.img folder the sounds were read from.
    const std::string& get_sound_folder() const { return sound_folder_; }

private:
    const EquipData* equip_;
    int32_t type_ = 0;
    bool two_handed_ = false;
    uint8_t attack_speed_ = 6;
    uint8_t attack_ = 0;
    Sound sounds_[2];
    std::string sound_folder_;
    std::string afterimage_;
};

// Afterimage name and Sound.nx folder of a weapon type (0 for no weapon).
std::string default_afterimage(int32_t weapon_type);
std::string default_attack_sound_folder(int32_t weapon_type);

}  // namespace pq
