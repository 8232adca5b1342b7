// The city packet (428): the alliance block and the town-owner list kept in
// the city state, the guild mark it sets, and the bodies it hands to the
// guild's city data.
#include "../../../support/stage_handler_fixture.h"

#include "character/social/city_state.h"
#include "character/social/guild_state.h"
#include "features/city/quill_city_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace pq {
namespace {

using testserver::Packet;

// Mode 0 up to and with its depositors: gold, level, price, one depositor.
Packet city_alliance_head() {
    Packet p(428);
    p.i8(0).i64(5000).i8(2).i64(9000).i8(1).str("Ann").i64(300);
    return p;
}

class CityPacket : public test::StageHandlerTest {
protected:
    CityPacket() { reset_city_packet_state(); }
    ~CityPacket() override { reset_city_packet_state(); }
    static void reset_city_packet_state() {
        guild_reset();
        QuillCityState::get().reset();
    }

    // The city state and the guild's city data as text, to compare.
    static std::string city_text() {
        const QuillCityState& c = QuillCityState::get();
        std::ostringstream out;
        out << c.alliance_known << ' ' << c.alliance_gold << ' ' << int{c.siege_level} << ' ' << c.next_level_price
            << " d" << c.depositors.size() << " t" << c.held_towns.size() << ' ' << int{c.emblem_symbol} << ' '
            << int{c.emblem_colour} << ' ' << c.has_emblem << ' ' << c.emblem_price << " v" << c.alliance_version
            << " o" << c.town_owners.size() << " v" << c.town_owners_version << " s" << city_state_stamp() << " f"
            << city_friendly_ids_contains(5) << city_citizen_ids_contains(5) << " towns" << city_towns().size();
        return out.str();
    }
    // Every cut of the packet at those lengths after the opcode fails and
    // leaves the city data as they were.
    void expect_cuts_keep_the_city(const Packet& packet, std::initializer_list<size_t> cuts) {
        const std::string before = city_text();
        for (const size_t cut : cuts) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            EXPECT_NE(dispatch(packet, cut).find("Opcode [428] Error:"), std::string::npos);
            EXPECT_EQ(city_text(), before);
        }
    }
};

TEST_F(CityPacket, AllianceBlockWithoutTheOptionalTail) {
    EXPECT_EQ(dispatch(city_alliance_head()), "");
    const QuillCityState& city = QuillCityState::get();
    EXPECT_TRUE(city.alliance_known);
    EXPECT_EQ(city.alliance_gold, 5000);
    EXPECT_EQ(city.siege_level, 2);
    EXPECT_EQ(city.next_level_price, 9000);
    ASSERT_EQ(city.depositors.size(), 1u);
    EXPECT_EQ(city.depositors[0].name, "Ann");
    EXPECT_EQ(city.depositors[0].gold, 300);
    EXPECT_TRUE(city.held_towns.empty());
    EXPECT_EQ(city.emblem_symbol, 0);
    EXPECT_FALSE(city.has_emblem);
    EXPECT_EQ(city.emblem_price, 0);
    EXPECT_EQ(city.alliance_version, 1);

    // m = 3 with 6 bytes left: one town, and 2 bytes too few for the emblem.
    Packet towns = city_alliance_head();
    towns.i8(3).i32(100000000).i8(4).i8(5);
    EXPECT_EQ(dispatch(towns), "");
    EXPECT_EQ(city.held_towns, std::vector<int32_t>{100000000});
    EXPECT_EQ(city.emblem_symbol, 0);
    EXPECT_EQ(city.alliance_version, 2);

    // The whole tail, values out of range clamped.
    Packet whole = city_alliance_head();
    whole.i8(0).i8(20).i8(9).i8(2).i64(777);
    EXPECT_EQ(dispatch(whole), "");
    EXPECT_EQ(city.emblem_symbol, 0);
    EXPECT_EQ(city.emblem_colour, 0);
    EXPECT_TRUE(city.has_emblem);
    EXPECT_EQ(city.emblem_price, 777);
}

TEST_F(CityPacket, ACutDepositorStoresNothing) {
    Packet p(428);
    p.i8(0).i64(5000).i8(2).i64(9000).i8(2).str("Ann").i64(300).str("Bo").i32(1);
    EXPECT_NE(dispatch(p), "");
    EXPECT_FALSE(QuillCityState::get().alliance_known);
    EXPECT_EQ(QuillCityState::get().alliance_version, 0);
}

