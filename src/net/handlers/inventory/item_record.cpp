/*
 * Decodes item records from a packet and files them in the inventory in two separate steps. A
 * record is a head with kind and item id, then one of three bodies; reading fills a plain
 * ItemRecord, and store_item_record later picks the matching inventory call from its body field.
 * Because a failed read throws before anything is stored, a cut record leaves the inventory as it
 * was. Callers that know the tab choose the body by tab, while the summary readers have only the
 * kind byte to go by.
 */
#include "net/handlers/inventory/item_record.h"

#include <cstddef>

namespace pq {

namespace {

constexpr uint8_t KIND_EQUIP = 1;
constexpr uint8_t KIND_PET = 3;
constexpr uint16_t PET_NAME_LENGTH = 13;
constexpr size_t CASH_SERIAL_LENGTH = 8;
constexpr size_t CASH_EXTENSION_LENGTH = 10;
constexpr size_t EQUIP_RESERVED_LENGTH = 12;
constexpr size_t PET_RESERVED_LENGTH = 18;
constexpr size_t RECHARGE_SERIAL_LENGTH = 8;

// Thrown stars and bullets carry a recharge serial.
bool is_rechargeable(int32_t item_id) {
    // Both ranges include their ends: 2070000 and 2079999 match, 2080000 does not. A wrong answer
    // here shifts every later read of the packet by the 8 serial bytes.
    return (item_id >= 2070000 && item_id <= 2079999) || (item_id >= 2330000 && item_id <= 2339999);
}

// Cash flag, the serial when cash, and the expiration: the same in all bodies.
void read_common(PacketReader& reader, ItemRecord& record) {
    record.cash = reader.read_bool();
    if (record.cash)
        reader.skip(CASH_SERIAL_LENGTH);
    record.expiration = reader.read_long();
}

void read_pet_body(PacketReader& reader, ItemRecord& record) {
    record.body = ItemBody::PET;
    read_common(reader, record);
    record.pet_name = reader.read_padded_string(PET_NAME_LENGTH);
    record.pet_value1 = static_cast<uint8_t>(reader.read_byte());
    record.pet_value2 = reader.read_short();
    record.pet_value3 = static_cast<uint8_t>(reader.read_byte());
    reader.skip(PET_RESERVED_LENGTH);
    record.count = 1;
}

void read_ordinary_body(PacketReader& reader, ItemRecord& record) {
    record.body = ItemBody::ORDINARY;
    read_common(reader, record);
    record.count = reader.read_short();
    record.owner = reader.read_string();
    record.flags = reader.read_short();
    if (is_rechargeable(record.item_id))
        reader.skip(RECHARGE_SERIAL_LENGTH);
}

void fill_equip_body(PacketReader& reader, ItemRecord& record) {
    record.body = ItemBody::EQUIP;
    read_common(reader, record);
    record.upgrade_slots = static_cast<uint8_t>(reader.read_byte());
    record.level = static_cast<uint8_t>(reader.read_byte());
    // Read in array order, so the layout of EquipStats is also the wire order and its length sets
    // how many values are consumed.
    for (int32_t& value : record.stats)
        value = reader.read_int();
    record.owner = reader.read_string();
    record.flags = reader.read_short();
    // A cash equip carries 10 skipped bytes in place of the extra and bonus fields, which then
    // keep their zero defaults.
    if (record.cash) {
        reader.skip(CASH_EXTENSION_LENGTH);
    } else {
        reader.skip_byte();
        record.extra_byte = static_cast<uint8_t>(reader.read_byte());
        reader.skip_short();
        record.extra_value = reader.read_short();
        record.bonus_word = reader.read_int();
        record.bonus_bits = static_cast<uint64_t>(reader.read_long());
    }
    reader.skip(EQUIP_RESERVED_LENGTH);
    record.count = 1;
    // A worn item arrives with a negative slot: -5 becomes slot 5 of the worn set. For -32768 the
    // negated 32768 exceeds INT16_MAX, so the slot becomes 0.
    if (record.slot < 0) {
        record.type = InventoryType::EQUIPPED;
        // Widened: -(-32768) does not fit 16 bits; the inventory refuses the result.
        const int32_t worn = -static_cast<int32_t>(record.slot);
        record.slot = worn > INT16_MAX ? int16_t{0} : static_cast<int16_t>(worn);
    }
}

// The body after the head: the equip body when asked for, else the pet body
// for kind 3 and the ordinary body for any other kind.
void read_body(PacketReader& reader, ItemRecord& record, bool equip) {
    if (equip)
        fill_equip_body(reader, record);
    else if (record.kind == KIND_PET)
        read_pet_body(reader, record);
    else
        read_ordinary_body(reader, record);
}

// The head (kind and item id) of a record meant for (type, slot).
ItemRecord read_head(PacketReader& reader, InventoryType type, int16_t slot) {
    ItemRecord record;
    record.kind = static_cast<uint8_t>(reader.read_byte());
    record.item_id = reader.read_int();
    record.type = type;
    record.slot = slot;
    return record;
}

}  // namespace

// The caller has already consumed the head, so kind is set here rather than read, and item_id
// comes in as an argument.
ItemRecord read_equip_body(PacketReader& reader, InventoryType type, int16_t slot, int32_t item_id) {
    ItemRecord record;
    record.kind = KIND_EQUIP;
    record.type = type;
    record.slot = slot;
    record.item_id = item_id;
    fill_equip_body(reader, record);
    return record;
}

ItemRecord read_item_record(PacketReader& reader, InventoryType type, int16_t slot) {
    ItemRecord record = read_head(reader, type, slot);
    read_body(reader, record, type == InventoryType::EQUIP || type == InventoryType::EQUIPPED);
    return record;
}

void store_item_record(const ItemRecord& r, Inventory& inventory) {
    // Switches on the body that was read, not on kind: a record of kind 3 read for the equip tab
    // has body EQUIP and is filed with add_equip.
    switch (r.body) {
        case ItemBody::EQUIP:
            inventory.add_equip(r.type, r.slot, r.item_id, r.cash, r.expiration, r.upgrade_slots, r.level, r.stats,
                                r.owner, r.flags, r.extra_byte, r.extra_value, r.bonus_word, r.bonus_bits);
            break;
        case ItemBody::PET:
            inventory.add_pet(r.type, r.slot, r.item_id, r.cash, r.expiration, r.pet_name, r.pet_value1,
                              r.pet_value2, r.pet_value3);
            break;
        case ItemBody::ORDINARY:
            inventory.add_item(r.type, r.slot, r.item_id, r.cash, r.expiration, r.count, r.owner, r.flags);
            break;
    }
}

void parse_item(PacketReader& reader, InventoryType type, int16_t slot, Inventory& inventory) {
    store_item_record(read_item_record(reader, type, slot), inventory);
}

void parse_equip(PacketReader& reader, InventoryType type, int16_t slot, int32_t item_id, Inventory& inventory) {
    store_item_record(read_equip_body(reader, type, slot, item_id), inventory);
}

ItemSummary read_item_summary(PacketReader& reader) {
    // Slot 0 keeps the equip body from turning the record into a worn one. The tab and slot are
    // placeholders, since only the summary leaves this function.
    ItemRecord record = read_head(reader, InventoryType::NONE, 0);
    read_body(reader, record, record.kind == KIND_EQUIP);
    return {record.kind, record.item_id, record.count};
}

// Walks the whole record even though just the id is returned, leaving the reader at the byte after
// it.
int32_t read_item_id(PacketReader& reader) {
    return read_item_summary(reader).item_id;
}

}  // namespace pq
