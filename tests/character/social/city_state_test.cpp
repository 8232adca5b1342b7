// The guild's city data: the town list, the two id sets, who owns the
// current area, its notice in the chat log and the emblem a citizen shows.
#include "character/social/city_state.h"

#include "app/game_clock.h"
#include "character/social/guild_state.h"
#include "features/city/quill_city_state.h"
#include "gameplay/stage/stage.h"
#include "net/packet_error.h"
#include "net/packet_reader.h"
#include "testserver/packet.h"

#include "../../support/stage_handler_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// A map of the first town group: its region is 100000000.
constexpr int32_t CITY_TEST_MAP = 100010000;
// Owner records and the towns' area lists hold this region, not the map id, so tests enter
// CITY_TEST_MAP but pass this value to them.
constexpr int32_t CITY_TEST_REGION = 100000000;

// A fixed time lets a test compare the moment of receipt with an exact number.
int64_t city_test_clock() { return 123456; }

// One town of a mode 4 body.
void put_city_town(Packet& p, int32_t id, const std::string& name, int8_t symbol = 1, int8_t colour = 2,
                   int32_t seconds = 60, std::vector<int32_t> areas = {}) {
    // The order and width of these writes is the layout the reader expects; changing one shifts
    // every field after it.
    p.i32(id).str(name).i8(symbol).i8(colour).i32(500).i32(300).i32(seconds).i8(1);
    p.i8(static_cast<int8_t>(areas.size()));
    for (const int32_t area : areas) p.i32(area);
}

// Guild and city data live in process-wide state, so they are reset both before and after each
// test. The helpers feed packet bodies to the readers directly and set the map and its owner.
class CityState : public test::StageHandlerTest {
protected:
    CityState() {
        reset_city_test_state();
        GameClock::set_source(city_test_clock);
    }
    ~CityState() override {
        // The clock source is global too; without this, later tests would go on reading the fixed
        // time.
        GameClock::set_source(nullptr);
        reset_city_test_state();
    }
    static void reset_city_test_state() {
        guild_reset();
        QuillCityState::get().reset();
    }

    // Reads a body (after the opcode) with one of the city readers.
    template <typename Reader>
    static void read(const Packet& p, Reader reader_function) {
        const std::vector<uint8_t>& body = p.body();
        // The body starts with the two-byte opcode, which the readers do not expect, so both the
        // pointer and the length skip it. A body under two bytes would make the length wrap
        // around.
        PacketReader reader(reinterpret_cast<const int8_t*>(body.data() + 2), body.size() - 2);
        reader_function(reader);
    }
    static void towns(const Packet& p) { read(p, city_set_towns); }

    static void enter_map(int32_t map_id) {
        // Clearing the stage also empties the friendly and citizen id sets, so a test has to read
        // its ids after it enters the map.
        Stage::get().clear();
        Stage::get().load(map_id, 0);
    }
    static void set_owner(int32_t region, int32_t owner, const std::string& name, uint8_t symbol = 3,
                          uint8_t colour = 4) {
        // This replaces the whole owner list with a single record; an owner of 0 stands for an
        // unowned region.
        QuillCityState::get().set_town_owners({TownOwner{TownOwner::TOWN, region, owner, name, symbol, colour}});
    }
    // The lines of the chat bar the UI holds now (the fixture's may have
    // been replaced).
    static std::vector<std::string> chat_texts() {
        // Only notices with " area: " in them are collected, so other chat lines cannot disturb
        // the counts. Without a chat bar the result is empty.
        std::vector<std::string> out;
        if (const auto* chat = UI::get().get_element<UIChatBar>())
            for (const UIChatBar::Line& line : chat->get_lines())
                if (line.type == ChatLineType::NOTICE && line.text.find(" area: ") != std::string::npos)
                    out.push_back(line.text);
        return out;
    }
};

