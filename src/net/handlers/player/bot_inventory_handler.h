#pragma once

#include "net/packet_handler.h"
#include "ui/windows/character/ui_char_info.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pq {

// Up to count entries of a bot's item list (none for a count of 0 or less),
// each read only while a byte remains: its slot, then an item record of which
// the id and the count are kept. Throws PacketError on an entry cut inside.
std::vector<UICharInfo::BotItem> read_bot_items(PacketReader& reader, int32_t count);

// The whole body of the bot inventory: nothing unless it starts with the
// flag 1. The optional tab blocks, gold and count corrections are read only
// when the body goes on; a cut inside a fixed field throws PacketError.
std::optional<UICharInfo::BotInventory> read_bot_inventory(PacketReader& reader);

// Incoming opcode 373. The inventory of one of the player's bots, shown on
// the bot page of the character information window, which is opened for
// the bot when there is none.
class BotInventoryHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
