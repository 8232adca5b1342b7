/*
 * Holds timed animations placed on the map together with a countdown per drop id. A loot hit goes
 * through add() like any other effect, and starts its countdown only once add() has accepted it.
 * update() counts down cooldowns and delays and drops ended animations, while draw() shows the
 * entries of one layer whose delay has run out.
 */
#include "gameplay/map/map_effect_list.h"

#include "data/nx/nx_files.h"

#include <string>

namespace pq {

namespace {

constexpr int16_t LOOT_HIT_COOLDOWN = 250;  // steps: 2 seconds

bool has_bitmap_frame(NxNode node) {
    return node["0"].data_type() == NxNode::BITMAP;
}

}  // namespace

bool MapEffectList::add(NxNode animation, Point<int16_t> position, int8_t z, bool flipped, int16_t delay) {
    if (!animation.exists()) {
        return false;
    }
    effects_.push_back({Animation(animation), position, z, flipped, delay > 0 ? delay : int16_t{0}});
    return true;
}

void MapEffectList::add_skill_loot_hit(Point<int16_t> position, int32_t oid, int16_t delay) {
    // An oid of 0 neither checks nor starts a cooldown, so such hits may repeat freely.
    if (oid != 0 && cooldown(oid) > 0) {
        return;
    }
    const NxNode skill = nx_skill["421.img"]["skill"]["4211006"];
    // The remainder keeps the sign of oid, so it is negated after the division: -13 gives -4, then
    // variant 4. The result stays within 0..8, even for the smallest int32_t.
    const int32_t variant = oid % 9 < 0 ? -(oid % 9) : oid % 9;
    NxNode node = skill["hit"][variant];
    // Each fallback is tried only while the node so far has no bitmap as frame "0"; the last one
    // is left to the existence check in add().
    if (!has_bitmap_frame(node)) node = skill["hit"]["0"];
    if (!has_bitmap_frame(node)) node = skill["effect"];
    if (!has_bitmap_frame(node)) node = nx_effect["BasicEff.img"]["Teleport"];
    if (!add(node, position, 7, false, 0)) {
        return;
    }
    effects_.back().delay = delay > 0 ? delay : int16_t{0};
    if (oid != 0) {
        cooldowns_[oid] = LOOT_HIT_COOLDOWN;
    }
}

int16_t MapEffectList::cooldown(int32_t oid) const {
    const auto it = cooldowns_.find(oid);
    return it == cooldowns_.end() ? int16_t{0} : it->second;
}

void MapEffectList::update() {
    for (auto it = cooldowns_.begin(); it != cooldowns_.end();) {
        // Entries leave at 0, so the table holds only running cooldowns.
        if (--it->second <= 0) {
            it = cooldowns_.erase(it);
        } else {
            ++it;
        }
    }
    // From the back, so removing one leaves the indexes still to visit alone.
    for (size_t i = effects_.size(); i-- > 0;) {
        MapEffect& effect = effects_[i];
        if (effect.delay > 0) {
            // A delay of 20 goes 12, 4, 0 over three steps, and the animation first advances on
            // the fourth. Stopping at exactly 0 matters because draw() hides every other value.
            effect.delay = effect.delay <= 8 ? int16_t{0} : static_cast<int16_t>(effect.delay - 8);
        } else if (effect.animation.update()) {
            effects_.erase(effects_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void MapEffectList::draw(int32_t layer, double view_x, double view_y, float alpha) const {
    for (const MapEffect& effect : effects_) {
        if (effect.z != layer || effect.delay != 0) {
            continue;
        }
        // A 16-bit position plus a 16-bit view offset always fits 32 bits.
        const Point<int16_t> at(static_cast<int16_t>(static_cast<int32_t>(effect.position.x() + view_x)),
                                static_cast<int16_t>(static_cast<int32_t>(effect.position.y() + view_y)));
        effect.animation.draw(
            DrawParams(at, at, Point<int16_t>(), effect.flipped ? -1.0f : 1.0f, 1.0f, 1.0f, 0.0f), alpha);
    }
}

void MapEffectList::clear() {
    effects_.clear();
    cooldowns_.clear();
}

}  // namespace pq
