#pragma once

#include "net/packet_handler.h"

#include <string>

namespace pq {

// "[HiredMerchant] <description> (<visitors>/<capacity> visitors)".
std::string read_merchant_visitors_line(PacketReader& reader);

// A hired merchant's visitor count changed (267): a chat line.
class UpdateHiredMerchantHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
