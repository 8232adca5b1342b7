// The Windows client (the cross-built brackenholme.exe) under Wine, driven
// like the Linux one: the scripted server on loopback lets it log in and
// enter the demo map, a fight with the demo slime sends the attack and shows
// the damage, the item window uses a tonic that the server answers, and a
// crash probe key leaves the Windows crash log. The Windows track of
// scripts/test runs these with PQ_WINDOWS_CLIENT naming the program; without
// it they are skipped.
#include "game_fixture.h"
#include "map_view.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <regex>
#include <string>
#include <thread>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::windows_client_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t SLIME = 100100;
constexpr int32_t SLIME_OID = 5151;
constexpr int16_t WEAPON_SLOT = 11;
constexpr int32_t DEMO_SWORD = 1302000;
constexpr int32_t TONIC = 2000000;
// Game key code of I, bound by the server's key map to the item window.
constexpr int KEY_I = 23;
constexpr int ITEMS_X = 300;
constexpr int ITEMS_Y = 160;
// GLFW's key code of F12, the crash probe's key here.
constexpr int PROBE_KEY = 301;

const char* windows_client() {
    const char* path = std::getenv("PQ_WINDOWS_CLIENT");
    return path != nullptr && path[0] != '\0' ? path : nullptr;
}

// 236: oid, a byte, template id, 16 skipped bytes, position, stance, 2
// skipped bytes, foothold, spawn effect 0, team, 4 skipped bytes.
Packet spawn_mob(int32_t oid, int32_t id, Point<int16_t> at) {
    return Packet(236).i32(oid).i8(1).i32(id).zeros(16).point(at.x(), at.y()).i8(4).zeros(2).i16(0).i8(0).i8(-1).zeros(
        4);
}

class WindowsClientEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void SetUp() override {
        if (windows_client() == nullptr)
            GTEST_SKIP() << "PQ_WINDOWS_CLIENT does not name the Windows client";
        GameEndToEndFixture::SetUp();
        if (IsSkipped())
            return;
        mob_nx.open((dir.path() / "Mob.nx").string());
    }

    std::vector<std::string> client_command() const override {
        return {std::string(PQ_SOURCE_DIR) + "/scripts/wine-run", windows_client()};
    }

    // Rowan with the demo sword and 30 tonics, on the first demo map.
    void enter(const std::string& extra_settings = "") {
        testserver::WireCharBlock rowan = character();
        rowan.equipped = {{WEAPON_SLOT, testserver::wire_equip(DEMO_SWORD)}};
        rowan.tabs[0].push_back({1, testserver::wire_stack(TONIC, 30)});
        testserver::Scenario scenario = entering(rowan);
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario), extra_settings));
        ASSERT_TRUE(milestones.wait("entered", 180s)) << client->output();
        ASSERT_TRUE(scene_settled()) << "the map does not show";
    }

    // Keeps the window's picture beside the build's other pictures.
    void keep_picture(const std::string& name) {
        const std::string path = std::string(PQ_BINARY_DIR) + "/e2e_windows_client_" + name + ".png";
        EXPECT_TRUE(window.capture().save_png(path)) << path;
        std::cout << "[picture] " << path << std::endl;
    }

    bool slime_shown(const e2e::Picture& shot, int floor) const {
        return e2e::find_art(shot, mob_nx.root().resolve("0100100.img/stand/0"), 0, floor - 60, shot.width, 70, 0.8)
                   .match.ratio() >= 0.8;
    }

    NxFile mob_nx;
};

