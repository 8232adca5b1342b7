#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "character/look/body_draw_info.h"
#include "character/look/clothing.h"
#include "character/look/equip_slot.h"
#include "character/look/look_layers.h"
#include "character/look/procedural_weapon.h"
#include "character/look/static_cap.h"
#include "character/look/stance.h"
#include "render/draw_params.h"

namespace pq {

// How the worn cap covers the hair; the drawing order picks the hair layers
// around the cap by it. 2 is never produced.
enum class CapCover : uint8_t {
    NONE = 0,
    BAND = 1,
    PARTIAL = 3,
    FULL = 4,
};

// The process-wide intern table of equipment sprites: one Clothing per item
// id, built on first use and kept at the same address until exit.
std::unordered_map<int32_t, Clothing>& clothing_cache();

// The equipment one look wears: per slot at most one item, pointing at the
// item's shared Clothing, and the generated weapon and cap that draw instead
// of the Clothing of items without stance sprites. A copyable value; copies
// share the sprites.
class CharEquips {
public:
    CharEquips();

    // Puts the item into the slot its own equipment data names, replacing
    // what that slot held. Ids of 0 or below are ignored.
    void add_equip(int32_t id, const BodyDrawInfo& drawinfo);
    void remove_equip(EquipSlot slot);
    // Steps the effect animations of the generated weapon and cap.
    void update();

    // Draws what the slot shows in that layer; nothing for an empty slot.
    void draw(EquipSlot slot, Stance stance, ClothingLayer layer, uint8_t frame, const DrawParams& args) const;

    // Standing and walking as the worn weapon holds them; other stances as
    // they are.
    Stance adjust_stance(Stance stance) const;
    CapCover get_captype() const;
    // Whether the worn weapon or cap draws from one generated image.
    bool has_weapon_image() const { return weapon_image_.is_valid(); }
    bool has_cap_head() const { return cap_head_.is_valid(); }
    // Whether slot 5 holds an overall (the ids from 1050000 to 1059999).
    bool has_overall() const;
    bool has_weapon() const;
    bool is_twohanded() const;
    // The item id worn in the slot; 0 when it is empty.
    int32_t get_equip(EquipSlot slot) const;
    int32_t get_weapon() const;

private:
    const Clothing* at(EquipSlot slot) const;

    std::array<const Clothing*, EQUIP_SLOT_COUNT> slots_{};
    // Generated frames are made on first draw, hence mutable.
    mutable ProceduralWeapon weapon_image_;
    StaticCap cap_head_;
};

}  // namespace pq
