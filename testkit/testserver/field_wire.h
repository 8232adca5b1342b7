#pragma once

// Bodies of the server's packets for entering a map and for the player's
// items, statistics and buffs, field by field as the client reads them, for
// tests, the demo and benchmarks. Bytes the client skips are written with a
// non-zero pattern, so a reader that is a byte off reads garbage.

#include "testserver/login_wire.h"
#include "testserver/packet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pq::testserver {

// Writes count bytes of the filler pattern (never zero).
Packet& filler(Packet& packet, size_t count);

struct WireItem {
    uint8_t kind = 2;  // 1 equip, 3 pet, else ordinary
    int32_t item_id = 2000000;
    bool cash = false;
    int64_t expiration = 150842304000000000;
    // Equip body.
    uint8_t upgrade_slots = 7;
    uint8_t level = 0;
    std::array<int32_t, 15> stats{};
    uint8_t extra_byte = 0;
    int16_t extra_value = 0;
    int32_t bonus_word = 0;
    int64_t bonus_bits = 0;
    // Equip and ordinary bodies.
    std::string owner;
    int16_t flags = 0;
    // Ordinary body.
    int16_t count = 1;
    // Pet body.
    std::string pet_name;
    uint8_t pet_value1 = 0;
    int16_t pet_value2 = 0;
    uint8_t pet_value3 = 0;
};

WireItem wire_equip(int32_t item_id, bool cash = false);
WireItem wire_pet(int32_t item_id, const std::string& name, bool cash = false);
WireItem wire_stack(int32_t item_id, int16_t count);

// One item record, its body chosen by the kind byte.
Packet& put_item(Packet& packet, const WireItem& item);

// Opcode 309, the storage's answers. Item lists are a count byte and the
// records; the skipped fields carry the filler pattern.
// Mode 22: a storage opens with its stored gold and stacks of every tab.
Packet storage_opened(int32_t npc_id, uint8_t slots, int32_t gold, const std::vector<WireItem>& items);
// Mode 9 (taken out) or 13 (stored): the stacks of the tab that mask names
// (4 equip, 8 use, 16 setup, 32 etc, 64 cash).
Packet storage_tab(int8_t mode, uint8_t slots, int16_t mask, const std::vector<WireItem>& items);
// Mode 15: the sorted stacks of every tab.
Packet storage_sorted(uint8_t slots, const std::vector<WireItem>& items);
// Mode 19: the stored gold.
Packet storage_gold(uint8_t slots, int32_t gold);
// A mode without body: the refusals 10, 11, 12 and 17.
Packet storage_refusal(int8_t mode);

struct WireSkill {
    int32_t id = 0;
    int32_t level = 0;
    int64_t expiration = 0;
    int32_t master_level = 0;  // written only for ids whose id mod 100000 is 20000..29999
};

struct WireCharBlock {
    int32_t id = 1;
    WireStats stats;
    int32_t gold = 0;
    std::array<uint8_t, 5> slot_limits{24, 24, 24, 24, 24};
    std::vector<std::pair<int16_t, WireItem>> equipped;   // first list: slots as the worn set's
    std::vector<std::pair<int16_t, WireItem>> equipped2;  // second list: the client negates the slot
    std::vector<std::pair<int16_t, WireItem>> equips;     // third list: the equip tab
    std::array<std::vector<std::pair<int8_t, WireItem>>, 4> tabs;  // use, setup, etc, cash
    std::vector<WireSkill> skills;
    std::vector<std::pair<int32_t, int16_t>> cooldowns;
    std::vector<std::pair<int16_t, std::string>> quests;
    std::vector<std::pair<int16_t, int64_t>> completed_quests;
    std::array<int32_t, 5> rocks{999999999, 999999999, 999999999, 999999999, 999999999};
    std::array<int32_t, 10> extended_rocks{999999999, 999999999, 999999999, 999999999, 999999999,
                                           999999999, 999999999, 999999999, 999999999, 999999999};
    // Records of the blocks the client only reads past.
    int16_t skipped_records = 1;
    bool with_tail = true;
    bool pvp = false;
};

// The whole body of opcode 125 with the character block (A = 1, B = 1).
Packet set_field_enter(const WireCharBlock& block);
// Opcode 125 for a map change; tail_bytes picks how much of the optional tail
// is written: 0 none, 3 value and flag only, 11 with the int64, 12 with the
// PvP byte; a true flag is followed by the 8 bytes it announces.
Packet set_field_change(int32_t map_id, uint8_t portal, size_t tail_bytes = 0, bool flag = false, bool pvp = false);

// Another character entering the map (opcode 160).
struct WireSpawnPet {
    int32_t item_id = 5000000;
    std::string name = "Pup";
    int32_t unique_id = 1;
    int16_t x = 0, y = 0;
    uint8_t stance = 4;
    int32_t extra = 0;
};
struct WireMiniRoom {
    uint8_t kind = 0;  // 0: no room
    int32_t id = 0;
    std::string title;
    uint8_t style = 0;
};
struct WireCharSpawn {
    int32_t oid = 2;
    int16_t level = 10;
    std::string name = "Bryn";
    std::string guild_name;
    std::array<int16_t, 4> mark{};  // background, its colour, mark, its colour
    int32_t value_c = 0;            // 2: a 16-bit orb count follows
    int32_t mask_d = 0;             // bit 0x200000: a one-byte orb count (unless value_c is 2)
    int16_t orbs = 0;
    int32_t mount = 0;
    int16_t job = 0;
    WireLook look;
    int32_t item_effect = 0;
    int16_t x = 0, y = 0;
    uint8_t stance = 4;
    std::vector<WireSpawnPet> pets;  // at most three are written
    WireMiniRoom room;
    std::string chalkboard;  // empty: none
};
Packet spawn_char(const WireCharSpawn& spawn);

