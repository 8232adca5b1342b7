/*
 * Builds packets byte by byte in the layout the client reads, from plain structs that tests and
 * the field world fill in. A packet starts from its opcode and its fields are appended in order,
 * with no names or lengths in between, so one field too many, too few or of the wrong width shifts
 * everything after it. Items go through one shared writer, whichever packet carries them.
 * Stretches without a value of their own are mostly a byte pattern and not zeros. The functions
 * keep no state between calls.
 */
#include "testserver/field_wire.h"

#include <algorithm>

namespace pq::testserver {

namespace {

// Looks at the last five digits: 1121002 leaves 21002 and has one, 1101006 leaves 1006 and has
// none. set_field_enter() writes an extra int for the ids that pass.
bool has_master_level(int32_t skill_id) {
    const int32_t rest = skill_id % 100000;
    return rest >= 20000 && rest <= 29999;
}

// Stacks in these two id ranges end with eight more bytes in put_item().
bool is_rechargeable(int32_t item_id) {
    return (item_id >= 2070000 && item_id <= 2079999) || (item_id >= 2330000 && item_id <= 2339999);
}

void put_common(Packet& packet, const WireItem& item) {
    packet.boolean(item.cash);
    // A cash item has eight more bytes between its flag and its expiration.
    if (item.cash)
        packet.i64(0x0102030405060708);
    packet.i64(item.expiration);
}

}  // namespace

// The bytes run 0xA5, 0xB4, 0x87 and so on, starting over at each call. None of the first 85 is
// zero, so a reader that is off by a few bytes picks up odd values instead of zeros that could
// pass for real ones.
Packet& filler(Packet& packet, size_t count) {
    for (size_t i = 0; i < count; ++i)
        packet.i8(static_cast<int8_t>(0xA5 ^ (i * 0x11)));
    return packet;
}

WireItem wire_equip(int32_t item_id, bool cash) {
    WireItem item;
    item.kind = 1;
    item.item_id = item_id;
    item.cash = cash;
    // The stats are 1, 2, 3 and so on, all different, so two that are read in the wrong order show
    // up.
    for (size_t i = 0; i < item.stats.size(); ++i)
        item.stats[i] = static_cast<int32_t>(i + 1);
    return item;
}

WireItem wire_pet(int32_t item_id, const std::string& name, bool cash) {
    WireItem item;
    item.kind = 3;
    item.item_id = item_id;
    item.cash = cash;
    item.pet_name = name;
    item.pet_value1 = 5;
    item.pet_value2 = 300;
    item.pet_value3 = 90;
    return item;
}

WireItem wire_stack(int32_t item_id, int16_t count) {
    WireItem item;
    item.kind = 2;
    item.item_id = item_id;
    item.count = count;
    return item;
}

// The kind byte decides the layout after the common part: 1 is an equip, 3 a pet, and any other
// value is written as a stack.
Packet& put_item(Packet& packet, const WireItem& item) {
    packet.i8(static_cast<int8_t>(item.kind)).i32(item.item_id);
    put_common(packet, item);
    if (item.kind == 1) {
        packet.i8(static_cast<int8_t>(item.upgrade_slots)).i8(static_cast<int8_t>(item.level));
        for (int32_t value : item.stats)
            packet.i32(value);
        packet.str(item.owner).i16(item.flags);
        // The tail is 10 bytes for a cash equip and 18 otherwise. With the eight extra bytes from
        // put_common() both come to the same total length.
        if (item.cash) {
            filler(packet, 10);
        } else {
            filler(packet, 1).i8(static_cast<int8_t>(item.extra_byte));
            filler(packet, 2).i16(item.extra_value).i32(item.bonus_word).i64(item.bonus_bits);
        }
        filler(packet, 12);
    } else if (item.kind == 3) {
        // The name takes 13 bytes whatever its length, unlike the owner of the other kinds, which
        // goes out through str().
        packet.padded(item.pet_name, 13).i8(static_cast<int8_t>(item.pet_value1)).i16(item.pet_value2);
        packet.i8(static_cast<int8_t>(item.pet_value3));
        filler(packet, 18);
    } else {
        packet.i16(item.count).str(item.owner).i16(item.flags);
        if (is_rechargeable(item.item_id))
            filler(packet, 8);
    }
    return packet;
}

namespace {

// The count is a single byte, so a list may hold at most 255 items.
Packet& put_storage_items(Packet& packet, const std::vector<WireItem>& items) {
    packet.i8(static_cast<int8_t>(static_cast<uint8_t>(items.size())));
    for (const WireItem& item : items)
        put_item(packet, item);
    return packet;
}

}  // namespace

// The first byte after opcode 309 is the mode, and each mode has its own layout: 22 opens, 15 is
// the sorted list and 19 carries only slots and gold. The runs of filler differ between them, so
// they cannot be shared.
Packet storage_opened(int32_t npc_id, uint8_t slots, int32_t gold, const std::vector<WireItem>& items) {
    Packet packet(309);
    packet.i8(22).i32(npc_id).i8(static_cast<int8_t>(slots));
    filler(packet, 8).i32(gold);
    filler(packet, 2);
    put_storage_items(packet, items);
    return filler(packet, 3);
}

Packet storage_tab(int8_t mode, uint8_t slots, int16_t mask, const std::vector<WireItem>& items) {
    Packet packet(309);
    packet.i8(mode).i8(static_cast<int8_t>(slots)).i16(mask);
    filler(packet, 6);
    return put_storage_items(packet, items);
}

Packet storage_sorted(uint8_t slots, const std::vector<WireItem>& items) {
    Packet packet(309);
    packet.i8(15).i8(static_cast<int8_t>(slots));
    filler(packet, 11);
    put_storage_items(packet, items);
    return filler(packet, 1);
}

Packet storage_gold(uint8_t slots, int32_t gold) {
    Packet packet(309);
    packet.i8(19).i8(static_cast<int8_t>(slots));
    filler(packet, 8);
    return packet.i32(gold);
}

Packet storage_refusal(int8_t mode) {
    Packet packet(309);
    return packet.i8(mode);
}

// The parts without a value are zeros here, not the pattern of filler().
Packet spawn_mob(const WireMobSpawn& s) {
    Packet packet(236);
    packet.i32(s.oid).i8(0).i32(s.mob_id).zeros(16).point(s.x, s.y).i8(static_cast<int8_t>(s.stance));
    packet.zeros(2).i16(s.foothold).i8(s.effect);
    // An effect above 0 carries a byte and a short, effect 15 a byte more.
    if (s.effect > 0)
        packet.zeros(s.effect == 15 ? 4 : 3);
    packet.i8(0).zeros(4);
    return packet;
}

Packet remove_mob(int32_t oid, uint8_t animation) {
    Packet packet(237);
    packet.i32(oid).i8(static_cast<int8_t>(animation));
    return packet;
}

Packet spawn_char(const WireCharSpawn& s) {
    Packet packet(160);
    packet.i32(s.oid).i16(s.level).str(s.name).str(s.guild_name);
    // Four values of changing width: a short, a byte, a short, a byte.
    packet.i16(s.mark[0]).i8(static_cast<int8_t>(s.mark[1])).i16(s.mark[2]).i8(static_cast<int8_t>(s.mark[3]));
    filler(packet, 8).i32(s.value_c).i32(s.mask_d);
    // The orbs take two bytes, one byte or none. A value_c of 2 wins even when the bit in mask_d
    // is set as well.
    if (s.value_c == 2)
        packet.i16(s.orbs);
    else if ((s.mask_d & 0x200000) != 0)
        packet.i8(static_cast<int8_t>(s.orbs));
    // The fixed ints 77 to 83 are numbered in the order they are written, so a reader that takes
    // one of them for a field shows by its value where it went wrong. The 80 repeats with each
    // pet.
    packet.i32(77);
    filler(packet, 43).i32(s.mount);
    filler(packet, 61).i16(s.job);
    put_look(packet, s.look);
    packet.i32(78).i32(s.item_effect).i32(79).point(s.x, s.y).i8(static_cast<int8_t>(s.stance));
    filler(packet, 3);
    // Each pet is led by a 1 and a 0 ends the list, but only when there are fewer than three. Two
    // pets go out as 1, pet, 1, pet, 0; a fourth pet is dropped.
    const size_t pets = std::min<size_t>(s.pets.size(), 3);
    for (size_t i = 0; i < pets; ++i) {
        const WireSpawnPet& pet = s.pets[i];
        packet.i8(1).i32(pet.item_id).str(pet.name).i32(pet.unique_id).i32(80).point(pet.x, pet.y);
        packet.i8(static_cast<int8_t>(pet.stance)).i32(pet.extra);
    }
    if (pets < 3)
        packet.i8(0);
    packet.i32(81).i32(82).i32(83).i8(static_cast<int8_t>(s.room.kind));
    // Kind 0 means no room, and then nothing of it follows the kind byte.
    if (s.room.kind != 0) {
        packet.i32(s.room.id).str(s.room.title).i8(5).i8(static_cast<int8_t>(s.room.style));
        filler(packet, 3);
    }
    packet.boolean(!s.chalkboard.empty());
    if (!s.chalkboard.empty())
        packet.str(s.chalkboard);
    filler(packet, 3).i8(6);
    return packet;
}

// Most values are fixed; what the caller picks are the id, the number, the mount, the count of
// wishes and the last part. A mount is led by a 1 and adds three ints.
Packet char_info(const WireCharInfo& info) {
    Packet p(61);
    p.i32(info.id).i16(info.number).i16(7).i16(9).i8(3).str("Heathguard").str("Ally").i8(0);
    p.i8(1).i32(5000000).str("Kitty").i8(1).i16(2).i8(3).i16(0x55).i32(0x5555);
    p.i8(0);
    p.i8(info.mount ? 1 : 0);
    if (info.mount)
        p.i32(info.mount_level).i32(100).i32(7);
    // The count has to match the ids that follow: 3 wishes send 1000000, 1000001 and 1000002.
    p.i8(info.wishes);
    for (int8_t i = 0; i < info.wishes; ++i)
        p.i32(1000000 + i);
    for (int i = 0; i < 5; ++i)
        p.i32(i);
    if (info.extra)
        p.i32(0).i16(1).i16(3).i32(info.extra_values[0]).i32(info.extra_values[1]);
    return p;
}

namespace {

void put_bot_items(Packet& packet, const std::vector<WireBotItem>& items) {
    packet.i8(static_cast<int8_t>(items.size()));
    for (const WireBotItem& entry : items) {
        packet.i16(entry.slot);
        put_item(packet, entry.item);
    }
}

}  // namespace

// The flag is written as given and is not worked out from the parts present, so the caller has to
// keep the two in step. A part that is not set adds no bytes at all, while a set but empty one
// still writes its count of 0.
Packet bot_inventory(const WireBotInventory& inventory) {
    Packet p(373);
    p.i8(inventory.flag).i8(inventory.bot);
    put_bot_items(p, inventory.first);
    if (inventory.tabs) {
        p.i8(static_cast<int8_t>(inventory.tabs->size()));
        for (const WireBotTab& tab : *inventory.tabs) {
            p.i8(tab.tab);
            put_bot_items(p, tab.items);
        }
    }
    if (inventory.gold)
        p.i32(*inventory.gold);
    if (inventory.corrections) {
        p.i16(static_cast<int16_t>(inventory.corrections->size()));
        for (const WireBotCorrection& c : *inventory.corrections)
            p.i8(c.tab).i16(c.slot).i16(c.count);
    }
    return p;
}

// Opcode 125 is shared with set_field_change(); the two bytes after the first int are 1 and 1 here
// and 0 and 0 there. The order is stats, inventory, skills, cooldowns, quests, records to skip,
// rocks and tail.
Packet set_field_enter(const WireCharBlock& b) {
    Packet packet(125);
    packet.i32(0).i8(1).i8(1);
    filler(packet, 23).i32(b.id);
    put_stats(packet, b.stats);
    packet.i8(20).boolean(true).str("buddy");
    // Inventory.
    packet.i32(b.gold);
    for (uint8_t limit : b.slot_limits)
        packet.i8(static_cast<int8_t>(limit));
    filler(packet, 8);
    // Each list is pairs of slot and item ended by a slot of 0, so no entry may itself be at slot
    // 0. The slots are shorts here and single bytes in the tabs below, and so are the zeros that
    // end them.
    for (const auto* list : {&b.equipped, &b.equipped2, &b.equips}) {
        for (const auto& [slot, item] : *list)
            put_item(packet.i16(slot), item);
        packet.i16(0);
    }
    filler(packet, 2);
    for (const auto& tab : b.tabs) {
        for (const auto& [slot, item] : tab)
            put_item(packet.i8(slot), item);
        packet.i8(0);
    }
    // Skills, cooldowns, quests.
    packet.i16(static_cast<int16_t>(b.skills.size()));
    for (const WireSkill& skill : b.skills) {
        packet.i32(skill.id).i32(skill.level).i64(skill.expiration);
        if (has_master_level(skill.id))
            packet.i32(skill.master_level);
    }
    packet.i16(static_cast<int16_t>(b.cooldowns.size()));
    for (const auto& [id, seconds] : b.cooldowns)
        packet.i32(id).i16(seconds);
    packet.i16(static_cast<int16_t>(b.quests.size()));
    for (const auto& [id, progress] : b.quests)
        packet.i16(id).str(progress);
    packet.i16(static_cast<int16_t>(b.completed_quests.size()));
    for (const auto& [id, time] : b.completed_quests)
        packet.i16(id).i64(time);
    filler(packet, 2);
    // Three blocks the client reads past.
    const int16_t n = b.skipped_records;
    // The one count n serves six lists, with the rocks in between. At 0 each is just its count;
    // above 0 the client has to step over whole records, which are 33, 37 and 48 bytes long in the
    // first three.
    packet.i16(n);
    for (int16_t i = 0; i < n; ++i)
        packet.i32(7).padded("ring", 13).i32(1).i32(2).i32(3).i32(4);
    packet.i16(n);
    for (int16_t i = 0; i < n; ++i)
        packet.i32(7).padded("ring", 13).i32(1).i32(2).i32(3).i32(4).i32(5);
    packet.i16(n);
    for (int16_t i = 0; i < n; ++i)
        packet.i32(1).i32(2).i32(3).i16(4).i32(5).i32(6).padded("one", 13).padded("two", 13);
    for (int32_t map : b.rocks)
        packet.i32(map);
    for (int32_t map : b.extended_rocks)
        packet.i32(map);
    filler(packet, 5).i16(n);
    for (int16_t i = 0; i < n; ++i)
        filler(packet, 3);
    packet.i16(n);
    for (int16_t i = 0; i < n; ++i)
        packet.i32(1).i32(2).str("a").boolean(true).i64(3).i32(4).str("b").boolean(false).boolean(true).i64(5).str("c");
    packet.i16(n);
    for (int16_t i = 0; i < n; ++i)
        packet.i16(i).str("note");
    // The tail is left out altogether when not asked for, so that a packet ending early can be
    // tried too.
    if (b.with_tail) {
        filler(packet, 2).i64(9).boolean(b.pvp);
    }
    return packet;
}

// Sizes between the steps fall to the lower one: 3 sends a short and a byte, 11 adds eight bytes,
// 12 adds one more, and 5 sends the same as 3. The eight bytes that come with the flag are not
// counted in tail_bytes, so 12 with the flag set sends 20. Under 3 the flag has no effect.
Packet set_field_change(int32_t map_id, uint8_t portal, size_t tail_bytes, bool flag, bool pvp) {
    Packet packet(125);
    packet.i32(0).i8(0).i8(0);
    filler(packet, 3).i32(map_id).i8(static_cast<int8_t>(portal));
    if (tail_bytes >= 3) {
        packet.i16(77).boolean(flag);
        if (flag)
            filler(packet, 8);
    }
    if (tail_bytes >= 11)
        packet.i64(0x1122334455667788);
    if (tail_bytes >= 12)
        packet.boolean(pvp);
    return packet;
}

WireInventoryOp inventory_add(uint8_t type, int16_t slot, const WireItem& item) {
    WireInventoryOp op;
    op.mode = 0;
    op.type = type;
    op.slot = slot;
    op.item = item;
    return op;
}

WireInventoryOp inventory_op(uint8_t mode, uint8_t type, int16_t slot, int16_t value) {
    WireInventoryOp op;
    op.mode = mode;
    op.type = type;
    op.slot = slot;
    op.value = value;
    return op;
}

Packet modify_inventory(const std::vector<WireInventoryOp>& ops, int move_kind) {
    Packet packet(29);
    packet.boolean(true).i8(static_cast<int8_t>(ops.size()));
    for (const WireInventoryOp& op : ops) {
        packet.i8(static_cast<int8_t>(op.mode)).i8(static_cast<int8_t>(op.type)).i16(op.slot);
        // Mode 0 carries a whole item, modes 1 and 2 a short, and any other mode, such as the 3
        // that clears a slot, nothing more.
        if (op.mode == 0)
            put_item(packet, op.item);
        else if (op.mode == 1 || op.mode == 2)
            packet.i16(op.value);
    }
    // -1000 stands for no trailing byte. It lies outside what a byte can hold, so it takes no real
    // value away, negative ones included.
    if (move_kind != -1000)
        packet.i8(static_cast<int8_t>(move_kind));
    return packet;
}

// Keys under 90 go into a full table where the position is the code, so the code itself is not
// sent; a later binding of the same key replaces an earlier one. Codes from 90 up follow as a
// counted list with their code. In the auto-play kit, 87 lands in the table and 93 in the list.
Packet key_map(const std::vector<WireKeyBinding>& bindings) {
    constexpr size_t GAME_KEYS = 90;
    std::array<WireKeyBinding, GAME_KEYS> keys{};
    // Set outright, so that a key without a binding goes out as type 0 whatever the struct starts
    // with.
    for (WireKeyBinding& unbound : keys)
        unbound.type = 0;
    std::vector<WireKeyBinding> extras;
    for (const WireKeyBinding& binding : bindings) {
        if (binding.code < GAME_KEYS)
            keys[binding.code] = binding;
        else
            extras.push_back(binding);
    }
    Packet packet(335);
    packet.i8(0);
    for (const WireKeyBinding& binding : keys)
        packet.i8(static_cast<int8_t>(binding.type)).i32(binding.action);
    packet.i8(static_cast<int8_t>(extras.size()));
    for (const WireKeyBinding& binding : extras)
        packet.i8(static_cast<int8_t>(binding.code)).i8(static_cast<int8_t>(binding.type)).i32(binding.action);
    return packet;
}

Packet skill_macros(const std::vector<WireMacro>& macros) {
    Packet packet(124);
    packet.i8(static_cast<int8_t>(macros.size()));
    for (const WireMacro& macro : macros) {
        packet.str(macro.name).boolean(macro.shout);
        for (const int32_t skill : macro.skills)
            packet.i32(skill);
    }
    return packet;
}

// The level is written twice for each skill, with no has_master_level() test as in
// set_field_enter().
Packet skill_levels(const std::vector<std::pair<int32_t, int32_t>>& levels) {
    Packet packet(36);
    packet.i8(1).i16(static_cast<int16_t>(levels.size()));
    for (const auto& [id, level] : levels)
        packet.i32(id).i32(level).i32(level).i64(150842304000000000);
    return packet.i8(0);
}

// Only the values that are set are sent, and the mask tells the client which: HP and MP alone give
// 0x1400, all four 0x3C00. What counts is whether a value is set, so an HP of 0 is still sent.
// Both loops walk the same table, which keeps mask and values in step.
Packet change_vitals(const WireVitals& vitals) {
    // The masks of HP, its maximum, MP and its maximum, in the order the
    // client reads the values.
    const std::pair<const std::optional<int32_t>*, int32_t> fields[] = {
        {&vitals.hp, 0x400}, {&vitals.max_hp, 0x800}, {&vitals.mp, 0x1000}, {&vitals.max_mp, 0x2000}};
    int32_t mask = 0;
    for (const auto& [value, bit] : fields)
        if (value->has_value())
            mask |= bit;
    Packet packet(31);
    packet.boolean(false).i32(mask);
    for (const auto& [value, bit] : fields)
        if (value->has_value())
            packet.i32(**value);
    return packet;
}

Packet flask_amounts(int32_t hp, int32_t mp, int32_t capacity, uint8_t auto_fill) {
    Packet packet(423);
    return packet.i32(hp).i32(mp).i32(capacity).i8(static_cast<int8_t>(auto_fill));
}

Packet pet_loot_time(int32_t seconds, bool running) {
    Packet packet(422);
    return packet.i32(seconds).boolean(running);
}

Packet spawn_pet(int32_t owner, uint8_t slot, const WireSpawnPet& pet) {
    Packet packet(168);
    packet.i32(owner).i8(static_cast<int8_t>(slot)).i8(1).i8(0).i32(pet.item_id).str(pet.name).i32(pet.unique_id);
    filler(packet, 4).point(pet.x, pet.y).i8(static_cast<int8_t>(pet.stance)).i32(pet.extra);
    return packet;
}

Packet spawn_summon(const WireSummon& s) {
    Packet packet(175);
    packet.i32(s.owner).i32(s.oid).i32(s.skill).i8(0).i8(static_cast<int8_t>(s.level)).point(s.x, s.y);
    packet.i8(static_cast<int8_t>(s.stance));
    filler(packet, 2).i8(s.movement).boolean(s.attacker);
    return packet;
}

// The last byte is 4 for a removal with its animation and 1 without.
Packet remove_summon(int32_t owner, int32_t oid, bool animated) {
    Packet packet(176);
    return packet.i32(owner).i32(oid).i8(animated ? 4 : 1);
}

Packet drop_looted_by_pet(int32_t drop_oid, int32_t owner, uint8_t pet_slot) {
    Packet packet(269);
    return packet.i8(2).i32(drop_oid).i32(owner).i8(static_cast<int8_t>(pet_slot));
}

// Low byte first: 0x05 0x00 is 5, and 0xFF 0xFF becomes -1 through the cast. The length is not
// checked here or in body_i32(), so the caller must do it first, as use_item() does.
int16_t body_i16(const std::vector<uint8_t>& body, size_t at) {
    return static_cast<int16_t>(body[at] | body[at + 1] << 8);
}

// Each byte is widened to unsigned before the shift, because a byte of 0x80 or more moved up by 24
// would run into the sign bit of an int. 0x80 0x84 0x1E 0x00 gives 2000000.
int32_t body_i32(const std::vector<uint8_t>& body, size_t at) {
    return static_cast<int32_t>(static_cast<uint32_t>(body[at]) | static_cast<uint32_t>(body[at + 1]) << 8 |
                                static_cast<uint32_t>(body[at + 2]) << 16 | static_cast<uint32_t>(body[at + 3]) << 24);
}

}  // namespace pq::testserver
