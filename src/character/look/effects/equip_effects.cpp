/*
 * Picks and runs the animations that worn items add around a character. load looks up one ring
 * effect, one cap effect and up to three effects named by the items' own data; update advances
 * them all and eases a shared trailing offset; draw_back and draw_front then draw the parts behind
 * and before the look. The ring and cap effects sit plainly at the character's position, while the
 * others pass through layer_params for anchor, drag, mirroring and tint.
 */
#include "character/look/effects/equip_effects.h"

#include "character/look/char_equips.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "character/look/body_draw_info.h"
#include "data/cache/equip_data.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"

namespace pq {

namespace {

// The rings whose item effect shows, in the order they are asked.
constexpr std::array<int16_t, 4> RING_SLOTS = {12, 13, 15, 16};

constexpr int32_t SET_CAP_37 = 1002940;
constexpr int32_t SET_CAP_100 = 1002959;

NxNode item_effect_node(int32_t item_id) {
    return nx_effect["ItemEff.img"][std::to_string(item_id)];
}

// The node that info/"effect" names: "Image/child" is a child of Effect.nx
// "Image.img" (the rest taken as one name), other text a child of
// "CharEff.img"; a node that is no text is the effect itself.
NxNode resolve_effect(const NxNode& effect) {
    if (effect.data_type() != NxNode::STRING) {
        return effect;
    }
    const std::string text = effect.to_string();
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        return nx_effect["CharEff.img"][text];
    }
    return nx_effect[text.substr(0, slash) + ".img"][std::string_view(text).substr(slash + 1)];
}

// value rounded to the nearest integer, halves away from zero, kept inside
// the 16-bit range a position can take.
int32_t round_offset(float value) {
    // Clamped first because lround has no defined result for a value too large for its type: 2.5
    // gives 3, -2.5 gives -3 and 40000 gives 32767.
    return static_cast<int32_t>(std::lround(std::clamp(value, -32768.0f, 32767.0f)));
}

}  // namespace

void EquipEffects::load(const WornItems& worn) {
    int32_t ring = 0;
    for (const int16_t slot : RING_SLOTS) {
        const int32_t id = worn[static_cast<std::size_t>(slot)];
        if (id > 0 && item_effect_node(id).exists()) {
            ring = id;
            break;
        }
    }
    // An unchanged ring is left alone so that its animation does not restart. With no such ring
    // worn, an effect set from elsewhere through set_item_effect is cleared as well.
    if (ring != 0) {
        if (ring != item_effect_id_) {
            set_item_effect(ring);
        }
    } else if (item_effect_id_ != 0) {
        set_item_effect(0);
    }

    const int32_t cap = worn[static_cast<std::size_t>(EquipSlot::CAP)];
    if (cap == SET_CAP_37) {
        set_effect_.load(nx_effect["SetEff.img"]["37"]["effect"]);
    } else if (cap == SET_CAP_100) {
        set_effect_.load(nx_effect["SetEff.img"]["100"]["effect"]);
    } else {
        set_effect_.clear();
    }

    effects_.clear();
    for (const int32_t id : worn) {
        if (id <= 0) {
            continue;
        }
        const std::string& category = EquipData::get(id).get_itemdata().get_category();
        if (category.empty()) {
            continue;
        }
        const NxNode info = nx_character[category]["0" + std::to_string(id) + ".img"]["info"];
        const NxNode node = resolve_effect(info["effect"]);
        if (!node.exists()) {
            continue;
        }
        EquipEffect effect;
        effect.animation.load(node);
        if (!effect.animation.has_layers()) {
            continue;
        }
        effect.configure(info, id);
        effects_.push_back(std::move(effect));
    }
    // Priority counts only when there are too many; up to three effects stay in slot order. The
    // stable sort keeps that order among equals: priorities 0, 5, 0, 2 leave 5, 2 and the first 0.
    if (effects_.size() > MAX_EFFECTS) {
        std::stable_sort(effects_.begin(), effects_.end(),
                         [](const EquipEffect& a, const EquipEffect& b) { return a.priority > b.priority; });
        effects_.resize(MAX_EFFECTS);
    }
}

void EquipEffects::set_item_effect(int32_t item_id) {
    // The id stays nonzero only while the animation has layers, which load relies on when it
    // compares ids.
    item_effect_id_ = item_id;
    if (item_id == 0) {
        item_effect_.clear();
        return;
    }
    item_effect_.load(item_effect_node(item_id));
    if (!item_effect_.has_layers()) {
        // So that the next load tries again.
        item_effect_id_ = 0;
    }
}

