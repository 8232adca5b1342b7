// The map-entry packet read whole: the character block with its parts, the
// map-change bodies and the view size taken from the settings.
#include "net/handlers/field/set_field_handler.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/core/settings.h"
#include "../../../support/app_temp_dir.h"
#include "../../../support/process_state.h"
#include "testserver/field_wire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::WireCharBlock;

// Drops the two opcode bytes, because parse_set_field takes its reader from the first byte after
// them.
std::vector<int8_t> body_of(const Packet& packet) {
    return std::vector<int8_t>(packet.body().begin() + 2, packet.body().end());
}

// The lists hold the cases the tests below rely on: a negative gold, an equip slot that collides
// with a worn one, a skill level of -1 and a quest id sent twice. The item lists add up to nine
// records (1 + 1 + 2 + 2 + 1 + 1 + 1), so adding an item here changes the counts expected in the
// apply and cut tests.
WireCharBlock full_block() {
    WireCharBlock b;
    b.id = 4242;
    b.stats.name = "Kestrel";
    b.stats.level = 10;
    b.stats.map_id = 100000000;
    b.stats.portal = 3;
    b.stats.face = 20001;
    b.stats.hair = 30030;
    b.gold = -5;  // sign-extended
    b.slot_limits = {24, 32, 40, 48, 96};
    b.equipped = {{5, testserver::wire_equip(1040002)}};
    b.equipped2 = {{11, testserver::wire_equip(1302000)}};
    // Slot 11 is used here and in the second worn list, so the two items must land in different
    // sets. Slot -5 means worn slot 5 and meets the 1040002 of the first list.
    b.equips = {{11, testserver::wire_equip(1060002)}, {-5, testserver::wire_equip(1072001)}};
    b.tabs[0] = {{1, testserver::wire_stack(2000000, 30)}, {2, testserver::wire_stack(2070000, 500)}};
    b.tabs[1] = {{1, testserver::wire_stack(3010000, 1)}};
    b.tabs[2] = {{7, testserver::wire_stack(4000000, 12)}};
    b.tabs[3] = {{1, testserver::wire_pet(5000000, "Rex", true)}};
    // 1000000 leaves 0 after division by 100000, outside the master level range, so its 99 must
    // not turn up in the parsed record; 2120021 leaves 20021 and keeps its 30.
    b.skills = {{1000000, 3, -1, 99}, {2120021, 2, 0, 30}, {1001004, -1, 0, 0}};
    b.cooldowns = {{1001004, 30}};
    b.quests = {{2, "001"}, {7, "a"}, {5, "b"}, {5, "c"}};
    b.completed_quests = {{9, 123456789}};
    b.rocks = {100000000, 101000000, 999999999, 999999999, 102000000};
    // Numbered by index, so an entry read from the wrong place shows: the first is 200000000 and
    // the last 200000009.
    for (size_t i = 0; i < b.extended_rocks.size(); ++i)
        b.extended_rocks[i] = 200000000 + static_cast<int32_t>(i);
    // No parsed field is checked for these records; the reader ending exactly at the last byte
    // shows that they were stepped over.
    b.skipped_records = 2;
    b.pvp = true;
    return b;
}

TEST(SetField, CharacterBlockIsReadWhole) {
    const std::vector<int8_t> bytes = body_of(testserver::set_field_enter(full_block()));
    PacketReader reader(bytes.data(), bytes.size());
    const SetFieldPacket packet = parse_set_field(reader);
    // Nothing may be left over: a field read too short or too long shifts all that follows it,
    // which ends in unread bytes or in a PacketError.
    EXPECT_FALSE(reader.available());
    ASSERT_TRUE(packet.entry.has_value());
    const CharBlock& block = *packet.entry;
    EXPECT_EQ(block.id, 4242);
    EXPECT_EQ(block.stats.name, "Kestrel");
    EXPECT_EQ(block.stats.get_stat(BasicStat::LEVEL), 10);
    EXPECT_EQ(block.face, 20001);
    EXPECT_EQ(block.hair, 30030);
    EXPECT_EQ(packet.map_id(), 100000000);
    EXPECT_EQ(packet.portal(), 3);
    EXPECT_TRUE(packet.pvp());

    // Master levels only for ids whose rest after 100000 is 20000..29999.
    ASSERT_EQ(block.skills.size(), 3u);
    EXPECT_EQ(block.skills[0].master_level, 0);
    EXPECT_EQ(block.skills[0].expiration, -1);
    EXPECT_EQ(block.skills[1].master_level, 30);
    ASSERT_EQ(block.cooldowns.size(), 1u);
    EXPECT_EQ(block.cooldowns[0].seconds, 30);
    EXPECT_EQ(block.rocks.rocks[4], 102000000);
    EXPECT_EQ(block.rocks.extended[9], 200000009);
}

