/*
 * Covers the guild the player belongs to: its id, name and capacity, the ordered member list, and
 * what is derived from them, such as the row count, the master and the emblem colour. Everything
 * sits in global state reached through free functions, so the fixture resets it around each case.
 * Setting a guild empties the member list, therefore tests call guild_set first and add members
 * afterwards.
 */
#include "character/social/guild_state.h"

#include "../../support/process_state.h"

#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "ui/framework/ui_state_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pq {
namespace {

// Rank 5, level 30 and job 100 are the baseline that later checks use to see whether a member was
// left untouched.
GuildMember guild_member(int32_t id, const std::string& name, int32_t rank = 5) {
    GuildMember member;
    member.id = id;
    member.name = name;
    member.rank = rank;
    member.level = 30;
    member.job = 100;
    return member;
}

// Keeps the list order, so comparing the result checks positions as well as membership.
std::vector<int32_t> member_ids() {
    std::vector<int32_t> ids;
    for (const GuildMember& member : guild_members()) ids.push_back(member.id);
    return ids;
}

// The guild and the Stage (whose player's id decides who is master) start
// empty in every case.
class GuildState : public ::testing::Test {
protected:
    GuildState() {
        guild_reset();
        test::renew<Stage>();
        CharEntry entry;
        entry.id = 7;
        // Loading an entry with id 7 gives the stage a player, without whom the master checks
        // would have no own id to compare.
        Stage::get().load_player(entry);
    }
    ~GuildState() override {
        guild_reset();
        test::renew<Stage>();
    }

