// The buddy list as the server sends it, buddies coming and going, requests.
#include "social_fixture.h"

#include "net/handlers/social/buddy_list_handler.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_toast_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

struct BuddyRow {
    int32_t id = 0;
    std::string name;
    int8_t status = 0;
    int32_t channel = -1;
    std::string group;
};

Packet& put_buddy(Packet& p, const BuddyRow& row) {
    return p.i32(row.id).padded(row.name, 13).i8(row.status).i32(row.channel).padded(row.group, 13).i32(0);
}

// The list with its count byte; `trailing` int32 values follow the entries.
Packet buddy_list(int8_t count, const std::vector<BuddyRow>& rows, int trailing = 0) {
    Packet p(63);
    p.i8(7).i8(count);
    for (const BuddyRow& row : rows) put_buddy(p, row);
    for (int i = 0; i < trailing; ++i) p.i32(0);
    return p;
}

Packet buddy_op(int8_t op) {
    Packet p(63);
    p.i8(op);
    return p;
}

Packet buddy_channel(int32_t id, int32_t channel) { return buddy_op(20).i32(id).i8(0).i32(channel); }

class BuddyHandler : public test::SocialHandlerTest {
protected:
    const BuddyList& buddies() { return player().get_buddylist(); }

    std::string names() {
        std::string out;
        for (const auto& [id, entry] : buddies().get_entries())
            out += std::to_string(id) + ":" + entry.name + ":" + std::to_string(entry.channel) + ":" + entry.group +
                   " ";
        return out;
    }

    // Kim (7) offline and Lou (8) online on channel 2.
    void two_buddies() {
        dispatch(buddy_list(2, {{7, "Kim", 0, -1, "Friends"}, {8, "Lou", 1, 2, ""}}, 2));
        ASSERT_EQ(names(), "7:Kim:-1:Friends 8:Lou:2: ");
    }
};

TEST_F(BuddyHandler, ListReplacesTheOldOne) {
    two_buddies();
    EXPECT_EQ(buddies().get_entries().at(8).status, 1);

    // The count promises three; the two that came are kept.
    dispatch(buddy_list(3, {{1, "Ann", 0, 0, ""}, {2, "Ben", 0, 1, ""}}));
    EXPECT_EQ(names(), "1:Ann:0: 2:Ben:1: ");

    // The same id twice: the second wins.
    dispatch(buddy_list(2, {{5, "Old", 0, -1, "A"}, {5, "New", 3, 4, "B"}}, 2));
    EXPECT_EQ(names(), "5:New:4:B ");
    EXPECT_EQ(buddies().get_entries().at(5).status, 3);

    const int32_t capacity = buddies().get_capacity();
    dispatch(buddy_list(-1, {}));
    EXPECT_EQ(names(), "");
    EXPECT_EQ(buddies().get_capacity(), capacity);

    // Without a count byte nothing happens.
    two_buddies();
    dispatch(buddy_op(7));
    EXPECT_EQ(names(), "7:Kim:-1:Friends 8:Lou:2: ");
}

TEST_F(BuddyHandler, CutListKeepsTheOldOne) {
    // id, name, status, channel, group and a value not used.
    constexpr size_t ENTRY = 4 + 13 + 1 + 4 + 13 + 4;
    const std::string old_list = "7:Kim:-1:Friends 8:Lou:2: ";
    const Packet cut = buddy_list(2, {{1, "Ann", 0, 0, ""}, {2, "Ben", 0, 1, ""}});
    for (size_t length = 0; length + 2 < cut.body().size(); ++length) {
        two_buddies();
        dispatch(cut, length);
        // Fewer than 4 bytes where an entry would start end the list there;
        // a cut inside an entry keeps the old list.
        std::string expected = old_list;
        if (length >= 2 && length < 2 + 4)
            expected = "";
        else if (length >= 2 + ENTRY && length < 2 + ENTRY + 4)
            expected = "1:Ann:0: ";
        EXPECT_EQ(names(), expected) << length;
    }
}

