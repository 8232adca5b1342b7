/*
 * Checks that a buddy list reports a channel change by the buddy's former state, leaves unknown
 * ids alone and swaps its entries as a whole.
 */
#include "character/social/buddy_list.h"

#include <gtest/gtest.h>

#include <map>

namespace pq {
namespace {

BuddyList list_with(int32_t id, int32_t channel) {
    BuddyEntry entry;
    entry.id = id;
    entry.name = "Bob";
    entry.channel = channel;
    BuddyList list;
    list.set_entries({{id, entry}});
    return list;
}

TEST(BuddyListTest, ChannelChangeTellsWhetherTheBuddyWasOnline) {
    struct Case {
        int32_t before;
        int32_t after;
        bool was_online;
    };
    // A channel of 0 or more means online and -1 offline, and the result tells the state before
    // the change: 3 to 5 returns true, -1 to 3 returns false although the buddy is now online.
    for (const Case& c : {Case{-1, 3, false}, Case{3, -1, true}, Case{3, 5, true}, Case{-1, -1, false}}) {
        BuddyList list = list_with(17, c.before);
        EXPECT_EQ(list.set_channel(17, c.after), c.was_online) << c.before << " -> " << c.after;
        EXPECT_EQ(list.get_entries().at(17).channel, c.after);
        EXPECT_EQ(list.get_entries().at(17).is_online(), c.after >= 0);
    }
}

TEST(BuddyListTest, UnknownBuddyChangesNothing) {
    BuddyList list = list_with(17, 2);
    // An id outside the list must not be inserted by the lookup, hence the size check below.
    EXPECT_FALSE(list.set_channel(18, 4));
    ASSERT_EQ(list.get_entries().size(), 1u);
    EXPECT_EQ(list.get_entries().at(17).channel, 2);
}

TEST(BuddyListTest, NewListReplacesTheOldAndCapacityStartsAt50) {
    BuddyList list = list_with(17, 2);
    EXPECT_EQ(list.get_capacity(), 50);
    BuddyEntry other;
    other.id = 5;
    list.set_entries({{5, other}});
    EXPECT_EQ(list.get_entries().count(17), 0u);
    EXPECT_EQ(list.get_entries().count(5), 1u);
    list.set_capacity(80);
    EXPECT_EQ(list.get_capacity(), 80);
}

}  // namespace
}  // namespace pq
