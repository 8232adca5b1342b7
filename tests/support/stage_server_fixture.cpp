/*
 * Runs a Stage against a scripted server in the same process and collects the packets it sends.
 * SetUp writes and opens the demo maps, starts the server and connects the Session; a test then
 * calls enter, drives the Stage with step, hold and release, and finally calls received for the
 * packet bodies.
 */
#include "stage_server_fixture.h"

#include "app/core/configuration.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "net/packet_writer.h"
#include "net/session.h"

#include <algorithm>

namespace pq::test {

void StageServerTest::SetUp() {
    Configuration::get().load();
    Configuration::get().set_account_flag(false);
    demo::DemoArchiveSet set;
    demo::add_demo_maps(set);
    set.save(dir.path());
    map_file = std::make_unique<NxFile>((dir.path() / "Map.nx").string());
    nx_map = map_file->root();

    // The 999 in the script has to equal END, which received() sends to finish the scenario. The
    // server must be running before the client is configured for it and the Session connects.
    server.start("accept\nexpect 999 end within=10000\n");
    testserver::configure_client(server);
    ASSERT_EQ(Session::get().init().code, 0);
}

void StageServerTest::TearDown() {
    Configuration::get().set_account_flag(false);
    // Drops the global node while map_file, which it came from, is still open.
    nx_map = NxNode();
}

void StageServerTest::enter(int32_t map_id, uint8_t portal) {
    stage.load_player(hero_entry());
    stage.load(map_id, portal);
}

void StageServerTest::step(int count) {
    for (int i = 0; i < count; ++i) stage.update();
}

void StageServerTest::hold(int32_t action) { stage.send_key(KeyType::ACTION, action, true); }

void StageServerTest::release(int32_t action) { stage.send_key(KeyType::ACTION, action, false); }

void StageServerTest::marker() { PacketWriter(MARKER).dispatch(); }

// Call it once, as the last exchange of a test: END completes the script. The callback keeps
// reading the Session while the server runs, and a failed scenario is reported but still returns
// its bodies.
std::vector<std::vector<uint8_t>> StageServerTest::received() {
    PacketWriter(END).dispatch();
    const testserver::Result result = server.pump([] { Session::get().read(); });
    EXPECT_TRUE(result.passed) << result.report();
    return result.received;
}

std::vector<std::vector<uint8_t>> StageServerTest::without_movements(std::vector<std::vector<uint8_t>> bodies) {
    std::erase_if(bodies, [](const auto& body) { return opcode_of(body) == MOVE_PLAYER; });
    return bodies;
}

uint16_t StageServerTest::opcode_of(const std::vector<uint8_t>& body) {
    // Low byte first: 231, 3 gives 231 + 3 * 256 = 999. A body too short for an opcode gives 0.
    return body.size() < 2 ? 0 : static_cast<uint16_t>(body[0] | body[1] << 8);
}

std::vector<uint16_t> StageServerTest::opcodes(const std::vector<std::vector<uint8_t>>& bodies) {
    std::vector<uint16_t> out;
    for (const auto& body : bodies) out.push_back(opcode_of(body));
    return out;
}

}  // namespace pq::test