TEST_F(CityState, TheTownTableIsClampedAsItIsStored) {
    struct Case {
        int32_t id;
        int8_t symbol;
        int8_t colour;
        int32_t seconds;
        uint8_t stored_symbol;
        uint8_t stored_colour;
        int32_t stored_seconds;
    };
    // A colour past 7 falls back to the id modulo 8, taken non-negative: 13 gives 5, and -3 gives
    // -3 + 8 = 5. Symbol 16 and colour 7 are the highest values kept, and a symbol past 16 becomes
    // 0.
    const Case cases[] = {
        {13, 20, 9, 40, 0, 5, 40},   // symbol past 16, colour past 7: the id's colour
        {-3, 4, 9, 40, 4, 5, 40},    // a negative id's colour is taken non-negative
        {8, 16, 7, -5, 16, 7, 0},    // seconds never below 0
    };
    for (const Case& c : cases) {
        Packet p(428);
        // The head of the body is the fee, the highest fee, a 16-bit citizen count and an 8-bit
        // town count.
        p.i32(-3).i32(-7).i16(0).i8(1);
        put_city_town(p, c.id, "Oakford", c.symbol, c.colour, c.seconds, {CITY_TEST_REGION});
        towns(p);
        // Each row sends a new packet to the same state, so a size of 1 also shows that the list
        // is replaced and not extended.
        ASSERT_EQ(city_towns().size(), 1u) << c.id;
        const CityTown& town = city_towns()[0];
        EXPECT_EQ(town.symbol, c.stored_symbol) << c.id;
        EXPECT_EQ(town.colour, c.stored_colour) << c.id;
        EXPECT_EQ(town.seconds_to_new_day, c.stored_seconds) << c.id;
        EXPECT_EQ(town.areas, std::vector<int32_t>{CITY_TEST_REGION});
        EXPECT_EQ(city_fee(), 0) << "a negative fee is stored as 0";
        EXPECT_EQ(city_fee_max(), 0);
    }
    EXPECT_TRUE(city_data_received());
    EXPECT_EQ(city_towns_received_at(), 123456);
}

TEST_F(CityState, CountsAreBoundedByTheBytesRead) {
    // Citizen count 3 with one citizen and nothing after it.
    Packet citizens(428);
    citizens.i32(100).i32(5000).i16(3).i32(41).str("Bo").i16(30).i8(1).i64(900);
    // The body ends right after a complete citizen, and even the town count is absent. That is
    // accepted and does not throw; the lists simply hold what was there.
    towns(citizens);
    ASSERT_EQ(city_citizens().size(), 1u);
    EXPECT_TRUE(city_towns().empty());

    // Town count 5 with two towns.
    Packet p(428);
    p.i32(100).i32(5000).i16(1).i32(41).str("Bo").i16(30).i8(1).i64(900);
    p.i8(5);
    put_city_town(p, 1, "Ash");
    put_city_town(p, 2, "Elm");
    towns(p);
    EXPECT_EQ(city_fee(), 100);
    EXPECT_EQ(city_fee_max(), 5000);
    ASSERT_EQ(city_citizens().size(), 1u);
    EXPECT_EQ(city_citizens()[0].paid, 900);
    EXPECT_TRUE(city_citizens()[0].online);
    ASSERT_EQ(city_towns().size(), 2u);
    EXPECT_EQ(city_towns()[1].name, "Elm");
    // Lookups go by id and give null for an unknown one, so the ASSERT stops a test before a null
    // could be used.
    ASSERT_NE(city_find_town(2), nullptr);
    EXPECT_EQ(city_find_town(3), nullptr);
    ASSERT_NE(city_find_citizen(41), nullptr);
}

TEST_F(CityState, ACutSecondTownKeepsTheOldListsAndVersion) {
    Packet first(428);
    first.i32(10).i32(20).i16(0).i8(1);
    put_city_town(first, 1, "Ash");
    towns(first);
    // Taken after the good packet, to show below that a failed one does not count as a change.
    const int64_t stamp = city_state_stamp();

    Packet cut(428);
    cut.i32(99).i32(99).i16(0).i8(2);
    put_city_town(cut, 7, "Fir");
    cut.i32(8).str("Yew").i8(0);  // ends inside the second town
    // Ending inside a record throws, unlike ending between records. Nothing may be stored before
    // the whole body is read: the new fee of 99 and the complete town "Fir" are both discarded.
    EXPECT_THROW(towns(cut), PacketError);
    ASSERT_EQ(city_towns().size(), 1u);
    EXPECT_EQ(city_towns()[0].name, "Ash");
    EXPECT_EQ(city_fee(), 10);
    EXPECT_EQ(city_state_stamp(), stamp);
}

