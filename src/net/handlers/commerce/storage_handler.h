#pragma once

#include "net/packet_handler.h"
#include "ui/windows/commerce/ui_storage.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The stored stacks of one packet, one list per tab: equip, use, setup, etc
// and cash (index 0 to 4).
using StorageLists = std::array<std::vector<UIStorage::StorageItem>, 5>;

// Reads up to count item records (fewer when the body ends first). Each
// goes to tab when that is 1 to 5, else to the tab of its item id; records
// of no tab are dropped.
StorageLists read_storage_items(PacketReader& reader, uint8_t count, uint8_t tab);

// The tab that the mask of a tab update names; 0 for none.
uint8_t storage_tab_of_mask(int16_t mask);

// The status line of a storage refusal; empty for any other mode.
std::string storage_refusal_text(int8_t mode);

// The server's storage answers (309): a storage opens, a tab's stacks or
// the stored gold change after a request of the window, or a request is
// refused with a red status line.
class StorageHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
