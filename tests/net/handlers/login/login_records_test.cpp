// The records of the login phase read from packet bodies built field by field.
#include "net/handlers/login/login_records.h"
#include "testserver/login_wire.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::WireChar;
using testserver::WireLook;
using testserver::WireStats;
using testserver::WireWorld;

// The bytes of a record written by one of the wire builders.
std::vector<int8_t> record(const std::function<void(Packet&)>& write) {
    // The opcode is a dummy: Packet needs one, and its two bytes are cut off again below.
    Packet packet(0);
    write(packet);
    return std::vector<int8_t>(packet.body().begin() + 2, packet.body().end());
}

std::vector<int8_t> look_bytes(const WireLook& look) {
    // Capturing by reference is enough, as record calls the function before it returns.
    return record([&](Packet& p) { testserver::put_look(p, look); });
}

TEST(LoginRecords, EveryRecordCutAtAnyLengthRaisesPacketError) {
    // Ranks and two equips are switched on so that the cuts also fall inside these optional parts,
    // which a plain character would not have.
    WireChar ranked;
    ranked.has_ranks = true;
    ranked.look.equips = {{5, 1040002}, {7, 1072001}};
    // The account record is taken from a whole login packet: its first 6 bytes, the opcode and 4
    // more, come before the record and are skipped.
    const struct {
        const char* name;
        std::vector<int8_t> bytes;
        std::function<void(PacketReader&)> read;
    } cases[] = {
        {"account", record([](Packet& p) { const Packet whole = testserver::login_success("admin"); p.bytes(std::vector<uint8_t>(whole.body().begin() + 6, whole.body().end())); }),
         [](PacketReader& r) { parse_account(r); }},
        {"stats", record([](Packet& p) { testserver::put_stats(p, WireStats{}); }),
         [](PacketReader& r) { parse_stats(r); }},
        {"look", look_bytes(ranked.look), [](PacketReader& r) { parse_look(r); }},
        {"character", record([&](Packet& p) { testserver::put_char(p, ranked); }),
         [](PacketReader& r) { parse_char_entry(r); }},
        {"world", record([](Packet& p) { testserver::put_world(p, WireWorld{3, "Ash", 1, "hi", {10, 20}}); }),
         [](PacketReader& r) { parse_world(r); }},
        {"recommended", record([](Packet& p) { p.i32(2).str("busy"); }),
         [](PacketReader& r) { parse_recommended_world(r); }},
        {"address", record([](Packet& p) { p.zeros(1).bytes({127, 0, 0, 1}).i16(8585); }),
         [](PacketReader& r) { read_server_address(r); }},
    };
    for (const auto& c : cases) {
        // The full record is read first and must use up all its bytes. Only then is each shorter
        // length known to lack something the reader needs, so that all of them have to raise.
        PacketReader whole(c.bytes.data(), c.bytes.size());
        c.read(whole);
        EXPECT_FALSE(whole.available()) << c.name << " leaves bytes unread";
        for (size_t length = 0; length < c.bytes.size(); ++length) {
            PacketReader cut(c.bytes.data(), length);
            // The reader gets the shorter length over the full buffer, so the error must come from
            // its own bounds check and not from the end of memory.
            EXPECT_THROW(c.read(cut), PacketError) << c.name << " cut at " << length;
        }
    }
}

TEST(LoginRecords, AccountKeepsItsFields) {
    // Copied into a vector of its own, because the packet is a temporary and the reader only
    // points at the bytes. The account starts at byte 6.
    const std::vector<uint8_t> body = testserver::login_success("Kestrel", 10, true).body();
    PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 6, body.size() - 6);
    const AccountRecord account = parse_account(reader);
    EXPECT_EQ(account.account_id, 1234);
    EXPECT_EQ(account.status, 10);
    EXPECT_TRUE(account.account_flag);
    EXPECT_EQ(account.name, "Kestrel");
}

