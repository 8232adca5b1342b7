#pragma once

#include "character/inventory/inventory.h"
#include "character/social/quest_log.h"
#include "character/social/skill_book.h"
#include "character/social/teleport_rocks.h"
#include "net/handlers/inventory/item_record.h"
#include "net/handlers/login/char_stats_record.h"
#include "net/packet_reader.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pq {

// The inventory of the character block: gold, the limits of tabs 1 to 5 and
// every item record in wire order, each already aimed at its tab and slot.
struct InventoryBlock {
    int64_t gold = 0;
    std::array<uint8_t, 5> slot_limits{};
    std::vector<ItemRecord> items;
};

struct SkillRecord {
    int32_t id = 0;
    int32_t level = 0;
    int64_t expiration = 0;
    int32_t master_level = 0;
};

struct CooldownRecord {
    int32_t skill_id = 0;
    int16_t seconds = 0;
};

struct QuestBlock {
    std::vector<std::pair<int16_t, std::string>> started;  // quest id, progress
    std::vector<std::pair<int16_t, int64_t>> completed;    // quest id, time
};

struct RocksBlock {
    std::array<int32_t, 5> rocks{};
    std::array<int32_t, 10> extended{};
};

// The whole character block of the map-entry packet, read before anything
// is built from it, so a cut block changes nothing.
struct CharBlock {
    int32_t id = 0;
    CharStatsRecord stats;
    uint8_t skin = 0;
    int32_t face = 0;
    int32_t hair = 0;
    InventoryBlock inventory;
    std::vector<SkillRecord> skills;
    std::vector<CooldownRecord> cooldowns;
    QuestBlock quests;
    RocksBlock rocks;
    bool pvp = false;
};

// Readers of the parts of the block; a negative count reads no records.
InventoryBlock parse_inventory(PacketReader& reader);
std::vector<SkillRecord> parse_skills(PacketReader& reader);
std::vector<CooldownRecord> parse_cooldowns(PacketReader& reader);
QuestBlock parse_quests(PacketReader& reader);
RocksBlock parse_teleport_rocks(PacketReader& reader);
// The block after the two entry flags, through its optional tail.
CharBlock parse_char_block(PacketReader& reader);

// Appliers onto the player's models.
void apply_inventory(const InventoryBlock& block, Inventory& inventory);
void apply_skills(const std::vector<SkillRecord>& skills, SkillBook& book);
// A quest that is already started when its record comes is filed as a
// further progress entry under the largest started quest id.
void apply_quests(const QuestBlock& quests, QuestLog& log);
void apply_teleport_rocks(const RocksBlock& block, TeleportRocks& rocks);

}  // namespace pq
