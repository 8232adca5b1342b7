/*
 * Builds the record on the first get(); after start, readers see a drag in progress until reset
 * clears it.
 */
#include "ui/windows/quest/quest_drag_state.h"

#include <utility>

namespace pq {

QuestDragState& QuestDragState::get() {
    static QuestDragState state;
    return state;
}

void QuestDragState::start(int16_t id, std::string quest_name) {
    active = true;
    quest_id = id;
    name = std::move(quest_name);
}

void QuestDragState::reset() {
    active = false;
    quest_id = -1;
    name.clear();
}

}  // namespace pq
