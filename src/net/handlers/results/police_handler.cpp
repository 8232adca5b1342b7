/*
 * Shows one text twice, tagged in the chat and plain on the status line.
 */
#include "net/handlers/results/police_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

void PoliceHandler::handle(PacketReader& reader) {
    std::string text;
    if (reader.available())
        text = reader.read_string();
    // A missing string and an empty one both get the default text.
    if (text.empty())
        text = "You have been disconnected by the server police.";
    show_chat_line("[Police] " + text, ChatLineType::ERROR);
    show_status_line(Text::RED, text);
}

}  // namespace pq
