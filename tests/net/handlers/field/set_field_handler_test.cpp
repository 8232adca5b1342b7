// The map-entry packet applied: the Player built from the character block in
// the Stage, the map change with its fade, lock and map-ready answer, the
// switch to the game UI, and a cut packet that changes nothing.
#include "net/handlers/field/set_field_handler.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/core/settings.h"
#include "app/timer.h"
#include "app/window.h"
#include "character/look/char_equips.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "net/packet_writer.h"
#include "net/session.h"
#include "render/graphics_gl.h"
#include "testserver/field_wire.h"
#include "testserver/test_server.h"
#include "ui/framework/ui_state_login.h"

#include "../../../support/app_temp_dir.h"
#include "../../../support/process_state.h"
#include "../../../support/ui_frame_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::WireCharBlock;

constexpr int16_t END = 999;
constexpr int32_t FIRST_MAP = 100000000;
constexpr int32_t SECOND_MAP = 100000001;

// The packet as the dispatcher takes it: opcode first.
std::vector<int8_t> whole(const Packet& packet) {
    return std::vector<int8_t>(packet.body().begin(), packet.body().end());
}

WireCharBlock entry_block() {
    WireCharBlock b;
    b.id = 4242;
    b.stats.name = "Kestrel";
    b.stats.level = 10;
    b.stats.map_id = FIRST_MAP;
    b.stats.portal = 0;
    b.stats.face = 20001;
    b.stats.hair = 30030;
    b.gold = 1250;
    b.slot_limits = {24, 32, 40, 48, 96};
    b.equipped = {{5, testserver::wire_equip(1040002)}, {7, testserver::wire_equip(1072001)}};
    b.equipped2 = {{11, testserver::wire_equip(1302000)}};
    b.equips = {{3, testserver::wire_equip(1060002)}};
    b.tabs[0] = {{1, testserver::wire_stack(2000000, 30)}};
    b.tabs[2] = {{4, testserver::wire_stack(4000000, 12)}};
    b.skills = {{1000000, 3, -1, 0}, {2120021, 2, 0, 30}};
    b.cooldowns = {{1001004, 30}};
    b.quests = {{2, "001"}, {7, "a"}};
    b.completed_quests = {{9, 123456789}};
    b.rocks = {FIRST_MAP, 999999999, 999999999, 999999999, 999999999};
    b.pvp = true;
    return b;
}

// A clock the tests move by hand, for the main loop's lap.
int64_t now_ns = 0;
int64_t test_clock() {
    return now_ns;
}

// The demo maps, fresh process-wide services, a login UI with no windows
// whose game state records, and a Session connected to a scripted server
// that logs what the client sends until the final marker.
class SetFieldApplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::renew<Configuration>();
        Configuration::get().load();
        Configuration::get().set_account_flag(false);
        test::renew<Constants>();
        test::renew<Window>();
        test::renew<Stage>();
        GraphicsGL::get().unlock();
        now_ns = 1000000000;
        Timer::get().set_clock(test_clock);

        demo::DemoArchiveSet set;
        demo::add_demo_maps(set);
        set.save(dir.path());
        map_file = std::make_unique<NxFile>((dir.path() / "Map.nx").string());
        nx_map = map_file->root();

        ui = std::make_unique<test::UIFixture>();
        UI::get().change_state(0);

        server.start("accept\nexpect 999 end within=10000\n");
        testserver::configure_client(server);
        ASSERT_EQ(Session::get().init().code, 0);
        register_handlers(dispatcher);
    }

    void TearDown() override {
        ui.reset();
        test::renew<Session>();
        test::renew<Stage>();
        // The worn pieces' drawing records, built without archives.
        clothing_cache().clear();
        test::renew<Window>();
        test::renew<Constants>();
        test::renew<Configuration>();
        GraphicsGL::get().unlock();
        Timer::get().set_clock(nullptr);
        close_packet_log();
        nx_map = NxNode();
    }

    void dispatch(const std::vector<int8_t>& bytes) { dispatcher.dispatch(bytes.data(), bytes.size()); }

    bool in_game() const { return dynamic_cast<test::RecordingState*>(&UI::get().get_state()) != nullptr; }

    // Update steps of the window's fade until the screen is black and the
    // map has loaded; the number of steps taken.
    int fade_to_black() {
        int steps = 0;
        while (!Stage::get().is_active() && steps < 100) {
            Window::get().update_fade();
            ++steps;
        }
        return steps;
    }

    // Ends the scenario; the opcodes the server received before the end.
    std::vector<uint16_t> sent() {
        PacketWriter(END).dispatch();
        const testserver::Result result = server.pump([] { Session::get().read(); });
        EXPECT_TRUE(result.passed) << result.report();
        std::vector<uint16_t> opcodes;
        for (const auto& body : result.received)
            opcodes.push_back(body.size() < 2 ? 0 : static_cast<uint16_t>(body[0] | body[1] << 8));
        return opcodes;
    }

    test::AppTempDir dir;
    std::unique_ptr<NxFile> map_file;
    std::unique_ptr<test::UIFixture> ui;
    testserver::TestServer server;
    PacketDispatcher dispatcher;
};