TEST_F(CityPacket, InAGuildTheAllianceBlockSetsTheGuildMark) {
    // Without a guild nothing is drawn under the player's name.
    Packet emblem = city_alliance_head();
    emblem.i8(0).i8(6).i8(3).i8(1);
    dispatch(emblem);
    EXPECT_EQ(player().get_guild_tag().get_mark(), (GuildTag::Mark{0, 0, 0, 0}));

    guild_set(13, "Oak", 0);
    dispatch(emblem);
    EXPECT_EQ(player().get_guild_tag().get_mark(), (GuildTag::Mark{1, 0, 6, 3}));
    // No symbol: the colour of the guild id, 13 mod 8.
    Packet plain = city_alliance_head();
    plain.i8(0).i8(0).i8(3).i8(0);
    dispatch(plain);
    EXPECT_EQ(player().get_guild_tag().get_mark(), (GuildTag::Mark{0, 0, 0, 5}));
}

TEST_F(CityPacket, TownOwnerListClampsAndEmptiesUnownedRecords) {
    Packet p(428);
    p.i8(3).i8(2);
    p.i8(0).i32(100000000).i32(0).str("Ghost").i8(5).i8(2);
    p.i8(1).i32(100010000).i32(13).str("Ann").i8(20).i8(9);
    EXPECT_EQ(dispatch(p), "");
    const QuillCityState& city = QuillCityState::get();
    ASSERT_EQ(city.town_owners.size(), 2u);
    EXPECT_EQ(city.town_owners[0].kind, 0);
    EXPECT_EQ(city.town_owners[0].region_id, 100000000);
    EXPECT_EQ(city.town_owners[0].owner_name, "");
    EXPECT_EQ(city.town_owners[0].symbol, 0);
    EXPECT_EQ(city.town_owners[1].owner_name, "Ann");
    EXPECT_EQ(city.town_owners[1].symbol, 0);
    EXPECT_EQ(city.town_owners[1].colour, 5);
    EXPECT_EQ(city.town_owners_version, 1);
}

TEST_F(CityPacket, OtherModesReadNothing) {
    const std::string before = city_text();
    EXPECT_EQ(dispatch(std::move(Packet(428).i8(7))), "");
    EXPECT_EQ(dispatch(std::move(Packet(428).i8(7).i32(1).i32(2))), "");
    EXPECT_EQ(city_text(), before);
}

TEST_F(CityPacket, ModesFourFiveAndNineReachTheCityData) {
    Packet towns(428);
    towns.i8(4).i32(50).i32(1000).i16(0).i8(1);
    towns.i32(9).str("Ash").i8(1).i8(2).i32(500).i32(300).i32(60).i8(1).i8(0);
    EXPECT_EQ(dispatch(towns), "");
    EXPECT_EQ(city_fee(), 50);
    ASSERT_EQ(city_towns().size(), 1u);
    EXPECT_EQ(city_towns()[0].name, "Ash");
    EXPECT_EQ(dispatch(std::move(Packet(428).i8(5).i16(1).i32(5))), "");
    EXPECT_TRUE(city_friendly_ids_contains(5));
    EXPECT_EQ(dispatch(std::move(Packet(428).i8(9).i16(2).i32(5).i32(6))), "");
    EXPECT_TRUE(city_citizen_ids_contains(6));
}

TEST_F(CityPacket, CutCopiesChangeNothing) {
    Packet alliance = city_alliance_head();
    alliance.i8(1).i32(100000000).i8(4).i8(5).i8(1).i64(10);
    // Inside the gold, the level, the price, the count, the name, the amount.
    expect_cuts_keep_the_city(alliance, {0, 1, 5, 9, 12, 17, 18, 21, 25});

    Packet owners(428);
    owners.i8(3).i8(1).i8(0).i32(100000000).i32(13).str("Heathguard").i8(2).i8(3);
    // Inside the name and the emblem of the one record.
    expect_cuts_keep_the_city(owners, {0, 1, 13, 16, 20, 23, 24});

    Packet towns(428);
    towns.i8(4).i32(50).i32(1000).i16(1).i32(41).str("Bo").i16(30).i8(1).i64(900).i8(1);
    towns.i32(9).str("Ash").i8(1).i8(2).i32(500).i32(300).i32(60).i8(1).i8(1).i32(100000000);
    // Inside the fees, the citizen, the town's fields.
    expect_cuts_keep_the_city(towns, {0, 2, 6, 15, 20, 29, 38, 40, 44, 50, 55});
}

}  // namespace
}  // namespace pq
