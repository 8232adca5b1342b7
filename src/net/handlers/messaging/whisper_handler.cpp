/*
 * Turns whisper packets, told apart by their first byte, into chat lines. A received whisper also
 * goes to the whisper window if there is one, while find results and failed deliveries touch only
 * the chat. Other modes are ignored.
 */
#include "net/handlers/messaging/whisper_handler.h"

#include "app/core/settings.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/chat/ui_whisper.h"

namespace pq {

namespace {

enum Mode : int8_t { FIND_RESULT = 9, NOT_DELIVERED = 10, RECEIVED = 18 };

// -1 and 0 are special answers; any other value is printed unchanged as the channel number, so 3
// gives "is on Channel 3."
std::string where_text(const std::string& name, int8_t where) {
    if (where == -1)
        return name + " is not online.";
    if (where == 0)
        return name + " is in the same channel but on a different map.";
    return name + " is on Channel " + std::to_string(where) + ".";
}

}  // namespace

void WhisperHandler::handle(PacketReader& reader) {
    switch (reader.read_byte()) {
        case RECEIVED: {
            // A player who refuses whispers does not even read them.
            if (!Configuration::get<AllowWhisper>().get_bool())
                return;
            const std::string sender = reader.read_string();
            // Unused, but it stands before the staff flag and must be consumed to keep the flag
            // and the text aligned.
            reader.skip_byte();
            // Chooses the line type in the chat and is passed on to the whisper window as well.
            const bool staff = reader.read_bool();
            const std::string text = reader.read_string();
            show_chat_line(sender + " <Whisper>: " + text, staff ? ChatLineType::NORMAL : ChatLineType::WHISPER);
            // The whisper window keeps the conversation even while hidden;
            // none is built for an incoming whisper.
            if (auto* whisper = UI::get().get_element<UIWhisper>())
                whisper->receive_whisper(sender, text, staff);
            return;
        }
        case FIND_RESULT: {
            const std::string name = reader.read_string();
            const int8_t where = reader.read_byte();
            show_chat_line(where_text(name, where), ChatLineType::NOTICE);
            return;
        }
        case NOT_DELIVERED: {
            const std::string name = reader.read_string();
            const int8_t delivered = reader.read_byte();
            // Only 0 is reported; any other value shows nothing.
            if (delivered == 0)
                show_chat_line("The user " + name + " is not logged in.", ChatLineType::ERROR);
            return;
        }
        default:
            return;
    }
}

}  // namespace pq
