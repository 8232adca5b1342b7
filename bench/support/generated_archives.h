#pragma once

// Set-up shared by the benchmarks that generate their own small archives
// (a mob, a skill, a flat map) and play on them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/nx/nx_node.h"
#include "demodata/art/mob_image.h"
#include "nxwrite/nx_writer.h"

namespace pq {
class NxFile;
class Stage;
}  // namespace pq

namespace pq::bench {

// Archives written into a temporary folder named after prefix and the
// process, each kept open until the object goes; the folder goes with it.
class GeneratedArchives {
public:
    explicit GeneratedArchives(const std::string& prefix);
    ~GeneratedArchives();
    GeneratedArchives(const GeneratedArchives&) = delete;
    GeneratedArchives& operator=(const GeneratedArchives&) = delete;

    // Saves writer's archive as name, opens it and returns its root.
    NxNode add(const NxWriter& writer, const char* name);

private:
    std::filesystem::path folder_;
    std::vector<std::unique_ptr<NxFile>> files_;
};

// count standing frames of w x h patterned pictures (seeds seed, seed + 1,
// ...), each shown for delay ms.
std::vector<demo::MobFrame> pattern_frames(NxWriter& writer, uint16_t w, uint16_t h, int count, int delay,
                                           uint32_t seed);

// A flat floor from -5000 to 5000 at y 0 with the spawn portal "sp" at 0.
void write_flat_floor(NxWriter::Node& map);

// Loads the hero (id 1, "Hero", level 10, 30,000 HP) into stage, then the map.
void enter_with_hero(Stage& stage, int32_t map_id);

}  // namespace pq::bench
