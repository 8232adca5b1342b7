#include "net/handlers/events/event_info_handler.h"

#include "ui/framework/ui.h"
#include "ui/windows/system/ui_event.h"

#include <iostream>
#include <utility>

namespace pq {

namespace {

EventEntry read_event_entry(PacketReader& reader) {
    EventEntry entry;
    entry.icon = reader.read_byte();
    entry.name = reader.read_string();
    entry.text = reader.read_string();
    entry.seconds_left = reader.read_int();
    entry.longest = entry.seconds_left;
    entry.rate = reader.read_short();
    entry.show_rewards = reader.read_byte() != 0;
    const int16_t count = reader.read_short();
    // Rewards are kept as they are read, so the count reserves nothing.
    for (int16_t i = 0; i < count; ++i) {
        EventReward reward;
        reward.item_id = reader.read_int();
        reward.count = reader.read_short();
        entry.rewards.push_back(reward);
    }
    return entry;
}

}  // namespace

std::optional<std::vector<EventEntry>> read_event_list(PacketReader& reader) {
    const int16_t count = reader.read_short();
    if (count < 0) {
        std::cout << "[Event] The event list has a negative entry count (" << count << "); it is ignored."
                  << std::endl;
        return std::nullopt;
    }
    std::vector<EventEntry> entries;
    for (int16_t i = 0; i < count; ++i)
        entries.push_back(read_event_entry(reader));
    return entries;
}

void EventInfoHandler::handle(PacketReader& reader) {
    // Read whole first: a cut list changes nothing. A hidden window takes
    // the list too; without a window it is dropped.
    std::optional<std::vector<EventEntry>> events = read_event_list(reader);
    if (!events)
        return;
    if (auto* window = UI::get().get_element<UIEvent>())
        window->set_events(std::move(*events));
}

}  // namespace pq
