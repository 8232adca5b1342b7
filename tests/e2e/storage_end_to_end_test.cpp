// The NPC storage under X at 800 x 600: a click on a storage keeper the
// server placed asks to talk (58); the storage the server then opens (309
// mode 22) shows the keeper, the stacks and the gold; 30 of the 100 tonics
// are taken out through the count prompt, and once they arrive the other 70
// go back; a player's stack dragged onto the storage side is stored; gold is
// stored through its prompt; Escape closes the storage.
#include "game_fixture.h"
#include "map_view.h"

#include "data/nx/nx_file.h"
#include "net/storage_request_mode.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace pq {
namespace {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t STORAGE_KEEPER = 1002002;
constexpr int32_t STORAGE_KEEPER_OID = 4344;
constexpr int STORAGE_KEEPER_HEIGHT = 70;
constexpr int32_t STORAGE_TONIC = 2000000;
constexpr int32_t STORAGE_BROOK_TONIC = 2000001;
// The storage's default place and the demo art's colours.
constexpr int STORAGE_X = 100;
constexpr int STORAGE_Y = 48;
constexpr uint32_t STORAGE_TITLE = 0x3E2E20;
constexpr uint32_t STORAGE_KEEPER_COAT = 0x2F7A4A;
constexpr uint32_t STORAGE_COIN = 0xE0B030;
// The tonic's red as the icon shows it, lit.
constexpr uint32_t STORAGE_RED_TONIC = 0xF84C44;

Body storage_le(std::initializer_list<std::pair<int32_t, int>> fields) {
    Body out;
    for (const auto& [value, width] : fields)
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    return out;
}

int32_t storage_mode(StorageRequestMode mode) {
    return static_cast<int32_t>(mode);
}

class StorageEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void SetUp() override {
        GameEndToEndFixture::SetUp();
        if (IsSkipped())
            return;
        npc_nx.open((dir.path() / "Npc.nx").string());
    }

    std::optional<Point<int16_t>> find_keeper(const e2e::Picture& shot, int floor) const {
        const e2e::ArtSpot spot =
            e2e::find_art(shot, npc_nx.root().resolve("1002002.img/stand/0"), 0, floor - 30, shot.width, 60, 0.8);
        if (spot.match.ratio() < 0.8)
            return std::nullopt;
        return Point<int16_t>(static_cast<int16_t>(spot.x), static_cast<int16_t>(spot.y));
    }

    bool sent(const Body& body) {
        return line.wait_for(
            [&](const std::vector<Body>& bodies) {
                for (const Body& b : bodies)
                    if (b == body)
                        return true;
                return false;
            },
            15s);
    }

    size_t count(uint32_t colour, int x, int y, int width, int height) {
        return e2e::find_colour(window.capture(), colour, STORAGE_X + x, STORAGE_Y + y, width, height, 8).count;
    }

    void click_storage(int x, int y) { window.click(STORAGE_X + x, STORAGE_Y + y); }

    NxFile npc_nx;
};

