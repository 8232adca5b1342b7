/*
 * Turns the outcome of a sent note into one chat line. The first byte picks the mode; an empty
 * packet or an unknown mode shows nothing.
 */
#include "net/handlers/messaging/memo_result_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

namespace {

enum Mode : int8_t { SENT = 4, NOT_SENT = 5 };
constexpr int8_t NO_SUCH_CHARACTER = 2;

}  // namespace

void MemoResultHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    switch (reader.read_byte()) {
        case SENT:
            show_chat_line("[Memo] Your note was sent.", ChatLineType::NOTICE);
            return;
        case NOT_SENT: {
            // A missing error byte counts as 0, so the line then ends in "(error 0)."; only error
            // 2 has a text of its own.
            const int8_t error = reader.available() ? reader.read_byte() : int8_t{0};
            show_chat_line(error == NO_SUCH_CHARACTER
                               ? std::string("[Memo] That character does not exist.")
                               : "[Memo] Your note could not be sent (error " + std::to_string(error) + ").",
                           ChatLineType::ERROR);
            return;
        }
        default:
            return;
    }
}

}  // namespace pq
