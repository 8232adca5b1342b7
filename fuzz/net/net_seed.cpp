// Writes seed inputs for the net fuzz target into the folder given as argv[1].
#include "net_fuzz_input.h"
#include "testserver/field_wire.h"
#include "testserver/packet.h"
#include "testserver/room_wire.h"
#include "testserver/trade_centre_wire.h"
#include "testserver/zone_wire.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Body = std::vector<uint8_t>;

// How the second record of a seed is cut short of the whole body.
enum class Cut {
    LAST_BYTE,  // one byte off the end
    HALF,       // the opcode and half of the rest
};

// One seed file, named prefix + the running index, holding the records in order.
void write_seed(const std::filesystem::path& folder, const std::string& prefix, int& index,
                const std::vector<Body>& records) {
    std::vector<uint8_t> input;
    for (const Body& body : records)
        pq::fuzz::append_record(input, body);
    std::ofstream out(folder / (prefix + std::to_string(index++)), std::ios::binary);
    out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
}

// A seed of the whole body followed by a copy cut as the rule says; bodies
// of no more than `longer_than` bytes get no cut copy.
void write_cut_seed(const std::filesystem::path& folder, const std::string& prefix, int& index, const Body& body,
                    Cut cut, size_t longer_than = 1) {
    std::vector<Body> records{body};
    if (body.size() > longer_than) {
        if (cut == Cut::LAST_BYTE)
            records.emplace_back(body.begin(), body.end() - 1);
        else
            records.emplace_back(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(2 + (body.size() - 2) / 2));
    }
    write_seed(folder, prefix, index, records);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    const uint8_t ex_low = pq::fuzz::EXERCISE_OPCODE & 0xFF;
    const uint8_t ex_high = pq::fuzz::EXERCISE_OPCODE >> 8;
    const std::vector<std::vector<Body>> seeds = {
        {{17, 0}},                                               // ping
        {{1, 0}, {0xF3, 0x01}, {0xFF, 0xFF}, {17, 0, 1, 2, 3}},  // unhandled, large, ping with fields
        {{ex_low, ex_high, 5, 3, 0, 'a', 'b', 'c', 2, 1, 0, 0, 0, 4, 1, 0, 2, 0}},
        {{ex_low, ex_high, 6, 4, 0, 'n', 'a', 'm', 'e', 9, 0xFF, 0xFF}},
        {{ex_low, ex_high, 11, 200, 1, 2, 3}, {ex_low, ex_high, 3, 1, 2, 3, 4, 5, 6, 7, 8}},
        // Name check, a cut new character, sign-up and recovery answers.
        {{13, 0, 2, 0, 'A', 'b', 1}, {14, 0, 0, 1, 0}, {0xAD, 0x01, 0, 0, 0}, {0xAE, 0x01, 0, 0, 2, 0, 'o', 'k'}},
        // Stat changes: HP 0 then 50, level and job, an int16 and an int64, a cut body.
        {{31, 0, 1, 0x00, 0x04, 0, 0, 0, 0, 0, 0}, {31, 0, 1, 0x00, 0x04, 0, 0, 50, 0, 0, 0},
         {31, 0, 0, 0x30, 0, 0, 0, 10, 0, 0xF4, 0x01},
         {31, 0, 0, 0x00, 0x40, 0x01, 0, 3, 0, 1, 2, 3, 4, 5, 6, 7, 8}, {31, 0, 0, 0xFF, 0xFF, 0x3F, 0, 1}},
        // Buffs: id 21's exact mask, its bit 6 alone, a nine-byte last buff, a cancel, a rebuild.
        {{32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0x0A, 0, 0, 0, 5, 0, 0x39, 0x30, 0, 0, 0x60, 0xEA, 0, 0},
         {32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0x39, 0x30, 0, 0, 0x60, 0xEA, 0, 0},
         {32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x06, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 1, 0, 0, 0, 2,
          0, 0},
         {33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x06, 0, 0, 0, 0, 0, 0, 0}, {35, 0}},
        // Inventory: no records, a count change, an unequip with kind 1, a trailing kind 7, a cut add; sort results.
        {{29, 0, 1, 0}, {29, 0, 1, 1, 1, 2, 3, 0, 7, 0}, {29, 0, 1, 1, 2, 1, 0xF5, 0xFF, 4, 0, 1},
         {29, 0, 0, 1, 2, 2, 3, 0, 5, 0, 7}, {29, 0, 0, 1, 0, 2, 9, 0, 2, 0x80, 0x96}, {52, 0}, {53, 0}},
        // Fame answers; the status commentary: a pick-up, quest records
        // started and completed, EXP, a cut one; a memo result; a quest clear.
        {{38, 0, 0, 3, 0, 'A', 'n', 'n', 1, 5, 0}, {38, 0, 1}, {39, 0, 0, 0, 0x80, 0x84, 0x1E, 0, 2, 0, 0, 0},
         {39, 0, 1, 0xE8, 3, 1, 3, 0, '0', '0', '3'}, {39, 0, 1, 0xE8, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8},
         {39, 0, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {41, 0, 5}, {49, 0, 0xE8, 3}},
        // Skill book, report verdict, trade limit, a cut character info,
        // notices with an item and with two lines, incubator, event line, catch failure.
        {{51, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {55, 0, 3}, {57, 0}, {61, 0, 1, 0, 0, 0, 5, 0},
         {68, 0, 8, 1, 2, 0, 'h', 'i', 0, 0, 1, 0x80, 0x84, 0x1E, 0}, {68, 0, 10, 2, 0, 'a', 'b', 2}, {69, 0},
         {77, 0, 0, 2, 0, 'h', 'i'}, {79, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Cancellations, a pushed notice, card, pendant, script progress,
        // police, refusals, group chat, a find result and a refused whisper.
        {{113, 0, 0, 3}, {114, 0, 1}, {116, 0, 2, 0, 'o', 'k'}, {118, 0, 0xFE}, {121, 0, 1}, {122, 0, 0, 0},
         {123, 0}, {131, 0, 8}, {132, 0, 0xFF}, {134, 0, 1, 1, 0, 'A', 1, 0, 'b'}, {135, 0, 9, 1, 0, 'A', 3},
         {135, 0, 18}},
        // Map chat, a scroll result, item gain and skill echo, quest timers
        // and requirements, broadcast, tip, a maker list far beyond its body,
        // captures and Pelko answers.
        {{0xA2, 0, 1, 0, 0, 0, 0, 2, 0, 'h', 'i', 0}, {0xA7, 0, 1, 0, 0, 0, 1, 0, 0, 0},
         {0xCE, 0, 3, 1, 0x80, 0x84, 0x1E, 0, 0xFE, 0xFF, 0xFF, 0xFF}, {0xCE, 0, 1, 5, 0, 0, 0},
         {0xD3, 0, 6, 2, 0, 0, 0, 0xDC, 0x05, 0, 0, 0, 0}, {0xD3, 0, 10, 0xE8, 3}, {0xD4, 0, 0, 1, 0, 'x'},
         {0xD6, 0}, {0xD9, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F},
         {0xFB, 0, 0, 0, 0, 0, 1}, {0xFC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {0x5D, 0x01, 2, 0, 0, 0},
         {0x5E, 0x01, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        // Upgrade results: hammer used ('9') and complete ('='), an unknown
        // and a cut hammer answer; a Vega scroll result and an empty one.
        {{0x62, 0x01, '9', 1, 0, 0, 0, 2, 0, 0, 0}, {0x62, 0x01, '=', 1, 0, 0, 0}, {0x62, 0x01, 7},
         {0x62, 0x01, '9', 1, 0}, {0x66, 0x01, 3}, {0x66, 0x01}},
    };
    int index = 0;
    // Map entry: a character block with items, skills and quests, a map
    // change with its whole tail, and the same block cut before its tail.
    {
        pq::testserver::WireCharBlock block;
        block.stats.name = "Seed";
        block.equipped = {{5, pq::testserver::wire_equip(1040002)}};
        block.tabs[0] = {{1, pq::testserver::wire_stack(2070000, 100)}};
        block.tabs[3] = {{1, pq::testserver::wire_pet(5000000, "Pet", true)}};
        block.skills = {{1000000, 1, -1, 0}, {2120021, 1, 0, 10}};
        block.cooldowns = {{1000000, 5}};
        block.quests = {{2, "1"}, {2, "2"}};
        block.completed_quests = {{3, 0}};
        const Body entry = pq::testserver::set_field_enter(block).body();
        const Body change = pq::testserver::set_field_change(100000001, 1, 12, true, true).body();
        for (const Body& body : {entry, change, Body(entry.begin(), entry.end() - 20)})
            write_seed(folder, "seed_field_", index, {body});
    }
    // The map's objects: spawns and removals, moves, monster statuses, NPC
    // answers, the shop's and the storage's answers and hired merchants, each
    // followed by a cut copy.
    {
        using pq::testserver::Packet;
        Packet mob(236);
        mob.i32(5).i8(0).i32(100100).zeros(16).point(0, 0).i8(2).zeros(2).i16(1).i8(15).i8(1).i16(2).i8(3).i8(0).zeros(4);
        Packet control(238);
        control.i8(1).i32(6).i8(0).i32(100100).zeros(16).point(0, 0).i8(2).zeros(2).i16(1).i8(-2).i8(0).zeros(4);
        Packet pet(170);
        pet.i32(0).i8(5).i32(0).i8(2).i8(0).i16(10).i16(0).i16(0).i16(0).i16(1).i8(2).i16(30).i8(10).i8(0);
        Packet mob_move(239);
        mob_move.i32(5).i8(0).i8(0).i8(26).i8(0).i8(0).i8(-3).i8(2).point(0, 0).i8(1).i8(1).i16(4).i16(0).i8(2).i16(30);
        Packet shop(305);
        shop.i32(2100).i16(2).i32(2000000).i32(50).i32(0).i32(0).i16(0).i16(1).i16(100);
        shop.i32(2000001).i32(60).i32(0).i32(0).i16(0).i16(0).i32(0).i16(3).i16(100).i32(4001000);
        const std::vector<Packet> packets = {
            mob,
            control,
            std::move(Packet(257).i32(1).i32(2100).point(50, 0).boolean(true).i16(1).i16(0).i16(0).i8(0)),
            std::move(Packet(268).i8(0).i32(60).boolean(false).i32(2000000).i32(9).i8(0).point(300, 0).zeros(4)
                          .point(280, -60).zeros(2).zeros(8).boolean(true)),
            std::move(Packet(269).i8(2).i32(60).i32(0).i8(1)),
            std::move(Packet(269).i8(4).i32(60).i16(0)),
            std::move(Packet(67).i32(100000000).i32(100000001).point(40, 0)),
            std::move(Packet(273).i32(30).i32(2).i32(77).i32(2111003).i8(4).i16(0).i32(-40000).i32(0).i32(40000)
                          .i32(10).i32(0)),
            pet,
            mob_move,
            std::move(Packet(242).i32(5).zeros(8).i32(0x81).i32(0).i16(1).i32(2).i16(3).i16(4).i32(5).i16(6)),
            std::move(Packet(250).i32(5).i8(-56)),
            std::move(Packet(237).i32(5).i8(1)),
            std::move(Packet(304).i8(4).i32(2100).i8(3).i8(0).str("How many?").i32(1).i32(0).i32(9)),
            shop,
            std::move(Packet(306).i8(2)),
            pq::testserver::storage_opened(1002002, 48, 5000,
                                           {pq::testserver::wire_equip(1302000), pq::testserver::wire_stack(2000000, 100),
                                            pq::testserver::wire_pet(5000000, "Pet", true)}),
            pq::testserver::storage_tab(9, 48, 8, {pq::testserver::wire_stack(2070000, 500)}),
            pq::testserver::storage_tab(13, 48, 4, {pq::testserver::wire_equip(1002000)}),
            pq::testserver::storage_sorted(48, {pq::testserver::wire_stack(4000000, 3), pq::testserver::wire_stack(2000001, 9)}),
            pq::testserver::storage_gold(48, 5500),
            pq::testserver::storage_refusal(10),
            pq::testserver::storage_refusal(11),
            pq::testserver::storage_refusal(12),
            pq::testserver::storage_refusal(17),
            std::move(Packet(260).i32(1).i8(1).i8(0)),
            std::move(Packet(263).i8(3).i32(2100).str("s").i32(0).i32(0)),
            std::move(Packet(265).i32(7).i32(5030000).point(120, 0).i16(0).str("Rowan").i8(0).i32(9001).str("Tonics")
                          .i8(2).i8(0).i8(0)),
            std::move(Packet(267).i32(0).i8(0).i32(0).str("Tonics").i8(0).i8(-1).i8(4)),
            std::move(Packet(70).i8(7).i8(2).i32(2000000).i32(2000001)),
            std::move(Packet(71).i8(5)),
        };
        for (const Packet& packet : packets)
            write_cut_seed(folder, "seed_world_", index, packet.body(), Cut::LAST_BYTE);
    }
    // Other players: a spawn with pets, orbs, a mount and a room, a look,
    // pets, attacks, hits, faces, chairs, visible buffs, guild tags and a
    // grenade, each followed by a cut copy.
    {
        using pq::testserver::Packet;
        pq::testserver::WireCharSpawn spawn;
        spawn.guild_name = "Oaks";
        spawn.mask_d = 0x200000;
        spawn.orbs = 3;
        spawn.mount = 1902000;
        spawn.pets = {{}, {}, {}};
        spawn.room = {4, 9, "Shop", 2};
        spawn.chalkboard = "hi";
        Packet look(197);
        look.i32(2).i8(1);
        pq::testserver::put_look(look, {});
        const std::vector<Packet> packets = {
            pq::testserver::spawn_char(spawn),
            look,
            std::move(Packet(165).i32(2).i8(4).i32(9).str("Shop")),
            std::move(Packet(168).i32(2).i8(0).i8(1).i8(0).i32(5000000).str("Bo").i32(1).i32(0).point(0, 0).i8(4)
                          .i32(0)),
            std::move(Packet(173).i32(0).i8(0).i64(0).i8(2).i32(1).i32(2)),
            std::move(Packet(174).i32(2).i8(0).i8(0).i8(1).boolean(true)),
            std::move(Packet(175).i32(2).i32(30).i32(3111005).i8(0).i8(10).point(0, 0).i8(1).zeros(2).i8(1)
                          .boolean(true)),
            std::move(Packet(176).i32(2).i32(30).i8(4)),
            std::move(Packet(177).i32(2).i32(30).point(0, 0).i8(1).i8(0).point(20, 0).zeros(6).i8(2).i16(100)),
            std::move(Packet(178).i32(2).i32(30).i8(0).i8(-128).i8(1).i32(5).i8(-128).i32(40)),
            std::move(Packet(186).i32(2).i8(0x13).i8(0).i8(1).i32(4211006).i8(0).boolean(true).i8(3).i8(4).i8(0)
                          .i32(0).i32(5).i8(0).i8(2).i32(10).i32(-2147483548)),
            std::move(Packet(192).i32(2).i8(-3).i32(0).i32(10).i32(0).i8(1)),
            std::move(Packet(193).i32(2).i32(100)),
            std::move(Packet(196).i32(2).i32(3010000)),
            std::move(Packet(198).i32(2).i8(1).i32(1001004).i8(1).i8(9)),
            std::move(Packet(199).i32(2).i64(0).i64(-1).i16(7).i16(3)),
            std::move(Packet(200).i32(2).i64(-1).i64(-1)),
            std::move(Packet(203).i32(2).i16(1).i8(2).i16(3).i8(4)),
            std::move(Packet(204).i32(2).i32(10).i32(0).i32(0).i32(20001).i32(1)),
            std::move(Packet(246).i32(5).i8(0).i32(40)),
            std::move(Packet(161).i32(2)),
        };
        for (const Packet& packet : packets)
            write_cut_seed(folder, "seed_players_", index, packet.body(), Cut::LAST_BYTE);
    }
    // The character information answer with its tail and a bot's inventory
    // with every block, each followed by a cut copy.
    {
        using pq::testserver::Packet;
        pq::testserver::WireCharInfo info;
        info.mount = true;
        info.wishes = 2;
        info.extra = true;
        pq::testserver::WireBotInventory bot;
        bot.bot = -3;
        bot.first = {{-11, pq::testserver::wire_equip(1302000)}};
        bot.tabs = std::vector<pq::testserver::WireBotTab>{
            {2, {{1, pq::testserver::wire_stack(2000000, 5)}, {1, pq::testserver::wire_stack(2000001, 2)}}},
            {5, {{3, pq::testserver::wire_stack(4000000, 1)}}}};
        bot.gold = 1234567;
        bot.corrections = std::vector<pq::testserver::WireBotCorrection>{{2, 1, 9}, {7, 1, 1}};
        const std::vector<Packet> packets = {pq::testserver::char_info(info), pq::testserver::bot_inventory(bot)};
        for (const Packet& packet : packets)
            write_cut_seed(folder, "seed_char_info_", index, packet.body(), Cut::LAST_BYTE);
    }
    // The party, the buddy list and the guild: a snapshot, a member leaving,
    // a list with a short count, a request, a guild record and member
    // changes, each followed by a cut copy.
    {
        using pq::testserver::Packet;
        Packet party(62);
        party.i8(7).i32(40).i32(7).i32(8).zeros(16).padded("Ann", 13).padded("Ben", 13).zeros(4 * 13);
        party.i32(100).i32(200).zeros(16).i32(10).i32(20).zeros(16).i32(0).i32(-1).zeros(16).i32(7);
        party.i32(100000000).i32(100000000).zeros(16);
        Packet buddies(63);
        buddies.i8(7).i8(3).i32(5).padded("Kim", 13).i8(0).i32(1).padded("", 13).i32(0);
        Packet guild(65);
        guild.i8(26).i8(1).i32(300).str("Oak").str("a").str("b").str("c").str("d").str("e");
        guild.i8(1).i32(7);
        guild.padded("Ann", 13).i32(100).i32(30).i32(1).i32(1).i32(0).i32(0);
        guild.i32(70000).i16(1000).i8(2).i16(4).i8(3).str("Hi").i32(0).i32(0);
        Packet joined(65);
        joined.i8(39).i32(300).i32(8).padded("Ben", 13).i32(200).i32(31).i32(5).i32(0).i32(0).i32(0);
        const std::vector<Packet> packets = {
            party,
            std::move(Packet(62).i8(12).i32(40).i32(8).i8(1).i8(1).str("Ben").zeros(10)),
            std::move(Packet(62).i8(4).i32(40).str("PS: Mia")),
            buddies,
            std::move(Packet(63).i8(9).i32(5).str("Kim")),
            std::move(Packet(63).i8(20).i32(5).i8(0).i32(-1)),
            guild,
            joined,
            std::move(Packet(65).i8(61).i32(300).i32(8).i8(1)),
            std::move(Packet(65).i8(5).i32(300).str("Ann").str("Oak")),
        };
        for (const Packet& packet : packets)
            write_cut_seed(folder, "seed_social_", index, packet.body(), Cut::LAST_BYTE);
    }
    // The player's skills, keys and settings, the map's effects, clock and
    // weather and the interface control, each followed by a cut copy.
    {
        using pq::testserver::Packet;
        Packet keymap(335);
        keymap.i8(0);
        for (int32_t key = 0; key < 90; ++key)
            keymap.i8(key == 44 ? 5 : 0).i32(key == 44 ? 53 : 0);
        keymap.i8(2).i8(92).i8(5).i32(52).i8(93).i8(5).i32(52);
        Packet pool(402);
        pool.i16(2).i32(10000).i8(0).i32(3).i8(1).i16(10).i32(10000).i8(4).i32(0).i8(0).i16(1).i8(2);
        const std::vector<Packet> packets = {
            std::move(Packet(36).i8(0).i16(1).i32(1001004).i32(3).i32(10).i64(0).i8(0)),
            std::move(Packet(234).i32(1001004).i16(30)),
            std::move(Packet(124).i8(1).str("m").i8(1).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6)),
            keymap,
            pool,
            std::move(Packet(16).i8(0).i8(127).i8(0).i8(0).i8(1).i16(8484)),
            std::move(Packet(403).i16(10).i16(-20)),
            std::move(Packet(404).i8(9)),
            std::move(Packet(405).i16(30).i8(3).i16(10).i16(20)),
            std::move(Packet(406).i8(2).i8(0).i8(95).i8(5)),
            std::move(Packet(407).i32(4).i32(2)),
            std::move(Packet(30).i8(-1).i8(96)),
            std::move(Packet(42).i8(3).i8(1).i32(100000000).i32(999999999)),
            std::move(Packet(48).i32(0).i32(1).i32(2).i32(3).i8(0)),
            std::move(Packet(90).str("energy").str("12ab")),
            std::move(Packet(144).i8(16).i8(1)),
            std::move(Packet(159).i8(1).i32(1).i32(0).i32(108).i32(4).i32(5).i32(6).i32(7).i32(8)),
            Packet(284),
            std::move(Packet(336).i32(2000000)),
            std::move(Packet(337).i32(2000003)),
            std::move(Packet(34).i32(0x801).i16(5).i8(100)),
            std::move(Packet(128).str("demo/welcome")),
            Packet(133),
            std::move(Packet(138).i8(4).str("Party1/Clear")),
            std::move(Packet(139).str("0").i32(0)),
            std::move(Packet(140).i32(2).str("0").i32(1).str("1").i32(0)),
            std::move(Packet(141).i64(0x3FE0000000000000)),
            std::move(Packet(142).i8(1).i32(5120000).str("Rain")),
            std::move(Packet(147).i8(2).i32(120)),
            std::move(Packet(148).i8(0).i8(4)),
            std::move(Packet(149).i8(-3).i8(0)),
            std::move(Packet(154).i8(0)),
            std::move(Packet(220).i8(1)),
            std::move(Packet(221).i8(2)),
            std::move(Packet(222).i8(0)),
            std::move(Packet(223).i8(1)),
            std::move(Packet(224).i8(1).i32(7).i32(0)),
            std::move(Packet(225).i32(3)),
        };
        for (const Packet& packet : packets)
            write_cut_seed(folder, "seed_player_field_", index, packet.body(), Cut::LAST_BYTE, 2);
    }
    // The union, the family, the guild board, member notices, the event
    // games and the monster farm and battle, each followed by a cut copy.
    {
        using pq::testserver::Packet;
        Packet alliance(66);
        alliance.i8(12).i8(1).i32(77).str("Oaks").str("a").str("b").str("c").str("d").str("e");
        alliance.i8(2).i32(5).i32(5).i32(9).str("Be kind");
        Packet chart(94);
        chart.i32(8).i32(2).i32(7).i32(0).i16(100).i8(30).i8(1).zeros(24).str("Ann");
        chart.i32(8).i32(7).i16(110).i8(20).i8(0).zeros(24).str("Ben").i32(1).i32(1).i32(2).i32(0).i16(0);
        Packet family(95);
        family.i32(10).i32(20).i32(30).zeros(6).i32(7).str("Oakheart").str("Together").i32(1).i32(0).i32(2);
        Packet board(59);
        board.i8(6).i8(1).i32(1).i32(7).str("Rules").i64(132000000000000000).i32(0).i32(3).i32(25).i32(1);
        board.i32(2).i32(42).str("Hello").i64(0).i32(0).i32(0);
        Packet events(195);
        events.i16(1).i8(2).str("Harvest").str("Double drops").i32(90).i16(150).i8(1).i16(1).i32(2000000).i16(3);
        Packet farm(400);
        farm.i8(0).i32(7).str("Ann").i8(3).i32(0).i8(1).i16(2).i32(1).i32(100).i16(10).i16(20).i8(0).i32(0);
        farm.i32(2).i32(200).i16(30).i16(40).i8(0).i32(0);
        Packet battle(401);
        battle.i8(0).i16(1).i32(100).i8(0).i32(0).i16(0).i16(1).i32(100);
        const std::vector<Packet> packets = {
            alliance,
            std::move(Packet(66).i8(3).i32(77).str("Ann").i8(0).i8(0)),
            std::move(Packet(66).i8(14).i32(0).i32(0).i32(0).i8(1)),
            chart,
            family,
            std::move(Packet(97).i32(7).str("Ann")),
            std::move(Packet(100).i32(1).i8(0).i32(500).i32(3).str("a").str("b")),
            std::move(Packet(104).str("Ann").str("Oakheart")),
            board,
            std::move(Packet(105).i8(1).i32(30).str("Ann")),
            std::move(Packet(312).i8(11).i8(0).i8(2)),
            events,
            std::move(Packet(281).i8(1).i32(300).i32(200).i16(0).i8(0).i16(0).i8(0)),
            std::move(Packet(286).i16(4).i16(2)),
            farm,
            battle,
        };
        for (const Packet& packet : packets)
            write_cut_seed(folder, "seed_social_more_", index, packet.body(), Cut::LAST_BYTE);
    }
    // The custom skills' zone packet: every sub-op, each followed by a cut
    // copy, then sub-ops outside the table and an empty body.
    {
        namespace ts = pq::testserver;
        using pq::testserver::Packet;
        std::vector<Packet> packets = {
            ts::zone_marks({7, 3, 10001, 20, 5000, {100, 101}, {7}}),
            ts::zone_trap({1, 7, 10002, 100, 0, 40, -80, 6000, true}),
            ts::zone_trap({1, 7, 10002, 100, 0, 100, 0, 0, false}),
            ts::zone_trap_sprung(1),
            ts::zone_charge(8, 10003),
            ts::zone_hammer({8, 10003, 800, 0, -40, 200, 0, 100, 120, {{300, 0, 100}, {360, 0, 900}}, -1}),
            ts::zone_hammer({8, 10003, 800, 0, -40, 200, 0, 100, 120, {{300, 0, 100}}, 6}),
            ts::zone_trap_moved(1, 160, 0, true, true),
            ts::zone_sweep({8, 10004, 1, 0, 0, true, 200, 50, 50, 50}),
            ts::zone_push(100, 1, 80),
            // The aura manager's own bodies: a chill with snow, an aura, crystals.
            std::move(ts::zone_subop(6).i8(0).i32(100).i8(1).i32(2000).i8(1)),
            std::move(ts::zone_subop(7).i32(8).i32(10011).i32(30000)),
            std::move(ts::zone_subop(31).i32(8).i32(10012).i8(9).i8(10).i32(4000).i32(4000)),
            ts::zone_subop(0),
            ts::zone_subop(33),
            ts::zone_subop(-1),
            Packet(ts::QUILL_ZONE_OPCODE),
            // Skill objects in full: a sentry placed, its arrow, a twin's move, an
            // anchor, a tether and a shard burst.
            std::move(ts::zone_subop(8).i32(1).i32(8).i32(10005).i8(1).point(0, 0).point(0, 0).i32(50).i32(100)
                          .i32(6000).i8(0)),
            std::move(ts::zone_subop(9).i32(1).i8(0).i32(100).i16(400)),
            std::move(ts::zone_subop(14).i32(1).point(40, 0).i8(3).i8(1)),
            std::move(ts::zone_subop(12).i32(8).i32(10009).point(0, 0).i16(100).i32(6000).i32(5).i32(10)),
            std::move(ts::zone_subop(20).i32(8).i32(10009).i8(0).i32(100).i16(100).i16(300).i16(50).i32(3000)),
            std::move(ts::zone_subop(32).i32(8).i32(10008).i16(2).i8(0).i32(0).point(0, 0).i8(0).i32(0).point(90, 0)),
        };
        // The other managers' sub-ops: an id, an owner, a skill, two points and a time.
        for (const int8_t subop : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28, 29,
                                   31, 32})
            packets.push_back(
                std::move(ts::zone_subop(subop).i32(1).i32(8).i32(10000 + subop).point(0, 0).point(100, 0).i32(3000)));
        for (const Packet& packet : packets)
            write_cut_seed(folder, "seed_quill_zone_", index, packet.body(), Cut::LAST_BYTE, 3);
    }
    // The party size, the pets' pick-up time and the flasks (with and
    // without their optional capacity and flags), each followed by a cut copy.
    {
        using pq::testserver::Packet;
        const std::vector<Packet> packets = {
            std::move(Packet(414).i8(4)),
            std::move(Packet(422).i32(3725).boolean(false)),
            std::move(Packet(422).i32(-5).boolean(true)),
            std::move(Packet(423).i32(120000).i32(0).i32(500000).i8(1)),
            std::move(Packet(423).i32(-5).i32(300).i32(0).i8(7)),
            std::move(Packet(423).i32(1200).i32(0).i32(900)),
            std::move(Packet(423).i32(1200).i32(0)),
        };
        for (const Packet& packet : packets)
            write_cut_seed(folder, "seed_flasks_pets_", index, packet.body(), Cut::LAST_BYTE);
    }
    // The small Quill packets: a dome (and one whose list count is over the
    // limit), a boss warning, the day clock with and without its speed, the
    // stat rules, criticals, a balloon, a move, a heal and quest goals, each
    // followed by a cut copy.
    {
        using pq::testserver::Packet;
        const std::vector<Packet> packets = {
            std::move(Packet(408).i32(7).i32(11).i32(2001).i16(300).i16(-40).i16(120).i16(90).i16(5).i32(800).i16(2)
                          .i32(102).i32(103).i16(1).i32(5000)),
            std::move(Packet(408).i32(7).i32(11).i32(2001).i16(300).i16(-40).i16(120).i16(90).i16(5).i32(0).i16(201)),
            std::move(Packet(409).i32(8800000).i16(10).i16(20).i32(2000)),
            std::move(Packet(410).i64(0).i32(60)),
            std::move(Packet(410).i64(43200000)),
            std::move(Packet(411).i16(25).i8(2).i16(1).i16(10).i32(100).i16(2).i16(11).i32(101).i16(999)),
            std::move(Packet(412).i8(2).i32(1001).i32(50).i32(75).i32(1002).i32(60).i32(0)),
            std::move(Packet(413).i32(102).i8(2).str("hi")),
            std::move(Packet(420).i32(103).i32(2001).i8(3).i8(1).i16(0).i16(0).i16(100).i16(0)),
            std::move(Packet(421).i32(103).i32(500).i32(0)),
            std::move(Packet(426).i8(5).i32(1).i32(4000000).i16(10).i32(2).i32(4000001).i16(3)),
        };
        for (const Packet& packet : packets)
            write_cut_seed(folder, "seed_quill_small_", index, packet.body(), Cut::LAST_BYTE);
    }
    // The city packet: the alliance block (with its tail and without), the
    // town-owner list, the citizen data and both id sets, and a mode that
    // reads nothing, each followed by a copy cut in half.
    {
        using pq::testserver::Packet;
        const std::vector<Packet> packets = {
            std::move(Packet(428).i8(0).i64(5000).i8(2).i64(9000).i8(1).str("Ann").i64(300).i8(1).i32(100000000)
                          .i8(6).i8(3).i8(1).i64(20000)),
            std::move(Packet(428).i8(0).i64(0).i8(0).i64(0).i8(0)),
            std::move(Packet(428).i8(3).i8(2).i8(0).i32(100000000).i32(900).str("Heathguard").i8(6).i8(3).i8(0)
                          .i32(100010000).i32(0).str("").i8(0).i8(9)),
            std::move(Packet(428).i8(4).i32(500).i32(100000).i16(1).i32(102).str("Maren").i16(22).i8(1).i64(1500)
                          .i8(1).i32(900).str("Heathguard").i8(6).i8(3).i32(500).i32(300).i32(3600).i8(1).i8(1)
                          .i32(100000000)),
            std::move(Packet(428).i8(5).i16(2).i32(102).i32(103)),
            std::move(Packet(428).i8(9).i16(1).i32(102)),
            std::move(Packet(428).i8(7)),
            std::move(Packet(428).i8(1).i32(100000000).i32(13).str("Heathguard").str("HG").i32(1200).i32(5000).i32(30)
                          .i8(1).i8(3).i8(9)),
            std::move(Packet(428).i8(1).i32(100000000).i32(0).str("").str("").i32(0).i32(0).i32(0).i8(0)),
            std::move(Packet(428).i8(2).i32(100000000).str("Ann").str("ANN").i8(4).i8(6)),
            std::move(Packet(428).i8(2).i32(100000000).str("Ann").str("")),
        };
        for (const Packet& packet : packets)
            write_cut_seed(folder, "seed_city_", index, packet.body(), Cut::HALF);
    }
    // The outposts (424): a held one and one being taken, and an empty list,
    // each followed by a cut copy.
    {
        using pq::testserver::Packet;
        const std::vector<Packet> packets = {
            std::move(Packet(424).i8(2).i32(1).i16(300).i16(200).i16(90).i32(900).str("Heathguard").i32(0).str("")
                          .i8(0).i8(10).i8(0).i8(0).i8(20).i8(10).i32(2).i16(700).i16(200).i16(10).i32(0).str("")
                          .i32(77).str("Ashfall").i8(4).i8(0).i8(1).i8(0).i8(5).i8(5)),
            std::move(Packet(424).i8(0)),
        };
        for (const Packet& packet : packets)
            write_cut_seed(folder, "seed_outposts_", index, packet.body(), Cut::LAST_BYTE);
    }
    // The bounty packet: a whole list (posts, post lists, debt, claims), a
    // list ending after its entries, the debt with and without its long and
    // a mode that reads nothing, each followed by a copy cut in half.
    {
        using pq::testserver::Packet;
        const std::vector<Packet> packets = {
            std::move(Packet(427).i8(0).i8(1).i32(5000).i32(11).i32(12).i16(2).i32(11).str("Ann").i32(50).i32(130)
                          .i8(1).i8(0).i32(20000).i32(30000).i64(6000).i32(100000000).i32(120).i8(1).i8(0).str("")
                          .i32(12).str("Bob").i32(40).i32(145).i8(0).i8(1).i32(20001).i32(30001).i64(3000).i32(0)
                          .i32(-1).i8(0).i8(1).str("CAUGHT").i16(1).i32(11).i64(500).i16(2).i32(11).i64(90000)
                          .i16(1).str("Dee").i64(500).i16(2).i64(700).i32(12).i64(1).i16(0).i16(0).i64(0).i64(400)
                          .i16(1).i32(21).str("Hero").i32(40).i64(50000).i32(3600).i8(0).i32(0)),
            std::move(Packet(427).i8(0).i8(0).i32(0).i32(0).i32(0).i16(1).i32(11).str("Ann").i32(50).i32(130).i8(1)
                          .i8(0).i32(20000).i32(30000).i64(6000).i32(0).i32(-1).i8(0).i8(0).str("")),
            std::move(Packet(427).i8(1).i64(900)),
            std::move(Packet(427).i8(1).i32(900)),
            std::move(Packet(427).i8(5)),
        };
        for (const Packet& packet : packets)
            write_cut_seed(folder, "seed_bounty_", index, packet.body(), Cut::HALF);
    }
    // The room protocol (314), one seed per mode, each followed by a cut
    // copy: a merchant room with a visitor, chat and a sold-out row, the
    // owner's personal shop with its list ended at 127, a refusal, a
    // visitor, chat, leaving, a trade item of each layout, gold, the item
    // lists of both shops and a sale.
    {
        namespace ts = pq::testserver;
        ts::WireMerchantRoom merchant;
        merchant.visitors = {{1, {}, "Kim"}};
        merchant.chat = {{"Kim : hi", 1}};
        merchant.rows = {{5, 50, ts::wire_stack(2000000, 1)}, {0, 80, ts::wire_stack(4000000, 1)}};
        ts::WireMerchantRoom owner = merchant;
        owner.position = 0;
        owner.open = false;
        owner.rows.clear();
        ts::WirePersonalShop personal;
        personal.visitors = {{2, {}, "Kim"}};
        personal.list_end = 127;
        personal.rows = {{2, 300, ts::wire_equip(1302000)}};
        ts::Packet trade_equip(ts::ROOM_OPCODE);
        trade_equip.i8(15).i8(1).i8(0).i8(1).i32(1302000).boolean(false).i64(0).zeros(30).str("").i8(0);
        ts::Packet trade_stars(ts::ROOM_OPCODE);
        trade_stars.i8(15).i8(0).i8(1).i8(2).i32(2070000).boolean(true).zeros(8).i64(0).i16(500).str("").i16(0)
            .zeros(8);
        const std::vector<ts::Packet> packets = {
            std::move(ts::Packet(ts::ROOM_OPCODE).i8(2).i8(3).str("Ann")),
            ts::merchant_room(merchant),
            ts::merchant_room(owner),
            ts::personal_shop_room(personal),
            ts::room_refusal(-56),
            ts::room_visitor(3, {}, "Tobin"),
            ts::room_chat(2, "Tobin : deal"),
            ts::room_left(uint8_t{2}),
            ts::room_left(std::nullopt),
            trade_equip,
            trade_stars,
            std::move(ts::Packet(ts::ROOM_OPCODE).i8(16).i8(1).i32(500)),
            ts::room_items(900, merchant.rows),
            ts::room_items(std::nullopt, personal.rows),
            ts::room_item_sold(0, "Bo"),
        };
        for (const ts::Packet& packet : packets)
            write_cut_seed(folder, "seed_shop_rooms_", index, packet.body(), Cut::LAST_BYTE, 3);
    }
    // The trade centre's updates: a page with an equip, an auction and a
    // stack, the player's own data with pickup entries with and without an
    // item, a result, a notice and modes outside the table, each followed by
    // a cut copy.
    {
        namespace ts = pq::testserver;
        ts::WireMarketListing equip;
        equip.item_type = 1;
        equip.item = ts::wire_equip(1302000);
        ts::WireMarketListing auction;
        auction.id = 2;
        auction.kind = 1;
        auction.top_bid = 1500;
        auction.bid_count = 2;
        auction.seconds_left = 90;
        auction.flags = 2;
        auction.item = ts::wire_stack(2000000, 5);
        const std::vector<ts::Packet> packets = {
            ts::market_page(0, 3, 14, {equip, auction}),
            ts::market_page(-1, 0, 0, {}),
            ts::market_mine({auction}, {equip},
                            {{7, 500, "Sold", ts::WireMarketItem{2, ts::wire_stack(4000000, 3)}}, {8, 900, "Gold", {}}}),
            ts::market_result(true, "Listed."),
            ts::market_result(false, "Too expensive."),
            ts::market_notice("Your item sold."),
            ts::market_update(0),
            ts::market_update(9),
        };
        for (const ts::Packet& packet : packets)
            write_cut_seed(folder, "seed_trade_centre_", index, packet.body(), Cut::LAST_BYTE, 3);
    }
    // The open boss: an inactive clock, a resting one, a fight with two
    // leading fighters, a result with a prize and a row, and an unknown
    // mode, each followed by a copy cut in half.
    {
        using pq::testserver::Packet;
        const std::vector<Packet> packets = {
            std::move(Packet(425).i8(0).i8(0)),
            std::move(Packet(425).i8(0).i8(1).i32(1).i32(2).str("Grimmaw").i16(300).i16(-40).i8(3).i8(0).i8(1)
                          .i32(3725).str("").i8(0)),
            std::move(Packet(425).i8(0).i8(1).i32(1).i32(2).str("").i16(300).i16(-40).i8(1).i8(1).i8(3).i32(0)
                          .str("Maren").i8(1).i8(80).i32(95).i16(121).i32(300).i16(7).i16(12).i8(1).i8(5).i16(45)
                          .i8(2).str("Ann").i32(900).str("Bo").i32(700).i16(10).i16(30).i16(0).i16(100)),
            std::move(Packet(425).i8(1).str("Grimmaw").i32(300).i32(1234).i16(3).i16(12).i8(1).i32(4030000).i16(0)
                          .i8(1).i8(1).str("Ann").i32(900).i8(4).i8(1)),
            std::move(Packet(425).i8(7).i32(1)),
        };
        for (const Packet& packet : packets)
            write_cut_seed(folder, "seed_open_boss_", index, packet.body(), Cut::HALF);
    }
    for (const std::vector<Body>& bodies : seeds)
        write_seed(folder, "seed_", index, bodies);
    return 0;
}
