// The monster farm and the battle collection as the server sends them.
#include "../../../support/stage_handler_fixture.h"

#include "features/monster_life/monster_battle_state.h"
#include "features/monster_life/monster_life_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

struct FarmRow {
    int32_t id;
    int32_t unit;
    int16_t x;
    int16_t y;
};

Packet farm(int16_t count, const std::vector<FarmRow>& rows) {
    Packet p(400);
    p.i8(0).i32(77).str("Ann").i8(static_cast<int8_t>(200)).i32(5).i8(1).i16(count);
    for (const FarmRow& row : rows) p.i32(row.id).i32(row.unit).i16(row.x).i16(row.y).i8(3).i32(9);
    return p;
}

Packet battle(int16_t count, const std::vector<int32_t>& units, int16_t team_count, const std::vector<int32_t>& team) {
    Packet p(401);
    p.i8(0).i16(count);
    for (const int32_t unit : units) p.i32(unit).i8(1).i32(2).i16(3);
    p.i16(team_count);
    for (const int32_t id : team) p.i32(id);
    return p;
}

class MonsterLifeBattle : public test::StageHandlerTest {
protected:
    MonsterLifeBattle() { reset(); }
    ~MonsterLifeBattle() override { reset(); }
    static void reset() {
        MonsterLifeState::get().reset();
        MonsterBattleState::get().reset();
    }

    static MonsterLifeState& farm_state() { return MonsterLifeState::get(); }
    static MonsterBattleState& battle_state() { return MonsterBattleState::get(); }

    // Every farm monster as "id:unit@x,y/byte/int".
    static std::string farm_text() {
        std::string out;
        for (const FarmMonster& m : farm_state().monsters())
            out += (out.empty() ? "" : " ") + std::to_string(m.id) + ":" + std::to_string(m.unit_id) + "@" +
                   std::to_string(m.x) + "," + std::to_string(m.y) + "/" + std::to_string(m.byte_value) + "/" +
                   std::to_string(m.int_value);
        return out;
    }

    void load_farm() { dispatch(farm(3, {{1, 100, 10, 20}, {2, 200, 30, 40}, {1, 300, 50, 60}})); }
};

TEST_F(MonsterLifeBattle, WholeFarm) {
    EXPECT_FALSE(farm_state().loaded());
    dispatch(Packet(400).i8(4).i8(3));
    load_farm();
    EXPECT_TRUE(farm_state().loaded());
    EXPECT_EQ(farm_state().owner_id(), 77);
    EXPECT_EQ(farm_state().owner_name(), "Ann");
    EXPECT_EQ(farm_state().level(), -56);
    EXPECT_EQ(farm_state().extra_value(), 5);
    EXPECT_TRUE(farm_state().flag());
    EXPECT_EQ(farm_state().result(), 0);
    EXPECT_EQ(farm_text(), "1:100@10,20/3/9 2:200@30,40/3/9 1:300@50,60/3/9");

    // Count 3 with two records: two; count 0 or below: none.
    dispatch(farm(3, {{5, 1, 0, 0}, {6, 2, 0, 0}}));
    EXPECT_EQ(farm_state().monsters().size(), 2u);
    dispatch(farm(-1, {{5, 1, 0, 0}}));
    EXPECT_TRUE(farm_state().monsters().empty());
    // A huge count reserves nothing and reads what is there.
    dispatch(farm(32767, {{5, 1, 0, 0}}));
    EXPECT_EQ(farm_state().monsters().size(), 1u);
}

TEST_F(MonsterLifeBattle, CutFarmRecordLeavesTheState) {
    load_farm();
    const std::string before = farm_text();
    const Packet whole = farm(2, {{5, 1, 0, 0}, {6, 2, 0, 0}});
    const size_t head = 1 + 4 + 5 + 1 + 4 + 1 + 2;
    for (size_t length = 0; length < whole.body().size() - 2; ++length) {
        if (length == head || length == head + 17)
            continue;  // a list that ends between records
        dispatch(whole, length);
        ASSERT_EQ(farm_text(), before) << length;
    }
}

