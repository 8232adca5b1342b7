/*
 * Gives each auto-play test a known world: demo archives in a temporary folder, a session with the
 * scripted server, and new copies of the process-wide objects. A test then enters a map, advances
 * the Stage step by step and checks the keys or chat lines that result. LayoutGraph stands apart
 * from this and builds a platform graph from a layout alone.
 */
#include "auto_play_fixture.h"

#include "process_state.h"

#include "app/core/configuration.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "gameplay/autoplay/autoplay_log.h"
#include "gameplay/custom_skills/skill_zone_manager.h"
#include "gameplay/map/map_info.h"
#include "net/session.h"
#include "stage_hero.h"
#include "ui/windows/hud/auto_play_settings.h"

namespace pq::test {

namespace {

const char* auto_play_key_letter(int32_t action) {
    switch (action) {
    case KeyAction::LEFT:
        return "L";
    case KeyAction::RIGHT:
        return "R";
    case KeyAction::UP:
        return "U";
    case KeyAction::DOWN:
        return "D";
    case KeyAction::JUMP:
        return "J";
    case KeyAction::ATTACK:
        return "A";
    default:
        return "?";
    }
}

}  // namespace

void AutoPlayTest::SetUp() {
    Configuration::get().load();
    Configuration::get().set_account_flag(false);
    demo::DemoArchiveSet set;
    demo::add_demo_maps(set);
    demo::add_autoplay_field(set);
    set.save(dir.path());
    map_file = std::make_unique<NxFile>((dir.path() / "Map.nx").string());
    nx_map = map_file->root();
    // The server has to be running before the client is pointed at it, and both come before the
    // Session connects.
    server.start(server_scenario());
    testserver::configure_client(server);
    ASSERT_EQ(Session::get().init().code, 0);

    renew<AutoPlay>();
    renew<Stage>();
    renew<SkillZoneManager>();
    reset_autoplay_log();
    reset_consume_restores();
    auto_play_settings = AutoPlaySettings();
    chat_bar_ = ui.state().put<UIChatBar>(Point<int16_t>(0, 0));
    // Set after the renewal above, because it belongs to the new AutoPlay object. take_sent relies
    // on this record.
    AutoPlay::get().record_sent = true;
}

testserver::Scenario AutoPlayTest::server_scenario() { return server.parse("accept\nexpect 999 end within=10000\n"); }

void AutoPlayTest::TearDown() {
    // The graph points into the Stage's footholds: it goes first.
    renew<AutoPlay>();
    renew<Stage>();
    renew<SkillZoneManager>();
    reset_autoplay_log();
    reset_consume_restores();
    auto_play_settings = AutoPlaySettings();
    Configuration::get().set_account_flag(false);
    // The global node is emptied here, while map_file is still open, so it does not outlast the
    // archive it came from.
    nx_map = NxNode();
}

void AutoPlayTest::enter(int32_t map_id, int32_t weapon) {
    CharEntry entry = hero_entry();
    if (weapon != 0)
        entry.look.equips[11] = weapon;
    entry.stats.map_id = map_id;
    Stage::get().load_player(entry);
    Stage::get().load(map_id, 0);
    // One update runs on the new map and the keys it recorded are thrown away, so a test's first
    // take_sent holds only what came later.
    step();
    take_sent();
}

void AutoPlayTest::step(int count) {
    for (int i = 0; i < count; ++i)
        Stage::get().update();
}

void AutoPlayTest::spawn_mob(int32_t oid, int16_t x, int16_t y, int32_t template_id) {
    MobSpawn record;
    record.oid = oid;
    record.id = template_id;
    record.stance = Mob::STAND;
    record.position = {x, y};
    Stage::get().get_mobs().send_spawn(record);
    // Only the mobs are updated, which brings the new one in without running a full Stage step.
    Stage::get().get_mobs().update(Stage::get().get_physics());
}

// Pressing and releasing left, then pressing jump, gives "L+", "L-", "J+". The record is cleared,
// so a second call straight after returns nothing.
std::vector<std::string> AutoPlayTest::take_sent() {
    std::vector<std::string> out;
    for (const auto& [action, pressed] : AutoPlay::get().sent)
        out.push_back(std::string(auto_play_key_letter(action)) + (pressed ? "+" : "-"));
    AutoPlay::get().sent.clear();
    return out;
}

std::vector<std::string> AutoPlayTest::chat_texts() const {
    std::vector<std::string> out;
    for (const UIChatBar::Line& line : chat_bar_->get_lines())
        out.push_back(line.text);
    return out;
}

LayoutGraph::LayoutGraph(const layouts::MapLayout& layout) {
    NxWriter writer;
    NxWriter::Node& map = writer.root()["map.img"];
    layouts::write_layout(map, layout);
    const NxNode root = archives.open(writer, "Layout.nx")["map.img"];
    // The tree and ladders are stored in members before the graph is built over them. The graph is
    // declared last, so it is also destroyed before them.
    tree = FootholdTree(root["foothold"]);
    const MapInfo info(root, tree.get_walls(), tree.get_borders());
    ladders = info.get_ladders();
    graph.build(tree, ladders);
}

}  // namespace pq::test
