/*
 * Works in two stages: read_message turns the packet into a ServerMessage, whose optional parts
 * depend on the kind, and handle then shows it as chat lines, scrolling notice, dialog or NPC
 * talk. Reading ends before anything is shown. The chat bar may be missing, in which case only the
 * chat lines are lost.
 */
#include "net/handlers/messaging/server_message_handler.h"

#include "net/handlers/messaging/item_texts.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/notice/ui_ok.h"
#include "ui/windows/npc/ui_npc_talk.h"

#include <optional>
#include <vector>

namespace pq {

namespace {

// These are the values of the packet's first byte. Kind 9 has no name here, so it takes the
// default branches: only its text is read, and it is shown as a NOTICE line.
enum Kind : uint8_t {
    NOTICE = 0,
    POP_UP = 1,
    MEGAPHONE = 2,
    SUPER_MEGAPHONE = 3,
    SCROLLING = 4,
    PARTY_NOTICE = 5,
    PARTY_MEGAPHONE = 6,
    NPC_TALK = 7,
    ITEM_MEGAPHONE = 8,
    MULTI_LINE = 10
};

// A notice as read: its kind's lines and what the notice bar shows.
struct ServerMessage {
    uint8_t kind = 0;
    std::string text;
    std::optional<int32_t> item;        // kind 8
    int32_t npc = 0;                    // kind 7, the NPC that speaks
    std::vector<std::string> extra;     // kind 10, the lines after the text
};

ServerMessage read_message(PacketReader& reader) {
    ServerMessage message;
    message.kind = static_cast<uint8_t>(reader.read_byte());
    // Only a byte of 1 is stepped over. It is inspected before it is consumed, since any other
    // value has to stay in place for read_string.
    if (reader.available() && reader.inspect_byte() == 1)
        reader.skip_byte();
    message.text = reader.read_string();
    switch (message.kind) {
        case SUPER_MEGAPHONE:
            reader.skip_byte();
            reader.skip_bool();
            break;
        case NPC_TALK:
            message.npc = reader.read_int();
            break;
        case ITEM_MEGAPHONE:
            reader.skip_byte();
            reader.skip_bool();
            // The order of the tests matters: the flag is consumed if present, and the id is read
            // only when the flag is set and four bytes remain. Otherwise item stays empty.
            if (reader.available() && reader.read_bool() && reader.remaining() >= 4)
                message.item = reader.read_int();
            break;
        case MULTI_LINE: {
            // A missing count is taken as 0. The loop also stops at the end of the packet, so a
            // count of 5 followed by just two strings gives two extra lines.
            const uint8_t count = reader.available() ? static_cast<uint8_t>(reader.read_byte()) : uint8_t{0};
            for (uint8_t i = 0; i < count && reader.available(); ++i)
                message.extra.push_back(reader.read_string());
            // The two trailing fields may be absent, so each is checked for on its own.
            if (reader.available())
                reader.skip_byte();
            if (reader.available())
                reader.skip_bool();
            break;
        }
        default:
            break;
    }
    return message;
}

}  // namespace

void ServerMessageHandler::handle(PacketReader& reader) {
    const ServerMessage message = read_message(reader);
    UI& ui = UI::get();
    UIChatBar* chatbar = ui.get_element<UIChatBar>();
    // Holds the null check in one place, so the branches below can show a line whether or not
    // there is a chat bar.
    const auto line = [chatbar](std::string text, ChatLineType type) {
        if (chatbar != nullptr)
            chatbar->show_line(std::move(text), type);
    };
    switch (message.kind) {
        case NOTICE:
            line("[Notice] " + message.text, ChatLineType::ITEM);
            break;
        case POP_UP:
            ui.emplace<UIOk>(message.text, [](bool) {});
            line("[Notice] " + message.text, ChatLineType::NOTICE);
            break;
        case MEGAPHONE:
            line(message.text, ChatLineType::MEGAPHONE_0);
            break;
        case SUPER_MEGAPHONE:
            ui.set_scrolling_notice(message.text);
            line(message.text, ChatLineType::MEGAPHONE_1);
            break;
        case SCROLLING:
            ui.set_scrolling_notice(message.text);
            break;
        case PARTY_NOTICE:
            line(message.text, ChatLineType::WHISPER);
            break;
        case PARTY_MEGAPHONE:
            line(message.text, ChatLineType::PARTY);
            break;
        case NPC_TALK:
            // The NPC's talk window shows the text as a plain step, replacing
            // any open one; the chat line keeps it too.
            ui.remove(UIElement::NPCTALK);
            ui.enable();
            if (auto* talk = ui.emplace<UINpcTalk>())
                talk->change_text(message.npc, 0, false, message.text);
            line(message.text, ChatLineType::NOTICE);
            break;
        case ITEM_MEGAPHONE: {
            // The text "Hi" with item id 5, if that item has no data, becomes "Hi  [Item 5]";
            // without an item the suffix is empty.
            const std::string suffix = message.item ? "  [" + item_name_or_id(*message.item) + "]" : "";
            ui.set_scrolling_notice(message.text + suffix);
            line(message.text + suffix, ChatLineType::MEGAPHONE_2);
            break;
        }
        case MULTI_LINE: {
            // Chat gets one line per string, while the scrolling notice gets them all joined: "A"
            // with the extras "B" and "C" scrolls as "A   B   C".
            std::string joined = message.text;
            line(message.text, ChatLineType::MEGAPHONE_3);
            for (const std::string& extra : message.extra) {
                joined += "   " + extra;
                line(extra, ChatLineType::MEGAPHONE_3);
            }
            ui.set_scrolling_notice(joined);
            break;
        }
        default:
            line(message.text, ChatLineType::NOTICE);
            break;
    }
}

}  // namespace pq
