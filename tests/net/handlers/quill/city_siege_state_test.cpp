// The monument of the city packet (428 mode 1), the owner-change
// announcement (mode 2) with its chat line, what a map change keeps, and the
// siege damage of the player's hits on the monument.
#include "../../../support/mob_archive.h"
#include "../../../support/stage_handler_fixture.h"

#include "app/game_clock.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "gameplay/combat/attack.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/stage/stage.h"
#include "nxwrite/nx_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Sends opcode 428 packets through the handlers and reads the outcome from the shared
// QuillCityState, the chat and the player's damage numbers. The monument packet fills one group of
// its members and the owner change another, and the cases check that neither disturbs the other.
// Siege damage then combines what the monument packet stored, the alliance's siege level, the hit
// values of a balance file and the time since the last counted hit. Time comes from a fake clock
// that moves just when a case moves it, and town names and balance values come from small archives
// written for the case.
constexpr int32_t SIEGE_TOWN = 100000000;

// A monument body up to and with the hits flag.
Packet siege_monument_head(int32_t owner, int32_t max_hp = 5000) {
    // In order: mode 1, town, owner id, owner name and tag, current and maximum HP, shield
    // seconds, and the flag that the player's hits count. The emblem's two bytes are optional and
    // are appended by the cases that want them.
    Packet p(428);
    p.i8(1).i32(SIEGE_TOWN).i32(owner).str("Ann").str("ANN").i32(1200).i32(max_hp).i32(30).i8(1);
    return p;
}

Packet siege_owner_change(const std::string& tag) {
    // The last two bytes are the emblem's symbol 4 and colour 6, the optional tail of this mode.
    Packet p(428);
    p.i8(2).i32(SIEGE_TOWN).str("Ann").str(tag).i8(4).i8(6);
    return p;
}

int64_t& siege_fake_now() {
    // Returned by reference, so a case moves time with a plain addition and the clock function
    // below sees it at once.
    static int64_t now = 0;
    return now;
}
int64_t siege_fake_clock() { return siege_fake_now(); }

class CitySiegeState : public test::StageHandlerTest {
protected:
    CitySiegeState() {
        // The city state is shared and outlives a case, so it is reset here as well as in the
        // destructor.
        QuillCityState::get().reset();
        siege_fake_now() = 1'000'000;
        GameClock::set_source(siege_fake_clock);
        NxWriter strings;
        strings.root()["Map.img"]["heartland"][std::to_string(SIEGE_TOWN)]["mapName"] = "Heathfell";
        // Beside the mob archive's String.nx, which a case may write while
        // this one is mapped (Windows does not rewrite a mapped file).
        const std::string path = (dir.path() / "TownString.nx").string();
        strings.save(path);
        // The file is kept as a member because nx_string is a node inside it and is read long
        // after this constructor.
        string_file_ = std::make_unique<NxFile>(path);
        nx_string = string_file_->root();
    }
    // The body of a destructor runs before the members go, so nx_etc is emptied while the files it
    // points into are still open. The real clock source is put back too.
    ~CitySiegeState() override {
        QuillCityState::get().reset();
        GameClock::set_source(nullptr);
        test::MobArchive::unmount();
        nx_etc = NxNode();
    }

    static QuillCityState& city() { return QuillCityState::get(); }

    // The monument and announcement members as text, to compare.
    static std::string monument_text() {
        // The byte-sized emblem members are widened with int{}, since a stream would print them as
        // characters.
        const QuillCityState& c = city();
        std::ostringstream out;
        out << c.monument_shown << ' ' << c.monument_town << ' ' << c.owner_id << ' ' << c.owner_name << '|'
            << c.owner_tag << ' ' << c.monument_hp << '/' << c.monument_max_hp << ' ' << c.shield_seconds << ' '
            << c.hits_count << ' ' << int{c.owner_symbol} << ' ' << int{c.owner_colour} << ' '
            << c.steps_since_update << ' ' << c.shown_second << " announce " << c.announce_time_left << ' '
            << int{c.announce_symbol} << ' ' << int{c.announce_colour} << ' ' << c.announce_line.get_text() << '|'
            << c.announce_notice.get_text();
        return out.str();
    }