TEST_F(CityState, IdSetsAreReplacedWhole) {
    read(std::move(Packet(428).i16(2).i32(5).i32(6)), city_set_friendly_ids);
    read(std::move(Packet(428).i16(3).i32(7).i32(8)), city_set_citizen_ids);
    EXPECT_TRUE(city_friendly_ids_contains(5));
    EXPECT_TRUE(city_friendly_ids_contains(6));
    EXPECT_TRUE(city_citizen_ids_contains(8)) << "count 3 with two ids keeps two";
    // The set starts with an id of its own, since the call must add to it and not overwrite it.
    std::unordered_set<int32_t> ids{1};
    city_add_friendly_ids(ids);
    EXPECT_EQ(ids, (std::unordered_set<int32_t>{1, 5, 6}));

    // A one-byte body empties a set; id 0 is never friendly.
    read(std::move(Packet(428).i8(1)), city_set_friendly_ids);
    // The body was too short for the 16-bit count; it reads as an empty list and does not throw.
    EXPECT_FALSE(city_friendly_ids_contains(5));
    read(std::move(Packet(428).i16(1).i32(0)), city_set_friendly_ids);
    // The list did contain the id 0, yet the lookup still denies it.
    EXPECT_FALSE(city_friendly_ids_contains(0));

    // Leaving the map empties both.
    Stage::get().clear();
    EXPECT_FALSE(city_citizen_ids_contains(8));
}

TEST_F(CityState, AreaInfoIsRebuiltOnlyOnANewMapOrOwnerList) {
    enter_map(CITY_TEST_MAP);
    set_owner(CITY_TEST_REGION, 77, "Ann");
    // The info is built inside the call and then cached, so each later check calls
    // city_area_info() again.
    const CityAreaInfo& area = city_area_info();
    EXPECT_EQ(area.region, CITY_TEST_REGION);
    EXPECT_EQ(area.owner_id, 77);
    EXPECT_EQ(area.owner_name, "Ann");

    // The list changes without a new version: the cache stands.
    QuillCityState::get().town_owners[0].owner_name = "Bea";
    EXPECT_EQ(city_area_info().owner_name, "Ann");
    // Raising the version by hand is what makes the cache stale; the changed name alone did not.
    ++QuillCityState::get().town_owners_version;
    EXPECT_EQ(city_area_info().owner_name, "Bea");

    // A map outside every region: no owner.
    enter_map(910000000);
    EXPECT_EQ(city_area_info().region, 0);
    EXPECT_EQ(city_area_info().owner_id, 0);
}

TEST_F(CityState, AnOwnerIsAnnouncedOnceAndWaitsForTheChatBar) {
    enter_map(CITY_TEST_MAP);
    const std::string ann_line = "Ann area: Ann members and citizens are safe from each other here.";
    set_owner(CITY_TEST_REGION, 0, "");
    city_update_area_notice();
    // An owner id of 0 gives no line, but the area still counts as handled.
    EXPECT_TRUE(chat_texts().empty()) << "an unowned region records its key silently";

    // With no chat bar the notice has to stay pending: the two updates below may neither create a
    // bar nor mark the owner as announced, or the line would be lost.
    close_chat_bar();
    set_owner(CITY_TEST_REGION, 77, "Ann");
    city_update_area_notice();
    city_update_area_notice();
    EXPECT_EQ(UI::get().get_element<UIChatBar>(), nullptr);

    ui.state().put<UIChatBar>(Point<int16_t>(0, 0));
    city_update_area_notice();
    city_update_area_notice();
    // The first update after the bar appears writes the line and the second adds nothing, so
    // exactly one is expected.
    EXPECT_EQ(chat_texts(), std::vector<std::string>{ann_line});

    // The same owner under a new list: nothing more.
    set_owner(CITY_TEST_REGION, 77, "Ann");
    city_update_area_notice();
    // The decision depends on who owns the area, not on the version of the list, so resending the
    // same owner stays silent.
    EXPECT_EQ(chat_texts().size(), 1u);
}

TEST_F(CityState, ACitizenShowsTheAreaOwnersEmblemOnly) {
    enter_map(CITY_TEST_MAP);
    read(std::move(Packet(428).i16(1).i32(55)), city_set_citizen_ids);
    // 99 lies outside the valid symbols and colours, so the 6 and 2 checked below can only come
    // from the call.
    uint8_t symbol = 99;
    uint8_t colour = 99;
    EXPECT_FALSE(city_emblem_for(55, symbol, colour)) << "the area has no owner";
    set_owner(CITY_TEST_REGION, 77, "Ann", 6, 2);
    // The emblem is the one in the area's owner record; the citizen list only decides whether it
    // is shown.
    EXPECT_TRUE(city_emblem_for(55, symbol, colour));
    EXPECT_EQ(symbol, 6);
    EXPECT_EQ(colour, 2);
    EXPECT_FALSE(city_emblem_for(56, symbol, colour)) << "not a citizen";
    EXPECT_FALSE(city_emblem_for(0, symbol, colour));
}

