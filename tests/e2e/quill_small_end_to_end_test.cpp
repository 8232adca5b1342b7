// The small Quill packets under X at 800 x 600: a balloon (413) shows over
// a character the test spawns (by day: the night tint would dim it); the
// server's day clock at midnight (410) darkens the map; the quest goals (426) give the tracker two rows; an
// owner change of the town (428 mode 2) adds its line to the chat log; an
// opcode without a handler (417) in between disturbs nothing, the next ping
// is answered.
#include "game_fixture.h"
#include "map_view.h"

#include "testserver/field_wire.h"
#include "testserver/packet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::quill_small_e2e {

using namespace std::chrono_literals;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t MAREN_ID = 102;
constexpr uint32_t QUILL_BALLOON_CREAM = 0xFFFBEF;
constexpr uint32_t QUILL_WHITE_TEXT = 0xFFFFFF;
constexpr uint32_t QUILL_NOTICE_YELLOW = 0xFFFF00;
// The open chat log's rows.
constexpr int QUILL_LOG_TOP = 600 - 4 * 16 - 65;
constexpr int QUILL_LOG_HEIGHT = 4 * 16;
// The quest tracker's rows: at the right edge, below its header.
constexpr int TRACKER_X = 800 - 226;
constexpr int TRACKER_ROWS_TOP = 62 + 28;
constexpr int TRACKER_ROW_HEIGHT = 40;

// The mean brightness (0..255) of the map band under the top windows.
double quill_brightness(const e2e::Picture& shot) {
    double sum = 0;
    size_t count = 0;
    for (int y = 120; y < std::min(shot.height, 420); y += 2) {
        for (int x = 0; x < std::min(shot.width, 560); x += 2) {
            const uint32_t p = shot.at(x, y);
            sum += static_cast<double>((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3.0;
            ++count;
        }
    }
    return count == 0 ? 0 : sum / static_cast<double>(count);
}

class QuillSmallEndToEnd : public e2e::GameEndToEndFixture {
protected:
    size_t pixels(uint32_t colour, int left, int top, int width, int height, int tolerance) {
        return e2e::find_colour(window.capture(), colour, left, top, width, height, tolerance).count;
    }
};

TEST_F(QuillSmallEndToEnd, ClockBalloonGoalsAndOwnerChange) {
    testserver::Scenario scenario = entering();
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    ASSERT_TRUE(scene_settled()) << "the map does not settle";

    // Maren comes by; a balloon of an unknown style shows the plain one.
    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    testserver::WireCharSpawn spawn;
    spawn.oid = MAREN_ID;
    spawn.level = 22;
    spawn.name = "Maren";
    spawn.look.female = true;
    spawn.look.face = 21000;
    spawn.look.hair = 31042;
    spawn.x = static_cast<int16_t>(feet.x() + 150);
    spawn.y = feet.y();
    const e2e::Picture empty = window.capture();
    line.post(testserver::spawn_char(spawn));
    const Point<int16_t> maren = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, Point<int16_t>(spawn.x, spawn.y));
    ASSERT_TRUE(eventually(
        [&] { return e2e::changed_share(empty, window.capture(), maren.x() - 25, maren.y() - 70, 50, 68) > 0.1; }, 20s))
        << "no Maren";
    const auto cream = [&] { return pixels(QUILL_BALLOON_CREAM, maren.x() - 80, maren.y() - 140, 160, 90, 12); };
    const size_t cream_before = cream();
    line.post(std::move(Packet(413).i32(MAREN_ID).i8(3).str("The monument is open!")));
    EXPECT_TRUE(eventually([&] { return cream() >= cream_before + 200; }, 15s)) << "no balloon over Maren";

    // Midnight at the normal speed: the map darkens.
    std::this_thread::sleep_for(500ms);
    const double day = quill_brightness(window.capture());
    line.post(std::move(Packet(410).i64(6000000).i32(1)));
    EXPECT_TRUE(eventually([&] { return quill_brightness(window.capture()) < day * 0.85; }, 10s))
        << "the map stayed at " << quill_brightness(window.capture()) << " of " << day;

    // An opcode without a handler, then a ping: the client answers it.
    const size_t from = line.received().size();
    line.post(std::move(Packet(417).i32(1)));
    line.post(Packet(17));
    EXPECT_TRUE(line.wait_for(
        [&](const std::vector<e2e::Body>& received) {
            for (size_t i = from; i < received.size(); ++i)
                if (e2e::opcode_of(received[i]) == 24)
                    return true;
            return false;
        },
        10s))
        << "no answer to the ping";

    // Two goals: two rows of white names in the tracker.
    const auto row_text = [&](int row) {
        return pixels(QUILL_WHITE_TEXT, TRACKER_X + 40, TRACKER_ROWS_TOP + TRACKER_ROW_HEIGHT * row, 186,
                      TRACKER_ROW_HEIGHT, 30);
    };
    const size_t first_before = row_text(0);
    const size_t second_before = row_text(1);
    line.post(std::move(Packet(426).i8(2).i32(1000).i32(4000000).i16(10).i32(1001).i32(2000000).i16(5)));
    EXPECT_TRUE(eventually([&] { return row_text(0) >= first_before + 20 && row_text(1) >= second_before + 20; }, 15s))
        << "tracker rows: " << row_text(0) << " and " << row_text(1);

    // The chat log open, then the owner change: a yellow notice line.
    window.click(512 - 60 + 8, 600 - 58 + 8);
    std::this_thread::sleep_for(500ms);
    const size_t yellow_before = pixels(QUILL_NOTICE_YELLOW, 0, QUILL_LOG_TOP, 500, QUILL_LOG_HEIGHT, 40);
    line.post(std::move(Packet(428).i8(2).i32(FIRST_MAP).str("Heathguard").str("HG").i8(6).i8(3)));
    EXPECT_TRUE(eventually(
        [&] { return pixels(QUILL_NOTICE_YELLOW, 0, QUILL_LOG_TOP, 500, QUILL_LOG_HEIGHT, 40) >= yellow_before + 40; },
        10s))
        << "no owner-change line in the chat log";
    end_and_check();
}

}  // namespace pq::quill_small_e2e