TEST(LoginRecords, LookEquipmentLists) {
    // Slot -111 of the masked list holds the separate masked weapon field. That field is written
    // even when it is 0 and wins over an entry sent for the same slot: 1702000 gives way to
    // 1302007. Of two visible entries for slot 5 the later one stays.
    const struct {
        const char* name;
        WireLook look;
        std::map<int8_t, int32_t> equips;
        std::map<int8_t, int32_t> masked;
    } cases[] = {
        {"empty lists", WireLook{.masked_weapon = 1302000}, {}, {{-111, 1302000}}},
        {"slot sent twice keeps the second", WireLook{.equips = {{5, 1040002}, {5, 1040006}}}, {{5, 1040006}},
         {{-111, 0}}},
        {"masked weapon replaces a masked slot -111",
         WireLook{.masked_equips = {{-111, 1702000}, {-101, 1002000}}, .masked_weapon = 1302007},
         {},
         {{-111, 1302007}, {-101, 1002000}}},
    };
    for (const auto& c : cases) {
        const std::vector<int8_t> bytes = look_bytes(c.look);
        PacketReader reader(bytes.data(), bytes.size());
        const LookEntry look = parse_look(reader);
        EXPECT_EQ(look.equips, c.equips) << c.name;
        EXPECT_EQ(look.masked_equips, c.masked) << c.name;
    }
}

TEST(LoginRecords, LookBodyAndPets) {
    // Skin 200 would turn into -56 if its byte were read as signed.
    const std::vector<int8_t> bytes = look_bytes(
        WireLook{.female = true, .skin = 200, .face = 21001, .hair = 31002, .pets = {5000001, 0, 5000003}});
    PacketReader reader(bytes.data(), bytes.size());
    const LookEntry look = parse_look(reader);
    EXPECT_TRUE(look.female);
    EXPECT_EQ(look.skin, 200);
    EXPECT_EQ(look.face, 21001);
    EXPECT_EQ(look.hair, 31002);
    // The empty pet place in the middle is kept as 0, so the third pet does not move up to second.
    EXPECT_EQ(look.pet_ids, (std::vector<int32_t>{5000001, 0, 5000003}));
}