TEST_F(SetFieldApplyTest, CharacterBlockBuildsThePlayerAndEntersTheGame) {
    UI::get().disable();
    dispatch(whole(testserver::set_field_enter(entry_block())));

    const Player& player = Stage::get().get_player();
    EXPECT_EQ(player.get_name(), "Kestrel");
    EXPECT_EQ(player.get_oid(), 4242);
    EXPECT_EQ(player.get_level(), 10);
    EXPECT_TRUE(player.pvp_enabled);
    EXPECT_EQ(Stage::get().get_playable(), &Stage::get().get_player());

    const Inventory& inventory = player.get_inventory();
    EXPECT_EQ(inventory.get_gold(), 1250);
    EXPECT_EQ(inventory.get_slotmax(InventoryType::ETC), 48);
    const struct {
        InventoryType type;
        int16_t slot;
        int32_t item_id;
    } filed[] = {
        {InventoryType::EQUIPPED, 5, 1040002},
        {InventoryType::EQUIPPED, 7, 1072001},
        {InventoryType::EQUIPPED, 11, 1302000},  // the second list negates its slots
        {InventoryType::EQUIP, 3, 1060002},
        {InventoryType::USE, 1, 2000000},
        {InventoryType::ETC, 4, 4000000},
    };
    for (const auto& f : filed)
        EXPECT_EQ(inventory.get_item_id(f.type, f.slot), f.item_id) << static_cast<int>(f.type) << "/" << f.slot;

    // Worn pieces are put on after the inventory: the weapon's slot is
    // known from its id alone, without archives.
    EXPECT_EQ(player.get_look().get_equips().get_equip(EquipSlot::WEAPON), 1302000);

    EXPECT_EQ(player.get_skills().get_level(1000000), 3);
    EXPECT_EQ(player.get_skills().get_masterlevel(2120021), 30);
    EXPECT_EQ(player.get_cooldown(1001004), 30);
    EXPECT_EQ(player.get_quests().get_started().at(7), "a");
    EXPECT_EQ(player.get_quests().get_completed().at(9), 123456789);
    EXPECT_EQ(player.get_teleport_rocks().get_rocks(false).front(), FIRST_MAP);

    // The game UI at once; the map only at black.
    EXPECT_TRUE(in_game());
    EXPECT_TRUE(GraphicsGL::get().is_locked());
    EXPECT_FALSE(Stage::get().is_active());
    EXPECT_FALSE(UI::get().is_enabled());
    // 40 steps of 0.025; the float sum may need one more.
    EXPECT_NEAR(fade_to_black(), 40, 1);
    EXPECT_EQ(Stage::get().get_map_id(), FIRST_MAP);
    EXPECT_FALSE(GraphicsGL::get().is_locked());
    EXPECT_TRUE(UI::get().is_enabled());
    EXPECT_EQ(sent(), (std::vector<uint16_t>{207, END}));
}