TEST_F(MonsterLifeBattle, FarmMonsterChanges) {
    load_farm();
    farm_state().set_result(2);
    // Mode 1 on an existing id replaces the first and zeroes its extras.
    dispatch(Packet(400).i8(1).i32(1).i32(111).i16(-1).i16(-2));
    EXPECT_EQ(farm_text(), "1:111@-1,-2/0/0 2:200@30,40/3/9 1:300@50,60/3/9");
    dispatch(Packet(400).i8(1).i32(4).i32(400).i16(7).i16(8));
    EXPECT_EQ(farm_text(), "1:111@-1,-2/0/0 2:200@30,40/3/9 1:300@50,60/3/9 4:400@7,8/0/0");
    // Mode 2: the first with the id moves; an unknown id changes nothing.
    dispatch(Packet(400).i8(2).i32(2).i16(5).i16(6));
    dispatch(Packet(400).i8(2).i32(99).i16(5).i16(6));
    EXPECT_EQ(farm_text(), "1:111@-1,-2/0/0 2:200@5,6/3/9 1:300@50,60/3/9 4:400@7,8/0/0");
    // Mode 3 removes every record of the id.
    dispatch(Packet(400).i8(3).i32(1));
    EXPECT_EQ(farm_text(), "2:200@5,6/3/9 4:400@7,8/0/0");
    EXPECT_EQ(farm_state().result(), 2);
    // Mode 4 sets the result; cut bodies and other modes change nothing.
    dispatch(Packet(400).i8(4).i8(5));
    EXPECT_EQ(farm_state().result(), 5);
    dispatch(Packet(400).i8(1).i32(2).i32(1).i16(0));
    dispatch(Packet(400).i8(2).i32(2).i16(0));
    dispatch(Packet(400).i8(3).i8(2));
    dispatch(Packet(400).i8(9).i32(2));
    EXPECT_EQ(farm_text(), "2:200@5,6/3/9 4:400@7,8/0/0");
}

TEST_F(MonsterLifeBattle, BattleCollectionAndTeam) {
    battle_state().set_result(3);
    dispatch(battle(2, {7, 8}, 0, {}));
    EXPECT_TRUE(battle_state().loaded());
    EXPECT_EQ(battle_state().result(), 0);
    ASSERT_EQ(battle_state().collection().size(), 2u);
    EXPECT_EQ(battle_state().collection()[1].id, 8);
    EXPECT_EQ(battle_state().collection()[1].byte_value, 1);
    EXPECT_EQ(battle_state().collection()[1].int_value, 2);
    EXPECT_EQ(battle_state().collection()[1].short_value, 3);
    EXPECT_TRUE(battle_state().team().empty());

    dispatch(battle(2, {7, 8}, 5, {8, 7}));
    EXPECT_EQ(battle_state().team(), (std::vector<int32_t>{8, 7}));

    // Mode 1 replaces the team and clears the result; count 0 or a count
    // byte of 200 (negative) empties it.
    dispatch(Packet(401).i8(2).i8(1));
    EXPECT_EQ(battle_state().result(), 1);
    dispatch(Packet(401).i8(1).i8(2).i32(9).i32(10));
    EXPECT_EQ(battle_state().team(), (std::vector<int32_t>{9, 10}));
    EXPECT_EQ(battle_state().result(), 0);
    dispatch(Packet(401).i8(2).i8(2));
    dispatch(Packet(401).i8(1).i8(0));
    EXPECT_TRUE(battle_state().team().empty());
    EXPECT_EQ(battle_state().result(), 0);
    dispatch(Packet(401).i8(1).i8(2).i32(9).i32(10));
    dispatch(Packet(401).i8(1).i8(static_cast<int8_t>(200)).i32(9));
    EXPECT_TRUE(battle_state().team().empty());
    EXPECT_EQ(battle_state().collection().size(), 2u);

    // A unit cut in the middle leaves the state; other modes read nothing.
    dispatch(battle(2, {7, 8}, 1, {7}), 1 + 2 + 11 + 5);
    EXPECT_EQ(battle_state().collection().size(), 2u);
    EXPECT_TRUE(battle_state().team().empty());
    dispatch(Packet(401).i8(3).i8(1));
    EXPECT_EQ(battle_state().result(), 0);
}

}  // namespace
}  // namespace pq