void EquipEffects::show_item_use(int32_t item_id, EffectLayer& layer) {
    const NxNode entry = item_effect_node(item_id);
    // The animation frames may lie directly in the entry or one level down, under "0"; a bitmap at
    // "0" marks the first case.
    const NxNode node = entry["0"].data_type() == NxNode::BITMAP ? entry : entry["0"];
    if (node.exists() && node.size() > 0) {
        layer.add(Animation(node));
    }
}

void EquipEffects::update(double hspeed, double vspeed) {
    item_effect_.update();
    set_effect_.update();
    for (EquipEffect& effect : effects_) {
        effect.animation.update();
    }
    // The target lies against the motion and is capped: a horizontal speed of 3 aims at -6, one of
    // 10 at -8 instead of -20.
    const float target_x = std::clamp(-2.0f * static_cast<float>(hspeed), -8.0f, 8.0f);
    const float target_y = std::clamp(-1.2f * static_cast<float>(vspeed), -6.0f, 6.0f);
    // A speed that is not a number would stick in the offset for good.
    if (!std::isnan(target_x)) {
        // Closes 12 percent of the gap on each step: from 0 towards -8 the offset goes to -0.96,
        // then to about -1.80.
        drag_x_ += (target_x - drag_x_) * 0.12f;
    }
    if (!std::isnan(target_y)) {
        drag_y_ += (target_y - drag_y_) * 0.12f;
    }
}

DrawParams EquipEffects::layer_params(const EffectDrawContext& context, const EquipEffect& effect) const {
    int32_t anchor = 0;
    if (!context.prone) {
        // Smaller y is higher up, so the head lies 44 above the position and the body 20. A prone
        // character keeps 0 for every pivot.
        anchor = effect.pivot == EquipEffect::HEAD ? -44 : effect.pivot == EquipEffect::FEET ? 0 : -20;
    }
    // Summed in 32 bits and clamped below, since position plus offsets can leave the 16-bit range.
    // A drag of 0.5 on an offset of -5 adds -3.
    int32_t x = context.position.x() + round_offset(effect.drag * drag_x_);
    int32_t y = context.position.y() + anchor + round_offset(effect.drag * drag_y_);
    if (effect.pivot == EquipEffect::HEAD && !context.prone) {
        // A head effect follows the head's bobbing within the stance.
        const BodyDrawInfo& info = body_draw_info();
        const Point<int16_t> motion =
            info.get_neck_position(context.stance, context.frame) - info.get_neck_position(context.stance, 0);
        x += motion.x();
        y += motion.y();
    }
    const float xscale = effect.flip && !context.facing_right ? -effect.scale : effect.scale;
    const Point<int16_t> at(static_cast<int16_t>(std::clamp(x, -32768, 32767)),
                            static_cast<int16_t>(std::clamp(y, -32768, 32767)));
    return DrawParams(at, at, Point<int16_t>(), xscale, effect.scale, effect.tint, 0.0f);
}

void EquipEffects::draw(const EffectDrawContext& context, float alpha, bool front) const {
    const DrawParams plain(context.position);
    for (const LayeredAnimation* whole : {&item_effect_, &set_effect_}) {
        if (front) {
            whole->draw_above(plain, alpha);
        } else {
            whole->draw_below(plain, alpha);
        }
    }
    for (const EquipEffect& effect : effects_) {
        if ((effect.show == EquipEffect::HIDE_CLIMBING && context.climbing) ||
            (effect.show == EquipEffect::ONLY_STILL && !context.still)) {
            continue;
        }
        if (front && !(effect.animation.has_layers() && effect.animation.has_back())) {
            continue;  // nothing in front: keep the blend switch quiet
        }
        const DrawParams params = layer_params(context, effect);
        const bool additive = effect.blend == 1;
        if (additive) {
            // Switched back after each effect, because the state would otherwise carry over to
            // whatever is drawn next.
            GraphicsGL::get().set_additive(true);
        }
        if (front) {
            effect.animation.draw_above(params, alpha);
        } else {
            effect.animation.draw_below(params, alpha);
        }
        if (additive) {
            GraphicsGL::get().set_additive(false);
        }
    }
}

void EquipEffects::draw_back(const EffectDrawContext& context, float alpha) const {
    draw(context, alpha, false);
}

void EquipEffects::draw_front(const EffectDrawContext& context, float alpha) const {
    draw(context, alpha, true);
}

void EquipEffects::load(const CharEquips& equips) {
    WornItems worn{};
    for (int16_t slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
        // Slot numbers serve as indexes, which is how the other load finds rings and cap; they
        // also fix the order of equal priorities.
        worn[static_cast<std::size_t>(slot)] = equips.get_equip(static_cast<EquipSlot>(slot));
    }
    load(worn);
}

}  // namespace pq
