#pragma once

// Opens archives written by NxWriter inside a per-test temporary folder.

#include <memory>
#include <string>
#include <vector>

#include "../../support/nx_temp_dir.h"
#include "data/nx/nx_file.h"
#include "nxwrite/nx_writer.h"

namespace pq::test {

class NxArchiveTest {
protected:
    // Saves the writer's archive as name and opens it; the file stays open
    // for the rest of the test.
    NxNode open(const NxWriter& writer, const std::string& name = "Test.nx") {
        writer.save(dir.file(name));
        return open_file(name);
    }

    // Writes raw bytes as name and opens them (throws like NxFile::open).
    NxNode open_bytes(const std::vector<uint8_t>& bytes, const std::string& name = "Test.nx") {
        nx_write_file(dir.file(name), bytes.data(), bytes.size());
        return open_file(name);
    }

    NxNode open_file(const std::string& path) {
        files.push_back(std::make_unique<NxFile>(path));
        return files.back()->root();
    }

    NxTempDir dir;
    std::vector<std::unique_ptr<NxFile>> files;
};

}  // namespace pq::test
