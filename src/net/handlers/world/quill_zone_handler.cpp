/*
 * Hands the reader on unread; the skill zone manager does all the parsing.
 */
#include "net/handlers/world/quill_zone_handler.h"

#include "gameplay/custom_skills/skill_zone_manager.h"

namespace pq {

void QuillZoneHandler::handle(PacketReader& reader) {
    SkillZoneManager::get().handle_zone_packet(reader);
}

}  // namespace pq
