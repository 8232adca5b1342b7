/*
 * Tests the notification list by itself, on local instances and with update called by hand. An
 * entry leaves by being removed with an answer, by reaching its lifetime, or by being pushed out
 * when the list is full; the last two count as a "no". In each case its callback, if it has one,
 * runs once, after the entry is gone, so a callback may safely read or extend the list.
 */
#include "ui/framework/notifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

// Every answer a test's callbacks received, as "id:answer".
struct Answers {
    std::vector<std::string> calls;

    // The lambda keeps a pointer to this object, so the Answers must stay in place for as long as
    // a callback can still run.
    std::function<void(bool)> recorder(int32_t tag) {
        return [this, tag](bool accepted) { calls.push_back(std::to_string(tag) + (accepted ? ":yes" : ":no")); };
    }
};

TEST(NotificationsTest, EleventhAddPushesTheOldestOutWithFalse) {
    Notifications list;
    Answers answers;
    for (int32_t i = 0; i < 11; ++i)
        EXPECT_EQ(list.add("t", "x", answers.recorder(i)), i);
    EXPECT_EQ(answers.calls, std::vector<std::string>{"0:no"});
    ASSERT_EQ(list.get_entries().size(), 10u);
    EXPECT_EQ(list.get_entries().front().id, 1);
    EXPECT_EQ(list.get_entries().back().id, 10);
    // Ids keep counting up and are not reused, so the twelfth add returns 11 although only ten
    // entries are held.
    EXPECT_EQ(list.add("t", "x", answers.recorder(11)), 11);
    EXPECT_EQ(answers.calls.back(), "1:no");
}

TEST(NotificationsTest, RemoveAnswersOnceAndUnknownIdsDoNothing) {
    Notifications list;
    Answers answers;
    const int32_t a = list.add("Party", "join?", answers.recorder(0));
    const int32_t b = list.add("Buddy", "add?", answers.recorder(1));
    // The newer entry goes first, which shows that answers come in the order of removal and not of
    // adding.
    list.remove(b, true);
    list.remove(b, true);
    list.remove(99, false);
    list.remove(a, false);
    EXPECT_EQ(answers.calls, (std::vector<std::string>{"1:yes", "0:no"}));
    EXPECT_TRUE(list.empty());
    // An entry without a callback is removed quietly.
    const int32_t c = list.add("t", "x", nullptr);
    list.remove(c, true);
    EXPECT_TRUE(list.empty());
}

TEST(NotificationsTest, EntryExpiresOnItsLifetimeStep) {
    Notifications list;
    Answers answers;
    list.add("t", "x", answers.recorder(0));
    // Counting from 1 makes this one update fewer than the lifetime, so the entry is still there
    // afterwards.
    for (int32_t step = 1; step < Notifications::lifetime_steps; ++step)
        list.update();
    EXPECT_TRUE(answers.calls.empty());
    EXPECT_EQ(list.get_entries().front().age, Notifications::lifetime_steps - 1);
    list.add("t", "y", answers.recorder(1));
    list.update();
    EXPECT_EQ(answers.calls, std::vector<std::string>{"0:no"});
    // The scan went on with the entry that took the expired one's place.
    ASSERT_EQ(list.get_entries().size(), 1u);
    // An age of 1 means this entry was stepped in the same update that erased the one before it;
    // had the scan skipped it, the age would be 0.
    EXPECT_EQ(list.get_entries().front().age, 1);
}

TEST(NotificationsTest, CallbacksSeeTheListWithoutTheirOwnEntry) {
    Notifications list;
    std::vector<size_t> sizes_seen;
    std::vector<int32_t> ids_seen;
    const auto callback = [&](bool) {
        sizes_seen.push_back(list.get_entries().size());
        for (const Notification& n : list.get_entries())
            ids_seen.push_back(n.id);
        // The add comes after the loop has finished, because adding while iterating could
        // invalidate the loop's iterators.
        list.add("follow-up", "", nullptr);
    };
    const int32_t id = list.add("first", "", callback);
    list.add("second", "", nullptr);
    list.remove(id, true);
    EXPECT_EQ(sizes_seen, std::vector<size_t>{1});
    // Only "second", with id 1, was visible: "first" had already left the list when its callback
    // ran.
    EXPECT_EQ(ids_seen, std::vector<int32_t>{1});
    EXPECT_EQ(list.get_entries().size(), 2u);
    // A follow-up added from a callback that answers an expiry survives it.
    Notifications ageing;
    // This callback runs inside update, so the list grows while the scan for expired entries is
    // under way.
    ageing.add("old", "", [&](bool) { ageing.add("new", "", nullptr); });
    for (int32_t step = 0; step < Notifications::lifetime_steps; ++step)
        ageing.update();
    ASSERT_EQ(ageing.get_entries().size(), 1u);
    EXPECT_EQ(ageing.get_entries().front().title, "new");
}

}  // namespace
}  // namespace pq
