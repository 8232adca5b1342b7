// The key configuration under X at 800 x 600: the server's key map binds
// backslash to the window and the 0 key (code 2) to the character's tonic;
// backslash opens the window, the palette's equipment icon dragged onto U
// and OK send the key map change, U then opens the equipment window, and the
// tonic shows on a quick slot above the status bar with the label "0".
#include "game_fixture.h"

#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::key_config_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr uint32_t WINDOW_FRAME = 0x2B3346;
constexpr uint32_t SLOT_EDGE = 0xC8B48C;
// The window opens centred: (800 - 774) / 2, (600 - 398) / 2.
constexpr int KEYS_X = 13;
constexpr int KEYS_Y = 101;
constexpr int EQUIPS_X = 40;
constexpr int EQUIPS_Y = 160;
constexpr int KEY_0 = 2;
constexpr int KEY_BACKSLASH = 43;
constexpr int KEY_U = 22;
constexpr int32_t TONIC = 2000000;
// The one quick slot: 3 + 39 pixels from the right edge, 84 + 2 + 39 above
// the bottom.
constexpr int SLOT_X = 800 - 42;
constexpr int SLOT_Y = 600 - 125;

bool client_handles(uint16_t opcode) {
    PacketDispatcher dispatcher;
    register_handlers(dispatcher);
    return dispatcher.has_handler(opcode);
}

Body le(std::initializer_list<std::pair<int32_t, int>> fields) {
    Body out;
    for (const auto& [value, width] : fields)
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    return out;
}

class KeyConfigEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::WireCharBlock block = character();
        block.tabs[0].push_back({1, testserver::wire_stack(TONIC, 30)});
        testserver::Scenario scenario = entering(block);
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        launch(std::move(scenario), "PosEQINV = (40,160)\n");
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(scene_settled()) << "the map does not settle";
        before_keys = window.capture();

        Packet keys(335);
        keys.i8(0);
        for (int key = 0; key < 90; ++key) {
            if (key == KEY_BACKSLASH)
                keys.i8(4).i32(9);
            else if (key == KEY_0)
                keys.i8(2).i32(TONIC);
            else
                keys.i8(0).i32(0);
        }
        line.post(std::move(keys));
    }

    size_t frame_pixels(int x, int y) {
        return e2e::find_colour(window.capture(), WINDOW_FRAME, x, y, 170, 18, 12).count;
    }

    e2e::Picture before_keys;
};

TEST_F(KeyConfigEndToEnd, BackslashOpensTheWindowAndADraggedIconIsBoundOnOk) {
    if (!client_handles(335))
        GTEST_SKIP() << "the client does not read the key map (335) yet";
    enter();
    ASSERT_FALSE(HasFailure());

    // The tonic's quick slot: its frame, its icon and the label "0".
    EXPECT_TRUE(eventually(
        [&] { return e2e::find_colour(window.capture(), SLOT_EDGE, SLOT_X, SLOT_Y, 36, 36, 20).count >= 40; }, 15s))
        << "no quick slot frame";
    const e2e::Picture slot = window.capture();
    EXPECT_GT(e2e::changed_share(before_keys, slot, SLOT_X + 4, SLOT_Y + 14, 28, 8), 0.3) << "no tonic icon";
    EXPECT_GE(e2e::find_colour(slot, 0xFFFFFF, SLOT_X + 2, SLOT_Y, 12, 13, 60).count, 4u) << "no label";

    window.press(XK_backslash);
    ASSERT_TRUE(eventually([&] { return frame_pixels(KEYS_X + 200, KEYS_Y) >= 200; }, 15s)) << "no key window";

    // The equipment icon (palette cell 0 at (5, 303)) onto U (slot (265, 123)).
    window.drag(KEYS_X + 5 + 18, KEYS_Y + 303 + 18, KEYS_X + 265 + 16, KEYS_Y + 123 + 16);
    // Later than a double-click would be; the next press drops it.
    std::this_thread::sleep_for(700ms);
    window.click(KEYS_X + 265 + 16, KEYS_Y + 123 + 16);
    std::this_thread::sleep_for(300ms);
    window.click(KEYS_X + 630 + 30, KEYS_Y + 376 + 9);
    const Body change = le({{135, 2}, {0, 4}, {1, 4}, {KEY_U, 4}, {4, 1}, {0, 4}});
    EXPECT_TRUE(line.wait_for(
        [&](const std::vector<Body>& bodies) {
            for (const Body& body : bodies)
                if (body == change)
                    return true;
            return false;
        },
        15s))
        << "no key map change";

    window.press(XK_u);
    EXPECT_TRUE(eventually([&] { return frame_pixels(EQUIPS_X, EQUIPS_Y) >= 200; }, 15s)) << "no equipment window";
    end_and_check();
}

}  // namespace pq::key_config_e2e
