// The outposts packet (424): the outposts of the map with their owners,
// bonuses and capture progress, the label texts, who enjoys the bonus (a
// member of the holding alliance, or half of it for a citizen of its city),
// and the room the bonus pill takes from the quest tracker.
#include "../../../support/map_ground_archive.h"
#include "../../../support/stage_handler_fixture.h"

#include "character/social/city_state.h"
#include "character/social/guild_state.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "features/outposts/outpost_display.h"
#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"
#include "ui/windows/quest/ui_quest_tracker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// One record of an outpost packet.
struct OutpostFields {
    // The defaults describe a free outpost that nobody is taking, so a test sets only the fields
    // it is about.
    int32_t id = 1;
    int16_t x = 300;
    int16_t y = 200;
    int16_t radius = 60;
    // Owner 0 means that nobody holds the outpost.
    int32_t owner = 0;
    std::string owner_name;
    int32_t capturer = 0;
    std::string capturer_name;
    // The count bytes are signed here but read as unsigned, so 200 has to be written as -56.
    int8_t held = 0;
    int8_t needed = 10;
    int8_t state = 0;
    int8_t reset = 0;
    int8_t exp = 20;
    int8_t drops = 10;
};

// The calls follow the order of the fields on the wire, so moving one shifts all that come after
// it. With both names empty a record takes 28 bytes, as a string is two length bytes and its text.
Packet outposts_packet(const std::vector<OutpostFields>& records) {
    Packet p(424);
    p.i8(static_cast<int8_t>(records.size()));
    for (const OutpostFields& r : records)
        p.i32(r.id)
            .i16(r.x)
            .i16(r.y)
            .i16(r.radius)
            .i32(r.owner)
            .str(r.owner_name)
            .i32(r.capturer)
            .str(r.capturer_name)
            .i8(r.held)
            .i8(r.needed)
            .i8(r.state)
            .i8(r.reset)
            .i8(r.exp)
            .i8(r.drops);
    return p;
}

// Owner 0 with an empty name gives a free record, which several tests use as the second outpost.
OutpostFields held_by(int32_t owner, const std::string& name, int32_t id = 1) {
    OutpostFields f;
    f.id = id;
    f.owner = owner;
    f.owner_name = name;
    return f;
}

// A map of the first town group: its region is 100000000.
constexpr int32_t OUTPOST_TEST_MAP = 100010000;
constexpr int32_t OUTPOST_TEST_REGION = 100000000;

// The bonus depends on three globals: the outposts, the player's guild and the city state. All are
// cleared around a test, because a guild or citizenship left behind would turn a bonus on.
class Outposts : public test::StageHandlerTest {
protected:
    Outposts() {
        reset_outpost_test_state();
        // The flags: two frames of 16 ms each, so two steps move a flag on.
        NxWriter ui;
        auto& flag = ui.root()["UIWindow2.img"]["QuillOutpost"]["flag"];
        for (const char* look : {"free", "held"}) {
            for (const char* frame : {"0", "1"}) {
                flag[look][frame] = NxPixels::solid(8, 8, 1, 2, 3);
                flag[look][frame]["delay"] = 16;
            }
        }
        nx_ui = archives.open(ui, "UI.nx");
    }
    ~Outposts() override {
        // This body runs before the member archives is destroyed, so nx_ui lets go of its node
        // while the archive behind it still exists.
        nx_ui = NxNode();
        reset_outpost_test_state();
    }
    static void reset_outpost_test_state() {
        outpost_display().reset();
        guild_reset();
        QuillCityState::get().reset();
    }
    static const std::vector<OutpostRecord>& list() { return outpost_display().outposts; }
    static void step(int count = 1) {
        for (int i = 0; i < count; ++i)
            outpost_display().update();
    }

    // Holds the generated archive for as long as nx_ui points into it.
    test::GeneratedArchives archives;
};

