// Item records written by the test server's builders and read back by the
// three readers.
#include "net/handlers/inventory/item_record.h"
#include "testserver/field_wire.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::WireItem;

// Writes the record behind a dummy opcode of 0 and cuts those two bytes off, leaving what an item
// reader sees.
std::vector<int8_t> item_bytes(const WireItem& item) {
    Packet packet(0);
    testserver::put_item(packet, item);
    return std::vector<int8_t>(packet.body().begin() + 2, packet.body().end());
}

// Header (kind, id) and common part (cash flag, expiration) of any record.
constexpr size_t HEAD = 1 + 4 + 1 + 8;

// Records follow one another in a packet, so a reader that stops early or late would misplace the
// next one. The sums are 110 bytes for both equips, since the cash form moves 8 bytes rather than
// adding them, 20 for a potion, 23 with the owner "Kes", 28 for stars and bullets, and 49 or 57
// for a pet.
TEST(ItemRecord, LengthsAndEveryReaderConsumesTheSameBytes) {
    WireItem owned = testserver::wire_stack(2000000, 3);
    owned.owner = "Kes";
    const struct {
        const char* name;
        WireItem item;
        InventoryType type;
        size_t length;
    } cases[] = {
        {"equip", testserver::wire_equip(1302000), InventoryType::EQUIP, HEAD + 2 + 60 + 2 + 2 + 18 + 12},
        // Cash: 8 more at the front, 8 fewer in the extension.
        {"cash equip", testserver::wire_equip(1302000, true), InventoryType::EQUIP, HEAD + 8 + 2 + 60 + 2 + 2 + 10 + 12},
        {"potion", testserver::wire_stack(2000000, 3), InventoryType::USE, HEAD + 2 + 2 + 2},
        {"owned potion", owned, InventoryType::USE, HEAD + 2 + 2 + 3 + 2},
        {"thrown star", testserver::wire_stack(2070000, 500), InventoryType::USE, HEAD + 2 + 2 + 2 + 8},
        {"bullet", testserver::wire_stack(2330005, 500), InventoryType::USE, HEAD + 2 + 2 + 2 + 8},
        {"pet", testserver::wire_pet(5000000, "Rex"), InventoryType::CASH, HEAD + 13 + 1 + 2 + 1 + 18},
        {"cash pet", testserver::wire_pet(5000000, "Rex", true), InventoryType::CASH, HEAD + 8 + 13 + 1 + 2 + 1 + 18},
    };
    for (const auto& c : cases) {
        const std::vector<int8_t> bytes = item_bytes(c.item);
        EXPECT_EQ(bytes.size(), c.length) << c.name;
        // The wrappers drop the differing results so that one loop can run all three. Only the
        // first reader is given an inventory type and slot; the others must find the layout from
        // the bytes alone.
        const std::function<void(PacketReader&)> readers[] = {
            [&](PacketReader& r) { read_item_record(r, c.type, 1); },
            [](PacketReader& r) { read_item_summary(r); },
            [](PacketReader& r) { read_item_id(r); },
        };
        for (const auto& read : readers) {
            PacketReader whole(bytes.data(), bytes.size());
            read(whole);
            EXPECT_FALSE(whole.available()) << c.name << " leaves bytes unread";
            // Each shorter length must raise, the empty one included, so no trailing field of a
            // record is optional.
            for (size_t length = 0; length < bytes.size(); ++length) {
                PacketReader cut(bytes.data(), length);
                EXPECT_THROW(read(cut), PacketError) << c.name << " cut at " << length;
            }
        }
        // A cut record files nothing.
        Inventory inventory;
        // One byte short is the hardest case: all the values are there, yet the inventory must
        // stay empty, so filing has to wait until the whole record has been read.
        PacketReader cut(bytes.data(), bytes.size() - 1);
        EXPECT_THROW(parse_item(cut, c.type, 1, inventory), PacketError);
        EXPECT_EQ(inventory.record_count(), 0u) << c.name;
    }
}