TEST(LoginRecords, StatsBlock) {
    WireStats wire;
    // The values are chosen at the edges of narrow types: 40000 is too large for a signed 16-bit
    // number, 99999 for any 16-bit number and 5'000'000'000 for any 32-bit number, while portal
    // 200 does not fit a signed byte.
    wire.level = 40000;
    wire.job = -1;  // 0xFFFF
    wire.str = 12;
    wire.max_hp = 99999;
    wire.exp = 5'000'000'000;
    wire.fame = -3;
    wire.map_id = 100000000;
    wire.portal = 200;
    wire.skin = 3;
    wire.face = 20005;
    wire.hair = 30020;
    wire.pets = {7, 0, 9};
    const std::vector<int8_t> bytes = record([&](Packet& p) { testserver::put_stats(p, wire); });
    PacketReader reader(bytes.data(), bytes.size());
    // The stats block carries skin, face and hair, but the record has no place for them, so
    // parse_stats hands them out through these pointers. Other callers leave them out.
    uint8_t skin = 0;
    int32_t face = 0;
    int32_t hair = 0;
    const CharStatsRecord stats = parse_stats(reader, &skin, &face, &hair);
    EXPECT_EQ(stats.get_stat(BasicStat::LEVEL), 40000);
    EXPECT_EQ(stats.get_stat(BasicStat::JOB), 65535);  // as the stat-change packet reads it
    EXPECT_EQ(stats.get_stat(BasicStat::STR), 12);
    EXPECT_EQ(stats.get_stat(BasicStat::MAXHP), 99999);
    // Fame keeps its sign, unlike the job above it, where the same kind of negative input reads as
    // 65535.
    EXPECT_EQ(stats.get_stat(BasicStat::FAME), -3);
    // Experience has a wide field of its own; asking for it through get_stat gives 0, as the loop
    // at the end checks.
    EXPECT_EQ(stats.exp, 5'000'000'000);
    EXPECT_EQ(stats.map_id, 100000000);
    EXPECT_EQ(stats.portal, 200);
    // Pet ids are 64 bits wide here but 32 in the look, and an empty place stays in the list as 0.
    EXPECT_EQ(stats.pet_ids, (std::vector<int64_t>{7, 0, 9}));
    EXPECT_EQ(skin, 3);
    EXPECT_EQ(face, 20005);
    EXPECT_EQ(hair, 30020);
    // The look values are not kept in the block.
    for (BasicStat stat : {BasicStat::SKIN, BasicStat::FACE, BasicStat::HAIR, BasicStat::EXP, BasicStat::MONEY})
        EXPECT_EQ(stats.get_stat(stat), 0);
}

TEST(LoginRecords, StatsNameDropsZeroBytes) {
    // Each field is exactly 13 bytes long. The second needs the explicit length 5, since a plain
    // literal would end at its first zero byte. It shows that zeros are dropped and do not end the
    // name: the letters after the gap are kept, giving "Anna". The third fills the field with no
    // zero at all.
    const struct {
        std::string field;
        std::string name;
    } cases[] = {
        {std::string("Ann") + std::string(10, '\0'), "Ann"},
        {std::string("An\0na", 5) + std::string(8, '\0'), "Anna"},
        {"ThirteenChars", "ThirteenChars"},
    };
    for (const auto& c : cases) {
        const std::vector<int8_t> bytes = record([&](Packet& p) {
            p.padded(c.field, 13);
            WireStats rest;
            // The rest of the block comes from the normal builder. Skipping 2 opcode bytes and the
            // 13 of its own name leaves what follows the name, which is joined to the hand-made
            // field.
            Packet tail(0);
            testserver::put_stats(tail, rest);
            p.bytes(std::vector<uint8_t>(tail.body().begin() + 2 + 13, tail.body().end()));
        });
        PacketReader reader(bytes.data(), bytes.size());
        EXPECT_EQ(parse_stats(reader).name, c.name);
    }
}

TEST(LoginRecords, CharacterEntryRanks) {
    // The trend is the sign of the move: 4 gives '+', -2 gives '-' and 0 gives '='. Without ranks
    // it is the zero character, so an unranked character differs from one whose rank stood still.
    const struct {
        const char* name;
        bool has_ranks;
        int32_t move, move2;
        char trend, trend2;
    } cases[] = {
        {"no ranks", false, 0, 0, 0, 0},
        {"up and down", true, 4, -2, '+', '-'},
        {"unchanged", true, 0, 0, '=', '='},
    };
    for (const auto& c : cases) {
        WireChar wire;
        wire.id = 77;
        wire.stats.name = "Bo";
        wire.has_ranks = c.has_ranks;
        // Zero without ranks, so the same comparison with the wire value below also covers a
        // record that sends no ranks.
        wire.rank = c.has_ranks ? 12 : 0;
        wire.rank2 = c.has_ranks ? 3 : 0;
        wire.rank_move = c.move;
        wire.rank2_move = c.move2;
        wire.look.face = 20010;
        const std::vector<int8_t> bytes = record([&](Packet& p) { testserver::put_char(p, wire); });
        PacketReader reader(bytes.data(), bytes.size());
        const CharEntry entry = parse_char_entry(reader);
        EXPECT_EQ(entry.id, 77) << c.name;
        EXPECT_EQ(entry.stats.name, "Bo") << c.name;
        EXPECT_EQ(entry.look.face, 20010) << c.name;
        EXPECT_EQ(entry.stats.rank, wire.rank) << c.name;
        EXPECT_EQ(entry.stats.rank2, wire.rank2) << c.name;
        EXPECT_EQ(entry.stats.rank_trend, c.trend) << c.name;
        EXPECT_EQ(entry.stats.rank2_trend, c.trend2) << c.name;
    }
}

TEST(LoginRecords, WorldEntries) {
    // A consumed value of 0 means the whole buffer. The first two cases append extra bytes, which
    // must stay unread for whatever follows the world.
    const struct {
        const char* name;
        std::vector<int8_t> bytes;
        size_t consumed;
        uint8_t id;
        std::vector<int32_t> loads;
    } cases[] = {
        {"end marker takes one byte", record([](Packet& p) { p.i8(-1).i32(99); }), 1, 255, {}},
        {"no channels: header and two bytes",
         record([](Packet& p) { testserver::put_world(p, WireWorld{2, "Fen", 0, "", {}}); p.i8(7); }),
         1 + 2 + 3 + 1 + 2 + 5 + 1 + 2, 2, {}},
        {"two channels", record([](Packet& p) { testserver::put_world(p, WireWorld{0, "Ash", 1, "m", {100, 250}}); }),
         0, 0, {100, 250}},
    };
    for (const auto& c : cases) {
        PacketReader reader(c.bytes.data(), c.bytes.size());
        const WorldEntry world = parse_world(reader);
        // For "Fen" without channels the sum is 17: 1 for the id, 2 + 3 for the name, 1 for the
        // flag, 2 for the empty message, then 5, 1 and 2 more. The appended 7 is the 18th byte.
        // The end marker stops after its single byte, which reads as id 255.
        EXPECT_EQ(reader.position(), c.consumed == 0 ? c.bytes.size() : c.consumed) << c.name;
        EXPECT_EQ(world.world_id, c.id) << c.name;
        EXPECT_EQ(world.channel_loads, c.loads) << c.name;
        // The count agrees with the loads actually read, and is 0 for the end marker.
        EXPECT_EQ(world.channel_count, c.loads.size()) << c.name;
    }
    const std::vector<int8_t> named = record([](Packet& p) { testserver::put_world(p, WireWorld{4, "Ash", 9, "busy", {1}}); });
    PacketReader reader(named.data(), named.size());
    const WorldEntry world = parse_world(reader);
    EXPECT_EQ(world.name, "Ash");
    EXPECT_EQ(world.message, "busy");
    EXPECT_EQ(world.flag, 9);
}

TEST(LoginRecords, RecommendedWorldMinusOneHasNoMessage) {
    // With id -1 reading stops after the four bytes of the number. The text is still in the
    // buffer, which the position of 4 and the empty message show.
    const std::vector<int8_t> bytes = record([](Packet& p) { p.i32(-1).str("not read"); });
    PacketReader reader(bytes.data(), bytes.size());
    const RecommendedWorld world = parse_recommended_world(reader);
    EXPECT_EQ(reader.position(), 4u);
    EXPECT_EQ(world.world_id, -1);
    EXPECT_EQ(world.message, "");
}

TEST(LoginRecords, ServerAddressTexts) {
    // Address bytes and port are unsigned in the texts. The builder takes a signed port, so 40000
    // is passed as -25536 and must come back as "40000", and -1 as "65535".
    const struct {
        std::vector<uint8_t> address;
        int16_t port;
        const char* host;
        const char* port_text;
    } cases[] = {
        {{10, 0, 0, 200}, 8585, "10.0.0.200", "8585"},
        {{127, 0, 0, 1}, static_cast<int16_t>(40000), "127.0.0.1", "40000"},
        {{255, 255, 255, 255}, -1, "255.255.255.255", "65535"},
    };
    for (const auto& c : cases) {
        // One byte comes before the address and is skipped, so the record is 1 + 4 + 2 = 7 bytes
        // long.
        const std::vector<int8_t> bytes = record([&](Packet& p) { p.zeros(1).bytes(c.address).i16(c.port); });
        PacketReader reader(bytes.data(), bytes.size());
        const ServerAddress address = read_server_address(reader);
        EXPECT_EQ(address.host, c.host);
        EXPECT_EQ(address.port, c.port_text);
    }
}

}  // namespace
}  // namespace pq
