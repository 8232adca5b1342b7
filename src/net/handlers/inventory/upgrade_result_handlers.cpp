/*
 * Turns hammer and scroll result packets into notice lines for the chat bar. Text building is kept
 * apart from display, so the read functions need only a reader, and a line is dropped when no chat
 * bar exists.
 */
#include "net/handlers/inventory/upgrade_result_handlers.h"

#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

namespace {

// The codes are character values: '9' is the byte 57, not the number 9.
constexpr int8_t HAMMER_USED = '9';
constexpr int8_t HAMMER_COMPLETE = '=';

void show_notice(const std::string& text) {
    if (auto* chatbar = UI::get().get_element<UIChatBar>())
        chatbar->show_line(text, ChatLineType::NOTICE);
}

}  // namespace

std::optional<std::string> read_vicious_hammer_line(PacketReader& reader) {
    switch (reader.read_byte()) {
        case HAMMER_USED: {
            reader.skip_int();
            const int32_t count = reader.read_int();
            return "[ViciousHammer] Used " + std::to_string(count) + " times.";
        }
        case HAMMER_COMPLETE:
            reader.skip_int();
            return std::string("[ViciousHammer] Hammering complete!");
        default:
            return std::nullopt;
    }
}

std::string read_vega_scroll_line(PacketReader& reader) {
    // Promoted to int by to_string, so it prints as a signed number: byte 200 shows as -56.
    const int8_t op = reader.read_byte();
    return "[VegaScroll] Result (op=" + std::to_string(op) + ")";
}

void ViciousHammerHandler::handle(PacketReader& reader) {
    if (const std::optional<std::string> line = read_vicious_hammer_line(reader))
        show_notice(*line);
}

void VegaScrollHandler::handle(PacketReader& reader) {
    show_notice(read_vega_scroll_line(reader));
}

}  // namespace pq
