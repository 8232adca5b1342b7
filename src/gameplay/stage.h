#pragma once

#include "app/core/singleton.h"

namespace pq {

// The current map and everything on it.
class Stage : public Singleton<Stage> {
public:
    // One-time set-up at program start.
    void init();
    // One fixed 8 ms step of the current map; nothing while no map is active.
    void update();
    // Draws the current map; nothing while no map is active.
    void draw(float alpha) const;

private:
    bool map_active_ = false;
};

}  // namespace pq
