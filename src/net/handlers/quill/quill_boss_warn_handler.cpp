/*
 * Reads the mob id, the point and the duration in wire order and hands them to Combat; nothing is
 * kept here.
 */
#include "net/handlers/quill/quill_boss_warn_handler.h"

#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"

namespace pq {

void QuillBossWarnHandler::handle(PacketReader& reader) {
    const int32_t mob_id = reader.read_int();
    const Point<int16_t> position = reader.read_point();
    const int32_t duration = reader.read_int();
    Stage::get().get_combat().show_boss_warning(mob_id, position, duration);
}

}  // namespace pq
