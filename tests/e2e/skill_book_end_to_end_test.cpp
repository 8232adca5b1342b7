// The skill book under X at 800 x 600: K, bound by the server's key map to
// the book's menu action, opens it; its "+" button spends a point on the
// heavy strike, and the server's answer shows the new level and points; M,
// bound to the first skill macro, shouts the macro's name and swings the
// heavy strike with the book closed.
#include "game_fixture.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::skill_book_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int BOOK_X = 96;
constexpr int BOOK_Y = 96;
constexpr uint32_t PARCHMENT = 0xF3E6C5;
constexpr int32_t HEAVY_STRIKE = 1001004;
// Game key codes of K and M.
constexpr int KEY_K = 37;
constexpr int KEY_M = 50;

int32_t int_at(const Body& body, size_t at) {
    int32_t value = 0;
    if (body.size() >= at + 4)
        std::memcpy(&value, body.data() + at, 4);
    return value;
}

// Pixels that differ between two pictures inside the box.
size_t changed(const xdriver::Picture& before, const xdriver::Picture& after, int left, int top, int width, int height) {
    size_t count = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            count += before.at(x, y) != after.at(x, y);
    return count;
}

class SkillBookEndToEnd : public e2e::GameEndToEndFixture {};

TEST_F(SkillBookEndToEnd, KeysOpenTheBookSpendAPointAndUseAMacro) {
    testserver::WireCharBlock block = character();
    block.stats.job = 100;
    block.stats.sp = 3;
    block.skills = {{HEAVY_STRIKE, 1, 0, 0}};
    // The heavy strike asks for a sword in hand.
    block.equipped = {{11, testserver::wire_equip(1302000)}};
    testserver::Scenario scenario = entering(block);
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    launch(std::move(scenario), "PosSKILL = (96,96)\n");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));

    // A pool with only the heavy strike, so the first-job tab lists it first.
    Packet pool(402);
    pool.i16(1).i32(HEAVY_STRIKE).i8(0).i32(31751).i8(0).i16(10).i8(0);
    line.post(std::move(pool));
    Packet keys(335);
    keys.i8(0);
    for (int key = 0; key < 90; ++key) {
        if (key == KEY_K)
            keys.i8(4).i32(3);
        else if (key == KEY_M)
            keys.i8(8).i32(1);
        else
            keys.i8(0).i32(0);
    }
    line.post(std::move(keys));
    Packet macros(124);
    macros.i8(1).str("Go!").i8(1).i32(HEAVY_STRIKE).i32(0).i32(0).i32(0).i32(0).i32(0);
    line.post(std::move(macros));

    const auto paper_pixels = [&] {
        return e2e::find_colour(window.capture(), PARCHMENT, BOOK_X, BOOK_Y, 174, 300, 30).count;
    };
    const size_t paper_before = paper_pixels();
    ASSERT_TRUE(press_until(XK_k, [&] { return paper_pixels() >= paper_before + 20000; })) << "no skill book";

    // The first-job tab, then the "+" of its first row.
    // Apart by more than the double-click time: a double click on a row
    // uses its skill. The time counts from a picture of the new tab, which
    // the client drew after it took the first click.
    const xdriver::Picture as_opened = window.capture();
    window.click(BOOK_X + 41 + 15, BOOK_Y + 27 + 8);
    ASSERT_TRUE(eventually([&] { return changed(as_opened, window.capture(), BOOK_X, BOOK_Y + 60, 174, 200) > 200; },
                           15s))
        << "the tab did not change";
    std::this_thread::sleep_for(1200ms);
    const xdriver::Picture before = window.capture();
    window.click(BOOK_X + 135 + 6, BOOK_Y + 113 + 6);
    ASSERT_TRUE(line.wait_for(
        [](const std::vector<Body>& bodies) {
            for (const Body& body : bodies)
                if (e2e::opcode_of(body) == 90 && body.size() == 10 && int_at(body, 6) == HEAVY_STRIKE)
                    return true;
            return false;
        },
        15s))
        << "no skill point request";

    line.post(std::move(Packet(36).i8(1).i16(1).i32(HEAVY_STRIKE).i32(2).i32(20).i64(0).i8(0)));
    line.post(std::move(Packet(31).i8(0).i32(0x8000).i16(2)));
    // The row's level and the points left are redrawn.
    EXPECT_TRUE(eventually(
        [&] {
            const xdriver::Picture after = window.capture();
            return changed(before, after, BOOK_X + 51, BOOK_Y + 93 + 8, 60, 26) > 0 &&
                   changed(before, after, BOOK_X + 174 - 64, BOOK_Y + 243, 50, 24) > 0;
        },
        15s))
        << "no new level or points";

    // With the book closed, M shouts the macro's name and swings.
    window.press(XK_k);
    std::this_thread::sleep_for(300ms);
    window.press(XK_m);
    EXPECT_TRUE(line.wait_for(
        [](const std::vector<Body>& bodies) {
            bool said = false;
            for (const Body& body : bodies) {
                if (body == Body{49, 0, 3, 0, 'G', 'o', '!', 1})
                    said = true;
                if (said && e2e::opcode_of(body) == 44 && int_at(body, 4) == HEAVY_STRIKE)
                    return true;
            }
            return false;
        },
        15s))
        << "no shout followed by the heavy strike; received: " << [&] {
               std::string opcodes;
               for (const Body& body : line.received())
                   opcodes += std::to_string(e2e::opcode_of(body)) + " ";
               return opcodes;
           }();
    end_and_check();
}

}  // namespace pq::skill_book_e2e
