/*
 * Turns a hired merchant's visitor update into one notice in the chat bar.
 */
#include "net/handlers/world/update_hired_merchant_handler.h"

#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

std::string read_merchant_visitors_line(PacketReader& reader) {
    reader.skip_int();
    reader.skip_byte();
    reader.skip_int();
    const std::string description = reader.read_string();
    reader.skip_byte();
    const int8_t visitors = reader.read_byte();
    const int8_t capacity = reader.read_byte();
    // std::to_string prints the int8_t counts as numbers, so 2 and 4 give "(2/4 visitors)";
    // appended directly, they would be taken as characters.
    return "[HiredMerchant] " + description + " (" + std::to_string(visitors) + "/" + std::to_string(capacity) +
           " visitors)";
}

void UpdateHiredMerchantHandler::handle(PacketReader& reader) {
    // Read before the chat bar is looked up, so the fields are consumed even when there is no bar
    // to show them.
    const std::string line = read_merchant_visitors_line(reader);
    if (auto* chat = UI::get().get_element<UIChatBar>())
        chat->show_line(line, ChatLineType::NOTICE);
}

}  // namespace pq
