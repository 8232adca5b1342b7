#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/nx/nx_file.h"
#include "data/nx/nx_node.h"
#include "nxwrite/nx_writer.h"
#include "nx_temp_dir.h"

namespace pq::test {

// One foothold of a generated map: its layer and id as node names (so tests
// can give bad ones), its ends and its links.
struct FootholdRow {
    std::string id;
    int16_t x1 = 0;
    int16_t y1 = 0;
    int16_t x2 = 0;
    int16_t y2 = 0;
    uint16_t prev = 0;
    uint16_t next = 0;
    std::string layer = "0";
    std::string group = "0";
};

// Writes the rows below a map's "foothold" node: layer / group / id.
void write_footholds(NxWriter::Node& foothold, const std::vector<FootholdRow>& rows);

// Generated archives saved into a fresh working folder and kept open for the
// life of the object; the previous working directory comes back afterwards.
class GeneratedArchives {
public:
    // Saves the archive as name and returns its root.
    NxNode open(const NxWriter& writer, const std::string& name);
    // The "foothold" node of a map made of rows only.
    NxNode footholds(const std::vector<FootholdRow>& rows);

    const NxTempDir& dir() const { return dir_; }

private:
    NxTempDir dir_;
    std::vector<std::unique_ptr<NxFile>> files_;
};

}  // namespace pq::test
