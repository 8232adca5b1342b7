#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "character/look/body_draw_info.h"
#include "character/look/equip_slot.h"
#include "character/look/look_layers.h"
#include "character/look/stance.h"
#include "render/draw_params.h"
#include "render/texture.h"

namespace pq {

// The sprites of one equipment item as a character wears it: for every
// stance, layer and frame the item's images, already anchored to the base
// body, so that the whole look is drawn at one position. Also what the look
// needs to know of the item: its slot, its vslot text, the stand and walk
// stances a weapon imposes and whether it is held in both hands. Built once
// per item id and immutable afterwards.
class Clothing {
public:
    // Reads Character.nx "<category>/0<id>.img" and the item's records. Never
    // fails: an item without data has no sprites.
    Clothing(int32_t id, const BodyDrawInfo& drawinfo);

    // Draws every texture of that stance, layer and frame in the order the
    // archive lists them. On a ladder or rope without sprites of its own the
    // item shows its stand1 sprites (caps moved onto the climbing head).
    void draw(Stance stance, ClothingLayer layer, uint8_t frame, const DrawParams& args) const;
    // Whether any frame of that stance has a texture in that layer.
    bool contains(Stance stance, ClothingLayer layer) const;

    int32_t get_id() const { return id_; }
    EquipSlot get_eqslot() const { return slot_; }
    const std::string& get_vslot() const { return vslot_; }
    Stance get_stand_stance() const { return stand_; }
    Stance get_walk_stance() const { return walk_; }
    bool is_twohanded() const { return two_handed_; }

    // The layer a sprite of an item category falls to when neither its name
    // nor its "z" text names one.
    static ClothingLayer default_layer(int32_t id);

private:
    using Frames = std::multimap<uint8_t, Texture>;

    void load(const NxNode& item, const NxNode& info);
    bool take_shell(const NxNode& shell, const NxNode& info, Stance stance, uint8_t frame, ClothingLayer layer,
                    bool material, bool& marked);
    const Frames& frames(Stance stance, ClothingLayer layer) const {
        return sprites_[static_cast<std::size_t>(stance)][static_cast<std::size_t>(layer)];
    }
    Frames& frames(Stance stance, ClothingLayer layer) {
        return sprites_[static_cast<std::size_t>(stance)][static_cast<std::size_t>(layer)];
    }

    std::array<std::array<Frames, CLOTHING_LAYER_COUNT>, STANCE_COUNT> sprites_;
    const BodyDrawInfo* drawinfo_;
    int32_t id_;
    EquipSlot slot_ = EquipSlot::NONE;
    Stance walk_ = Stance::WALK1;
    Stance stand_ = Stance::STAND1;
    std::string vslot_;
    bool two_handed_ = false;
};

}  // namespace pq