TEST_F(CityState, ATownOwnsTheAreaOnlyForAPlayerWithoutAGuild) {
    enter_map(CITY_TEST_MAP);
    Packet p(428);
    p.i32(0).i32(0).i16(0).i8(2);
    // Only the first town lists the region. While no owner record exists, that list alone decides.
    put_city_town(p, 21, "Ash", 1, 2, 60, {CITY_TEST_REGION});
    put_city_town(p, 22, "Elm", 1, 2, 60, {});
    towns(p);
    EXPECT_TRUE(city_town_owns_area(21)) << "its own area list";
    EXPECT_FALSE(city_town_owns_area(22));
    EXPECT_FALSE(city_town_owns_area(0));
    EXPECT_FALSE(city_town_owns_area(23)) << "not a citizenship";

    // The owner record beats the area list.
    set_owner(CITY_TEST_REGION, 22, "Elm");
    EXPECT_FALSE(city_town_owns_area(21));
    // Town 22 has no areas of its own and still counts as owner, because its id matches the
    // record.
    EXPECT_TRUE(city_town_owns_area(22));

    // The owner record is unchanged; joining a guild is enough to turn the answer to false.
    guild_set(9, "Oak", 0);
    EXPECT_FALSE(city_town_owns_area(22)) << "in a guild";
}

TEST_F(CityState, CitizenshipsTextNamesUpToThreeTowns) {
    struct Case {
        std::vector<std::string> names;
        const char* text;
        const char* warning;
    };
    // Up to three names are written out. With more, two are named and the rest counted: five towns
    // give "Ash, Elm" and 5 - 2 = 3 more. No towns means no warning either.
    const Case cases[] = {
        {{}, "", ""},
        {{"Ash"}, "Ash", "Joining will end your citizenship of Ash."},
        {{"Ash", "Elm", "Fir"}, "Ash, Elm, Fir", "Joining will end your citizenship of Ash, Elm, Fir."},
        {{"Ash", "Elm", "Fir", "Oak", "Yew"}, "Ash, Elm and 3 more",
         "Joining will end your citizenship of Ash, Elm and 3 more."},
    };
    for (const Case& c : cases) {
        Packet p(428);
        p.i32(0).i32(0).i16(0).i8(static_cast<int8_t>(c.names.size()));
        int32_t id = 1;
        // The ids rise in packet order, and the text must keep that order.
        for (const std::string& name : c.names) put_city_town(p, id++, name);
        towns(p);
        EXPECT_EQ(city_citizenships_text(), c.text);
        EXPECT_EQ(guild_join_warning_text(), c.warning);
    }
}

TEST_F(CityState, ClearingTheGuildEmptiesTheAllianceBlock) {
    QuillCityState& city = QuillCityState::get();
    city.alliance_known = true;
    city.alliance_gold = 500;
    city.depositors = {{"Ann", 500}};
    city.held_towns = {5};
    city.emblem_symbol = 4;
    city.emblem_colour = 3;
    city.has_emblem = true;
    city.emblem_price = 20;
    guild_set(9, "Oak", 0);
    // The guild getters read the emblem from the city state filled in above.
    EXPECT_EQ(guild_emblem_symbol(), 4);
    EXPECT_EQ(guild_emblem_colour(), 3);
    // Read after guild_set, so the difference below counts the clearing alone, which must raise
    // the version by exactly one.
    const int32_t version = city.alliance_version;
    guild_clear();
    EXPECT_FALSE(city.alliance_known);
    EXPECT_EQ(city.alliance_gold, 0);
    EXPECT_TRUE(city.depositors.empty());
    EXPECT_TRUE(city.held_towns.empty());
    EXPECT_EQ(city.emblem_symbol, 0);
    EXPECT_FALSE(city.has_emblem);
    EXPECT_EQ(city.emblem_price, 0);
    EXPECT_EQ(city.alliance_version, version + 1);

    // guild_reset also forgets the city data.
    Packet p(428);
    p.i32(0).i32(0).i16(0).i8(1);
    put_city_town(p, 1, "Ash");
    towns(p);
    guild_reset();
    // Resetting goes further than guild_clear, which is checked above for the guild's own block.
    EXPECT_FALSE(city_data_received());
    EXPECT_TRUE(city_towns().empty());
}

}  // namespace
}  // namespace pq
