/*
 * Keeps running effects in vectors grouped by depth in a sorted map, which gives the drawing order
 * without any sorting. New effects are refused once the total over all depths reaches the limit.
 * Each update steps the sprites and compacts every vector in place, so survivors keep their order.
 */
#include "render/effect_layer.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"

namespace pq {

std::size_t EffectLayer::limit() {
    const uint32_t quality = Configuration::get<EffectsQuality>().get_byte();
    // The division truncates: a setting of 99 gives 4752 / 100 = 47, plus 2 is 49. A setting of 0
    // still admits 2 effects.
    return quality * 48 / 100 + 2;
}

uint16_t EffectLayer::timestep(float speed) {
    const float milliseconds = speed * 8.0f;
    // A slow, negative or undefined speed still moves the effect on, so it
    // cannot stay on the layer for ever.
    if (!(milliseconds >= 1.0f)) {
        return 1;
    }
    if (milliseconds >= 65535.0f) {
        return 65535;
    }
    return static_cast<uint16_t>(milliseconds);
}

std::size_t EffectLayer::size() const {
    std::size_t total = 0;
    for (const auto& [z, effects] : effects_) {
        total += effects.size();
    }
    return total;
}

void EffectLayer::add(const Animation& animation, const DrawParams& params, int8_t z, float speed) {
    if (size() >= limit()) {
        return;
    }
    effects_[z].push_back(Effect{Sprite(animation, params), speed});
}

void EffectLayer::draw_below(Point<int16_t> position, float alpha) const {
    // Keys ascend, so the first depth of 0 or more ends the loop; draw_above starts at that same
    // place, and no effect is drawn twice.
    for (auto it = effects_.begin(); it != effects_.end() && it->first < 0; ++it) {
        for (const Effect& effect : it->second) {
            effect.sprite.draw(position, alpha);
        }
    }
}

void EffectLayer::draw_above(Point<int16_t> position, float alpha) const {
    for (auto it = effects_.lower_bound(0); it != effects_.end(); ++it) {
        for (const Effect& effect : it->second) {
            effect.sprite.draw(position, alpha);
        }
    }
}

void EffectLayer::update() {
    for (auto& [z, effects] : effects_) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < effects.size(); ++i) {
            // True means the animation has ended; skipping the move lets a survivor or the final
            // erase take its slot.
            if (effects[i].sprite.update(timestep(effects[i].speed))) {
                continue;
            }
            if (kept != i) {
                effects[kept] = std::move(effects[i]);
            }
            ++kept;
        }
        effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(kept), effects.end());
    }
}

}  // namespace pq
