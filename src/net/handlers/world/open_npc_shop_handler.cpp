#include "net/handlers/world/open_npc_shop_handler.h"

#include "gameplay/mapobjects/npc_response_tracker.h"
#include "ui/framework/ui.h"

namespace pq {

namespace {

// The row form without value 3.
constexpr int16_t SHORT_ROW = 1;

}  // namespace

ShopContents read_shop_contents(PacketReader& reader) {
    ShopContents contents;
    const int16_t count = reader.read_short();
    for (int16_t i = 0; i < count; ++i) {
        ShopRow row;
        row.item_id = reader.read_int();
        row.price = reader.read_int();
        row.value1 = reader.read_int();
        row.value2 = reader.read_int();
        // Two bytes, not four: rows are 22 bytes long with k = 1 and 28
        // without.
        reader.skip_short();
        const int16_t k = reader.read_short();
        if (k != SHORT_ROW) {
            reader.skip_int();
            row.value3 = reader.read_short();
            row.has_value3 = true;
        }
        row.value4 = reader.read_short();
        contents.rows.push_back(row);
    }
    if (reader.remaining() >= 4)
        contents.currency = reader.read_int();
    return contents;
}

void OpenNpcShopHandler::handle(PacketReader& reader) {
    const int32_t npc = reader.read_int();
    // Without the shop window the rows are not read.
    if (UI::get().get_state().get(UIElement::SHOP) != nullptr) {
        // The shop window takes them here once it exists: reset (npc),
        // set_currency, add_item for each row, refresh.
        [[maybe_unused]] const ShopContents contents = read_shop_contents(reader);
    }
    // Answered only after the whole body was read.
    NpcResponseTracker::get().clear_pending(npc);
}

}  // namespace pq