TEST(ItemRecord, EquipFieldsReachTheInventory) {
    WireItem item = testserver::wire_equip(1302000);
    item.upgrade_slots = 5;
    item.level = 2;
    item.owner = "Kes";
    // The top bit is set, so the 16-bit value is negative. The check below casts to uint16_t
    // because 0x8001 would otherwise compare as -32767.
    item.flags = static_cast<int16_t>(0x8001);
    // Above 127, to show that the byte comes back unsigned: 195 and not -61.
    item.extra_byte = 0xC3;
    item.extra_value = -7;
    item.bonus_word = (12 << 9) | 34;
    // Three values share the word: the 3 from bit 59 comes back as the reforge maximum, the 2 from
    // bit 54 as the reforge count, and the 9 in the lowest bits as bonus 0. The shifts are done
    // unsigned and cast at the end.
    item.bonus_bits = static_cast<int64_t>((uint64_t{3} << 59) | (uint64_t{2} << 54) | 9);
    const std::vector<int8_t> bytes = item_bytes(item);
    PacketReader reader(bytes.data(), bytes.size());
    Inventory inventory;
    parse_item(reader, InventoryType::EQUIP, 4, inventory);

    const Equip* equip = inventory.get_equip(InventoryType::EQUIP, 4);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->get_item_id(), 1302000);
    EXPECT_EQ(equip->get_slots(), 5);
    EXPECT_EQ(equip->get_level(), 2);
    // The builder numbers the stats from 1, so stat i must hold i + 1; two swapped stats or a
    // shift by one would show at once.
    for (size_t i = 0; i < EQUIP_STAT_COUNT; ++i)
        EXPECT_EQ(equip->get_stat(static_cast<EquipStat>(i)), static_cast<int32_t>(i + 1)) << "stat " << i;
    EXPECT_EQ(equip->get_owner(), "Kes");
    EXPECT_EQ(static_cast<uint16_t>(equip->get_flags()), 0x8001);
    EXPECT_EQ(equip->get_extra_byte(), 0xC3);
    EXPECT_EQ(equip->get_extra_value(), -7);
    EXPECT_EQ(equip->get_bonus_stats(), static_cast<uint32_t>((12 << 9) | 34));
    EXPECT_EQ(equip->get_reforge_count(), 2);
    EXPECT_EQ(equip->get_reforge_max(), 3);
    EXPECT_EQ(equip->get_bonus_by_index(0), 9);
}

TEST(ItemRecord, CashEquipKeepsNoExtension) {
    WireItem item = testserver::wire_equip(1702000, true);
    item.extra_byte = 9;  // not on the wire for cash equips
    const std::vector<int8_t> bytes = item_bytes(item);
    PacketReader reader(bytes.data(), bytes.size());
    const ItemRecord record = read_item_record(reader, InventoryType::EQUIP, 2);
    EXPECT_TRUE(record.cash);
    // The 9 set above is not sent, so the field keeps 0. A reader that expected it would take a
    // byte of the following data instead.
    EXPECT_EQ(record.extra_byte, 0);
    EXPECT_EQ(record.bonus_bits, 0u);
    // The stats come after the 8 extra bytes of a cash record, so the right value in the last
    // place checked shows that those bytes were stepped over.
    EXPECT_EQ(record.stats[14], 15);
}

TEST(ItemRecord, PetAndStackFields) {
    // The cash form is used on purpose: its 8 extra bytes come before the name and the values,
    // which must still line up.
    const std::vector<int8_t> pet = item_bytes(testserver::wire_pet(5000001, "Rex", true));
    PacketReader pet_reader(pet.data(), pet.size());
    Inventory inventory;
    parse_item(pet_reader, InventoryType::CASH, 3, inventory);
    const Pet* stored = inventory.get_pet(InventoryType::CASH, 3);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->get_name(), "Rex");
    EXPECT_EQ(stored->get_value1(), 5);
    EXPECT_EQ(stored->get_value2(), 300);
    EXPECT_EQ(stored->get_value3(), 90);

    // Only the summary is read here, without an inventory type, and it must still return the count
    // of a record that has the 8 further bytes of a star.
    const std::vector<int8_t> stars = item_bytes(testserver::wire_stack(2070000, 800));
    PacketReader star_reader(stars.data(), stars.size());
    const ItemSummary summary = read_item_summary(star_reader);
    EXPECT_EQ(summary.kind, 2);
    EXPECT_EQ(summary.item_id, 2070000);
    EXPECT_EQ(summary.count, 800);
}

// For an equip the sign of the slot decides: -11 goes to worn slot 11, while 11 stays in the equip
// inventory. A positive slot given with the worn type is kept as it is.
TEST(ItemRecord, NegativeEquipSlotsGoToTheWornSet) {
    const struct {
        InventoryType type;
        int16_t slot;
        InventoryType filed_type;
        int16_t filed_slot;
    } cases[] = {
        {InventoryType::EQUIP, -11, InventoryType::EQUIPPED, 11},
        {InventoryType::EQUIPPED, -5, InventoryType::EQUIPPED, 5},
        {InventoryType::EQUIP, 11, InventoryType::EQUIP, 11},
        {InventoryType::EQUIPPED, 1, InventoryType::EQUIPPED, 1},
    };
    // The slot is not part of the record, so the same bytes serve each row; the reader is made
    // anew because it moves forward as it reads.
    const std::vector<int8_t> bytes = item_bytes(testserver::wire_equip(1040002));
    for (const auto& c : cases) {
        PacketReader reader(bytes.data(), bytes.size());
        Inventory inventory;
        parse_item(reader, c.type, c.slot, inventory);
        EXPECT_EQ(inventory.get_item_id(c.filed_type, c.filed_slot), 1040002) << c.slot;
        // One record in total, so the item was not filed under both types.
        EXPECT_EQ(inventory.record_count(), 1u);
    }
    // The slot whose absolute value does not fit 16 bits is refused.
    PacketReader reader(bytes.data(), bytes.size());
    Inventory inventory;
    // INT16_MIN is -32768, and 32768 is one more than a 16-bit slot can hold. The record itself is
    // whole; only the slot is refused, and nothing is filed.
    parse_item(reader, InventoryType::EQUIP, INT16_MIN, inventory);
    EXPECT_EQ(inventory.record_count(), 0u);
}

}  // namespace
}  // namespace pq
