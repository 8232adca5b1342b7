/*
 * Parses the whole packet into a local list and only then touches the world select, creating it if
 * there is none. Channel loads go to the shared ChannelLoadData, the records to the window. Only a
 * packet that holds the end marker finishes the list.
 */
#include "net/handlers/login/serverlist_handler.h"

#include "net/handlers/login/login_records.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/channel_load_data.h"
#include "ui/windows/login/ui_world_select.h"

#include <utility>
#include <vector>

namespace pq {

void ServerlistHandler::handle(PacketReader& reader) {
    // The whole body first: a cut packet adds no world.
    std::vector<WorldEntry> worlds;
    bool ended = false;
    while (reader.available()) {
        WorldEntry world = parse_world(reader);
        if (world.world_id == WorldEntry::END_OF_LIST) {
            ended = true;
            break;
        }
        worlds.push_back(std::move(world));
    }

    UIWorldSelect* select = UI::get().get_element<UIWorldSelect>();
    if (select == nullptr) {
        // Hidden while the list arrives.
        UI::get().emplace<UIWorldSelect>();
        select = UI::get().get_element<UIWorldSelect>();
        if (select == nullptr)
            return;
        select->deactivate();
    }
    for (WorldEntry& world : worlds) {
        // Must come before add_world, which is handed the record by move.
        ChannelLoadData::get().set_channels(static_cast<int8_t>(world.world_id), world.channel_count,
                                            world.channel_loads);
        select->add_world(std::move(world));
    }
    // The waiting box and the login window are closed only when finish_list returns false.
    if (ended && !select->finish_list()) {
        UI::get().remove(UIElement::LOGINWAIT);
        UI::get().remove(UIElement::LOGIN);
    }
}

}  // namespace pq
