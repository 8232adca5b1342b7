// Reading and filing the character block of the map-entry packet (five tabs
// of 96 items, 100 skills, 100 quests) and a modify-inventory packet with 100
// records, in microseconds per packet.
#include "net/handlers/field/set_field_handler.h"
#include "net/handlers/inventory/modify_inventory_handler.h"
#include "testserver/field_wire.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using namespace pq;

// Drops the first two bytes of the body, so the parsers called here start right after them. The
// body must hold at least two bytes.
std::vector<int8_t> body_of(const testserver::Packet& packet) {
    return std::vector<int8_t>(packet.body().begin() + 2, packet.body().end());
}

std::vector<int8_t> full_entry() {
    testserver::WireCharBlock b;
    b.stats.map_id = 100000000;
    b.slot_limits = {96, 96, 96, 96, 96};
    // Slots run from 1 to 96, matching the limit of 96 set for every tab, and 96 still fits the
    // int8_t key that the tabs use. The slot is also added to the item id, so slot 5 of the first
    // tab holds 2000005 and no id repeats within a tab.
    for (int16_t slot = 1; slot <= 96; ++slot) {
        b.equips.emplace_back(slot, testserver::wire_equip(1302000 + slot));
        b.tabs[0].emplace_back(static_cast<int8_t>(slot), testserver::wire_stack(2000000 + slot, 100));
        b.tabs[1].emplace_back(static_cast<int8_t>(slot), testserver::wire_stack(3010000 + slot, 1));
        b.tabs[2].emplace_back(static_cast<int8_t>(slot), testserver::wire_stack(4000000 + slot, 50));
        b.tabs[3].emplace_back(static_cast<int8_t>(slot), testserver::wire_pet(5000000 + slot, "Pet"));
    }
    for (int32_t i = 0; i < 100; ++i) {
        b.skills.push_back({1000000 + i, 10, -1, 20});
        b.quests.emplace_back(static_cast<int16_t>(1000 + i), "000");
    }
    return body_of(testserver::set_field_enter(b));
}

void BM_EnterGameParseAndApply(benchmark::State& state) {
    const std::vector<int8_t> bytes = full_entry();
    for (auto _ : state) {
        // Reading uses the reader up, so every pass needs a new one over the same bytes. The
        // inventory, books and rocks are new as well, so each pass files into empty containers;
        // building and destroying them is part of the measured time.
        PacketReader reader(bytes.data(), bytes.size());
        const SetFieldPacket packet = parse_set_field(reader);
        Inventory inventory;
        SkillBook book;
        QuestLog log;
        TeleportRocks rocks;
        apply_inventory(packet.entry->inventory, inventory);
        apply_skills(packet.entry->skills, book);
        apply_quests(packet.entry->quests, log);
        apply_teleport_rocks(packet.entry->rocks, rocks);
        benchmark::DoNotOptimize(inventory.record_count());
    }
}
BENCHMARK(BM_EnterGameParseAndApply)->Unit(benchmark::kMicrosecond);

void BM_ModifyInventoryParseAndApply(benchmark::State& state) {
    std::vector<testserver::WireInventoryOp> ops;
    for (int16_t i = 0; i < 100; ++i) {
        testserver::WireInventoryOp op;
        // Modes cycle through 0 to 3, giving 25 records each. Because 48 is a multiple of 4, a
        // slot gets the same mode each time it comes up: records 2 and 50 both name slot 3 with
        // mode 2.
        op.mode = static_cast<uint8_t>(i % 4);
        op.type = 2;
        op.slot = static_cast<int16_t>(1 + i % 48);
        // Spreads the values over 1 to 48, the same range as the slots: record 10 gives 70 % 48 =
        // 22, so 23.
        op.value = static_cast<int16_t>(1 + (i * 7) % 48);
        op.item = testserver::wire_stack(2000000 + i, 10);
        ops.push_back(op);
    }
    const std::vector<int8_t> bytes = body_of(testserver::modify_inventory(ops, 0));
    Inventory stocked;
    // Fills slots 1 to 48, the full range that the records' slots and values can name, so the
    // changes start out with items to work on.
    for (int16_t slot = 1; slot <= 48; ++slot)
        stocked.add_item(InventoryType::USE, slot, 2000000 + slot, false, 0, 5, "", 0);
    for (auto _ : state) {
        PacketReader reader(bytes.data(), bytes.size());
        const InventoryChanges changes = parse_modify_inventory(reader);
        // Applying the changes alters the inventory, so each pass works on a copy; otherwise later
        // passes would start from what the first one left. The copy is inside the timed loop.
        Inventory inventory = stocked;
        benchmark::DoNotOptimize(apply_inventory_changes(changes, inventory));
    }
}
BENCHMARK(BM_ModifyInventoryParseAndApply)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
