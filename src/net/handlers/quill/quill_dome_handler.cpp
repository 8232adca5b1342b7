#include "net/handlers/quill/quill_dome_handler.h"

#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pq {

namespace {

constexpr uint16_t DOME_LIST_LIMIT = 200;

// A count and that many ids; empty when the count is over the limit, which
// ends the packet. The list grows only with ids actually read.
std::optional<std::vector<int32_t>> read_dome_ids(PacketReader& reader) {
    const auto count = static_cast<uint16_t>(reader.read_short());
    if (count > DOME_LIST_LIMIT)
        return std::nullopt;
    std::vector<int32_t> ids;
    for (uint16_t i = 0; i < count; ++i)
        ids.push_back(reader.read_int());
    return ids;
}

}  // namespace

void QuillDomeHandler::handle(PacketReader& reader) {
    const int32_t id = reader.read_int();
    const int32_t owner = reader.read_int();
    const int32_t skill = reader.read_int();
    const Point<int16_t> centre = reader.read_point();
    const int16_t width = reader.read_short();
    const int16_t height = reader.read_short();
    const int16_t depth = reader.read_short();
    const int32_t duration = reader.read_int();
    const std::optional<std::vector<int32_t>> chars = read_dome_ids(reader);
    if (!chars)
        return;
    const std::optional<std::vector<int32_t>> mobs = read_dome_ids(reader);
    if (!mobs)
        return;
    Stage::get().get_combat().set_dome(id, owner, skill, centre, width, height, depth, duration, *chars, *mobs);
}

}  // namespace pq
