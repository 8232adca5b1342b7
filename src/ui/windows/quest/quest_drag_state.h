#pragma once

#include "app/core/point.h"

#include <cstdint>
#include <string>

namespace pq {

// The quest being dragged out of the quest log toward the quest helper: one
// shared instance on the game thread. The log starts it, moves its cursor
// and resets it; the helper reads it to show where the quest would land.
struct QuestDragState {
    bool active = false;
    int16_t quest_id = -1;
    std::string name;
    Point<int16_t> cursor;

    static QuestDragState& get();

    void start(int16_t id, std::string quest_name);
    // The cursor keeps its value.
    void reset();
};

}  // namespace pq
