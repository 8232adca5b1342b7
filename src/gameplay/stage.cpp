/*
 * Step and draw both return at once while map_active_ is false.
 */
#include "gameplay/stage.h"

namespace pq {

void Stage::init() {}

void Stage::update() {
    if (!map_active_)
        return;
}

void Stage::draw(float) const {
    if (!map_active_)
        return;
}

}  // namespace pq
