#pragma once

#include "data/nx/nx_file.h"
#include "demodata/art/mob_image.h"
#include "nxwrite/nx_writer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

// Mob images for one test: the images go into Mob.nx and their names into
// String.nx; mount() writes both into a folder and opens them as the
// client's archives, unmount() closes them again.
class MobArchive {
public:
    // The image node of a template id (Mob.nx <7 digits>.img).
    NxWriter::Node& image(int32_t id);
    void name(int32_t id, const std::string& text);
    // A solid picture of that size, stored once per call.
    NxBitmapRef picture(uint16_t width, uint16_t height);
    // count frames of a w x h picture standing on its bottom centre.
    std::vector<demo::MobFrame> frames(uint16_t width, uint16_t height, int count = 2, int delay = 100);
    // A walker: info level, "stand" and "move" of 40 x 50 frames; "hit1" and
    // "die1" of one 40 x 50 frame (100 ms).
    NxWriter::Node& walker(int32_t id, int16_t level = 10);

    void mount(const std::filesystem::path& folder);
    static void unmount();

private:
    NxWriter mob_;
    NxWriter string_;
    std::vector<std::unique_ptr<NxFile>> files_;
};

}  // namespace pq::test
