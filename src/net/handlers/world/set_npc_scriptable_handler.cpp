#include "net/handlers/world/set_npc_scriptable_handler.h"

#include "gameplay/mapobjects/npc.h"
#include "gameplay/stage/stage.h"

#include <unordered_set>

namespace pq {

void SetNpcScriptableHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int8_t count = reader.read_byte();
    // Every record is read before any NPC is marked, so a cut list marks none.
    std::unordered_set<int32_t> templates;
    for (int8_t i = 0; i < count && reader.available(); ++i) {
        templates.insert(reader.read_int());
        reader.skip_string();
        reader.skip_int();
        reader.skip_int();
    }
    if (templates.empty())
        return;
    Stage::get().get_npcs().for_each([&templates](Npc& npc) {
        if (templates.count(npc.get_id()) != 0)
            npc.set_scripted(true);
    });
}

}  // namespace pq
