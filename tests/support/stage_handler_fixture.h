#pragma once

#include "app_temp_dir.h"
#include "ui_frame_fixture.h"

#include "character/player/player.h"
#include "net/packet_dispatcher.h"
#include "testserver/packet.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace pq::test {

// Packets of the game phase dispatched onto a fresh Stage and its Player,
// through a dispatcher holding every registered handler, in a fresh working
// folder with a recording UI. The Stage and the packet log are reset again
// afterwards.
class StageHandlerTest : public ::testing::Test {
protected:
    StageHandlerTest();
    ~StageHandlerTest() override;

    Player& player();
    // A new Stage with a new placeholder Player, for the next case of a table.
    void fresh_player();

    // Dispatches the packet whole, or only its first `length` bytes after
    // the opcode; returns what the dispatcher printed.
    std::string dispatch(const testserver::Packet& packet);
    std::string dispatch(const testserver::Packet& packet, size_t length);

    // Everything a packet may change in the Player's models, as text, to
    // compare before and after.
    std::string snapshot();

    AppTempDir dir;
    UIFixture ui;
    PacketDispatcher dispatcher;
};

}  // namespace pq::test