TEST_F(WindowsClientEndToEnd, LogsInFightsAndUsesATonicThroughTheItemWindow) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_NE(client->output().find("[Init] Ready."), std::string::npos) << client->output();
    keep_picture("map");

    // The fight: the slime in front of Rowan, the attack key held until an
    // attack hits it, and the damage number over it.
    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    const Point<int16_t> place(static_cast<int16_t>(feet.x() + 40), feet.y());
    const Point<int16_t> seen = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, place);
    line.post(spawn_mob(SLIME_OID, SLIME, place));
    ASSERT_TRUE(eventually([&] { return slime_shown(window.capture(), seen.y()); }, 20s)) << "no slime";
    const e2e::Picture before = window.capture();
    const auto hits_slime = [](const Body& body) {
        return e2e::opcode_of(body) == 44 && body.size() >= 29 && body[3] == 0x11;
    };
    window.key_down(XK_Control_L);
    const bool attacked = line.wait_for(
        [&](const std::vector<Body>& r) { return std::any_of(r.begin(), r.end(), hits_slime); }, 30s);
    window.key_up(XK_Control_L);
    ASSERT_TRUE(attacked) << "no attack hit the slime";
    EXPECT_TRUE(eventually(
        [&] { return e2e::changed_share(before, window.capture(), seen.x() - 15, seen.y() - 90, 160, 58) > 0.01; },
        10s))
        << "no damage number over the slime";
    keep_picture("fight");

    // The item window, opened by the server's key map: a double-click on the
    // tonics asks to use one (72), and the server's answer lowers the count.
    Packet keys(335);
    keys.i8(0);
    for (int key = 0; key < 90; ++key)
        keys.i8(key == KEY_I ? 4 : 0).i32(key == KEY_I ? 1 : 0);
    line.post(std::move(keys));
    ASSERT_TRUE(open_with_key(XK_i, ITEMS_X, ITEMS_Y)) << "no item window";
    const Point<int16_t> use_tab{ITEMS_X + 10 + 31 + 15, ITEMS_Y + 37};
    const Point<int16_t> tonics{ITEMS_X + 10 + 16, ITEMS_Y + 51 + 16};
    window.click(use_tab.x(), use_tab.y());
    std::this_thread::sleep_for(500ms);
    const e2e::Picture full = window.capture();
    EXPECT_TRUE(double_click_until(tonics.x(), tonics.y(), [&] {
        const std::vector<Body> bodies = line.received();
        return std::any_of(bodies.begin(), bodies.end(), [](const Body& body) {
            return e2e::opcode_of(body) == 72 && body.size() >= 12 && body[6] == 1 && body[7] == 0;
        });
    })) << "no use request";
    line.post(testserver::modify_inventory({testserver::inventory_op(1, 2, 1, 29)}, 0));
    EXPECT_TRUE(eventually(
        [&] { return e2e::changed_share(full, window.capture(), tonics.x() - 16, tonics.y(), 32, 16) > 0.02; }, 10s))
        << "the count did not change";
    // The pointer away from the item window, so the picture shows the new count.
    window.move(600, 450);
    std::this_thread::sleep_for(500ms);
    keep_picture("item_window");
    end_and_check({e2e::PASSWORD});
}

TEST_F(WindowsClientEndToEnd, TheCrashProbeLeavesTheWindowsCrashLog) {
    setenv("LARKSPIRE_CRASH_PROBE", std::to_string(PROBE_KEY).c_str(), 1);
    ASSERT_NO_FATAL_FAILURE(enter());
    unsetenv("LARKSPIRE_CRASH_PROBE");
    window.press(XK_F12);
    EXPECT_EQ(client->wait_exit(60s), 3) << client->output();
    EXPECT_NE(client->output().find("[CrashLog] Exception captured to crashlog.txt"), std::string::npos)
        << client->output();
    const std::string log = test::read_file(dir.path() / "crashlog.txt");
    std::cout << "[crash log]\n" << log << std::endl;
    EXPECT_EQ(log.rfind("=== UNHANDLED EXCEPTION ===\r\ncode: 0xc0000005  address: 0x", 0), 0u) << log;
    // The first frame is the probe's own function, named from the program's
    // debug information.
    EXPECT_TRUE(std::regex_search(log, std::regex(R"(--- stack ---\r\n  \[00\] [^\r\n]*crash_probe)"))) << log;
    milestones.raise("release");
    server.wait(60s);
}

}  // namespace pq::windows_client_e2e