TEST_F(Outposts, TheOwnAllianceGetsTheWholeBonus) {
    // The guild is set before the packet, so the bonus is already decided when the packet is
    // handled and no step is needed.
    guild_set(900, "Heathguard", 0);
    EXPECT_EQ(dispatch(outposts_packet({held_by(900, "Heathguard")})), "");
    ASSERT_EQ(list().size(), 1u);
    // Use the reference only until the next packet, which can reorder or empty the list.
    const OutpostRecord& outpost = list()[0];
    EXPECT_TRUE(outpost.bonus_applies);
    EXPECT_EQ(outpost.owner_text.get_text(), "[Heathguard]");
    EXPECT_EQ(outpost.owner_text.get_color(), Text::ORANGE);
    EXPECT_EQ(outpost.bonus_text.get_text(), "+20% EXP, +10% drops");
    EXPECT_EQ(outpost.hud_text.get_text(), "Outpost: +20% EXP, +10% drops");
    EXPECT_EQ(outpost.position, (Point<int16_t>(300, 200)));
    EXPECT_EQ(outpost.radius, 60);
}

TEST_F(Outposts, OthersAndFreeOutpostsShowTheFullValuesWithoutTheBonus) {
    // The player is in a guild, but in one that holds neither outpost.
    guild_set(901, "Ashfall", 0);
    OutpostFields free_one;
    free_one.id = 2;
    // A name sent along with owner 0 must be dropped, both from the label and from the record.
    free_one.owner_name = "sent anyway";
    EXPECT_EQ(dispatch(outposts_packet({held_by(900, "Heathguard"), free_one})), "");
    ASSERT_EQ(list().size(), 2u);
    for (const OutpostRecord& outpost : list()) {
        EXPECT_FALSE(outpost.bonus_applies) << outpost.id;
        EXPECT_EQ(outpost.bonus_text.get_text(), "+20% EXP, +10% drops");
    }
    EXPECT_EQ(list()[1].owner_text.get_text(), "Free");
    EXPECT_EQ(list()[1].owner_text.get_color(), Text::OFF_WHITE);
    EXPECT_EQ(list()[1].owner_name, "") << "a free outpost has no owner's name";
}

TEST_F(Outposts, CaptureTexts) {
    struct Case {
        int8_t state;
        std::string line;
        Text::Color colour;
    };
    // State 9 is unknown and gets the text and colour of state 1. Only state 3 shows the reset
    // seconds.
    for (const Case& c :
         {Case{1, "Taking the outpost", Text::OFF_WHITE}, Case{2, "Paused: enemy at the flag", Text::YELLOW},
          Case{3, "Nobody here: resets in 12 s", Text::YELLOW}, Case{9, "Taking the outpost", Text::OFF_WHITE}}) {
        OutpostFields f = held_by(900, "Heathguard");
        f.capturer = 77;
        f.capturer_name = "Ashfall";
        f.held = 4;
        f.state = c.state;
        f.reset = 12;
        EXPECT_EQ(dispatch(outposts_packet({f})), "");
        ASSERT_EQ(list().size(), 1u);
        EXPECT_EQ(list()[0].state_text.get_text(), c.line) << int{c.state};
        EXPECT_EQ(list()[0].state_text.get_color(), c.colour) << int{c.state};
        // The progress line is the same in all four states: the capturer's name, two blanks, then
        // the held and needed seconds.
        EXPECT_EQ(list()[0].progress_text.get_text(), "Ashfall  4/10 s");
    }
}

TEST_F(Outposts, ValuesOfTheWire) {
    // Needed 0 becomes 1, so progress never divides by 0; unsigned bytes
    // stay unsigned; a capturer's name goes with a capturer id of 0.
    OutpostFields f;
    f.needed = 0;
    f.held = -56;  // 200
    f.exp = -1;    // 255
    f.capturer_name = "ghost";
    EXPECT_EQ(dispatch(outposts_packet({f})), "");
    ASSERT_EQ(list().size(), 1u);
    EXPECT_EQ(list()[0].needed_seconds, 1);
    EXPECT_EQ(list()[0].held_seconds, 200);
    EXPECT_EQ(list()[0].exp_bonus, 255);
    EXPECT_EQ(list()[0].capturer_name, "");
    // The dropped name leaves only its two blanks. The held seconds are not limited to the needed
    // ones, hence 200 of 1.
    EXPECT_EQ(list()[0].progress_text.get_text(), "  200/1 s");
}

