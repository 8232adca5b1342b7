/*
 * Removes the hired merchant whose id the packet carries from the shared HiredMerchants.
 */
#include "net/handlers/world/destroy_hired_merchant_handler.h"

#include "gameplay/mapobjects/hired_merchants.h"

namespace pq {

void DestroyHiredMerchantHandler::handle(PacketReader& reader) {
    HiredMerchants::get().remove(reader.read_int());
}

}  // namespace pq
