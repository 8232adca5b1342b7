#pragma once

#include "net/packet_handler.h"

#include <cstdint>
#include <vector>

namespace pq {

// One row of an NPC shop. Rows of k = 1 have no value 3.
struct ShopRow {
    int32_t item_id = 0;
    int32_t price = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int16_t value3 = 0;
    int16_t value4 = 0;
    bool has_value3 = false;
};

// What the shop sells, and the item it takes as currency (0 or less: gold).
struct ShopContents {
    std::vector<ShopRow> rows;
    int32_t currency = 0;
};

// The rows and the currency after the NPC id. A negative row count reads no
// rows; rows are kept as they are read, never reserved from the count.
ShopContents read_shop_contents(PacketReader& reader);

// An NPC opens its shop (305).
class OpenNpcShopHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
