/*
 * Reads all three fields, then prints set and question only when the show byte is not zero: set 2
 * and question 5 appear as 2-5.
 */
#include "net/handlers/events/ox_quiz_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void OXQuizHandler::handle(PacketReader& reader) {
    const int8_t show = reader.read_byte();
    const int8_t set = reader.read_byte();
    const int16_t question = reader.read_short();
    if (show != 0)
        show_chat_line("[OX Quiz] Question " + std::to_string(set) + "-" + std::to_string(question) +
                           ": Move to O or X!",
                       ChatLineType::NOTICE);
}

}  // namespace pq
