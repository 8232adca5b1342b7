/*
 * Stores the sent world id in the configuration, but only while a world select exists; an empty
 * packet changes nothing.
 */
#include "net/handlers/login/last_connected_world_handler.h"

#include "app/core/configuration.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/ui_world_select.h"

namespace pq {

void LastConnectedWorldHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int32_t world = reader.read_int();
    if (UI::get().get_element<UIWorldSelect>() != nullptr)
        Configuration::get().set_world(static_cast<uint8_t>(world));
}

}  // namespace pq
