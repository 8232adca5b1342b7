#pragma once

#include "nx_temp_dir.h"

#include <gtest/gtest.h>

namespace pq::test {

// The whole demo archive set in a fresh working folder, opened as the game's
// archives; every archive root is empty again after the test.
class DemoSetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    NxTempDir dir;
};

// Empties every archive root of the game, as before any set was opened.
void close_game_archives();

}  // namespace pq::test
