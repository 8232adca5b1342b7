#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data/nx/nx_node.h"
#include "nxwrite/nx_writer.h"

namespace pq::test {

// Runs each test in a fresh temporary directory and mounts generated archives
// as the process-wide archive roots (nx_character, nx_item, ...).
//
// Records are cached for the whole process, so tests that share a program use
// different ids for different data.
class RecordArchives : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Saves the archive under file_name and makes root point at it.
    static void mount(const NxWriter& writer, const std::string& file_name, NxNode& root);

private:
    std::filesystem::path previous_;
    std::filesystem::path directory_;
};

}  // namespace pq::test