    // Asked from the stage each time, so the tests do not depend on the number used in the
    // constructor.
    static int32_t own_id() { return Stage::get().get_player().get_oid(); }
};

TEST_F(GuildState, RowsAreTheMemberCountOrTheCapacity) {
    struct Case {
        int32_t capacity;
        int32_t members;
        int16_t rows;
    };
    // The result is the larger of member count and capacity, with 27 in place of a capacity of 0
    // or less. The byte 200 read as signed is 200 - 256 = -56, hence 27; 70000 - 65536 = 4464.
    const Case cases[] = {
        {0, 3, 27},      // no capacity yet: 27
        {-56, 3, 27},    // a signed byte of 200
        {0, 40, 40},     // more members than the default
        {20, 30, 30},    // more members than the capacity
        {60, 30, 60},
        {70000, 0, 4464},  // the low 16 bits of the capacity
    };
    for (const Case& c : cases) {
        guild_set(9, "Oak", c.capacity);
        // The ids must differ, because adding an id that is already listed replaces that member
        // and the count would not grow.
        for (int32_t id = 1; id <= c.members; ++id) guild_upsert_member(guild_member(id, "m"));
        EXPECT_EQ(guild_member_rows(), c.rows) << c.capacity << " " << c.members;
    }
    guild_set(9, "Oak", 0);
    guild_set_capacity(-56);
    EXPECT_EQ(guild_capacity(), -56);
    EXPECT_EQ(guild_member_rows(), 27);
}

TEST_F(GuildState, SetEmptiesTheMembersAndJoinsTheGuild) {
    EXPECT_FALSE(guild_is_joined());
    guild_upsert_member(guild_member(1, "Ann"));
    guild_set(12, "Oak", 30);
    EXPECT_TRUE(guild_members().empty());
    EXPECT_EQ(guild_id(), 12);
    EXPECT_EQ(guild_name(), "Oak");
    EXPECT_EQ(guild_capacity(), 30);
    EXPECT_TRUE(guild_is_joined());

    // A capacity alone counts as a guild; an id of 0 without one does not.
    guild_set(0, "", 0);
    EXPECT_FALSE(guild_is_joined());
    // The id is still 0 here, so the capacity by itself makes the difference.
    guild_set_capacity(10);
    EXPECT_TRUE(guild_is_joined());
}

TEST_F(GuildState, UpsertKeepsThePositionAndRemoveKeepsTheOrder) {
    guild_set(3, "Oak", 0);
    guild_upsert_member(guild_member(1, "Ann"));
    guild_upsert_member(guild_member(2, "Ben"));
    guild_upsert_member(guild_member(3, "Cid"));

    GuildMember ben = guild_member(2, "Benjamin", 2);
    ben.online = true;
    // The whole record is replaced at its old place, so the order 1, 2, 3 stays although the name,
    // rank and online flag change.
    guild_upsert_member(ben);
    EXPECT_EQ(member_ids(), (std::vector<int32_t>{1, 2, 3}));
    ASSERT_NE(guild_find_member(2), nullptr);
    EXPECT_EQ(guild_find_member(2)->name, "Benjamin");
    EXPECT_EQ(guild_find_member(2)->rank, 2);
    EXPECT_TRUE(guild_find_member(2)->online);

    // Removing an id that is not listed is allowed and changes nothing.
    guild_remove_member(77);
    EXPECT_EQ(member_ids(), (std::vector<int32_t>{1, 2, 3}));
    guild_remove_member(2);
    EXPECT_EQ(member_ids(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(guild_find_member(2), nullptr);
}

TEST_F(GuildState, MemberChangesReachOnlyThatId) {
    guild_set(3, "Oak", 0);
    guild_upsert_member(guild_member(1, "Ann"));
    guild_upsert_member(guild_member(2, "Ben"));

    guild_set_member_online(2, true);
    guild_set_member_rank(2, 1);
    guild_set_member_level_job(2, 70, 312);
    // The calls for 99 must neither touch another member nor add a new one, which the size check
    // below confirms.
    guild_set_member_online(99, true);
    guild_set_member_rank(99, 1);
    guild_set_member_level_job(99, 1, 1);

    const GuildMember& ann = guild_members()[0];
    const GuildMember& ben = guild_members()[1];
    EXPECT_FALSE(ann.online);
    EXPECT_EQ(ann.rank, 5);
    EXPECT_EQ(ann.level, 30);
    EXPECT_TRUE(ben.online);
    EXPECT_EQ(ben.rank, 1);
    EXPECT_EQ(ben.level, 70);
    EXPECT_EQ(ben.job, 312);
    EXPECT_EQ(guild_members().size(), 2u);
    // The master is found by rank, so giving Ben rank 1 above is enough.
    EXPECT_EQ(guild_master_id(), 2);
}

TEST_F(GuildState, MasterIsThePlayerOnlyWithRankOneOnTheList) {
    guild_set(3, "Oak", 0);
    guild_upsert_member(guild_member(own_id() + 1, "Ann", 2));
    guild_upsert_member(guild_member(own_id(), "Me", 3));
    // 0 stands for no master, as the ranks so far are 2 and 3.
    EXPECT_EQ(guild_master_id(), 0);
    EXPECT_FALSE(guild_is_master());  // nobody holds rank 1

    guild_set_member_rank(own_id() + 1, 1);
    EXPECT_FALSE(guild_is_master());  // somebody else does

    guild_set_member_rank(own_id(), 1);
    EXPECT_FALSE(guild_is_master());  // the first of rank 1 in the list is the master
    // With the earlier holder of rank 1 gone, the player becomes the first one found.
    guild_remove_member(own_id() + 1);
    EXPECT_TRUE(guild_is_master());

    guild_remove_member(own_id());
    guild_upsert_member(guild_member(own_id() + 2, "Cid", 1));
    EXPECT_FALSE(guild_is_master());  // the player is not listed
}

TEST_F(GuildState, EmblemColourComesFromTheIdWithoutAnEmblem) {
    guild_set(13, "Oak", 0);
    EXPECT_EQ(guild_emblem_symbol(), 0);
    // Without an emblem the colour is the id modulo 8, made non-negative: 13 gives 5, and -3 gives
    // -3 + 8 = 5.
    EXPECT_EQ(guild_emblem_colour(), 5);
    guild_set(-3, "Oak", 0);
    EXPECT_EQ(guild_emblem_colour(), 5);
}

TEST_F(GuildState, ClearForgetsEverything) {
    guild_set(3, "Oak", 40);
    guild_upsert_member(guild_member(1, "Ann"));
    guild_clear();
    EXPECT_EQ(guild_id(), 0);
    EXPECT_EQ(guild_name(), "");
    EXPECT_EQ(guild_capacity(), 0);
    EXPECT_TRUE(guild_members().empty());
    EXPECT_FALSE(guild_is_joined());
    EXPECT_EQ(guild_join_warning_text(), "");
}

TEST_F(GuildState, EnteringTheGameStartsWithoutAGuild) {
    guild_set(3, "Oak", 40);
    guild_upsert_member(guild_member(1, "Ann"));
    // Constructing the game state is what clears the guild; the empty span means no start windows
    // are requested.
    const UIStateGame state(std::span<const UIStateGame::StartWindow>{});
    EXPECT_EQ(guild_id(), 0);
    EXPECT_FALSE(guild_is_joined());
    EXPECT_TRUE(guild_members().empty());
}

}  // namespace
}  // namespace pq
