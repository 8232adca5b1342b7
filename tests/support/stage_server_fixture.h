#pragma once

#include "app_temp_dir.h"
#include "stage_hero.h"

#include "data/nx/nx_file.h"
#include "gameplay/stage/stage.h"
#include "testserver/test_server.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace pq::test {

// A Stage on the demo maps in a fresh folder with default Settings, its
// Session connected to a scripted server in this process that takes every
// packet until the end marker. Tests drive the Stage by steps and held keys
// and then read what the server received.
class StageServerTest : public ::testing::Test {
protected:
    // A marker a test sends between steps, so the server's log shows when
    // each of the Stage's packets left, and the one that ends the scenario.
    static constexpr int16_t MARKER = 998;
    static constexpr int16_t END = 999;
    // The player's own movement report.
    static constexpr uint16_t MOVE_PLAYER = 41;

    void SetUp() override;
    void TearDown() override;

    // The hero (without art) on a demo map at a portal.
    void enter(int32_t map_id = 100000000, uint8_t portal = 0);
    void step(int count = 1);
    // An action key (KeyAction) held or let go, as the UI hands it on.
    void hold(int32_t action);
    void release(int32_t action);
    void marker();

    // Ends the scenario and returns the bodies the server received before
    // the end, the end marker included.
    std::vector<std::vector<uint8_t>> received();
    static std::vector<std::vector<uint8_t>> without_movements(std::vector<std::vector<uint8_t>> bodies);
    static uint16_t opcode_of(const std::vector<uint8_t>& body);
    static std::vector<uint16_t> opcodes(const std::vector<std::vector<uint8_t>>& bodies);

    AppTempDir dir;
    std::unique_ptr<NxFile> map_file;
    testserver::TestServer server;
    Stage stage;
};

}  // namespace pq::test
