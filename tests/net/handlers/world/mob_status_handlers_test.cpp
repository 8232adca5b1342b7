// Monster statuses, HP gauges and deaths on the server's word.
#include "world_fixture.h"

#include "net/handlers/world/apply_monster_status_handler.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pq {
namespace {

using testserver::Packet;

// Writes the part shared by putting statuses on (242) and taking them off (243). For 242 the
// caller appends one entry for each set mask bit; 243 ends after the masks.
Packet status(uint16_t opcode, int32_t oid, int32_t mask_a, int32_t mask_b) {
    Packet packet(opcode);
    packet.i32(oid).zeros(8).i32(mask_a).i32(mask_b);
    return packet;
}

class MobStatusHandlers : public test::WorldHandlerTest {
protected:
    // Each test starts with monster 5 on the map and the kill log switched off. The step after the
    // spawn comes before any test looks the monster up.
    MobStatusHandlers() {
        unsetenv("LARKSPIRE_AUTOPLAY_LOG");
        Packet spawn(236);
        spawn.i32(5).i8(0).i32(100100).zeros(16).point(0, 0).i8(2).zeros(2).i16(1).i8(0).i8(0).zeros(4);
        dispatch(spawn);
        step();
    }
    // The environment belongs to the whole process, so the variable one test sets is removed again
    // for the next.
    ~MobStatusHandlers() override { unsetenv("LARKSPIRE_AUTOPLAY_LOG"); }
};

TEST_F(MobStatusHandlers, EntriesFollowTheMaskBitsInOrder) {
    Packet packet(242);
    packet.i16(11).i32(2001).i16(30).i16(12).i32(2002).i16(40).i16(13).i32(2003).i16(50);
    const test::Body body(packet);
    PacketReader reader = body.reader();
    // Entries carry no bit of their own; their position decides it. Mask 0x81 gives 0x1 and 0x80,
    // lowest first, and then the second mask gives 0x4, which therefore comes last although it is
    // smaller than 0x80.
    const std::vector<MobStatusEntry> entries = read_mob_status_entries(reader, 0x81, 0x4);
    EXPECT_FALSE(reader.available());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].bit, 0x1);
    EXPECT_EQ(entries[0].value, 11);
    EXPECT_EQ(entries[0].skill, 2001);
    EXPECT_EQ(entries[0].duration, 30);
    EXPECT_EQ(entries[1].bit, 0x80);
    EXPECT_EQ(entries[1].skill, 2002);
    EXPECT_EQ(entries[2].bit, 0x4);
    EXPECT_EQ(entries[2].duration, 50);

    // A new reader over the same bytes: with both masks 0 nothing may be consumed, even though
    // entries are there.
    PacketReader none = body.reader();
    EXPECT_TRUE(read_mob_status_entries(none, 0, 0).empty());
    EXPECT_EQ(none.position(), 0u);

    // Bit 31 is a bit like the others.
    const test::Body high(std::move(Packet(242).i16(1).i32(2).i16(3)));
    PacketReader high_reader = high.reader();
    // As a signed number this mask is negative, so a loop that ran only while the mask is above
    // zero would miss its one entry.
    EXPECT_EQ(read_mob_status_entries(high_reader, 0, INT32_MIN).at(0).bit, INT32_MIN);
}

// 0x80 goes on through the first mask and 0x100 through the second; they come off with the masks
// swapped. A bit thus means the same status in either mask.
TEST_F(MobStatusHandlers, StatusesGoOnAndComeOffByEitherMask) {
    EXPECT_EQ(dispatch(std::move(status(242, 5, 0x80, 0x100).i16(1).i32(2001).i16(30).i16(1).i32(2002).i16(30))),
              "");
    EXPECT_TRUE(mob(5)->is_frozen());
    EXPECT_TRUE(mob(5)->is_stunned());
    EXPECT_TRUE(mob(5)->has_status(0x80));

    EXPECT_EQ(dispatch(status(243, 5, 0x100, 0x80)), "");
    EXPECT_FALSE(mob(5)->is_frozen());
    EXPECT_FALSE(mob(5)->is_stunned());

    // Both masks 0: an empty list.
    EXPECT_EQ(dispatch(status(242, 5, 0, 0)), "");
    // Unknown oids are ignored.
    EXPECT_EQ(dispatch(std::move(status(242, 77, 0x80, 0).i16(1).i32(2001).i16(30))), "");
    EXPECT_EQ(dispatch(status(243, 77, 0x80, 0)), "");
}

TEST_F(MobStatusHandlers, TheHpGaugeClampsItsPercent) {
    // 200 does not fit a signed byte and arrives as -56, so it is clamped to 0 and not to 100.
    const struct {
        int8_t sent;
        int8_t shown;
    } cases[] = {{50, 50}, {100, 100}, {static_cast<int8_t>(200), 0}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(dispatch(Packet(250).i32(5).i8(c.sent)), "");
        // The bar is shown even when the percentage is 0.
        EXPECT_TRUE(mob(5)->is_hp_bar_visible());
        EXPECT_EQ(mob(5)->get_hp_percent(), c.shown) << int{c.sent};
    }
    EXPECT_EQ(dispatch(Packet(250).i32(77).i8(50)), "");
}

TEST_F(MobStatusHandlers, AKillWritesOneLogLineOnlyWithTheAutoPlayLog) {
    EXPECT_EQ(dispatch(Packet(237).i32(5).i8(1)), "");
    reset_mobs_log();
    EXPECT_FALSE(std::filesystem::exists("mobs.log"));
    step();
    // The death may be under way or already finished after one step, so a missing, dying or
    // inactive monster is accepted.
    EXPECT_TRUE(mob(5) == nullptr || mob(5)->is_dying() || !mob(5)->is_active());

    setenv("LARKSPIRE_AUTOPLAY_LOG", "1", 1);
    // The log is reset after the variable is set, and once more after the kill, before the file is
    // read.
    reset_mobs_log();
    // No monster 6 was spawned, yet its kill is logged: the line depends on the packet, not on the
    // map.
    EXPECT_EQ(dispatch(Packet(237).i32(6).i8(2)), "");
    reset_mobs_log();
    std::ifstream log("mobs.log");
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(log, line))
        lines.push_back(line);
    EXPECT_EQ(lines, std::vector<std::string>{"kill oid 6 animation 2"});
}

TEST_F(MobStatusHandlers, CutPacketsApplyNothing) {
    // The masks have three bits and so call for three entries. When the cut falls in the last, the
    // first two are complete, and still neither may be applied.
    expect_cuts_change_nothing(std::move(status(242, 5, 0x81, 0x100)
                                             .i16(1).i32(2001).i16(30).i16(1).i32(2002).i16(30).i16(1).i32(3).i16(4)));
    EXPECT_FALSE(mob(5)->has_status(0x1));
    EXPECT_FALSE(mob(5)->has_status(0x80));
    expect_cuts_change_nothing(status(243, 5, 0x80, 0));
    expect_cuts_change_nothing(Packet(250).i32(5).i8(40));
    expect_cuts_change_nothing(Packet(237).i32(5).i8(1));
}

}  // namespace
}  // namespace pq
