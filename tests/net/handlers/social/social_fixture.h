#pragma once

#include "../../../support/process_state.h"
#include "../../../support/stage_handler_fixture.h"

#include "app/core/configuration.h"
#include "character/social/guild_state.h"
#include "character/social/party.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "net/packet_writer.h"
#include "net/session.h"
#include "testserver/test_server.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq::test {

// The handler fixture with default Settings, no guild, no party invitation
// sent yet, and a scripted server that records the answers the client sends.
class SocialHandlerTest : public StageHandlerTest {
protected:
    static constexpr int16_t END = 999;
    // The player's character id.
    static constexpr int32_t OWN_ID = 1001;

    SocialHandlerTest() {
        renew<Configuration>();
        renew<Session>();
        guild_reset();
        party_last_invite_name().clear();
        CharEntry entry;
        entry.id = OWN_ID;
        entry.stats.name = "Tester";
        Stage::get().load_player(entry);
    }

    ~SocialHandlerTest() override {
        renew<Session>();
        renew<Configuration>();
        guild_reset();
        party_last_invite_name().clear();
    }

    int32_t own_id() { return player().get_oid(); }

    // Connects the Session to a server that takes every packet until the end marker.
    void connect() {
        server.start("accept\nexpect 999 end within=10000\n");
        testserver::configure_client(server);
        ASSERT_EQ(Session::get().init().code, 0);
    }

    // Ends the scenario; the bodies (opcode first) the server received before the end.
    std::vector<std::vector<uint8_t>> received() {
        PacketWriter(END).dispatch();
        const testserver::Result result = server.pump([] { Session::get().read(); });
        EXPECT_TRUE(result.passed) << result.report();
        std::vector<std::vector<uint8_t>> bodies = result.received;
        if (!bodies.empty())
            bodies.pop_back();
        return bodies;
    }

    testserver::TestServer server;
};

}  // namespace pq::test
