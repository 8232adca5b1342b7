/*
 * Builds skill nodes in memory, then saves them and opens the result as the global Skill.nx. The
 * helpers build on each other, with summon finding the node and frames filling an animation.
 * Everything has to be added before mount, because later nodes do not reach the saved file.
 */
#include "summon_archive.h"

#include "app/string_utils.h"
#include "data/nx/nx_files.h"

#include <string>

namespace pq::test {

NxWriter::Node& SummonArchive::summon(int32_t skill) {
    // Skill 3120001 lands in 312.img, as 3120001 / 10000 is 312.
    return skill_.root()[zero_pad(skill / 10000, 3) + ".img"]["skill"][std::to_string(skill)]["summon"];
}

void SummonArchive::frames(NxWriter::Node& node, int count, int delay) {
    const NxBitmapRef picture = skill_.bitmap(NxPixels::solid(30, 30, 200, 120, 40));
    for (int i = 0; i < count; ++i) {
        NxWriter::Node& frame = node[std::to_string(i)];
        frame = picture;
        // The middle of the picture's bottom edge, so it stands on its position.
        frame["origin"] = NxVector{15, 30};
        if (delay != 0)
            frame["delay"] = delay;
    }
}

NxWriter::Node& SummonArchive::attack(int32_t skill, int count, int delay) {
    NxWriter::Node& node = summon(skill)["attack1"];
    frames(node, count, delay);
    return node;
}

void SummonArchive::attacker(int32_t skill, int r, int mob_count, int attack_after) {
    frames(summon(skill)["stand"], 2);
    NxWriter::Node& info = attack(skill)["info"];
    info["range"]["r"] = r;
    info["mobCount"] = mob_count;
    info["attackAfter"] = attack_after;
}

void SummonArchive::idler(int32_t skill) { frames(summon(skill)["stand"], 2); }

void SummonArchive::mount(const std::filesystem::path& folder) {
    const std::string path = (folder / "Skill.nx").string();
    skill_.save(path);
    // file_ stays open until this object is destroyed or mounts again; unmount() only clears the
    // global node and has to come before that.
    file_ = std::make_unique<NxFile>(path);
    nx_skill = file_->root();
}

void SummonArchive::unmount() { nx_skill = NxNode(); }

}  // namespace pq::test
