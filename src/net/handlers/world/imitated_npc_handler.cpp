/*
 * Gives the map's NPCs of one id a character's look, or removes an NPC, as the mode byte says;
 * other modes do nothing.
 */
#include "net/handlers/world/imitated_npc_handler.h"

#include "gameplay/mapobjects/npc.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/look_entry.h"

namespace pq {

namespace {

constexpr int8_t REMOVE = 0;
constexpr int8_t IMITATE = 1;
// Either mode needs more than this many bytes after the mode byte.
constexpr size_t SHORTEST_TAIL = 3;

}  // namespace

void ImitatedNpcHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int8_t mode = reader.read_byte();
    // Leaves at least the four bytes of the id that both modes read first.
    if (reader.remaining() <= SHORTEST_TAIL)
        return;
    MapNpcs& npcs = Stage::get().get_npcs();
    if (mode == IMITATE) {
        const int32_t id = reader.read_int();
        reader.skip_string();
        // Parsed once and before the loop, so each matching NPC gets the same look.
        const LookEntry look = parse_look(reader);
        npcs.for_each([&](Npc& npc) {
            if (npc.get_id() == id)
                npc.set_imitated(look);
        });
    } else if (mode == REMOVE) {
        npcs.remove_npc(reader.read_int());
    }
}

}  // namespace pq
