/*
 * Acts on one packet body according to its leading mode byte: a skill id goes to the stage's
 * combat as an echo, and an item gain becomes a line in the chat log. The other known modes are
 * read past field by field and show nothing, and an unknown mode ends the handler with the rest of
 * the body unread.
 */
#include "net/handlers/messaging/show_item_gain_in_chat_handler.h"

#include "data/cache/item_data.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/messaging/item_texts.h"
#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

namespace {

enum Mode : int8_t {
    SKILL_USE = 1,
    ITEM_GAIN = 3,
    PAIR = 4,
    BYTE_A = 10,
    INT_NOTE = 16,
    TEXT_AND_INT_A = 17,
    TEXT_NOTE = 18,
    BYTE_B = 21,
    TEXT_AND_INT_B = 23
};
constexpr int8_t ONE_ITEM = 1;

}  // namespace

void ShowItemGainInChatHandler::handle(PacketReader& reader) {
    switch (reader.read_byte()) {
        case SKILL_USE:
            // The skill id is read only when all four of its bytes are there; a shorter body is
            // dropped quietly.
            if (reader.remaining() >= 4)
                Stage::get().get_combat().show_skill_echo(reader.read_int());
            return;
        case ITEM_GAIN: {
            // Any other value ends here, before the id and the count are read.
            if (reader.read_byte() != ONE_ITEM)
                return;
            const int32_t item_id = reader.read_int();
            const int32_t count = reader.read_int();
            // An id without item data shows no line.
            const ItemData& item = ItemData::get(item_id);
            if (item.is_valid())
                show_chat_line("Gained an item: " + item.get_name() + " (" + signed_number(count) + ")",
                               ChatLineType::ITEM);
            return;
        }
        case PAIR:
            reader.skip_byte();
            reader.skip_byte();
            return;
        case BYTE_A:
        case BYTE_B:
            reader.skip_byte();
            return;
        case INT_NOTE:
            reader.skip_int();
            return;
        case TEXT_AND_INT_A:
        case TEXT_AND_INT_B:
            reader.skip_string();
            reader.skip_int();
            return;
        case TEXT_NOTE:
            reader.skip_string();
            return;
        default:
            return;
    }
}

}  // namespace pq
