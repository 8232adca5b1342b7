/*
 * Shows an error number in the chat.
 */
#include "net/handlers/results/pelko_life_error_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void PelkoLifeErrorHandler::handle(PacketReader& reader) {
    // The skipped byte and the int need five bytes together; a shorter body shows nothing.
    if (reader.remaining() < 5)
        return;
    reader.skip_byte();
    show_chat_line("[Name] Error " + std::to_string(reader.read_int()) + ".", ChatLineType::ERROR);
}

}  // namespace pq
