/*
 * Saves archives built in memory to a folder of their own and opens them again from there. Two
 * helpers put pictures and a floor into a writer, which has to happen before add saves it; another
 * puts a hero on a map.
 */
#include "support/generated_archives.h"

#include <unistd.h>

#include <system_error>

#include "data/nx/nx_file.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"

namespace pq::bench {

// The process id keeps two runs of one program at the same time apart. Within a process the prefix
// alone decides the folder, so objects alive together need different ones.
GeneratedArchives::GeneratedArchives(const std::string& prefix)
    : folder_(std::filesystem::temp_directory_path() / (prefix + "_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
}

GeneratedArchives::~GeneratedArchives() {
    files_.clear();  // closed before their folder goes
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

NxNode GeneratedArchives::add(const NxWriter& writer, const char* name) {
    const std::string path = (folder_ / name).string();
    writer.save(path);
    // Opened only after save has written the file. The unique_ptr keeps each NxFile at its address
    // when the vector grows.
    files_.push_back(std::make_unique<NxFile>(path));
    return files_.back()->root();
}

std::vector<demo::MobFrame> pattern_frames(NxWriter& writer, uint16_t w, uint16_t h, int count, int delay,
                                           uint32_t seed) {
    std::vector<demo::MobFrame> out;
    for (int i = 0; i < count; ++i) {
        const NxBitmapRef picture = writer.bitmap(NxPixels::pattern(w, h, seed + static_cast<uint32_t>(i)));
        out.push_back(demo::standing_frame(picture, delay));
    }
    return out;
}

void write_flat_floor(NxWriter::Node& map) {
    auto& floor = map["foothold"]["0"]["0"]["1"];
    floor["x1"] = -5000;
    floor["y1"] = 0;
    floor["x2"] = 5000;
    floor["y2"] = 0;
    auto& portal = map["portal"]["0"];
    portal["pt"] = 0;
    portal["pn"] = "sp";
    portal["tm"] = 999999999;
    portal["x"] = 0;
    portal["y"] = 0;
}

void enter_with_hero(Stage& stage, int32_t map_id) {
    CharEntry hero;
    hero.id = 1;
    hero.stats.name = "Hero";
    hero.stats.set_stat(BasicStat::LEVEL, 10);
    hero.stats.set_stat(BasicStat::HP, 30000);
    hero.stats.set_stat(BasicStat::MAXHP, 30000);
    stage.load_player(hero);
    stage.load(map_id, 0);
}

}  // namespace pq::bench
