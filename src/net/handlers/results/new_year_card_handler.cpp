/*
 * Reads one mode byte and prints it as a number in a chat notice, so mode 3 ends in "(mode=3)".
 */
#include "net/handlers/results/new_year_card_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void NewYearCardHandler::handle(PacketReader& reader) {
    const int8_t mode = reader.read_byte();
    show_chat_line("[NewYearCard] Card update (mode=" + std::to_string(mode) + ")", ChatLineType::NOTICE);
}

}  // namespace pq
