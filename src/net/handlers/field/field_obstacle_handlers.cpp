/*
 * Passes obstacle names and states from the server to the Stage, one at a time or as a list.
 */
#include "net/handlers/field/field_obstacle_handlers.h"

#include "gameplay/stage/stage.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pq {

void FieldObstacleOneHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const std::string name = reader.read_string();
    const int32_t state = reader.read_int();
    Stage::get().toggle_obstacle(name, state);
}

void FieldObstacleOnOffHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int32_t count = reader.read_int();
    std::vector<std::pair<std::string, int32_t>> switches;
    // The count comes from the packet, so the loop also stops when the bytes run out; zero or a
    // negative count reads nothing.
    for (int32_t i = 0; i < count && reader.available(); ++i) {
        std::string name = reader.read_string();
        const int32_t state = reader.read_int();
        switches.emplace_back(std::move(name), state);
    }
    // Applied in wire order, so the last state wins for a repeated name.
    for (const auto& [name, state] : switches)
        Stage::get().toggle_obstacle(name, state);
}

}  // namespace pq
