/*
 * Parses storage answers and passes the result to the storage window. handle reads the mode byte
 * and gives the rest to handle_storage_mode, which reads the body into locals first and looks up
 * the window after that. Stacks travel as StorageLists, where tab n sits at index n - 1. Clicks
 * are enabled again after every mode, an unknown or a failing one included. Only the opening mode
 * creates a window; the others drop their data when there is none.
 */
#include "net/handlers/commerce/storage_handler.h"

#include "character/player/player.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/inventory/item_record.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

namespace {

// Values of the mode byte that starts the packet. handle_storage_mode and storage_refusal_text
// both switch on them, so a new refusal needs a case in each.
enum StorageMode : int8_t {
    TAB_TAKEN_OUT = 9,
    INVENTORY_FULL = 10,
    NOT_ENOUGH_GOLD = 11,
    ONE_OF_A_KIND = 12,
    TAB_STORED = 13,
    SORTED = 15,
    STORAGE_FULL = 17,
    GOLD_CHANGED = 19,
    OPENED = 22,
};

// Tab numbers in the order of the lists in StorageLists: entry i here belongs to list i, so the
// two must keep the same order.
const std::vector<uint8_t> ALL_STORAGE_TABS = {1, 2, 3, 4, 5};

// Moves the five inner vectors out instead of copying the stacks; lists must not be read for its
// contents afterwards.
std::vector<std::vector<UIStorage::StorageItem>> storage_list_vector(StorageLists& lists) {
    return {std::make_move_iterator(lists.begin()), std::make_move_iterator(lists.end())};
}

// A body that is cut inside a record changes nothing: every mode reads its
// whole body before the window hears of it.
void handle_storage_mode(PacketReader& reader, int8_t mode) {
    switch (mode) {
        case TAB_TAKEN_OUT:
        case TAB_STORED: {
            // A body this short is dropped quietly; one that is cut further on throws PacketError
            // instead.
            if (reader.remaining() < 2)
                return;
            // Through uint8_t a byte above 127 stays positive: 200 is 200 slots, not -56.
            const auto slots = static_cast<uint8_t>(reader.read_byte());
            // Example: mask 8 gives tab 2, so the stacks land in lists[1] and replace tab 2 alone.
            const uint8_t tab = storage_tab_of_mask(reader.read_short());
            reader.skip(2);
            reader.skip(4);
            const auto count = static_cast<uint8_t>(reader.read_byte());
            StorageLists lists = read_storage_items(reader, count, tab);
            if (auto* storage = UI::get().get_element<UIStorage>()) {
                storage->set_slots(slots);
                // With a mask of no known tab the slot count is still taken, but the stacks are
                // dropped; the test also keeps tab - 1 from going below 0.
                if (tab != 0)
                    storage->set_items_of(tab, lists[tab - 1]);
            }
            return;
        }
        case INVENTORY_FULL:
        case NOT_ENOUGH_GOLD:
        case ONE_OF_A_KIND:
        case STORAGE_FULL:
            show_status_line(Text::RED, storage_refusal_text(mode));
            // A refused take-out never arrives: its give-back must not wait
            // for a later gain of the item.
            if (auto* storage = UI::get().get_element<UIStorage>())
                storage->drop_give_backs();
            return;
        case SORTED: {
            if (reader.remaining() < 2)
                return;
            const auto slots = static_cast<uint8_t>(reader.read_byte());
            reader.skip(1);
            reader.skip(10);
            const auto count = static_cast<uint8_t>(reader.read_byte());
            // Tab 0 lets each record find its tab by item id, as one answer here covers all five
            // tabs.
            StorageLists lists = read_storage_items(reader, count, 0);
            // The closing byte is optional, so its absence is no error.
            if (reader.remaining() >= 1)
                reader.skip(1);
            if (auto* storage = UI::get().get_element<UIStorage>()) {
                storage->set_slots(slots);
                storage->set_items(ALL_STORAGE_TABS, storage_list_vector(lists));
            }
            return;
        }
        case GOLD_CHANGED: {
            if (reader.remaining() < 2)
                return;
            const auto slots = static_cast<uint8_t>(reader.read_byte());
            reader.skip(2);
            reader.skip(2);
            reader.skip(4);
            const int32_t gold = reader.read_int();
            if (auto* storage = UI::get().get_element<UIStorage>()) {
                storage->set_slots(slots);
                storage->set_gold(gold);
            }
            return;
        }
        case OPENED: {
            if (reader.remaining() < 4)
                return;
            const int32_t npc = reader.read_int();
            const auto slots = static_cast<uint8_t>(reader.read_byte());
            reader.skip(2);
            reader.skip(2);
            reader.skip(4);
            const int32_t gold = reader.read_int();
            reader.skip(2);
            const auto count = static_cast<uint8_t>(reader.read_byte());
            StorageLists lists = read_storage_items(reader, count, 0);
            // Both trailing pieces are optional and tested one by one, so a body may end before
            // either.
            if (reader.remaining() >= 2)
                reader.skip(2);
            if (reader.remaining() >= 1)
                reader.skip(1);
            // Toggled: a storage window that exists is shown or hidden, then
            // reset shows it with the new contents either way.
            if (UIStorage* storage = UI::get().emplace<UIStorage>(Stage::get().get_player().get_inventory())) {
                storage->reset(npc, slots, gold);
                // All five tabs are set, so a tab without stacks in the packet gets an empty list.
                storage->set_items(ALL_STORAGE_TABS, storage_list_vector(lists));
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace

StorageLists read_storage_items(PacketReader& reader, uint8_t count, uint8_t tab) {
    StorageLists lists;
    // The end of the body is tested only between records: there it ends the loop without an error.
    for (uint32_t i = 0; i < count && reader.available(); ++i) {
        const ItemSummary record = read_item_summary(reader);
        const auto record_tab =
            tab != 0 ? tab : static_cast<uint8_t>(get_inventory_type(record.item_id));
        // The record is already read when it is dropped, so the next one starts at the right byte.
        // Tab 0 would otherwise index before the array.
        if (record_tab < 1 || record_tab > 5)
            continue;
        lists[record_tab - 1].push_back({record.item_id, record.count});
    }
    return lists;
}

uint8_t storage_tab_of_mask(int16_t mask) {
    // Tab n is the single bit 1 << (n + 1), so tab 3 is 16. A mask with several bits, such as 12,
    // matches no case and gives 0.
    switch (mask) {
        case 4:
            return 1;
        case 8:
            return 2;
        case 16:
            return 3;
        case 32:
            return 4;
        case 64:
            return 5;
        default:
            return 0;
    }
}

std::string storage_refusal_text(int8_t mode) {
    switch (mode) {
        case INVENTORY_FULL:
            return "Your inventory is full.";
        case NOT_ENOUGH_GOLD:
            return "You do not have enough gold.";
        case ONE_OF_A_KIND:
            return "You already have that one-of-a-kind item.";
        case STORAGE_FULL:
            return "Storage is full.";
        default:
            return "";
    }
}

// An empty packet returns before clicks are enabled. Otherwise they are enabled on both ways out,
// and a PacketError goes on to the caller after that.
void StorageHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int8_t mode = reader.read_byte();
    try {
        handle_storage_mode(reader, mode);
    } catch (const PacketError&) {
        // Clicks come back even when the body is cut, which then changes nothing.
        UI::get().enable();
        throw;
    }
    UI::get().enable();
}

}  // namespace pq