TEST_F(Outposts, AnEmptyListAndACutListAndAMapChange) {
    const Packet two = outposts_packet({held_by(900, "Heathguard", 1), held_by(0, "", 2)});
    EXPECT_EQ(dispatch(two), "");
    ASSERT_EQ(list().size(), 2u);

    // Every cut inside the records fails and keeps the outposts drawn.
    const size_t whole = two.body().size() - 2;
    // The body is 67 bytes: the count, 38 for the first record with its ten-letter name and 28 for
    // the second. The cuts lose the count, stop right after it, stop after the first id, fall
    // inside the first record at 33 and miss just the last byte at 66.
    for (const size_t cut : {size_t{0}, size_t{1}, size_t{5}, whole / 2, whole - 1}) {
        EXPECT_NE(dispatch(two, cut).find("Opcode [424] Error:"), std::string::npos) << cut;
        // At the last cut the first record was complete, and still it does not replace the old
        // list.
        EXPECT_EQ(list().size(), 2u) << cut;
    }

    // A count of 0 is a valid packet, unlike a body in which the count is missing.
    EXPECT_EQ(dispatch(outposts_packet({})), "");
    EXPECT_TRUE(list().empty());

    EXPECT_EQ(dispatch(two), "");
    Stage::get().clear();
    EXPECT_TRUE(list().empty()) << "a map change empties the list";
}

// The bonus is worked out again in the display's update(), so a change of guild needs no new
// packet to take effect, only a step.
TEST_F(Outposts, JoiningTheOwningGuildTurnsTheBonusOnAtTheNextStep) {
    EXPECT_EQ(dispatch(outposts_packet({held_by(900, "Heathguard")})), "");
    step();
    EXPECT_FALSE(list()[0].bonus_applies);
    guild_set(900, "Heathguard", 0);
    EXPECT_FALSE(list()[0].bonus_applies) << "no packet and no step yet";
    step();
    EXPECT_TRUE(list()[0].bonus_applies);
    guild_reset();
    step();
    EXPECT_FALSE(list()[0].bonus_applies) << "leaving turns it off";
}

TEST_F(Outposts, FlagAndPulseSurviveAPacketWhileIdAndOwnedStateStay) {
    EXPECT_EQ(dispatch(outposts_packet({held_by(900, "Heathguard", 1), held_by(0, "", 2)})), "");
    // Two steps use up the 16 ms of frame 0. The third is counted as a pulse but is too short to
    // end frame 1.
    step(3);
    ASSERT_EQ(list()[0].flag.get_frame(), 1) << "the flag moved on";
    ASSERT_EQ(list()[0].pulse_steps, 3);
    ASSERT_EQ(list()[0].steps_since_update, 3);

    // Same ids and owned states, another owner and order: both kept.
    EXPECT_EQ(dispatch(outposts_packet({held_by(0, "", 2), held_by(901, "Ashfall", 1)})), "");
    ASSERT_EQ(list().size(), 2u);
    // Records are matched by id and not by place: outpost 1 moved from first to second and took
    // its flag and pulse along. Its owner changed from 900 to 901, but it is held both times.
    EXPECT_EQ(list()[1].id, 1);
    EXPECT_EQ(list()[1].flag.get_frame(), 1);
    EXPECT_EQ(list()[1].pulse_steps, 3);
    EXPECT_EQ(list()[1].steps_since_update, 0) << "the packet's own clock starts again";
    EXPECT_EQ(list()[0].pulse_steps, 3);

    // Outpost 1 is free now, 2 is held: both start again from the other art.
    EXPECT_EQ(dispatch(outposts_packet({held_by(900, "Heathguard", 2), held_by(0, "", 1)})), "");
    // No step has run since the packet, so the zeros come from the packet itself.
    for (const OutpostRecord& outpost : list()) {
        EXPECT_EQ(outpost.flag.get_frame(), 0) << outpost.id;
        EXPECT_EQ(outpost.pulse_steps, 0) << outpost.id;
    }
}

