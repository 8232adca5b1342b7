#pragma once

#include "net/packet_handler.h"
#include "ui/windows/commerce/owl_shop_row.h"

#include <cstdint>
#include <vector>

namespace pq {

// The suggested item ids of mode 7, read even when the owl window is closed;
// a count of 0 or less gives none, and ids are kept as they are read.
std::vector<int32_t> read_owl_item_list(PacketReader& reader);

// The shops of a search result: an int32 count, then the rows. Every row is
// read before anything is kept, so a cut packet throws and gives nothing; a
// count of 0 or less reads nothing more.
std::vector<OwlShopRow> read_owl_results(PacketReader& reader);

// The results of a shop search (70).
class OwlResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
