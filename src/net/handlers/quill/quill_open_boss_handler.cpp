/*
 * The boss clock and an empty result both go to read_open_boss_packet; a result window is made
 * only when it returns true.
 */
#include "net/handlers/quill/quill_open_boss_handler.h"

#include "features/open_boss/boss_clock_display.h"
#include "features/open_boss/open_boss_packet.h"
#include "features/open_boss/ui_open_boss_result.h"
#include "ui/framework/ui.h"

namespace pq {

void QuillOpenBossHandler::handle(PacketReader& reader) {
    OpenBossResultData result;
    if (read_open_boss_packet(boss_clock_display(), reader, result))
        UI::get().emplace<UIOpenBossResult>(result);
}

}  // namespace pq
