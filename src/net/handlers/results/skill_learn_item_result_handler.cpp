/*
 * Shows on the status line whether a skill book worked. The 14 bytes before the result are
 * dropped, and the skips must add up to that for the right byte to be tested.
 */
#include "net/handlers/results/skill_learn_item_result_handler.h"

#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

void SkillLearnItemResultHandler::handle(PacketReader& reader) {
    reader.skip_int();
    reader.skip_byte();
    reader.skip_int();
    reader.skip_int();
    reader.skip_byte();
    if (reader.read_byte() != 0)
        show_status_line(Text::WHITE, "Skill book used successfully!");
    else
        show_status_line(Text::RED, "Skill book usage failed.");
}

}  // namespace pq