TEST_F(Outposts, TheBonusPillPushesTheQuestTrackerDown) {
    UIQuestTracker* tracker = ui.state().put<UIQuestTracker>();
    ASSERT_NE(tracker, nullptr);
    // The tracker takes its place in its own update(), so one must follow a packet before the
    // position is read.
    tracker->update();
    EXPECT_EQ(tracker->get_position().y(), 62);

    guild_set(900, "Heathguard", 0);
    // The outpost with the bonus is the second in the list, so the pill does not depend on the
    // first record. It moves the tracker down by 26, from 62 to 88.
    EXPECT_EQ(dispatch(outposts_packet({held_by(0, "", 1), held_by(900, "Heathguard", 2)})), "");
    tracker->update();
    EXPECT_EQ(tracker->get_position().y(), 88);

    EXPECT_EQ(dispatch(outposts_packet({held_by(0, "", 1)})), "");
    tracker->update();
    EXPECT_EQ(tracker->get_position().y(), 62);
}

TEST_F(Outposts, ACitizenInNoGuildGetsHalfInTheOwnersRegion) {
    Stage::get().clear();
    // The map must be loaded before the packets, because a citizen's share depends on the region
    // the player is in. The fixture has already cleared the guild.
    Stage::get().load(OUTPOST_TEST_MAP, 0);
    // The town list: a citizenship of alliance 900's city, whose regions
    // hold this map.
    Packet towns(428);
    towns.i32(0).i32(0).i16(0).i8(1);
    // Alliance 900 and the region at the end are what tie this city to the map loaded above.
    towns.i32(900).str("Heathguard").i8(1).i8(2).i32(500).i32(300).i32(60).i8(1).i8(1).i32(OUTPOST_TEST_REGION);
    const std::vector<uint8_t>& body = towns.body();
    // The body begins with the two opcode bytes, so the reader starts after them and gets two
    // bytes less. It is handed a raw pointer, so the packet has to stay alive while it reads.
    PacketReader reader(reinterpret_cast<const int8_t*>(body.data() + 2), body.size() - 2);
    city_set_towns(reader);

    struct Case {
        int8_t exp;
        int8_t drops;
        std::string bonus;
    };
    // Halves are rounded down: 15 gives 7 and 11 gives 5.
    for (const Case& c :
         {Case{20, 10, "+10% EXP, +5% drops (citizen)"}, Case{15, 11, "+7% EXP, +5% drops (citizen)"}}) {
        OutpostFields f = held_by(900, "Heathguard");
        f.exp = c.exp;
        f.drops = c.drops;
        EXPECT_EQ(dispatch(outposts_packet({f})), "");
        ASSERT_EQ(list().size(), 1u);
        EXPECT_TRUE(list()[0].bonus_applies);
        EXPECT_EQ(list()[0].bonus_text.get_text(), c.bonus);
        EXPECT_EQ(list()[0].hud_text.get_text(), "Outpost: " + c.bonus);
    }

    // Another alliance's outpost gives a citizen nothing.
    EXPECT_EQ(dispatch(outposts_packet({held_by(901, "Ashfall")})), "");
    EXPECT_FALSE(list()[0].bonus_applies);
    // Without a share the text goes back to the full values and loses its "(citizen)" ending.
    EXPECT_EQ(list()[0].bonus_text.get_text(), "+20% EXP, +10% drops");

    // A new town-owner list that gives the region to another alliance takes
    // the bonus away at the next step.
    EXPECT_EQ(dispatch(outposts_packet({held_by(900, "Heathguard")})), "");
    step();
    ASSERT_TRUE(list()[0].bonus_applies);
    // The outpost still belongs to 900 and the citizenship is not touched. Only the region's owner
    // changes, which is enough to end the share.
    QuillCityState::get().set_town_owners({TownOwner{TownOwner::TOWN, OUTPOST_TEST_REGION, 901, "Ashfall", 0, 0}});
    step();
    EXPECT_FALSE(list()[0].bonus_applies);
}

}  // namespace
}  // namespace pq