TEST(SetField, CharacterBlockAppliesOntoTheModels) {
    const std::vector<int8_t> bytes = body_of(testserver::set_field_enter(full_block()));
    PacketReader reader(bytes.data(), bytes.size());
    // The packet returned by the parser is a temporary that dies with this statement, so the block
    // is held by value; a reference into its optional would dangle.
    const CharBlock block = *parse_set_field(reader).entry;

    Inventory inventory;
    apply_inventory(block.inventory, inventory);
    EXPECT_EQ(inventory.get_gold(), -5);
    EXPECT_EQ(inventory.get_slotmax(InventoryType::CASH), 96);
    const struct {
        InventoryType type;
        int16_t slot;
        int32_t item_id;
    } filed[] = {
        {InventoryType::EQUIPPED, 5, 1072001},  // -5 of the third list replaces the first list's slot 5
        {InventoryType::EQUIPPED, 11, 1302000},  // slot 11 of the second list
        {InventoryType::EQUIP, 11, 1060002},
        {InventoryType::USE, 1, 2000000},
        {InventoryType::USE, 2, 2070000},
        {InventoryType::SETUP, 1, 3010000},
        {InventoryType::ETC, 7, 4000000},
        {InventoryType::CASH, 1, 5000000},
    };
    for (const auto& f : filed)
        EXPECT_EQ(inventory.get_item_id(f.type, f.slot), f.item_id) << static_cast<int>(f.type) << "/" << f.slot;
    EXPECT_EQ(inventory.get_item_count(InventoryType::USE, 2), 500);
    // Nine items were parsed but eight are filed, since the item sent for slot -5 takes the place
    // of the one in worn slot 5.
    EXPECT_EQ(inventory.record_count(), 8u);

    SkillBook book;
    apply_skills(block.skills, book);
    EXPECT_EQ(book.get_level(1000000), 3);
    EXPECT_EQ(book.get_masterlevel(2120021), 30);
    // The skill of level -1 is still one of the three parsed records; it is left out only when
    // they are applied to the book.
    EXPECT_FALSE(book.has_skill(1001004));

    // Quests 2, 7, 5, 5: the second 5 is filed as progress under 7, the
    // largest started id when it comes.
    QuestLog log;
    apply_quests(block.quests, log);
    EXPECT_EQ(log.get_started().size(), 3u);
    EXPECT_EQ(log.get_started().at(5), "b");
    // The result depends on the order of the records: had 7 come after both 5s, the largest
    // started id at the second 5 would have been 5 itself.
    ASSERT_EQ(log.get_in_progress().count(7), 1u);
    EXPECT_EQ(log.get_in_progress().at(7), std::make_pair(int16_t{5}, std::string("c")));
    EXPECT_EQ(log.get_completed().at(9), 123456789);

    TeleportRocks rocks;
    apply_teleport_rocks(block.rocks, rocks);
    EXPECT_EQ(rocks.get_rocks(false).size(), 5u);
    EXPECT_EQ(rocks.get_rocks(true).size(), 10u);
    EXPECT_EQ(rocks.get_rocks(true).front(), 200000000);
}

TEST(SetField, CutCharacterBlockRaisesAndTheTailIsOptional) {
    const std::vector<int8_t> bytes = body_of(testserver::set_field_enter(full_block()));
    // With a body of n bytes, n - 12 must raise while n - 11 to n - 1 must parse. The PvP flag is
    // the very last byte, so even the longest cut reads as off although the block sets it.
    constexpr size_t TAIL = 11;
    for (size_t length = 0; length < bytes.size(); ++length) {
        PacketReader cut(bytes.data(), length);
        if (length < bytes.size() - TAIL) {
            EXPECT_THROW(parse_set_field(cut), PacketError) << "cut at " << length;
        } else {
            const SetFieldPacket packet = parse_set_field(cut);
            EXPECT_FALSE(packet.pvp()) << "cut at " << length;
            EXPECT_EQ(packet.entry->inventory.items.size(), 9u);
        }
    }
}