    // Etc.nx with those balance keys (absent when not given).
    void balance(std::optional<int64_t> gap, const std::vector<std::pair<std::string, int64_t>>& hits) {
        NxWriter etc;
        auto& node = etc.root()["QuillBalance.img"];
        // This key is written in every file, so the balance node exists even when a case gives
        // neither a gap nor hit values.
        node["flaskCap"] = 1;
        if (gap)
            node["cityHitGapMs"] = *gap;
        for (const auto& [child, value] : hits) node["citySiegeHit"][child] = value;
        // The running number gives each call its own file name. Earlier files of the case are
        // still mapped and must not be written over.
        const std::string path = (dir.path() / ("Etc" + std::to_string(etc_files_.size()) + ".nx")).string();
        etc.save(path);
        etc_files_.push_back(std::make_unique<NxFile>(path));
        nx_etc = etc_files_.back()->root();
    }

    // A monument whose hits count, and an alliance of that Siege level.
    void siege_ready(uint8_t level) {
        // The level is set directly after the packet, as the monument body does not carry it. A
        // failed ASSERT leaves just this helper.
        ASSERT_EQ(dispatch(siege_monument_head(13)), "");
        city().siege_level = level;
    }

    std::unique_ptr<NxFile> string_file_;
    std::vector<std::unique_ptr<NxFile>> etc_files_;
};

