#pragma once

#include "net/packet_handler.h"

#include <cstdint>
#include <string>

namespace pq {

// The status line a shop answer code shows; empty for a success.
std::string shop_transaction_text(int8_t code);

// The server's answer to a buy or a sale at an NPC shop (306): success is
// silent, a refusal becomes a red status line.
class ConfirmShopTransactionHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
