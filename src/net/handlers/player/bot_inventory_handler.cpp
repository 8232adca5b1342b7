/*
 * Decodes a bot's inventory into one BotInventory and hands it to the character information
 * window. The opening item list is followed by optional tab blocks, gold and count corrections,
 * each tried only while enough bytes remain. Corrections change items that the tab blocks have put
 * in place, so the parts depend on this order. The window is looked up, built or activated only
 * after the body has been read.
 */
#include "net/handlers/player/bot_inventory_handler.h"

#include "net/handlers/inventory/item_record.h"
#include "ui/framework/ui.h"

#include <string>
#include <utility>

namespace pq {

namespace {

constexpr int8_t BOT_INVENTORY_FLAG = 1;
// The body's tab blocks and corrections name tabs 1..4; the record keeps
// them in its lists 0..3 and the opening list in list 4.
constexpr int32_t FIRST_TAB = 1;
constexpr int32_t LAST_TAB = 4;
constexpr size_t OPENING_LIST = 4;
constexpr size_t GOLD_BYTES = 4;
constexpr size_t CORRECTION_COUNT_BYTES = 2;
// One byte of tab, two of slot and two of count.
constexpr size_t CORRECTION_BYTES = 5;

bool is_tab(int32_t tab) {
    return tab >= FIRST_TAB && tab <= LAST_TAB;
}

}  // namespace

std::vector<UICharInfo::BotItem> read_bot_items(PacketReader& reader, int32_t count) {
    // Grows with each entry read, never from the count on the wire.
    std::vector<UICharInfo::BotItem> items;
    for (int32_t i = 0; i < count && reader.available(); ++i) {
        const int16_t slot = reader.read_short();
        const ItemSummary summary = read_item_summary(reader);
        items.push_back({summary.item_id, summary.count, slot});
    }
    return items;
}

std::optional<UICharInfo::BotInventory> read_bot_inventory(PacketReader& reader) {
    if (!reader.available() || reader.read_byte() != BOT_INVENTORY_FLAG)
        return std::nullopt;
    UICharInfo::BotInventory inventory;
    const int8_t bot = reader.read_byte();
    inventory.bot_id = bot;
    inventory.name = "Bot " + std::to_string(inventory.bot_id);
    const int8_t opening_count = reader.read_byte();
    inventory.items[OPENING_LIST] = read_bot_items(reader, opening_count);

    if (reader.available()) {
        const int8_t blocks = reader.read_byte();
        for (int32_t i = 0; i < blocks && reader.available(); ++i) {
            const int8_t tab = reader.read_byte();
            const int8_t count = reader.read_byte();
            // Read even for a tab outside 1..4, because its entries must be consumed before the
            // next block can be found.
            std::vector<UICharInfo::BotItem> items = read_bot_items(reader, count);
            // Tab 1 fills list 0 and tab 4 fills list 3. A second block for the same tab replaces
            // the first.
            if (is_tab(tab))
                inventory.items[static_cast<size_t>(tab - FIRST_TAB)] = std::move(items);
        }
    }
    if (reader.remaining() >= GOLD_BYTES)
        inventory.gold = reader.read_int();
    if (reader.remaining() >= CORRECTION_COUNT_BYTES) {
        const int16_t corrections = reader.read_short();
        // A trailing piece shorter than five bytes is ignored, even when the count promises more.
        for (int32_t i = 0; i < corrections && reader.remaining() >= CORRECTION_BYTES; ++i) {
            const int8_t tab = reader.read_byte();
            const int16_t slot = reader.read_short();
            const int16_t count = reader.read_short();
            // The whole correction has been consumed by now, so passing over an unknown tab leaves
            // the reader at the next one.
            if (!is_tab(tab))
                continue;
            // Each item of the tab in that slot takes the new count; a slot that is not in the
            // list adds nothing.
            for (UICharInfo::BotItem& item : inventory.items[static_cast<size_t>(tab - FIRST_TAB)])
                if (item.slot == slot)
                    item.count = count;
        }
    }
    return inventory;
}

void BotInventoryHandler::handle(PacketReader& reader) {
    std::optional<UICharInfo::BotInventory> inventory = read_bot_inventory(reader);
    if (!inventory)
        return;
    UI& ui = UI::get();
    UICharInfo* window = ui.get_element<UICharInfo>();
    if (window == nullptr)
        window = ui.emplace<UICharInfo>(inventory->bot_id);
    if (window == nullptr)
        return;
    // The call is a toggle, so it is made only on a window that is not active.
    if (!window->is_active())
        window->toggle_active();
    window->set_bot_inventory(std::move(*inventory));
}

}  // namespace pq
