// The item and equipment windows under X at 800 x 600: the keys I and E
// (bound by the server's key map, 335) open both; a double-click on the
// potions uses one and the server's answer lowers the drawn count; a
// double-click on the worn sword takes it off; the spare sword dragged onto
// the weapon slot is put on.
#include "game_fixture.h"

#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::inventory_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

// The windows' places: the item window's default, the equipment window
// moved left of it (its default overlaps the item window, and a click on
// either raises it over the other).
constexpr int ITEMS_X = 300;
constexpr int ITEMS_Y = 160;
constexpr int EQUIPS_X = 40;
constexpr int EQUIPS_Y = 160;
// Game key codes of E and I, and the MENU actions of the two windows.
constexpr int KEY_E = 18;
constexpr int KEY_I = 23;

bool client_handles(uint16_t opcode) {
    PacketDispatcher dispatcher;
    register_handlers(dispatcher);
    return dispatcher.has_handler(opcode);
}

// The middle of slot s of the item window's small view, and of a worn slot.
Point<int16_t> item_slot(int s) {
    const int d = s - 1;
    return {static_cast<int16_t>(ITEMS_X + 10 + (d % 4) * 36 + 16), static_cast<int16_t>(ITEMS_Y + 51 + (d / 4) * 35 + 16)};
}
// The item window's tabs: equip is the first, use the second.
Point<int16_t> item_tab(int button) {
    return {static_cast<int16_t>(ITEMS_X + 10 + 31 * (button - 1) + 15), static_cast<int16_t>(ITEMS_Y + 37)};
}
constexpr Point<int16_t> WEAPON_SLOT{EQUIPS_X + 22 + 12, EQUIPS_Y + 63 + 16};

// Whether a request of that opcode came with these bytes after its time.
bool has_request(const std::vector<Body>& bodies, uint16_t opcode, const Body& fields) {
    for (const Body& body : bodies)
        if (e2e::opcode_of(body) == opcode && body.size() >= 6 && Body(body.begin() + 6, body.end()) == fields)
            return true;
    return false;
}

Body le(std::initializer_list<std::pair<int32_t, int>> fields) {
    Body out;
    for (const auto& [value, width] : fields)
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    return out;
}

class InventoryEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::WireCharBlock block = character();
        block.equipped.push_back({11, testserver::wire_equip(1302000)});
        block.equips.push_back({1, testserver::wire_equip(1402000)});
        block.tabs[0].push_back({1, testserver::wire_stack(2000000, 30)});
        testserver::Scenario scenario = entering(block);
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        launch(std::move(scenario), "PosEQINV = (40,160)\n");
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 60s));

        Packet keys(335);
        keys.i8(0);
        for (int key = 0; key < 90; ++key) {
            const bool bound = key == KEY_E || key == KEY_I;
            keys.i8(bound ? 4 : 0).i32(key == KEY_I ? 1 : 0);
        }
        line.post(std::move(keys));
    }

    bool sent(uint16_t opcode, const Body& fields) {
        return line.wait_for([&](const std::vector<Body>& bodies) { return has_request(bodies, opcode, fields); },
                             15s);
    }
    // Double-clicks at the point until the request comes.
    bool double_click_asks(Point<int16_t> at, uint16_t opcode, const Body& fields) {
        return double_click_until(at.x(), at.y(), [&] { return has_request(line.received(), opcode, fields); });
    }
    // Clicks the item window's tab and waits until the slot's picture
    // changes with it.
    bool show_tab(int tab, Point<int16_t> slot) {
        const e2e::Picture shown = window.capture();
        window.click(item_tab(tab).x(), item_tab(tab).y());
        return eventually(
            [&] { return e2e::changed_share(shown, window.capture(), slot.x() - 16, slot.y() - 16, 32, 32) > 0.05; },
            15s);
    }
};

TEST_F(InventoryEndToEnd, KeysOpenTheWindowsAndDoubleClicksUseAndTakeOff) {
    if (!client_handles(335))
        GTEST_SKIP() << "the client does not read the key map (335) yet";
    enter();
    ASSERT_FALSE(HasFailure());

    // The key map is read between frames: the first press may come before it.
    ASSERT_TRUE(open_with_key(XK_e, EQUIPS_X, EQUIPS_Y)) << "no equipment window";
    ASSERT_TRUE(open_with_key(XK_i, ITEMS_X, ITEMS_Y)) << "no item window";

    // The potions: one used, the answer lowers the count drawn under them.
    // The count is compared with a picture of the use tab, not of the tab
    // the window opened on.
    const Point<int16_t> potions = item_slot(1);
    ASSERT_TRUE(show_tab(2, potions)) << "no use tab";
    const e2e::Picture full = window.capture();
    EXPECT_TRUE(double_click_asks(potions, 72, le({{1, 2}, {2000000, 4}}))) << "no use request";
    line.post(testserver::modify_inventory({testserver::inventory_op(1, 2, 1, 29)}, 0));
    EXPECT_TRUE(eventually(
        [&] { return e2e::changed_share(full, window.capture(), potions.x() - 16, potions.y(), 32, 16) > 0.02; },
        15s))
        << "the count did not change";

    // The worn sword taken off into the first free slot of the equip tab (2).
    ASSERT_TRUE(show_tab(1, item_slot(1))) << "no equip tab";
    const Point<int16_t> free_slot = item_slot(2);
    const e2e::Picture before = window.capture();
    EXPECT_TRUE(double_click_asks(WEAPON_SLOT, 71, le({{6, 1}, {-11, 2}, {2, 2}, {1, 2}}))) << "no unequip request";
    line.post(testserver::modify_inventory({testserver::inventory_op(2, 1, -11, 2)}, 1));
    EXPECT_TRUE(eventually(
        [&] {
            // The sword's picture is a thin blade across the slot.
            return e2e::changed_share(before, window.capture(), free_slot.x() - 16, free_slot.y() - 16, 32, 32) >
                   0.05;
        },
        15s))
        << "the sword does not show in the equip tab";

    // The spare sword dragged onto the weapon slot; the next press drops it.
    const Point<int16_t> spare = item_slot(1);
    window.drag(spare.x(), spare.y(), WEAPON_SLOT.x(), WEAPON_SLOT.y());
    // Later than a double-click would be.
    std::this_thread::sleep_for(700ms);
    window.click(WEAPON_SLOT.x(), WEAPON_SLOT.y());
    EXPECT_TRUE(sent(71, le({{1, 1}, {1, 2}, {-11, 2}, {1, 2}}))) << "no equip request";
    end_and_check();
}

}  // namespace pq::inventory_e2e