TEST_F(BuddyHandler, LogInAndLogOutAreAnnouncedOnce) {
    two_buddies();
    struct Case {
        int32_t id;
        int32_t channel;
        const char* line;  // "" for none
    };
    const Case cases[] = {
        {7, 0, "[Buddy] Kim has logged in."},   // was offline
        {7, 3, ""},                               // already online
        {8, -1, "[Buddy] Lou has logged out."},  // was online
        {8, -1, ""},                              // already offline
        {99, 1, ""},                              // not a buddy
        {99, -1, ""},
    };
    for (const Case& c : cases) {
        const size_t before = chat_lines().size();
        dispatch(buddy_channel(c.id, c.channel));
        if (c.line[0] == '\0') {
            EXPECT_EQ(chat_lines().size(), before) << c.id << " " << c.channel;
        } else {
            ASSERT_EQ(chat_lines().size(), before + 1) << c.id << " " << c.channel;
            EXPECT_EQ(chat_lines().back().text, c.line);
            EXPECT_EQ(chat_lines().back().type, ChatLineType::NOTICE);
        }
    }
    EXPECT_EQ(names(), "7:Kim:3:Friends 8:Lou:-1: ");
    EXPECT_TRUE(status_lines().empty());

    // Too short: skipped.
    dispatch(buddy_op(20).i8(7).i8(0).i8(0));
    EXPECT_EQ(names(), "7:Kim:3:Friends 8:Lou:-1: ");

    // Without the chat bar the channel is still stored.
    close_chat_bar();
    dispatch(buddy_channel(7, -1));
    EXPECT_EQ(buddies().get_entries().at(7).channel, -1);
}

TEST_F(BuddyHandler, CapacityIsAnUnsignedByte) {
    dispatch(buddy_op(21).i8(static_cast<int8_t>(200)));
    EXPECT_EQ(buddies().get_capacity(), 200);
    dispatch(buddy_op(21));
    EXPECT_EQ(buddies().get_capacity(), 200);
}

TEST_F(BuddyHandler, RefusalsGoToTheStatusAndTheChat) {
    struct Case {
        int8_t op;
        const char* text;
    };
    const Case cases[] = {
        {11, "Your buddy list is full."},
        {12, "That player is already on your buddy list."},
        {13, "That player's buddy list is full."},
        {15, "That character does not exist."},
    };
    for (const Case& c : cases) {
        fresh_messenger();
        dispatch(buddy_op(c.op));
        ASSERT_EQ(status_lines(), std::vector<std::string>{c.text});
        EXPECT_EQ(messenger().get_status_infos().front().text.get_color(), Text::RED);
        EXPECT_EQ(chat_lines().back().text, c.text);
        EXPECT_EQ(chat_lines().back().type, ChatLineType::ERROR);
    }
    const std::string before = snapshot();
    for (int8_t op : {int8_t{14}, int8_t{8}, int8_t{-1}}) dispatch(buddy_op(op).i32(1));
    dispatch(Packet(63));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(BuddyHandler, RequestIsANotificationWhoseAcceptanceAnswers) {
    connect();
    dispatch(buddy_op(9).i32(4242).str("Kim"));
    ASSERT_EQ(notifications().size(), 1u);
    EXPECT_EQ(notifications()[0].title, "Buddy Invite");
    EXPECT_EQ(notifications()[0].text, "Kim wants to be your buddy.");
    EXPECT_EQ(buddy_request_message("Kim"), "Kim wants to be your buddy.");

    UIToastStack* toasts = UI::get().get_element<UIToastStack>();
    ASSERT_NE(toasts, nullptr);
    ASSERT_EQ(toasts->get_toasts().size(), 1u);
    toasts->answer_front(true);
    EXPECT_TRUE(notifications().empty());

    // Declining sends nothing.
    dispatch(buddy_op(9).i32(5353).str("Lou"));
    toasts = UI::get().get_element<UIToastStack>();
    ASSERT_NE(toasts, nullptr);
    toasts->answer_front(false);

    // The card's answer is independent of the notification's: both send.
    BuddyRequestAnswer(4242)(true);
    BuddyRequestAnswer(4242)(false);

    // Too short for an id: nothing.
    dispatch(buddy_op(9).i8(1).i8(2));
    EXPECT_TRUE(notifications().empty());

    const auto bodies = received();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], Packet(130).i8(2).i32(4242).body());
    EXPECT_EQ(bodies[1], Packet(130).i8(2).i32(4242).body());
}

}  // namespace
}  // namespace pq
