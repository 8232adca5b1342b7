#include "net/handlers/world/open_npc_shop_handler.h"

#include "gameplay/mapobjects/npc_response_tracker.h"
#include "ui/framework/ui.h"
#include "ui/windows/commerce/ui_shop.h"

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
    // Without a window in the shop's slot the rows are not read.
    if (UIElement* slot = UI::get().get_state().get(UIElement::SHOP); slot != nullptr) {
        const ShopContents contents = read_shop_contents(reader);
        // The whole body was read: a cut packet leaves the shop as it was.
        if (auto* shop = dynamic_cast<UIShop*>(slot)) {
            shop->reset(npc);
            shop->set_currency(contents.currency);
            for (const ShopRow& row : contents.rows)
                shop->add_item(row.item_id, row.price, row.value1, row.value2, row.has_value3 ? row.value3 : int16_t{0},
                               row.value4);
            shop->build_buy_tabs();
        }
    }
    // Answered only after the whole body was read.
    NpcResponseTracker::get().clear_pending(npc);
}

}  // namespace pq
