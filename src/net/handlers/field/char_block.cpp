/*
 * Parses the character data into plain records and, in a separate step, copies those into the
 * inventory, skill book, quest log and teleport rocks. parse_char_block runs the parse functions
 * in wire order on one reader, so each must consume exactly its own bytes or all later blocks are
 * misread; this is why unused blocks are still walked through. The apply functions take finished
 * records and never touch the reader, so a caller can parse everything before it changes any game
 * state.
 */
#include "net/handlers/field/char_block.h"

namespace pq {

namespace {

constexpr size_t CHAR_BLOCK_RESERVED = 23;
constexpr size_t INVENTORY_RESERVED = 8;
constexpr size_t BETWEEN_LISTS_RESERVED = 2;
constexpr size_t AFTER_QUESTS_RESERVED = 2;
constexpr uint16_t TEXT_WIDTH = 13;
// The sum of what parse_char_block reads at the end: 2 bytes, a long of 8 and the pvp byte.
constexpr size_t TAIL_LENGTH = 11;

// Skills of these ids (mod 100000) carry a master level.
bool has_master_level(int32_t skill_id) {
    // Example: 1120003 leaves 20003 and has a master level, 1110003 leaves 10003 and has none. A
    // negative id leaves no positive rest, so it has none.
    const int32_t rest = skill_id % 100000;
    return rest >= 20000 && rest <= 29999;
}

// A wire count; negative counts mean no records.
int32_t read_count(PacketReader& reader) {
    const int16_t count = reader.read_short();
    return count > 0 ? count : 0;
}

// Reads {int16 slot, record} runs up to slot 0; negate files the slot negated.
void read_equip_list(PacketReader& reader, InventoryType type, bool negate, std::vector<ItemRecord>& out) {
    // The slot 0 that ends a run is consumed too, so the reader stands at the next list; an empty
    // run is just that zero.
    for (int16_t slot = reader.read_short(); slot != 0; slot = reader.read_short()) {
        const auto target = negate ? static_cast<int16_t>(-static_cast<int32_t>(slot)) : slot;
        out.push_back(read_item_record(reader, type, target));
    }
}

// Blocks of the character data that the client only reads past.
void skip_unused_blocks(PacketReader& reader) {
    // The count is read once, when the loop starts. The three lists differ in record layout, so
    // they can't share a loop.
    for (int32_t i = 0, n = read_count(reader); i < n; ++i) {
        reader.skip_int();
        reader.skip_padded_string(TEXT_WIDTH);
        reader.skip(4 * 4);
    }
    for (int32_t i = 0, n = read_count(reader); i < n; ++i) {
        reader.skip_int();
        reader.skip_padded_string(TEXT_WIDTH);
        reader.skip(5 * 4);
    }
    for (int32_t i = 0, n = read_count(reader); i < n; ++i) {
        reader.skip(3 * 4 + 2 + 2 * 4);
        reader.skip_padded_string(TEXT_WIDTH);
        reader.skip_padded_string(TEXT_WIDTH);
    }
}

// These blocks hold strings of varying length, so they must be walked record by record to reach
// the optional tail.
void skip_trailing_blocks(PacketReader& reader) {
    reader.skip(4 + 1);
    for (int32_t i = 0, n = read_count(reader); i < n; ++i)
        reader.skip(3);
    for (int32_t i = 0, n = read_count(reader); i < n; ++i) {
        reader.skip(4 + 4);
        reader.skip_string();
        reader.skip(1 + 8 + 4);
        reader.skip_string();
        reader.skip(1 + 1 + 8);
        reader.skip_string();
    }
    // Keyed texts: not used.
    for (int32_t i = 0, n = read_count(reader); i < n; ++i) {
        reader.skip_short();
        reader.skip_string();
    }
}

}  // namespace

InventoryBlock parse_inventory(PacketReader& reader) {
    InventoryBlock block;
    block.gold = reader.read_int();
    for (uint8_t& limit : block.slot_limits)
        limit = static_cast<uint8_t>(reader.read_byte());
    reader.skip(INVENTORY_RESERVED);
    // Three runs follow each other, each with its own end. The second is filed under EQUIP with
    // negated slots, so slot 5 becomes -5 and stays apart from slot 5 of the third run.
    read_equip_list(reader, InventoryType::EQUIPPED, false, block.items);
    read_equip_list(reader, InventoryType::EQUIP, true, block.items);
    read_equip_list(reader, InventoryType::EQUIP, false, block.items);
    reader.skip(BETWEEN_LISTS_RESERVED);
    // The order of the types is the wire order. Slots are single bytes here, not shorts as in the
    // equip runs, and a zero byte ends each list.
    for (InventoryType type : {InventoryType::USE, InventoryType::SETUP, InventoryType::ETC, InventoryType::CASH}) {
        for (int8_t slot = reader.read_byte(); slot != 0; slot = reader.read_byte())
            block.items.push_back(read_item_record(reader, type, slot));
    }
    return block;
}

std::vector<SkillRecord> parse_skills(PacketReader& reader) {
    std::vector<SkillRecord> skills;
    for (int32_t i = 0, n = read_count(reader); i < n; ++i) {
        SkillRecord skill;
        skill.id = reader.read_int();
        skill.level = reader.read_int();
        skill.expiration = reader.read_long();
        // The field is on the wire only for these ids. A wrong answer here would shift every later
        // read by four bytes; without the field master_level keeps its default.
        if (has_master_level(skill.id))
            skill.master_level = reader.read_int();
        skills.push_back(skill);
    }
    return skills;
}

std::vector<CooldownRecord> parse_cooldowns(PacketReader& reader) {
    std::vector<CooldownRecord> cooldowns;
    for (int32_t i = 0, n = read_count(reader); i < n; ++i) {
        CooldownRecord cooldown;
        cooldown.skill_id = reader.read_int();
        cooldown.seconds = reader.read_short();
        cooldowns.push_back(cooldown);
    }
    return cooldowns;
}

QuestBlock parse_quests(PacketReader& reader) {
    QuestBlock quests;
    for (int32_t i = 0, n = read_count(reader); i < n; ++i) {
        // The id is read in its own statement because C++ does not fix the order in which call
        // arguments are evaluated.
        const int16_t id = reader.read_short();
        quests.started.emplace_back(id, reader.read_string());
    }
    for (int32_t i = 0, n = read_count(reader); i < n; ++i) {
        const int16_t id = reader.read_short();
        quests.completed.emplace_back(id, reader.read_long());
    }
    return quests;
}

RocksBlock parse_teleport_rocks(PacketReader& reader) {
    RocksBlock block;
    for (int32_t& map : block.rocks)
        map = reader.read_int();
    for (int32_t& map : block.extended)
        map = reader.read_int();
    return block;
}

CharBlock parse_char_block(PacketReader& reader) {
    CharBlock block;
    reader.skip(CHAR_BLOCK_RESERVED);
    block.id = reader.read_int();
    // The stats come with skin, face and hair among them; parse_stats hands those three back
    // through the pointers.
    block.stats = parse_stats(reader, &block.skin, &block.face, &block.hair);
    reader.skip_byte();
    // The string is present only when the flag is set.
    if (reader.read_bool())
        reader.skip_string();
    block.inventory = parse_inventory(reader);
    block.skills = parse_skills(reader);
    block.cooldowns = parse_cooldowns(reader);
    block.quests = parse_quests(reader);
    reader.skip(AFTER_QUESTS_RESERVED);
    skip_unused_blocks(reader);
    block.rocks = parse_teleport_rocks(reader);
    skip_trailing_blocks(reader);
    // The tail is optional: with fewer than 11 bytes left nothing more is read and pvp keeps its
    // default.
    if (reader.remaining() >= TAIL_LENGTH) {
        reader.skip(2);
        reader.skip_long();
        block.pvp = reader.read_byte() != 0;
    }
    return block;
}

void apply_inventory(const InventoryBlock& block, Inventory& inventory) {
    inventory.set_gold(block.gold);
    // Limits are stored from index 0 but inventory types count from 1, so limit 0 goes to type 1.
    for (size_t i = 0; i < block.slot_limits.size(); ++i)
        inventory.set_slotmax(static_cast<InventoryType>(i + 1), block.slot_limits[i]);
    for (const ItemRecord& record : block.items)
        store_item_record(record, inventory);
}

void apply_skills(const std::vector<SkillRecord>& skills, SkillBook& book) {
    for (const SkillRecord& skill : skills)
        book.set_skill(skill.id, skill.level, skill.master_level, skill.expiration);
}

void apply_quests(const QuestBlock& quests, QuestLog& log) {
    // The list may name a quest more than once. Starting from an empty log, two entries with id 7
    // go first to add_started, then to add_in_progress along with the last started quest, so the
    // entries must be applied in the order read.
    for (const auto& [id, progress] : quests.started) {
        if (log.is_started(id))
            log.add_in_progress(log.get_last_started(), id, progress);
        else
            log.add_started(id, progress);
    }
    for (const auto& [id, time] : quests.completed)
        log.add_completed(id, time);
}

// Rocks are added one by one in wire order, without a filter; nothing is cleared here first.
void apply_teleport_rocks(const RocksBlock& block, TeleportRocks& rocks) {
    for (int32_t map : block.rocks)
        rocks.add_rock(map);
    for (int32_t map : block.extended)
        rocks.add_extended_rock(map);
}

}  // namespace pq
