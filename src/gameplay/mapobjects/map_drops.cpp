/*
 * Builds drops from queued records, steps them and decides which one the player may ask for. Each
 * update builds first, then turns the shared gold animations, points taken drops at their looters
 * and steps the drops; the request timers run down last. A search that finds a drop starts those
 * timers itself, so calling it is a request and not a mere query. Collecting gold changes nothing.
 */
#include "gameplay/mapobjects/map_drops.h"

#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "gameplay/mapobjects/gold_drop.h"
#include "gameplay/mapobjects/item_drop.h"

#include <cstdlib>
#include <string>

namespace pq {

std::unique_ptr<Drop> DropSpawn::instantiate(const std::array<Animation, 4>& gold_animations) const {
    // For gold the record's id is the amount, which also picks the animation; for items it is the
    // item id.
    if (gold) {
        return std::make_unique<GoldDrop>(oid, owner, start, dest, pickup_type, mode, player_drop, id,
                                          gold_animations[MapDrops::gold_kind(id)]);
    }
    const ItemData& item = ItemData::get(id);
    // An id without valid item data gives null instead of a drop.
    if (!item.is_valid())
        return nullptr;
    return std::make_unique<ItemDrop>(oid, owner, start, dest, pickup_type, mode, player_drop, id,
                                      item.get_icon(true));
}

size_t MapDrops::gold_kind(int32_t amount) {
    if (amount < 50)
        return 0;
    if (amount < 100)
        return 1;
    if (amount < 1000)
        return 2;
    return 3;
}

void MapDrops::init() {
    const NxNode gold = nx_item["Special"]["0900.img"];
    for (size_t kind = 0; kind < GOLD_KINDS; ++kind)
        gold_animations_[kind] = Animation(gold["0900000" + std::to_string(kind)]["iconRaw"]);
}

void MapDrops::remove_drop(int32_t oid, int8_t mode, Drop::Looter looter) {
    // A drop spawned and taken between two updates is never built.
    spawns_.drop(oid);
    // The container holds nothing but drops.
    if (auto* drop = static_cast<Drop*>(drops_.get(oid)))
        drop->expire(mode, looter);
}

void MapDrops::follow_looters() {
    if (!looter_finder_)
        return;
    for (const auto& [oid, object] : drops_) {
        auto& drop = static_cast<Drop&>(*object);
        // Only a taken drop with a known looter is steered; the others keep their own motion.
        if (drop.get_state() != Drop::TAKEN || !drop.has_looter())
            continue;
        const Drop::Looter& looter = drop.get_looter();
        // The body is looked up anew on each update, so no pointer to a character is kept here.
        // When the finder gives null, the drop is not redirected in this step.
        if (const PhysicsObject* body = looter_finder_(looter.oid, looter.pet))
            drop.follow_looter(*body);
    }
}

void MapDrops::update(const Physics& physics) {
    spawn_or_show(spawns_, drops_, [this](const DropSpawn& spawn) { return spawn.instantiate(gold_animations_); });
    for (Animation& animation : gold_animations_)
        animation.update();
    // Runs before the drops are stepped, so they move with the looter's current body.
    follow_looters();
    drops_.update(physics);
    if (pickup_cooldown_ > 0)
        --pickup_cooldown_;
    for (auto it = requested_.begin(); it != requested_.end();) {
        // An entry set to 32 counts down to 1 over 31 updates and is erased in the 32nd, after
        // which the drop may be asked for again.
        if (it->second > 1) {
            --it->second;
            ++it;
        } else {
            it = requested_.erase(it);
        }
    }
    // Allows one granted search per update at most; the cooldown then spaces them further.
    loot_enabled_ = true;
}

void MapDrops::clear() {
    drops_.clear();
    requested_.clear();
    spawns_.clear();
    pickup_cooldown_ = 0;
}

MapDrops::Loot MapDrops::find_loot_in_range(Point<int16_t> player) {
    if (!loot_enabled_ || pickup_cooldown_ > 0)
        return {};
    // Two passes over the same drops: the preferred ones first, the rest only when no preferred
    // drop qualifies.
    for (const bool first_pass : {true, false}) {
        for (const auto& [oid, object] : drops_) {
            const auto& drop = static_cast<const Drop&>(*object);
            // Oid 0 stands for none and is never asked for.
            if (oid == 0 || !drop.is_active() || requested_.count(oid) != 0)
                continue;
            const bool landed = drop.get_state() == Drop::FLOATING;
            const bool fell_long = drop.get_state() == Drop::FALLING &&
                                   drop.get_fall_steps() >= PICKUP_AFTER_FALL_STEPS;
            if (!landed && !fell_long)
                continue;
            const bool preferred = drop.is_player_drop() || drop.get_pickup_type() >= 2;
            if (preferred != first_pass)
                continue;
            const Point<int16_t> d = drop.get_position();
            // Both limits are inclusive: a drop 42 px aside and 55 px above or below still counts.
            if (std::abs(d.x() - player.x()) > REACH_X || std::abs(d.y() - player.y()) > REACH_Y)
                continue;
            loot_enabled_ = false;
            pickup_cooldown_ = PICKUP_COOLDOWN;
            requested_[oid] = REQUEST_EXCLUSION;
            return {oid, d};
        }
    }
    return {};
}

std::vector<MapDrops::Gold> MapDrops::collect_gold(int32_t owner, int32_t party) const {
    std::vector<Gold> out;
    for (const auto& [oid, object] : drops_) {
        const auto& drop = static_cast<const Drop&>(*object);
        if (!drop.is_active() || drop.get_state() == Drop::TAKEN || drop.get_gold() <= 0)
            continue;
        // The party test needs an id above 0, so a player without a party does not match drops
        // whose owner is 0.
        if (drop.get_owner() == owner || (party > 0 && drop.get_owner() == party))
            out.push_back({oid, drop.get_gold(), drop.get_position()});
    }
    return out;
}

}  // namespace pq