TEST_F(StorageEndToEnd, OpenTakeOutGiveBackStoreGoldAndClose) {
    testserver::WireCharBlock block = character();
    block.gold = 12500;
    block.tabs[0].push_back({2, testserver::wire_stack(STORAGE_BROOK_TONIC, 5)});
    testserver::Scenario scenario = entering(block);
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();

    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    const Point<int16_t> at(static_cast<int16_t>(feet.x() + 160), feet.y());
    const int floor = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, at).y();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 0, 800, 0.9).match.ratio() >= 0.9; }, 30s));
    line.post(Packet(257).i32(STORAGE_KEEPER_OID).i32(STORAGE_KEEPER).point(at.x(), at.y()).boolean(true).i16(0)
                  .i16(0).i16(0).i8(1));

    const Body talk = storage_le({{58, 2}, {STORAGE_KEEPER_OID, 4}});
    bool talked = false;
    for (int attempt = 0; attempt < 10 && !talked; ++attempt) {
        if (const auto now = find_keeper(window.capture(), floor))
            window.click(now->x(), now->y() - STORAGE_KEEPER_HEIGHT / 2);
        talked = line.wait_for(
            [&](const std::vector<Body>& bodies) {
                for (const Body& b : bodies)
                    if (b == talk)
                        return true;
                return false;
            },
            2s);
    }
    ASSERT_TRUE(talked) << "no talk request for the clicked keeper";

    // 5,000 gold; brook tonics and the 100 tonics in the use tab, a sword.
    line.post(testserver::storage_opened(STORAGE_KEEPER, 48, 5000,
                                         {testserver::wire_stack(STORAGE_BROOK_TONIC, 8),
                                          testserver::wire_equip(1302000),
                                          testserver::wire_stack(STORAGE_TONIC, 100)}));
    ASSERT_TRUE(eventually([&] { return count(STORAGE_TITLE, 200, 2, 300, 16) >= 1000; }, 15s)) << "no storage";
    EXPECT_GE(count(STORAGE_KEEPER_COAT, 40, 45, 25, 30), 100u) << "no keeper";
    EXPECT_GE(count(STORAGE_COIN, 50, 316, 16, 16), 20u) << "no stored gold's coin";

    // The use tab: the tonics in its second cell.
    click_storage(54, 89);
    ASSERT_TRUE(eventually([&] { return count(STORAGE_RED_TONIC, 47, 102, 36, 36) >= 5; }, 15s))
        << "no tonics in the second cell";

    // A double-click, the prompt's 100 replaced by 30, Enter: the whole
    // stack is asked for.
    // Apart from the tab's click, so that its release starts no double click.
    // It is repeated until the prompt's OK shows (the entry box's OK stands
    // 161 px into the notices' place at (266, 240), its row after the
    // message).
    std::this_thread::sleep_for(700ms);
    const NxNode ok = ui.root().resolve("Basic.img/BtOK4/normal/0");
    const auto prompt_shows = [&] {
        const e2e::Picture shot = window.capture();
        for (int y = 240; y < 420; ++y)
            if (e2e::match_art(shot, ok, 266 + 161, y, true, 12).ratio() >= 0.9)
                return true;
        return false;
    };
    ASSERT_TRUE(double_click_until(STORAGE_X + 65, STORAGE_Y + 120, prompt_shows)) << "no count prompt";
    for (int i = 0; i < 4; ++i)
        window.press(XK_BackSpace);
    window.type("30");
    window.press(XK_Return);
    ASSERT_TRUE(sent(storage_le({{62, 2}, {storage_mode(StorageRequestMode::TAKE_OUT), 1}, {2, 1}, {1, 1}})))
        << "no take-out";

    // The server's answer: the tab without the tonics, then the 100 tonics
    // in use slot 1; the 70 not wanted go back.
    line.post(testserver::storage_tab(9, 48, 8, {testserver::wire_stack(STORAGE_BROOK_TONIC, 8)}));
    line.post(testserver::modify_inventory(
        {testserver::inventory_add(2, 1, testserver::wire_stack(STORAGE_TONIC, 100))}, 0));
    ASSERT_TRUE(sent(storage_le(
        {{62, 2}, {storage_mode(StorageRequestMode::STORE), 1}, {1, 2}, {STORAGE_TONIC, 4}, {70, 2}})))
        << "no give-back";

    // The brook tonics of slot 2, now in the player grid's second cell (the
    // tonics of slot 1 took the first, free again at the rebuild), dragged
    // onto the storage side: stored whole, without a prompt.
    const int from_x = STORAGE_X + 186 + 36 + 18;
    const int from_y = STORAGE_Y + 100 + 18;
    window.drag(from_x, from_y, STORAGE_X + 80, STORAGE_Y + 260);
    window.click(STORAGE_X + 80, STORAGE_Y + 260);
    ASSERT_TRUE(sent(storage_le(
        {{62, 2}, {storage_mode(StorageRequestMode::STORE), 1}, {2, 2}, {STORAGE_BROOK_TONIC, 4}, {5, 2}})))
        << "no store of the dragged stack";

    // Gold in: 500 for the prompt's 1.
    click_storage(359, 325);
    std::this_thread::sleep_for(400ms);
    window.press(XK_BackSpace);
    window.type("500");
    window.press(XK_Return);
    EXPECT_TRUE(sent(storage_le({{62, 2}, {storage_mode(StorageRequestMode::GOLD), 1}, {-500, 4}})))
        << "no gold request";

    window.press(XK_Escape);
    EXPECT_TRUE(sent(storage_le({{62, 2}, {storage_mode(StorageRequestMode::CLOSE), 1}}))) << "no close request";
    EXPECT_TRUE(eventually([&] { return count(STORAGE_TITLE, 200, 2, 300, 16) < 100; }, 15s)) << "the storage stays";
    end_and_check();
}

}  // namespace
}  // namespace pq
