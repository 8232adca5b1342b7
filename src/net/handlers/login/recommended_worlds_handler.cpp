#include "net/handlers/login/recommended_worlds_handler.h"

#include "net/handlers/login/login_records.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/ui_world_select.h"

namespace pq {

void RecommendedWorldsHandler::handle(PacketReader& reader) {
    if (UI::get().get_element<UIWorldSelect>() == nullptr)
        return;
    // Read so that a malformed list is reported; the world select keeps none.
    const int8_t count = reader.read_byte();
    for (int8_t i = 0; i < count; ++i)
        parse_recommended_world(reader);
}

}  // namespace pq
