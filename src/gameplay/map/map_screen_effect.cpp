/*
 * Resolves a path to one animation, plays it through once, and from then on neither updates nor
 * draws it.
 */
#include "gameplay/map/map_screen_effect.h"

#include "app/core/constants.h"
#include "data/nx/nx_files.h"

#include <string_view>

namespace pq {

MapScreenEffect::MapScreenEffect(const std::string& path) {
    constexpr std::string_view prefix = "Map/";
    // "Map/A/B" is looked up as "A/B" from the root, and "A/B" as it stands below "Effect.img".
    const NxNode node = path.starts_with(prefix) ? nx_map.resolve(std::string_view(path).substr(prefix.size()))
                                                 : nx_map["Effect.img"].resolve(path);
    animation_ = Animation(node);
    position_ = Point<int16_t>(static_cast<int16_t>(Constants::get().get_uiwidth() / 2), 250);
}

void MapScreenEffect::update() {
    if (finished_) {
        return;
    }
    // 6 ms a step: the effect plays at three quarters of its authored speed.
    finished_ = animation_.update(6);
}

void MapScreenEffect::draw() const {
    if (finished_) {
        return;
    }
    // No view offset goes in, so the effect keeps its screen place while the map scrolls.
    animation_.draw(DrawParams(position_, position_, Point<int16_t>(), 1.0f, 1.0f, 1.0f, 0.0f), 1.0f);
}

}  // namespace pq