TEST(SetField, NegativeCountsReadNoRecords) {
    WireCharBlock b = full_block();
    b.skipped_records = -3;
    // With the tail left out there are no spare bytes, so a record read for the count of -3 would
    // raise instead of quietly eating into the tail.
    b.with_tail = false;
    const std::vector<int8_t> bytes = body_of(testserver::set_field_enter(b));
    PacketReader reader(bytes.data(), bytes.size());
    EXPECT_FALSE(parse_set_field(reader).pvp());
    EXPECT_FALSE(reader.available());

    // Counts of -1 for skills, cooldowns, started and completed quests.
    const std::vector<int8_t> negative = {-1, -1, -1, -1, -1, -1, -1, -1};
    // One reader serves all three parsers in turn, two bytes to a count. Taken as unsigned, -1
    // would mean 65535 records, and the first parser would run out of bytes and raise.
    PacketReader parts(negative.data(), negative.size());
    EXPECT_TRUE(parse_skills(parts).empty());
    EXPECT_TRUE(parse_cooldowns(parts).empty());
    const QuestBlock quests = parse_quests(parts);
    EXPECT_TRUE(quests.started.empty() && quests.completed.empty());
    EXPECT_FALSE(parts.available());
}

// The four rows that end before the PvP byte ask for PvP on and expect it off, so they cannot pass
// merely because the flag was off anyway.
TEST(SetField, ChangeMapBodies) {
    const struct {
        const char* name;
        size_t tail;
        bool flag;
        bool pvp;
        bool expect_pvp;
    } cases[] = {
        {"no tail", 0, false, true, false},
        {"value and flag only", 3, false, true, false},
        {"flag with its skip but no more", 3, true, true, false},
        {"without the PvP byte", 11, false, true, false},
        {"PvP on", 12, false, true, true},
        {"PvP off", 12, false, false, false},
        {"flag, skip and PvP on", 12, true, true, true},
    };
    for (const auto& c : cases) {
        const std::vector<int8_t> bytes =
            body_of(testserver::set_field_change(100000001, 2, c.tail, c.flag, c.pvp));
        PacketReader reader(bytes.data(), bytes.size());
        const SetFieldPacket packet = parse_set_field(reader);
        EXPECT_FALSE(packet.entry.has_value()) << c.name;
        EXPECT_EQ(packet.map_id(), 100000001) << c.name;
        EXPECT_EQ(packet.portal(), 2) << c.name;
        EXPECT_EQ(packet.pvp(), c.expect_pvp) << c.name;
    }
    // With the default arguments nothing in the body is optional: any shorter length must raise,
    // so a change that lacks its portal is not taken for one to portal 0.
    const std::vector<int8_t> bytes = body_of(testserver::set_field_change(100000001, 2));
    for (size_t length = 0; length < bytes.size(); ++length) {
        PacketReader cut(bytes.data(), length);
        EXPECT_THROW(parse_set_field(cut), PacketError) << "cut at " << length;
    }
}

// Works on the process-wide Configuration and Constants. Both are replaced before and after each
// test, so sizes set elsewhere do not reach these checks and the sizes set here do not leak out.
class SetFieldView : public ::testing::Test {
protected:
    void SetUp() override {
        test::renew<Configuration>();
        test::renew<Constants>();
    }
    void TearDown() override {
        test::renew<Configuration>();
        test::renew<Constants>();
    }
    // As a member it exists before SetUp runs and is destroyed only after TearDown has replaced
    // the services.
    test::AppTempDir dir_;
};

TEST_F(SetFieldView, SizesFromTheSettings) {
    const struct {
        const char* width;
        const char* height;
        int16_t view_width;
        int16_t view_height;
        float scale;
    } cases[] = {
        {"1000", "700", 1000, 700, 1.0f},
        {"1920", "1080", 1920, 1080, 1.5f},
        {"7000", "4000", 7000, 4000, 4.0f},
        // Not a positive 16-bit number: the current size stays.
        {"abc", "", 1920, 1080, 1.5f},
        {"0", "-5", 1920, 1080, 1.5f},
        {"40000", "1080", 1920, 1080, 1.5f},
    };
    for (const auto& c : cases) {
        // Puts the size back to 1920 by 1080 for each row. Without this the refused values would
        // keep the 7000 by 4000 of an earlier row and the check would fail.
        test::renew<Constants>();
        // The Configuration is not renewed between rows, so both settings are written each time;
        // otherwise a value would carry over.
        Configuration::get<Width>().set_string(c.width);
        Configuration::get<Height>().set_string(c.height);
        // The settings are text until this call turns them into sizes. 40000 is above 32767, the
        // largest 16-bit value, and a plain cast would wrap it to -25536.
        apply_view_settings();
        EXPECT_EQ(Constants::get().get_viewwidth(), c.view_width) << c.width;
        EXPECT_EQ(Constants::get().get_viewheight(), c.view_height) << c.height;
        EXPECT_FLOAT_EQ(Constants::get().get_uiscale(), c.scale) << c.width;
    }
}

}  // namespace
}  // namespace pq
