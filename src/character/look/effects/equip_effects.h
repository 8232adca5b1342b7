#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "character/look/effects/effect_draw_context.h"
#include "character/look/effects/equip_effect.h"
#include "character/look/equip_slot.h"
#include "render/draw_params.h"
#include "render/effect_layer.h"
#include "render/layered_animation.h"

namespace pq {

class CharEquips;

// The animated effects a character's worn equipment adds around it: one item
// effect (a worn ring's, or one the server sets), one set effect (keyed on
// the cap) and up to three effects that the worn items' data name. They
// trail behind the character's motion and are drawn behind and in front of
// the look.
class EquipEffects {
public:
    // The item id worn in each equipment slot, 0 for an empty slot.
    using WornItems = std::array<int32_t, EQUIP_SLOT_COUNT>;

    static constexpr std::size_t MAX_EFFECTS = 3;

    // Rebuilds everything from the worn items; on look changes only, never
    // per frame. The item effect keeps running when the same ring wins again.
    void load(const WornItems& worn);
    // The same from a look's worn equipment.
    void load(const CharEquips& equips);
    // Effect.nx "ItemEff.img/<id>"; 0, or an id without art, clears it.
    void set_item_effect(int32_t item_id);
    // Plays the item's one-shot use animation on the character's layer.
    static void show_item_use(int32_t item_id, EffectLayer& layer);

    // One fixed step with the character's speeds.
    void update(double hspeed, double vspeed);
    // Effects without a back/front split are drawn whole behind the look.
    void draw_back(const EffectDrawContext& context, float alpha) const;
    void draw_front(const EffectDrawContext& context, float alpha) const;
    // Where and how one equipment effect is drawn.
    DrawParams layer_params(const EffectDrawContext& context, const EquipEffect& effect) const;

    int32_t get_item_effect_id() const { return item_effect_id_; }
    const LayeredAnimation& get_item_effect() const { return item_effect_; }
    const LayeredAnimation& get_set_effect() const { return set_effect_; }
    const std::vector<EquipEffect>& get_effects() const { return effects_; }
    float get_drag_x() const { return drag_x_; }
    float get_drag_y() const { return drag_y_; }

private:
    void draw(const EffectDrawContext& context, float alpha, bool front) const;

    LayeredAnimation item_effect_;
    int32_t item_effect_id_ = 0;
    LayeredAnimation set_effect_;
    std::vector<EquipEffect> effects_;
    float drag_x_ = 0.0f;
    float drag_y_ = 0.0f;
};

}  // namespace pq
