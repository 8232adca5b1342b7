/*
 * Reads one signed answer byte, turns it into a text and shows that text, with an empty text as
 * the signal to show nothing.
 */
#include "net/handlers/commerce/confirm_shop_transaction_handler.h"

#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

std::string shop_transaction_text(int8_t code) {
    switch (code) {
        case 0:
        case 8:
            return "";
        case 2:
            return "You don't have enough gold.";
        case 3:
            return "Your inventory is full.";
        case 5:
            return "You can't sell that item.";
        case 9:
            return "You don't have enough gold to recharge.";
        // An unlisted code keeps its number in the text: 7 gives "Transaction failed (code 7).".
        default:
            return "Transaction failed (code " + std::to_string(code) + ").";
    }
}

void ConfirmShopTransactionHandler::handle(PacketReader& reader) {
    const int8_t code = reader.read_byte();
    if (const std::string text = shop_transaction_text(code); !text.empty())
        show_status_line(Text::RED, text);
}

}  // namespace pq
