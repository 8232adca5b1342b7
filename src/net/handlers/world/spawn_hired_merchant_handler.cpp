/*
 * Reads a merchant's spawn record and passes the fields it keeps to the HiredMerchants singleton,
 * not to the stage.
 */
#include "net/handlers/world/spawn_hired_merchant_handler.h"

#include "gameplay/mapobjects/hired_merchants.h"

#include <string>

namespace pq {

void SpawnHiredMerchantHandler::handle(PacketReader& reader) {
    const int32_t key = reader.read_int();
    const int32_t item_id = reader.read_int();
    const Point<int16_t> position = reader.read_point();
    reader.skip_short();
    const std::string owner = reader.read_string();
    reader.skip_byte();
    const int32_t room_id = reader.read_int();
    const std::string description = reader.read_string();
    const int8_t style = reader.read_byte();
    reader.skip_byte();
    reader.skip_byte();
    // The argument order differs from the read order: room_id comes before item_id here. All three
    // ids are int32_t, so a swap would still compile.
    HiredMerchants::get().spawn(key, room_id, item_id, position, owner, description, style);
}

}  // namespace pq
