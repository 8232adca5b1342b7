#include "net/handlers/inventory/item_sort_handlers.h"

namespace pq {

void GatherResultHandler::handle(PacketReader&) {
    // Lets the item window sort again (UIItemInventory::set_sort (true)) once that window exists.
}

void SortResultHandler::handle(PacketReader&) {
    // Ends the item window's sort and clears its new-item mark once that window exists.
}

}  // namespace pq
