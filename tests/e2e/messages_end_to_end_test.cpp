// Messages from the server under X at 800 x 600: the scrolling notice bar
// (68 kind 4) runs across the top, a status line (39 mode 0) shows above the
// status bar in the lower right, the quest clear (49) rises over the player
// as the orange QuestClear effect, map chat (162) puts a cream balloon over
// its speaker, and a quest record (39 mode 1) turns the demo guide's quest
// mark from gold (to take) to grey (in progress). The guide's case runs once
// the client spawns NPCs from 257.
#include "demo_guide.h"
#include "game_fixture.h"
#include "map_view.h"

#include "data/nx/nx_file.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::messages_e2e {

using namespace std::chrono_literals;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t PLAYER_ID = 101;
constexpr int32_t QUEST_GUIDE_OID = 4343;
constexpr uint32_t QUEST_CLEAR_ORANGE = 0xFF9A4A;
constexpr uint32_t BALLOON_CREAM = 0xFFFBEF;
constexpr uint32_t MARK_GOLD = 0xF2B632;
constexpr uint32_t MARK_GREY = 0x8C8C8C;

bool client_handles(uint16_t opcode) {
    PacketDispatcher dispatcher;
    register_handlers(dispatcher);
    return dispatcher.has_handler(opcode);
}

class MessagesEndToEnd : public e2e::GameEndToEndFixture {
protected:
    // Enters the demo map and waits for its first frames; the player's feet
    // in the window.
    Point<int16_t> enter() {
        testserver::Scenario scenario = entering();
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        launch(std::move(scenario));
        if (HasFatalFailure())
            return {};
        EXPECT_TRUE(milestones.wait("entered", 120s)) << client->output();
        EXPECT_TRUE(scene_settled()) << "the map does not settle";
        const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
        return e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, feet);
    }
};

TEST_F(MessagesEndToEnd, NoticeBarStatusLineQuestClearAndBalloon) {
    const Point<int16_t> player = enter();
    ASSERT_FALSE(HasFailure());

    // The notice bar across the top band.
    const e2e::Picture quiet = window.capture();
    line.post(Packet(68).i8(4).str("Welcome to the meadow! The slimes are restless today."));
    EXPECT_TRUE(eventually([&] { return e2e::changed_share(quiet, window.capture(), 0, 0, 800, 40) > 0.02; }, 15s))
        << "no scrolling notice";

    // The status line: white text on its black shadow, right-aligned 6 px
    // from the edge, just above the status bar (its top at 600 - 84). The
    // line starts fading at once, and a capture of a sanitized client can
    // come half a second later, so near-white counts.
    const size_t white_before = e2e::find_colour(window.capture(), 0xFFFFFF, 500, 460, 300, 56, 48).count;
    line.post(Packet(39).i8(0).i8(1).i8(0).i32(50));
    EXPECT_TRUE(eventually(
        [&] { return e2e::find_colour(window.capture(), 0xFFFFFF, 500, 460, 300, 56, 48).count >= white_before + 30; },
        15s))
        << "no status line above the status bar";

    // The quest clear rises over the player.
    line.post(Packet(49).i16(1000));
    EXPECT_TRUE(eventually(
        [&] {
            return e2e::find_colour(window.capture(), QUEST_CLEAR_ORANGE, player.x() - 80, player.y() - 160, 160,
                                    170, 40)
                       .count >= 30;
        },
        15s))
        << "no QuestClear effect over the player";

    // Map chat from the player: its balloon over its head.
    line.post(Packet(162).i32(PLAYER_ID).boolean(false).str("Lovely weather for a hunt.").i8(0));
    EXPECT_TRUE(eventually(
        [&] {
            return e2e::find_colour(window.capture(), BALLOON_CREAM, player.x() - 80, player.y() - 140, 160, 90, 12)
                       .count >= 200;
        },
        15s))
        << "no balloon over the speaker";
    end_and_check();
}

TEST_F(MessagesEndToEnd, AQuestRecordTurnsTheGuidesMark) {
    if (!client_handles(257))
        GTEST_SKIP() << "the client does not spawn NPCs from 257 yet";
    const Point<int16_t> player = enter();
    ASSERT_FALSE(HasFailure());
    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    const Point<int16_t> at(static_cast<int16_t>(feet.x() + 160), feet.y());
    line.post(Packet(257).i32(QUEST_GUIDE_OID).i32(GUIDE).point(at.x(), at.y()).boolean(true).i16(0).i16(0).i16(0).i8(1));
    // The guide strolls: its mark is looked for along its whole walk.
    const auto mark = [&](uint32_t colour) {
        return e2e::find_colour(window.capture(), colour, 0, player.y() - GUIDE_HEIGHT - 40, 800, 40, 40).count;
    };
    ASSERT_TRUE(eventually([&] { return mark(MARK_GOLD) >= 40; }, 20s)) << "no mark of the quest to take";
    // Quest 1001 started: the guide's mark turns to in progress.
    line.post(Packet(39).i8(1).i16(1001).i8(1).str(""));
    EXPECT_TRUE(eventually([&] { return mark(MARK_GREY) >= 40 && mark(MARK_GOLD) < 40; }, 10s))
        << "the mark did not change";
    end_and_check();
}

}  // namespace pq::messages_e2e
