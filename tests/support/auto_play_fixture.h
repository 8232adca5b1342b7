#pragma once

#include "app_temp_dir.h"
#include "map_ground_archive.h"
#include "ui_frame_fixture.h"

#include "data/nx/nx_file.h"
#include "gameplay/autoplay/auto_play.h"
#include "gameplay/stage/stage.h"
#include "layouts/map_layouts.h"
#include "testserver/test_server.h"
#include "ui/windows/chat/ui_chat_bar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pq::test {

// The process-wide Stage (the custom-skill managers read it) on the demo
// maps and the auto-play field, in a fresh folder, its Session connected to
// a scripted server in this process, with a UI that holds a chat bar. The
// Stage, AutoPlay, its log, the kept potion data and the preferences are
// fresh for every case and reset again afterwards.
class AutoPlayTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // What the scripted server does once the Session connects: by default it
    // takes the connection and waits.
    virtual testserver::Scenario server_scenario();

    // The hero on a map at its spawn point; weapon 0 leaves the hands empty.
    void enter(int32_t map_id = 100000000, int32_t weapon = 0);
    void step(int count = 1);
    // A key of the person, as the UI hands it to the Stage.
    void press(KeyType type, int32_t action) { Stage::get().send_key(type, action, true); }
    void release(KeyType type, int32_t action) { Stage::get().send_key(type, action, false); }
    // A standing mob (of the demo kind unless told) at (x, y), stepped into
    // the container.
    void spawn_mob(int32_t oid, int16_t x, int16_t y, int32_t template_id = 100100);

    Stage& stage() { return Stage::get(); }
    Player& player() { return Stage::get().get_player(); }
    AutoPlay& autoplay() { return AutoPlay::get(); }
    // The keys auto-play sent since the last call, as "L+", "J-" ...
    std::vector<std::string> take_sent();
    std::vector<std::string> chat_texts() const;

    AppTempDir dir;
    UIFixture ui;
    std::unique_ptr<NxFile> map_file;
    testserver::TestServer server;

private:
    UIChatBar* chat_bar_ = nullptr;
};

// A map layout read back through an archive into a foothold tree and the
// map's ladder list, with the graph built over them.
class LayoutGraph {
public:
    explicit LayoutGraph(const layouts::MapLayout& layout);

    GeneratedArchives archives;
    FootholdTree tree;
    std::vector<Ladder> ladders;
    PlatformGraph graph;
};

}  // namespace pq::test
