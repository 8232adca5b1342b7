#pragma once

#include "character/inventory/equip.h"
#include "character/inventory/inventory.h"
#include "character/inventory/inventory_type.h"
#include "net/packet_reader.h"

#include <cstdint>
#include <string>

namespace pq {

// Which of the three bodies an item record carried.
enum class ItemBody : uint8_t { EQUIP, PET, ORDINARY };

// One item record read off the wire, before it is filed anywhere. Only the
// fields of its body are meaningful.
struct ItemRecord {
    ItemBody body = ItemBody::ORDINARY;
    uint8_t kind = 0;  // the kind byte as sent: 1 equip, 3 pet, else ordinary
    InventoryType type = InventoryType::NONE;
    int16_t slot = 0;
    int32_t item_id = 0;
    bool cash = false;
    int64_t expiration = 0;
    // Equip body.
    uint8_t upgrade_slots = 0;
    uint8_t level = 0;
    EquipStats stats{};
    uint8_t extra_byte = 0;
    int16_t extra_value = 0;
    int32_t bonus_word = 0;
    uint64_t bonus_bits = 0;
    // Equip and ordinary bodies.
    std::string owner;
    int16_t flags = 0;
    // Ordinary body (equips and pets count 1).
    int16_t count = 1;
    // Pet body.
    std::string pet_name;
    uint8_t pet_value1 = 0;
    int16_t pet_value2 = 0;
    uint8_t pet_value3 = 0;
};

// The kind, id and count of a record that was walked over and not kept.
struct ItemSummary {
    uint8_t kind = 0;
    int32_t item_id = 0;
    int16_t count = 0;
};

// Reads one whole record meant for (type, slot). The equip tab and the worn
// set take the equip body whatever the kind byte says; other tabs take the
// pet body for kind 3 and the ordinary body otherwise. An equip with a
// negative slot is meant for the worn set at the slot's absolute value.
ItemRecord read_item_record(PacketReader& reader, InventoryType type, int16_t slot);
// The equip body after the head (kind and item id).
ItemRecord read_equip_body(PacketReader& reader, InventoryType type, int16_t slot, int32_t item_id);

// Files a record that was read whole into the inventory.
void store_item_record(const ItemRecord& record, Inventory& inventory);

// Reads one record and files it; nothing is filed when the record is cut.
void parse_item(PacketReader& reader, InventoryType type, int16_t slot, Inventory& inventory);
void parse_equip(PacketReader& reader, InventoryType type, int16_t slot, int32_t item_id, Inventory& inventory);

// Walk over one record, choosing the body by the kind byte alone.
ItemSummary read_item_summary(PacketReader& reader);
int32_t read_item_id(PacketReader& reader);

}  // namespace pq
