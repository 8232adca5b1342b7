#include "net/handlers/messaging/week_event_message_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

#include <string_view>

namespace pq {

namespace {

// Tips carry their own tag; every other event line is a notice.
constexpr std::string_view TIP_TAG = "[PelkoTip]";

}  // namespace

void WeekEventMessageHandler::handle(PacketReader& reader) {
    reader.skip_byte();
    std::string text = reader.read_string();
    if (!text.starts_with(TIP_TAG))
        text = "[Notice] " + text;
    show_chat_line(std::move(text), ChatLineType::NOTICE);
}

}  // namespace pq
