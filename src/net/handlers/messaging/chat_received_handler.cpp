/*
 * Writes map chat to the log and lets the speaker say it, with the speaker's name in front in both
 * places.
 */
#include "net/handlers/messaging/chat_received_handler.h"

#include "gameplay/stage/stage.h"
#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

namespace {

constexpr ChatLineType STAFF_LINE = ChatLineType::NORMAL;

}  // namespace

void ChatReceivedHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const bool staff = reader.read_bool();
    std::string text = reader.read_string();
    const int8_t line_type = reader.read_byte();

    // An unknown oid leaves the text without a name, but the line is still shown.
    if (Char* speaker = Stage::get().get_character(oid)) {
        text = speaker->get_name() + ": " + text;
        speaker->speak(text);
    }
    // A staff line ignores the sent type.
    show_chat_line(std::move(text), staff ? STAFF_LINE : static_cast<ChatLineType>(line_type));
}

}  // namespace pq
