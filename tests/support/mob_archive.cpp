/*
 * Collects mob images and names in two writers, then saves and opens them as the global mob and
 * string roots. Nodes added after a mount reach the client only with the next mount.
 */
#include "mob_archive.h"

#include "app/string_utils.h"
#include "data/nx/nx_files.h"

namespace pq::test {

// The id is padded to seven digits, so 100100 becomes 0100100.img.
NxWriter::Node& MobArchive::image(int32_t id) {
    return mob_.root()[zero_pad(id, 7) + ".img"];
}

void MobArchive::name(int32_t id, const std::string& text) {
    string_.root()["Mob.img"][std::to_string(id)]["name"] = text;
}

NxBitmapRef MobArchive::picture(uint16_t width, uint16_t height) {
    return mob_.bitmap(NxPixels::solid(width, height, 40, 90, 200));
}

std::vector<demo::MobFrame> MobArchive::frames(uint16_t width, uint16_t height, int count, int delay) {
    // The picture is stored once and every frame refers to it, so more frames add no bitmaps.
    const NxBitmapRef shared = picture(width, height);
    return std::vector<demo::MobFrame>(static_cast<size_t>(count), demo::standing_frame(shared, delay));
}

NxWriter::Node& MobArchive::walker(int32_t id, int16_t level) {
    NxWriter::Node& node = image(id);
    node["info"]["level"] = level;
    demo::put_mob_frames(node["stand"], frames(40, 50));
    demo::put_mob_frames(node["move"], frames(40, 50));
    demo::put_mob_frames(node["hit1"], frames(40, 50, 1));
    demo::put_mob_frames(node["die1"], frames(40, 50, 1));
    return node;
}

void MobArchive::mount(const std::filesystem::path& folder) {
    const std::string mob_path = (folder / "Mob.nx").string();
    const std::string string_path = (folder / "String.nx").string();
    // The earlier files are closed first: Windows does not rewrite a mapped file.
    unmount();
    files_.clear();
    mob_.save(mob_path);
    string_.save(string_path);
    files_.push_back(std::make_unique<NxFile>(mob_path));
    files_.push_back(std::make_unique<NxFile>(string_path));
    // The indexes follow the order of the two push_back calls above.
    nx_mob = files_[0]->root();
    nx_string = files_[1]->root();
}

// Static, so it empties the global roots only; the files stay in files_ until the next mount or
// the end of the object.
void MobArchive::unmount() {
    nx_mob = NxNode();
    nx_string = NxNode();
}

}  // namespace pq::test