TEST_F(CitySiegeState, MonumentBlock) {
    // Symbol 3 is kept, but colour 9 is out of range, and the text below shows 5 in its place.
    Packet full = siege_monument_head(13);
    full.i8(3).i8(9);
    EXPECT_EQ(dispatch(full), "");
    // The handler builds the plate's texts for second 0.
    EXPECT_EQ(monument_text(), "1 100000000 13 Ann|ANN 1200/5000 30 1 3 5 0 0 announce 0 0 0 |");
    // The texts on the plate are derived: the town name comes from the string archive, HP gets
    // thousands separators and 30 seconds become 0:30.
    EXPECT_EQ(city().name_text.get_text(), "Heathfell Monument");
    EXPECT_EQ(city().owner_text.get_text(), "[ANN] Ann");
    EXPECT_EQ(city().hp_text.get_text(), "1,200 / 5,000");
    EXPECT_EQ(city().shield_text.get_text(), "Shielded 0:30");
    EXPECT_EQ(city().hits_text.get_text(), "Your hits count");
    EXPECT_TRUE(city().art_loaded);

    struct Case {
        const char* name;
        Packet packet;
        const char* expected;
    };
    // Without a usable colour the expected one agrees with the low three bits of the owner id: 13
    // and -3 both give 5, and 8 gives 0. The largest colour here that is kept is 7. Symbol 17
    // becomes 0, a maximum HP below 1 becomes 1, and a tail of one byte counts as no tail.
    Case cases[] = {
        {"owner -3 without the tail", siege_monument_head(-3), "-3 Ann|ANN 1200/5000 30 1 0 5"},
        {"owner 0 empties the names", std::move(siege_monument_head(0).i8(2).i8(1)), "0 | 1200/5000 30 1 2 1"},
        {"maximum HP 0", std::move(siege_monument_head(8, 0).i8(17).i8(7)), "8 Ann|ANN 1200/1 30 1 0 7"},
        {"maximum HP -9", siege_monument_head(8, -9), "8 Ann|ANN 1200/1 30 1 0 0"},
        {"a one-byte tail", std::move(siege_monument_head(13).i8(4)), "13 Ann|ANN 1200/5000 30 1 0 5"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counters are set to other values first, so the zeros in the expected text prove
        // that the packet restarted them.
        city().steps_since_update = 40;
        city().shown_second = 3;
        EXPECT_EQ(dispatch(c.packet), "");
        EXPECT_EQ(monument_text(), "1 100000000 " + std::string(c.expected) + " 0 0 announce 0 0 0 |");
    }
}

TEST_F(CitySiegeState, CutMonumentOrOwnerChangeChangesNothing) {
    ASSERT_EQ(dispatch(std::move(siege_monument_head(5).i8(1).i8(2))), "");
    const std::string before = monument_text();
    const std::string chat_before = snapshot();
    for (const Packet& packet : {siege_monument_head(9), siege_owner_change("X")}) {
        // The optional tail stops short of the whole packet's end.
        const size_t body = packet.body().size() - 2;
        // Byte 2 is the mode, right after the two opcode bytes. The owner change was built with
        // its two optional bytes, while the monument head was built without them. A cut inside the
        // optional part would be accepted, so the loop has to stay below it.
        const size_t tail = packet.body()[2] == 2 ? 2 : 0;
        for (size_t cut = 1; cut < body - tail; ++cut) {
            SCOPED_TRACE(cut);
            // Every shorter body must report an error and still leave the city state and the chat
            // exactly as they were.
            EXPECT_NE(dispatch(packet, cut).find("Opcode [428] Error:"), std::string::npos);
            EXPECT_EQ(monument_text(), before);
            EXPECT_EQ(snapshot(), chat_before);
        }
    }
}

TEST_F(CitySiegeState, OwnerChangeAnnouncesAndAddsAChatLine) {
    struct Case {
        const char* tag;
        const char* line;
    };
    // The tag is put in brackets when it says something new. An empty tag, or one equal to the
    // name, is left out.
    const Case cases[] = {
        {"Ann", "Ann took Heathfell!"},
        {"", "Ann took Heathfell!"},
        {"TAG", "[TAG] Ann took Heathfell!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // A nearly finished announcement is set up each time, so 6000 below shows that a new owner
        // change restarts the time.
        city().announce_time_left = 12;
        EXPECT_EQ(dispatch(siege_owner_change(c.tag)), "");
        ASSERT_FALSE(chat_lines().empty());
        EXPECT_EQ(chat_lines().back().text, c.line);
        EXPECT_EQ(static_cast<int32_t>(chat_lines().back().type), 4);
        EXPECT_EQ(city().announce_line.get_text(), c.line);
        EXPECT_EQ(city().announce_notice.get_text(), "The Heathfell Monument has a new owner.");
        EXPECT_EQ(city().announce_time_left, 6000);
        EXPECT_EQ(city().announce_symbol, 4);
        EXPECT_EQ(city().announce_colour, 6);
    }
    EXPECT_EQ(city().announce_line.get_font(), Text::BOLD_15);
    EXPECT_EQ(city().announce_line.get_color(), Text::WHITE);
    EXPECT_EQ(city().announce_notice.get_font(), Text::REGULAR_12);
    EXPECT_EQ(city().announce_notice.get_color(), Text::OFF_WHITE);
    // The monument block is not touched.
    EXPECT_FALSE(city().monument_shown);

    // Out-of-range emblems become 0; without the tail both are 0; an unnamed
    // town is "Town" and its id.
    Packet odd(428);
    // Symbol 17 and colour 8 are the out-of-range values. Unlike the monument's colour, this one
    // falls back to plain 0.
    odd.i8(2).i32(200000000).str("Bo").str("").i8(17).i8(8);
    EXPECT_EQ(dispatch(odd), "");
    EXPECT_EQ(chat_lines().back().text, "Bo took Town 200000000!");
    EXPECT_EQ(city().announce_symbol, 0);
    EXPECT_EQ(city().announce_colour, 0);
    EXPECT_EQ(dispatch(std::move(Packet(428).i8(2).i32(SIEGE_TOWN).str("Cy").str("").i8(3))), "");
    // The symbol 3 was sent, but without a colour after it the tail is incomplete, so it is not
    // used.
    EXPECT_EQ(city().announce_symbol, 0);
}

TEST_F(CitySiegeState, OwnerChangeWithoutAChatBar) {
    // The announcement on the city state must not depend on there being a chat bar to print to.
    close_chat_bar();
    EXPECT_EQ(dispatch(siege_owner_change("TAG")), "");
    EXPECT_EQ(city().announce_line.get_text(), "[TAG] Ann took Heathfell!");
    EXPECT_EQ(city().announce_time_left, 6000);
}

TEST_F(CitySiegeState, MapChangeEmptiesTheMonumentKeepsTheAnnouncement) {
    ASSERT_EQ(dispatch(std::move(siege_monument_head(13).i8(3).i8(2))), "");
    ASSERT_EQ(dispatch(siege_owner_change("ANN")), "");
    // These members get values other than their empty ones, so the checks below can tell what the
    // map change clears from what it keeps.
    city().plate_pending = true;
    city().steps_since_update = 70;
    city().siege_level = 2;
    Stage::get().clear();
    // An emptied monument has a maximum HP of 1 and a shown second of -1. The part after
    // "announce" is still what the owner change stored.
    EXPECT_EQ(monument_text(),
              "0 0 0 | 0/1 0 0 0 0 0 -1 announce 6000 4 6 [ANN] Ann took Heathfell!|The Heathfell Monument has a new "
              "owner.");
    EXPECT_FALSE(city().plate_pending);
    // The siege level survives as well, since it belongs to the alliance and not to the monument
    // on the map.
    EXPECT_EQ(city().siege_level, 2);
}

TEST_F(CitySiegeState, SiegeHitsCountOncePerGap) {
    balance(400, {{"0", 11}, {"1", 22}});
    siege_ready(2);
    // Level 2 reads child "1", so the children are numbered one below the level and the hit is
    // worth 22.
    EXPECT_EQ(city().siege_hit_damage(), 22);
    // Within the gap the hit is worth nothing and does not restart it.
    siege_fake_now() += 399;
    EXPECT_EQ(city().siege_hit_damage(), 0);
    // This makes 400 ms since the counted hit, so the next one counts. Had the refused hit at 399
    // ms restarted the gap, it would be worth 0.
    siege_fake_now() += 1;
    EXPECT_EQ(city().siege_hit_damage(), 22);
    siege_fake_now() += 100;
    EXPECT_EQ(city().siege_hit_damage(), 0);

    // No Siege level, or hits that do not count, or no monument: nothing.
    siege_fake_now() += 10'000;
    city().siege_level = 0;
    EXPECT_EQ(city().siege_hit_damage(), 0);
    city().siege_level = 2;
    city().hits_count = false;
    EXPECT_EQ(city().siege_hit_damage(), 0);
    // The packet's hits flag switches counting on again and the level is still 2, so after the
    // clear the monument is the thing that is gone.
    ASSERT_EQ(dispatch(siege_monument_head(13)), "");
    Stage::get().clear();
    EXPECT_EQ(city().siege_hit_damage(), 0);
}

TEST_F(CitySiegeState, SiegeHitGapDefaults) {
    // A gap of 0, a negative one and a missing key must all behave as 400 ms: nothing at 399, a
    // full hit at 400.
    for (const std::optional<int64_t> gap : {std::optional<int64_t>(0), std::optional<int64_t>(-30),
                                            std::optional<int64_t>()}) {
        SCOPED_TRACE(gap ? std::to_string(*gap) : "missing");
        // The clock stands still between rounds, so this reset must also forget the last counted
        // hit. Otherwise the first hit of the next round would be worth 0.
        city().reset();
        balance(gap, {{"0", 7}});
        siege_ready(1);
        EXPECT_EQ(city().siege_hit_damage(), 7);
        siege_fake_now() += 399;
        EXPECT_EQ(city().siege_hit_damage(), 0);
        siege_fake_now() += 1;
        EXPECT_EQ(city().siege_hit_damage(), 7);
    }
}

TEST_F(CitySiegeState, SiegeHitValues) {
    struct Case {
        const char* name;
        uint8_t level;
        std::vector<std::pair<std::string, int64_t>> hits;
        int32_t expected;
    };
    // Levels above 10 read the last child, "9", so level 12 gives 90 and not 80. The two results
    // for a missing child both fit 5 per level plus 5: 10 at level 1 and 55 at level 10. Negative
    // values become 0 and 2^40 is held at the largest 32-bit number.
    const Case cases[] = {
        {"level 3 reads child 2", 3, {{"2", 40}}, 40},
        {"level 12 reads child 9", 12, {{"9", 90}, {"8", 80}}, 90},
        {"missing child at level 10", 10, {}, 55},
        {"missing child at level 1", 1, {{"5", 3}}, 10},
        {"negative child", 4, {{"3", -5}}, 0},
        {"child 2^40", 4, {{"3", int64_t{1} << 40}}, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city().reset();
        balance(400, c.hits);
        siege_ready(c.level);
        EXPECT_EQ(city().siege_hit_damage(), c.expected);
    }
}

TEST_F(CitySiegeState, AnAttackOnTheMonumentTakesTheSiegeHitOnce) {
    test::MobArchive images;
    // The monument needs an image in the archive before a Mob with its id is built below, so it is
    // written and mounted first.
    images.walker(Mob::MONUMENT);
    images.mount(dir.path());
    balance(400, {{"1", 33}});
    siege_ready(2);
    Mob mob(100, Mob::MONUMENT, 0, Mob::STAND, 1, false, 0, Point<int16_t>(0, 0));
    Attack attack;
    // The ordinary range of 100 to 200 cannot produce 33, so that number has to come from the
    // balance value for level 2.
    attack.mindamage = 100;
    attack.maxdamage = 200;
    attack.accuracy = 1000;
    attack.playerlevel = 20;
    // Three hits in one attack share one siege hit: the first line carries it and the other two
    // are 0. The number of lines stays 3.
    attack.hitcount = 3;
    EXPECT_EQ(mob.calculate_damage(attack),
              (std::vector<DamageLine>{DamageLine(33, false), DamageLine(0, false), DamageLine(0, false)}));
    // The next attack within the gap takes nothing.
    EXPECT_EQ(mob.calculate_damage(attack), std::vector<DamageLine>(3, DamageLine(0, false)));
}

}  // namespace
}  // namespace pq
