#pragma once

#include "data/nx/nx_file.h"
#include "nxwrite/nx_writer.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace pq::test {

// Summon skills for one test, written into Skill.nx: summon(id) is the
// skill's "summon" node, to which a test adds the animations it needs;
// mount() writes the archive into a folder and opens it as the client's
// Skill.nx, unmount() closes it again.
class SummonArchive {
public:
    // Skill.nx <id / 10000>.img/skill/<id>/summon.
    NxWriter::Node& summon(int32_t skill);
    // count frames of a 30 x 30 picture of delay ms each (none written when
    // delay is 0) under node.
    void frames(NxWriter::Node& node, int count, int delay = 100);
    // An attacker's "attack1" of count frames of delay ms, returned for its
    // "info".
    NxWriter::Node& attack(int32_t skill, int count = 6, int delay = 100);
    // A stand animation and an attack whose info says r, mobCount and
    // attackAfter.
    void attacker(int32_t skill, int r = 150, int mob_count = 1, int attack_after = 0);
    // A stand animation only.
    void idler(int32_t skill);

    void mount(const std::filesystem::path& folder);
    static void unmount();

private:
    NxWriter skill_;
    std::unique_ptr<NxFile> file_;
};

}  // namespace pq::test
