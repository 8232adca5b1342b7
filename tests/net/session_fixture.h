#pragma once

#include "../support/app_temp_dir.h"
#include "../support/process_state.h"
#include "app/core/configuration.h"
#include "net/packet_handler.h"
#include "net/session.h"
#include "testserver/test_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace pq::test {

// A handler made of a function, for registering test behaviour at any opcode.
class FunctionHandler : public PacketHandler {
public:
    explicit FunctionHandler(std::function<void(PacketReader&)> body) : body_(std::move(body)) {}
    void handle(PacketReader& reader) override { body_(reader); }

private:
    std::function<void(PacketReader&)> body_;
};

inline void register_function(uint16_t opcode, std::function<void(PacketReader&)> body) {
    Session::get().dispatcher().register_handler(opcode, std::make_unique<FunctionHandler>(std::move(body)));
}

// Each test starts in a fresh working directory with fresh settings, a new
// session (no handler or connection of an earlier case) and the client
// configured for a test server on loopback.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        renew<Configuration>();
        renew<Session>();
        close_packet_log();
        testserver::configure_client(server);
    }
    void TearDown() override {
        // The handlers of this case go with the state they point into.
        renew<Session>();
        close_packet_log();
    }

    Session& session() { return Session::get(); }

    // Polls the session until the condition holds or a few seconds pass.
    bool read_until(const std::function<bool()>& condition,
                    std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            session().read();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    AppTempDir dir;
    testserver::TestServer server;
};

}  // namespace pq::test
