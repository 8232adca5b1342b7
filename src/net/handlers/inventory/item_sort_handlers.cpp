/*
 * Sets the item window's sort state, on after gathering and off after sorting, without reading the
 * packet; when no item window is found, both do nothing.
 */
#include "net/handlers/inventory/item_sort_handlers.h"

#include "ui/framework/ui.h"
#include "ui/windows/inventory/ui_item_inventory.h"

namespace pq {

void GatherResultHandler::handle(PacketReader&) {
    if (auto* items = UI::get().get_element<UIItemInventory>())
        items->set_sort(true);
}

void SortResultHandler::handle(PacketReader&) {
    if (auto* items = UI::get().get_element<UIItemInventory>()) {
        items->set_sort(false);
        items->clear_new();
    }
}

}  // namespace pq
