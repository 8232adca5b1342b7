#pragma once

#include "net/packet_handler.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pq {

// The slot count of an inventory tab (opcode 30); a byte that names no tab
// changes nothing.
class InventoryGrowHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// A teleport-rock list replaced whole (opcode 42); empty slots are dropped.
class TrockResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// The player's mount level, EXP and tiredness (opcode 48).
class TamingMobHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// A decimal number as text: leading blanks and one sign, then digits up to
// the first non-digit. Empty when no digit follows or the value does not fit
// in 32 bits.
std::optional<int32_t> parse_leading_int(const std::string& text);

// A named value (opcode 90): "energy" sets the map's energy gauge, any other
// key shows "[key] value" in the chat log. An energy text without digits or
// beyond 32 bits leaves the energy as it was, with a log line.
class SessionValueHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// The administrator look (opcode 144): the styled name tag, and kind 16
// switches the player's invisibility.
class AdminResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// The eight quick-slot keys (opcode 159); a body with fewer than eight codes
// changes none, a code outside 1..107 keeps its slot's key.
class QuickSlotInitHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// A push of the player to the left (opcode 284).
class LeftKnockBackHandler : public PacketHandler {
public:
    static constexpr double PUSH_SPEED = -4.0;

    void handle(PacketReader& reader) override;
};

// The items of the automatic HP and MP potions (opcodes 336 and 337); an
// empty body keeps the old one.
class AutoHpPotHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

class AutoMpPotHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
