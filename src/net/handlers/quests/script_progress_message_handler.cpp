/*
 * Shows the packet's one string as a white status line; an empty body or an empty text shows
 * nothing.
 */
#include "net/handlers/quests/script_progress_message_handler.h"

#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

void ScriptProgressMessageHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    if (const std::string text = reader.read_string(); !text.empty())
        show_status_line(Text::WHITE, text);
}

}  // namespace pq
