#include "net/handlers/quill/quill_quests_handler.h"

#include "net/packet_reader.h"
#include "ui/windows/quest/quest_tracker_data.h"

#include <utility>
#include <vector>

namespace pq {

void QuillQuestsHandler::handle(PacketReader& reader) {
    const auto count = static_cast<uint8_t>(reader.read_byte());
    // A body that ends between goals holds fewer goals than counted; one cut
    // inside a goal throws before the old list is touched.
    std::vector<QuestTrackerEntry> goals;
    for (uint16_t i = 0; i < count && reader.available(); ++i) {
        QuestTrackerEntry goal;
        goal.objective_id = reader.read_int();
        goal.item_id = reader.read_int();
        goal.needed = reader.read_short();
        goals.push_back(goal);
    }
    // The tracker sees the new version and rebuilds its lines.
    store_quest_tracker_list(std::move(goals));
}

}  // namespace pq