TEST_F(SetFieldApplyTest, MapChangeKeepsThePlayerAndMovesIt) {
    dispatch(whole(testserver::set_field_enter(entry_block())));
    fade_to_black();
    ASSERT_EQ(Stage::get().get_map_id(), FIRST_MAP);

    // The PvP flag follows every packet: on with the byte, off without the tail.
    const struct {
        const char* name;
        int32_t map_id;
        size_t tail;
        bool pvp;
        bool expect_pvp;
    } cases[] = {
        {"PvP byte off", SECOND_MAP, 12, false, false},
        {"PvP byte on", FIRST_MAP, 12, true, true},
        {"no tail", SECOND_MAP, 0, true, false},
    };
    for (const auto& c : cases) {
        // The lap restarts at the packet and again when the map has loaded,
        // so neither the fade nor the load is run as catch-up steps.
        now_ns += 5000000000;
        dispatch(whole(testserver::set_field_change(c.map_id, 1, c.tail, false, c.pvp)));
        EXPECT_EQ(Timer::get().stop(), 0) << c.name;
        EXPECT_EQ(Stage::get().get_player().pvp_enabled, c.expect_pvp) << c.name;
        EXPECT_FALSE(Stage::get().is_active()) << c.name;
        EXPECT_TRUE(GraphicsGL::get().is_locked()) << c.name;

        now_ns += 5000000000;
        fade_to_black();
        EXPECT_EQ(Timer::get().stop(), 0) << c.name;
        EXPECT_FALSE(GraphicsGL::get().is_locked()) << c.name;
        EXPECT_EQ(Stage::get().get_map_id(), c.map_id) << c.name;
        EXPECT_EQ(Stage::get().get_player().get_name(), "Kestrel") << c.name;
        EXPECT_EQ(Stage::get().get_player().get_inventory().get_gold(), 1250) << c.name;
    }
    EXPECT_TRUE(in_game());
    EXPECT_EQ(sent(), (std::vector<uint16_t>{207, 207, 207, 207, END}));
}

TEST_F(SetFieldApplyTest, CutPacketChangesNothing) {
    Configuration::get<Width>().set_string("1000");
    const std::vector<int8_t> entry = whole(testserver::set_field_enter(entry_block()));
    const std::vector<int8_t> change = whole(testserver::set_field_change(SECOND_MAP, 1, 12, false, true));
    // Cuts inside the header, the statistics, the inventory, the skills and
    // just before the end of the blocks the client reads past; and a map
    // change without its portal.
    const struct {
        const std::vector<int8_t>* packet;
        size_t length;
    } cuts[] = {
        {&entry, 5},
        {&entry, 60},
        {&entry, entry.size() / 3},
        {&entry, entry.size() / 2},
        {&entry, entry.size() - 12},
        {&change, 11},
    };
    for (const auto& cut : cuts) {
        Stage::get().get_player().pvp_enabled = false;
        testing::internal::CaptureStdout();
        dispatcher.dispatch(cut.packet->data(), cut.length);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("Opcode [125] Error:"), std::string::npos) << cut.length << ": " << out;

        const Player& player = Stage::get().get_player();
        EXPECT_EQ(player.get_name(), "") << cut.length;
        EXPECT_EQ(player.get_inventory().record_count(), 0u) << cut.length;
        EXPECT_FALSE(player.pvp_enabled) << cut.length;
        EXPECT_EQ(Stage::get().get_playable(), nullptr) << cut.length;
        EXPECT_FALSE(in_game()) << cut.length;
        EXPECT_FALSE(GraphicsGL::get().is_locked()) << cut.length;
        EXPECT_EQ(Constants::get().get_viewwidth(), 1920) << cut.length;
        Window::get().update_fade();
        EXPECT_FLOAT_EQ(Window::get().get_opacity(), 1.0f) << cut.length;
    }
    EXPECT_EQ(sent(), (std::vector<uint16_t>{END}));
}

}  // namespace
}  // namespace pq