// A monster entering the map (opcode 236), not controlled by the client.
struct WireMobSpawn {
    int32_t oid = 1;
    int32_t mob_id = 100100;
    int16_t x = 0, y = 0;
    uint8_t stance = 2;  // standing
    int16_t foothold = 0;
    int8_t effect = 0;  // -2: born now
};
Packet spawn_mob(const WireMobSpawn& spawn);
// A monster leaving the map (opcode 237); animation 0 lets it vanish.
Packet remove_mob(int32_t oid, uint8_t animation = 0);

// The answer to a character information request (opcode 61): the id, the
// number of the value row, one pet, the mount when there is one and the
// wish list, then the five values the client skips; extra adds the tail
// whose two values fill the window's last rows.
struct WireCharInfo {
    int32_t id = 2;
    int16_t number = 42;
    bool mount = false;
    int32_t mount_level = 0;
    int8_t wishes = 0;  // item ids 1000000, 1000001, ...
    bool extra = false;
    std::array<int32_t, 2> extra_values{};
};
Packet char_info(const WireCharInfo& info);

// The inventory of one of the player's bots (opcode 373). The tab blocks,
// the gold and the corrections are written only when present.
struct WireBotItem {
    int16_t slot = 1;
    WireItem item;
};
struct WireBotTab {
    int8_t tab = 1;
    std::vector<WireBotItem> items;
};
struct WireBotCorrection {
    int8_t tab = 1;
    int16_t slot = 1;
    int16_t count = 1;
};
struct WireBotInventory {
    int8_t flag = 1;
    int8_t bot = 1;
    std::vector<WireBotItem> first;
    std::optional<std::vector<WireBotTab>> tabs;
    std::optional<int32_t> gold;
    std::optional<std::vector<WireBotCorrection>> corrections;
};
Packet bot_inventory(const WireBotInventory& inventory);

// Opcode 29: operation records as raw bytes after the header fields.
struct WireInventoryOp {
    uint8_t mode = 0;
    uint8_t type = 2;
    int16_t slot = 1;
    int16_t value = 0;  // count for mode 1, target for mode 2
    WireItem item;      // mode 0
};
// An add record (mode 0) of the item at the slot.
WireInventoryOp inventory_add(uint8_t type, int16_t slot, const WireItem& item);
// A record of another mode: value is the count (1) or the target slot (2).
WireInventoryOp inventory_op(uint8_t mode, uint8_t type, int16_t slot, int16_t value = 0);
Packet modify_inventory(const std::vector<WireInventoryOp>& ops, int move_kind = -1000);

// The field character's own packets.
// Opcode 335, the key map: the game keys 0..89, each a type byte and an
// action; codes not named stay unbound. Codes 93..107 go into the extra list.
struct WireKeyBinding {
    uint8_t code = 0;
    uint8_t type = 1;  // 1 skill, 2 item, 4 menu, 5 action, 8 macro
    int32_t action = 0;
};
Packet key_map(const std::vector<WireKeyBinding>& bindings);
// Opcode 124, the skill macros: name, shout and six skill ids each.
struct WireMacro {
    std::string name;
    bool shout = false;
    std::array<int32_t, 6> skills{};
};
Packet skill_macros(const std::vector<WireMacro>& macros);
// Opcode 36, skill levels learned: id, level, master level, no expiry.
Packet skill_levels(const std::vector<std::pair<int32_t, int32_t>>& levels);
// Opcode 31 with the HP, MP and their maxima that are given (mask order).
struct WireVitals {
    std::optional<int32_t> hp, max_hp, mp, max_mp;
};
Packet change_vitals(const WireVitals& vitals);
// Opcode 423, the flasks: HP and MP amounts, capacity, auto-fill flags.
Packet flask_amounts(int32_t hp, int32_t mp, int32_t capacity = 500000, uint8_t auto_fill = 0);
// Opcode 422, the pets' looting grant.
Packet pet_loot_time(int32_t seconds, bool running);
// Opcode 168, a pet comes out at the owner's side.
Packet spawn_pet(int32_t owner, uint8_t slot, const WireSpawnPet& pet);
// Opcode 175, a summon appears; 176, it goes (animated plays its end).
struct WireSummon {
    int32_t owner = 1;
    int32_t oid = 1;
    int32_t skill = 0;
    uint8_t level = 1;
    int16_t x = 0, y = 0;
    uint8_t stance = 4;
    int8_t movement = 1;  // follows its owner
    bool attacker = true;
};
Packet spawn_summon(const WireSummon& summon);
Packet remove_summon(int32_t owner, int32_t oid, bool animated);
// Opcode 269, a drop taken by a character's pet (mode 2, its looter).
Packet drop_looted_by_pet(int32_t drop_oid, int32_t owner, uint8_t pet_slot);

// Little-endian fields of a body the client sent, at a byte offset the
// caller has checked against the body's size.
int16_t body_i16(const std::vector<uint8_t>& body, size_t at);
int32_t body_i32(const std::vector<uint8_t>& body, size_t at);

}  // namespace pq::testserver
