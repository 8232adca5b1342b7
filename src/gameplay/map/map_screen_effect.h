#pragma once

#include "app/core/point.h"
#include "render/animation.h"

#include <cstdint>
#include <string>

namespace pq {

// A map effect that the server names by path, played once fixed on the
// screen and then gone.
class MapScreenEffect {
public:
    // Shows nothing.
    MapScreenEffect() = default;
    // "Map/..." from the root of Map.nx, anything else below Map.nx "Effect.img".
    explicit MapScreenEffect(const std::string& path);

    void update();
    void draw() const;

    bool is_finished() const { return finished_; }
    Point<int16_t> position() const { return position_; }

private:
    bool finished_ = false;
    Animation animation_;
    Point<int16_t> position_;
};

}  // namespace pq
